/*
 * Judges reachability from the system's list of network interfaces and opens web addresses by
 * starting a helper program. The launcher is either owned by this object or handed in; launcher_
 * refers to it in both cases, so the launching code does not differ.
 */
#include "platform/native/device/DesktopDeviceServices.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "engine/device/WebAddressPolicy.h"
#include "platform/native/device/PosixProcessLauncher.h"

namespace motolane {

namespace {

constexpr const char* browserOpener = "xdg-open";

// Tests for fe80::/10: the first byte is 0xfe and the top two bits of the second are 10. So fe80
// to febf match, while fec0 does not.
bool isLinkLocal(const in6_addr& address) { return address.s6_addr[0] == 0xfe && (address.s6_addr[1] & 0xc0) == 0x80; }

// Every interface gets an IPv6 link-local address as soon as it is up, with or
// without a network behind it, so only other addresses count.
bool carriesRoutableAddress(const sockaddr* address) {
    // getifaddrs() may list an interface without an address.
    if (address == nullptr) return false;
    if (address->sa_family == AF_INET) return true;
    if (address->sa_family != AF_INET6) return false;
    return !isLinkLocal(reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
}

bool isUsable(const ifaddrs& entry) {
    const unsigned flags = entry.ifa_flags;
    const bool upAndRunning = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0;
    return upAndRunning && (flags & IFF_LOOPBACK) == 0 && carriesRoutableAddress(entry.ifa_addr);
}

}  // namespace

// launcher_ binds to what ownLauncher_ points at, so ownLauncher_ must stay declared before it in
// the class.
DesktopDeviceServices::DesktopDeviceServices()
    : ownLauncher_(std::make_unique<PosixProcessLauncher>()), launcher_(*ownLauncher_) {}

DesktopDeviceServices::DesktopDeviceServices(ProcessLauncher& launcher) : launcher_(launcher) {}

DesktopDeviceServices::~DesktopDeviceServices() = default;

bool DesktopDeviceServices::internetReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    const bool usable = hasUsableInterface(interfaces);
    freeifaddrs(interfaces);
    return usable;
}

bool DesktopDeviceServices::hasUsableInterface(const ifaddrs* interfaces) {
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        if (isUsable(*entry)) return true;
    }
    return false;
}

bool DesktopDeviceServices::launchAddress(const std::string& address) {
    // Success means that the helper started, not that a page was opened.
    const std::error_code error = launcher_.launch(browserOpener, {address});
    if (!error) return true;
    log().line("Could not open web address \"" + WebAddressPolicy::printable(address) + "\": " + browserOpener +
               " did not start (" + error.message() + ")");
    return false;
}

}  // namespace motolane
