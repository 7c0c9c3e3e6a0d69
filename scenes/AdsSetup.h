#pragma once

namespace motolane {

class AdsManager;
class Runtime;

// The ad manager every scene carries, with its settings. Only the first one
// of a session stays; the others remove themselves.
class AdsSetup {
public:
    static AdsManager& addManager(Runtime& runtime);
};

}  // namespace motolane
