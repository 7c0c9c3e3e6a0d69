#pragma once

namespace motolane {

// The film's time bar: a dark track along the bottom of the picture and the
// part played in light. Drawn with scissored clears over whatever is bound,
// so it puts no object into the ride's scene.
namespace FilmBar {
// `progress` from 0 (start) to 1 (the end of the film).
void draw(int width, int height, double progress);
}  // namespace FilmBar

}  // namespace motolane
