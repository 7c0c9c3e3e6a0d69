// Any bytes as a script: a parse error or events with finite times and tilts.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using motolane::InputScript;
    auto parsed = InputScript::parse(std::string(reinterpret_cast<const char*>(data), size));
    if (auto* script = std::get_if<InputScript>(&parsed)) {
        double previous = 0.0;
        for (const InputScript::Event& event : script->events()) {
            // Times may repeat but not go back: 1, 1, 2 passes and 2, 1 aborts.
            if (!std::isfinite(event.at) || event.at < previous || event.at > 86400.0) std::abort();
            const float limit = event.action == InputScript::Action::Drag ? 10000.0f : 8.0f;
            // The finite test is needed besides the limit, because NaN compares false with it and
            // would pass.
            if (!std::isfinite(event.value) || std::abs(event.value) > limit) std::abort();
            if (!std::isfinite(event.value2) || std::abs(event.value2) > limit) std::abort();
            previous = event.at;
        }
        // No event is later than 86400, as the loop has checked, so this asks for the whole script
        // at once.
        script->takeDue(86400.0);
    } else if (std::get<InputScript::Error>(parsed).message.find('\n') != std::string::npos) {
        std::abort();  // an error is one line
    }
    return 0;
}
