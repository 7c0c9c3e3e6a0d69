/*
 * Paints the bar as two scissored clears, the whole track first and the played part over it.
 */
#include "platform/common/FilmBar.h"

#include <algorithm>

#include "render/Gl.h"

namespace motolane {

void FilmBar::draw(int width, int height, double progress) {
    // At height 1080 the bar is 12 pixels; below 540 the floor of 6 holds.
    const int barHeight = std::max(6, height / 90);
    const int margin = barHeight;
    const int track = std::max(1, width - 2 * margin);
    const int played = static_cast<int>(track * std::clamp(progress, 0.0, 1.0));
    glEnable(GL_SCISSOR_TEST);
    glScissor(margin, margin, track, barHeight);
    glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (played > 0) {
        glScissor(margin, margin, played, barHeight);
        glClearColor(0.95f, 0.75f, 0.2f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Left on, the scissor would clip later drawing to the bar.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace motolane
