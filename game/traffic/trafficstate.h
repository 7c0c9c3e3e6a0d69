#pragma once

namespace motolane {

// Direction state of a traffic vehicle; carried by the templates, read by nothing.
enum class trafficstate { left = 0, right = 1 };

}  // namespace motolane
