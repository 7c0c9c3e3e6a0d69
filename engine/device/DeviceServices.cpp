/*
 * Puts the address policy in front of every backend: a refused address is logged in printable form
 * and never reaches launchAddress, whose result is otherwise returned unchanged.
 */
#include "engine/device/DeviceServices.h"

#include "engine/device/WebAddressPolicy.h"

namespace motolane {

bool DeviceServices::openAddress(std::string_view address) {
    const WebAddressPolicy::Verdict verdict = WebAddressPolicy::check(address);
    if (verdict != WebAddressPolicy::Verdict::Accepted) {
        log_.line("Refused to open web address \"" + WebAddressPolicy::printable(address) +
                  "\": " + std::string(WebAddressPolicy::reason(verdict)));
        return false;
    }
    return launchAddress(std::string(address));
}

}  // namespace motolane
