#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace motolane {

class ScrollView;

// A scroll list that snaps to evenly spaced pages: a drag moves it freely, and
// once let go it glides into the nearest page.
class scrollreact : public Behaviour {
public:
    std::vector<float> points;
    int screens = 1;
    float stepSize = 0.0f;
    ScrollView* scroll = nullptr;
    bool LerpH = false;
    float targetH = 0.0f;
    bool snapInH = true;
    bool LerpV = false;
    float targetV = 0.0f;
    bool snapInV = true;

    void start() override;
    void update() override;

    // Wired to the list's drag events.
    void OnDrag();
    void DragEnd();
    // The index of the entry nearest f, the lower on a tie; 0 for an empty list.
    static int FindNearest(float f, const std::vector<float>& array);
};

}  // namespace motolane
