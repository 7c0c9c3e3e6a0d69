/*
 * Snaps a scroll list to pages by storing each page's normalized position in `points`. A drag
 * stops any running glide and lets the list coast; its end picks the nearest point for each
 * enabled axis, and update then eases the list there. start must run first, as it finds the scroll
 * view and fills the points.
 */
#include "game/frontend/scrollreact.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ScrollView.h"

namespace motolane {

namespace {

// Near enough to count as arrived: far below a pixel of any list.
bool approximately(float a, float b) { return std::fabs(a - b) < 1e-4f; }

float lerp(float from, float to, float t) {
    // Capping t at 1 makes a long frame land on the target instead of shooting past it.
    t = std::clamp(t, 0.0f, 1.0f);
    return from + (to - from) * t;
}

}  // namespace

void scrollreact::start() {
    scroll = gameObject().getComponent<ScrollView>();
    if (scroll != nullptr) scroll->inertia = false;
    if (screens > 1) {
        points.assign(static_cast<std::size_t>(screens), 0.0f);
        // The first page is at 0 and the last at 1: five screens give a step of 0.25 and points 0,
        // 0.25, 0.5, 0.75 and 1. One screen would divide by zero, hence its own branch.
        stepSize = 1.0f / static_cast<float>(screens - 1);
        for (int i = 0; i < screens; ++i) points[static_cast<std::size_t>(i)] = stepSize * static_cast<float>(i);
    } else if (screens == 1) {
        // One page has nowhere else to go: it snaps to its start.
        points.assign(1, 0.0f);
        stepSize = 0.0f;
    } else if (!points.empty()) {
        points[0] = 0.0f;
    }
}

void scrollreact::OnDrag() {
    runtime().log().line("drag start");
    if (scroll != nullptr) scroll->inertia = true;
    LerpV = false;
    LerpH = false;
}

void scrollreact::DragEnd() {
    runtime().log().line("drag end");
    if (scroll == nullptr) return;
    // Inertia goes off so that leftover speed does not work against the glide.
    scroll->inertia = false;
    // An empty list has no page to snap to.
    if (points.empty()) return;
    if (scroll->horizontal && snapInH) {
        targetH = points[static_cast<std::size_t>(FindNearest(scroll->horizontalNormalizedPosition(), points))];
        LerpH = true;
    }
    if (scroll->vertical && snapInV) {
        targetV = points[static_cast<std::size_t>(FindNearest(scroll->verticalNormalizedPosition(), points))];
        LerpV = true;
    }
}

int scrollreact::FindNearest(float f, const std::vector<float>& array) {
    float best = std::numeric_limits<float>::infinity();
    int result = 0;
    for (std::size_t i = 0; i < array.size(); ++i) {
        const float distance = std::fabs(array[i] - f);
        if (distance < best) {
            best = distance;
            result = static_cast<int>(i);
        }
    }
    return result;
}

void scrollreact::update() {
    if (scroll == nullptr) return;
    // Each frame covers this share of the distance left, so the steps shrink and might never quite
    // arrive; the closeness test ends the glide.
    const float t = scroll->elasticity * 10.0f * runtime().deltaTime();
    if (LerpH) {
        scroll->setHorizontalNormalizedPosition(lerp(scroll->horizontalNormalizedPosition(), targetH, t));
        if (approximately(scroll->horizontalNormalizedPosition(), targetH)) LerpH = false;
    }
    if (LerpV) {
        scroll->setVerticalNormalizedPosition(lerp(scroll->verticalNormalizedPosition(), targetV, t));
        if (approximately(scroll->verticalNormalizedPosition(), targetV)) LerpV = false;
    }
}

}  // namespace motolane
