/*
 * Checks the promotion panel, which shows one of four entries at a time and changes it on a timer
 * while the panel is active. The fixture builds the panel hidden with entry 2 switched on, and a
 * test starts the rotation by activating it. Addresses are opened through the device service,
 * which records them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/Staticadswork.h"
#include "tests/game/ads/AdsFixture.h"

namespace motolane::testing {

namespace {

class StaticadsworkTest : public AdsFixture {
protected:
    Staticadswork* promo = nullptr;
    std::vector<GameObject*> entries;

    void SetUp() override {
        AdsFixture::SetUp();
        load(0);
        // The panel, its entries and the links between them are set up within one build, so the
        // component has its four entries before it starts work.
        runtime->beginBuild();
        GameObject& panel = runtime->createObject("promotion panel");
        panel.setActive(false);
        for (int i = 1; i <= 4; ++i) {
            GameObject& entry = runtime->createObject("promo entry " + std::to_string(i), &panel);
            entry.setActive(i == 2);
            entries.push_back(&entry);
        }
        promo = &panel.addComponent<Staticadswork>();
        promo->promoEntry1 = entries[0];
        promo->promoEntry2 = entries[1];
        promo->promoEntry3 = entries[2];
        promo->promoEntry4 = entries[3];
        runtime->endBuild();
    }

    // The number of the one entry on screen, 0 for none or several.
    int shown() const {
        int which = 0;
        for (int i = 0; i < 4; ++i) {
            // A second active entry turns the result to -1, and further ones keep it there: with
            // entries 1 and 3 on, it goes 1, then -1, and 0 is returned. The entries' own flags
            // are read, so this works while the panel is hidden.
            if (entries[static_cast<std::size_t>(i)]->activeSelf()) which = which == 0 ? i + 1 : -1;
        }
        return which < 0 ? 0 : which;
    }
};

TEST_F(StaticadsworkTest, EntriesTakeTurnsOfThreeAndAHalfSecondsInTheOrderFourOneTwoThree) {
    struct Moment {
        double at;
        int entry;
    };
    // Changes fall at 3.5, 7, 10.5, 14, 17.5 and 21 s. The samples lie at least 0.1 s, or six
    // ticks, from a change, so a tick more or less does not matter.
    const std::vector<Moment> moments = {{1.0, 2},  {3.4, 2},  {3.6, 4},  {6.9, 4},  {7.1, 1},  {10.4, 1},
                                         {10.6, 2}, {13.9, 2}, {14.1, 3}, {17.4, 3}, {17.6, 4}, {21.1, 1}};
    promo->gameObject().setActive(true);
    double now = 0.0;
    for (const Moment& m : moments) {
        runFor(m.at - now);
        now = m.at;
        EXPECT_EQ(shown(), m.entry) << "at " << m.at;
    }
}

TEST_F(StaticadsworkTest, HiddenThePanelLeavesEntryTwoAndOpensOnItAgain) {
    promo->gameObject().setActive(true);
    runFor(8.0);
    EXPECT_EQ(shown(), 1);
    promo->gameObject().setActive(false);
    EXPECT_EQ(shown(), 2);
    runFor(5.0);
    promo->gameObject().setActive(true);
    runFor(3.0);
    EXPECT_EQ(shown(), 2) << "the rotation starts over with the panel";
    // This second reading tells a restart from a resume: a rotation that went on from 8 s would be
    // at 11 and then 12 s, with entry 2 showing both times.
    runFor(1.0);
    EXPECT_EQ(shown(), 4);
}

TEST_F(StaticadsworkTest, AnEntryOpensOnlyItsHttpsAddressAndOnlyWhenPressed) {
    promo->promoAddress1 = "https://example.org/motolane";
    promo->promoAddress2 = "http://example.org/plain";
    promo->promoAddress3 = "";
    promo->gameObject().setActive(true);
    // Long enough for the four entries to have had a turn, the last new one at 14 s.
    runFor(20.0);
    EXPECT_TRUE(device.openedAddresses().empty()) << "nothing opens by itself";
    promo->OpenPromo1();
    promo->OpenPromo2();
    promo->OpenPromo3();
    promo->OpenPromo4();
    EXPECT_EQ(device.openedAddresses(), std::vector<std::string>{"https://example.org/motolane"});
}

}  // namespace

}  // namespace motolane::testing
