#pragma once

#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vec3.h"
#include "game/records/GhostSource.h"

namespace motolane {

class GameObject;
class Text;

// The ghost of the best ride: each frame of the live ride it rides one frame
// of the kept ride and stands its see-through bike where that ride's bike
// stood, and the HUD says how far ahead or behind it is. It has no collider
// and no tag the rules look for, so the live ride never meets it.
class GhostRider : public Behaviour {
public:
    std::unique_ptr<GhostSource> source;
    GameObject* model = nullptr;
    Text* gapText = nullptr;
    // The HUD line's panel, shown while the live bike rides.
    GameObject* gapPanel = nullptr;

    void lateUpdate() override;
    // Where the ghost's bike stood this frame; none before its first frame or once its ride is over.
    const std::optional<Vec3>& position() const { return position_; }
    // The ghost's lead over the live bike along the road, in the HUD's metres (negative: behind).
    float gap() const { return gap_; }

private:
    std::optional<Vec3> position_;
    float gap_ = 0.0f;
    bool over_ = false;
};

}  // namespace motolane
