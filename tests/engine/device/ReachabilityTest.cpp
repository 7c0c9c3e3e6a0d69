/*
 * Feeds hand-built getifaddrs() lists to the reachability check, so the result does not depend on
 * the network of the machine running the test. Each table row pairs a loopback entry with one
 * other interface, whose flags and address alone decide the expected answer.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <string>

#include "platform/native/device/DesktopDeviceServices.h"

using namespace motolane;

namespace {

// One fabricated getifaddrs() entry with its address.
struct FakeInterface {
    // The entry points into this object's own name and address members, so a copy would still
    // point at the original. A null address leaves ifa_addr null, as for an interface without one.
    FakeInterface(const char* name, unsigned flags, const char* address) : name_(name) {
        entry.ifa_name = name_.data();
        entry.ifa_flags = flags;
        if (address == nullptr) return;
        if (inet_pton(AF_INET, address, &v4.sin_addr) == 1) {
            v4.sin_family = AF_INET;
            entry.ifa_addr = reinterpret_cast<sockaddr*>(&v4);
        } else if (inet_pton(AF_INET6, address, &v6.sin6_addr) == 1) {
            v6.sin6_family = AF_INET6;
            entry.ifa_addr = reinterpret_cast<sockaddr*>(&v6);
        }
    }

    std::string name_;
    ifaddrs entry{};
    sockaddr_in v4{};
    sockaddr_in6 v6{};
};

bool reachableWith(FakeInterface& first, FakeInterface* second = nullptr) {
    // Set on each call, so the list ends after one or two entries and never keeps a link from an
    // earlier call.
    first.entry.ifa_next = second != nullptr ? &second->entry : nullptr;
    return DesktopDeviceServices::hasUsableInterface(&first.entry);
}

constexpr unsigned upRunning = IFF_UP | IFF_RUNNING;

}  // namespace

TEST(DesktopReachability, NeedsARoutableInterfaceBesidesLoopback) {
    struct Case {
        const char* what;
        unsigned flags;
        const char* address;
        bool reachable;
    };
    const Case cases[] = {
        {"wired IPv4", upRunning, "192.168.1.20", true},
        {"global IPv6", upRunning, "2001:db8::5", true},
        {"IPv6 link-local only", upRunning, "fe80::1", false},
        {"up but no carrier", IFF_UP, "192.168.1.20", false},
        {"down", 0, "192.168.1.20", false},
        {"no address", upRunning, nullptr, false},
    };
    for (const Case& c : cases) {
        FakeInterface loopback("lo", upRunning | IFF_LOOPBACK, "127.0.0.1");
        FakeInterface other("eth0", c.flags, c.address);
        EXPECT_EQ(reachableWith(loopback, &other), c.reachable) << c.what;
    }
    FakeInterface loopbackOnly("lo", upRunning | IFF_LOOPBACK, "127.0.0.1");
    EXPECT_FALSE(reachableWith(loopbackOnly));
    // An empty list is a null head, and counts as unreachable.
    EXPECT_FALSE(DesktopDeviceServices::hasUsableInterface(nullptr));
}
