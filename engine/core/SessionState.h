#pragma once

namespace motolane {

// What a game keeps for a whole session across scene loads. The engine knows
// no game class: it only carries the game's state to the behaviours through
// the services, so each session (and each test) starts from a fresh one.
class SessionState {
public:
    virtual ~SessionState() = default;
};

}  // namespace motolane
