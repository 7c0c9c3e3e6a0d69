#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

// Watches for no-crossing zones (objects tagged "dontcross") and owns the flag
// that makes the outer lane movers refuse to move. Entering a zone only logs:
// the flag is lowered when any contact of the watcher ends and raised by
// nothing, since raising it on entry would leave it up for good whenever a
// watcher is removed inside a zone.
class dontcross : public Behaviour {
public:
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void zoneTest(const Collider& other) const;
};

}  // namespace motolane
