/*
 * Attaches ad components to menu screens and wires the widgets that work them. home() equips the
 * home screen and then adds the promotion panel, settingsRow() adds an on/off pair to the settings
 * box, and hooks() only adds components to panels already built. Presses reach a component through
 * onClick handlers that hold a reference to it, and the component sits on an object above the
 * button. The four promotions are tied by index: entry, address and open method.
 */
#include "scenes/MenuAds.h"

#include <array>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsPreferences.h"
#include "game/ads/AdsSettingSwitch.h"
#include "game/ads/BannerADs.h"
#include "game/ads/InterstialADs.h"
#include "game/ads/QuitAds.h"
#include "game/ads/RewardedVideoAds.h"
#include "game/ads/Staticadswork.h"
#include "scenes/UiFactory.h"
#include "scenes/WidgetFactory.h"

namespace motolane {

namespace {

using W = WidgetFactory;

// What the promotion panel's four entries show while no store address is set:
// the game's own kinds of ride.
struct PromoEntry {
    const char* caption;
    const char* detail;
    Colour band;
};
constexpr std::array<PromoEntry, 4> promoEntries{{
    {"TWO WAY", "Oncoming lanes, double the close calls", {0.86f, 0.36f, 0.16f, 1.0f}},
    {"TIME TRIAL", "A minute on the clock", {0.62f, 0.24f, 0.78f, 1.0f}},
    {"FREE RIDE", "No crash ends it: just ride", {0.14f, 0.64f, 0.42f, 1.0f}},
    {"POLICE RIDE", "Lights on, in the city", {0.18f, 0.22f, 0.70f, 1.0f}},
}};
// Keys into the preference store, not the addresses themselves; promotion() looks each one up.
constexpr std::array<std::string_view, 4> promoAddresses{AdsPreferences::promoAddress1, AdsPreferences::promoAddress2,
                                                         AdsPreferences::promoAddress3, AdsPreferences::promoAddress4};

}  // namespace

namespace MenuAds {
namespace {

void promotion(WidgetFactory& w, GameObject& home);

}  // namespace
}  // namespace MenuAds

void MenuAds::home(WidgetFactory& w, GameObject& home) {
    // The home screen's two banners, top left and (clear of the coins) top right.
    home.addComponent<BannerADs>();
    // "rewardedad" is the menu's own name for this button, which its dispatch passes by.
    auto& rewarded = home.addComponent<RewardedVideoAds>();
    Button& coins =
        w.button(home, "rewardedad", W::centred({-440.0f, -40.0f}, {300.0f, 90.0f}), "FREE COINS", W::darkGold, 30);
    coins.onClick(rewarded, [&rewarded](const std::string&) { rewarded.ShowRewardedAdForCoins(); });
    // The link back: the button calls the component, and the component keeps the button.
    rewarded.rewardButton = &coins;
    promotion(w, home);
}

namespace MenuAds {
namespace {

void promotion(WidgetFactory& w, GameObject& home) {
    GameObject& panel = w.ui().group(home, "promotion panel", W::centred({440.0f, -40.0f}, {300.0f, 110.0f}));
    auto& promo = panel.addComponent<Staticadswork>();
    PreferenceStore& prefs = w.runtime().services().prefs();
    GameObject* entries[4] = {};
    for (std::size_t i = 0; i < promoEntries.size(); ++i) {
        const PromoEntry& e = promoEntries[i];
        const std::string name = "promo" + std::to_string(i + 1);
        // The four cards fill the same panel and overlap, so only the active one is seen. They are
        // made without a handler; the loop at the end attaches one.
        Button& card = w.ui().button(panel, name, RectLayout::stretched(), "", e.band);
        card.sprite = "rounded";
        w.ui().label(card.gameObject(), name + " caption", RectLayout::stretched({12.0f, 50.0f}, {-12.0f, -8.0f}),
                     e.caption, 30);
        w.ui().label(card.gameObject(), name + " detail", RectLayout::stretched({12.0f, 6.0f}, {-12.0f, -58.0f}),
                     e.detail, 20, TextAlignment::MiddleCentre, W::muted);
        entries[i] = &card.gameObject();
        // Entry 2 is the one a panel opens on.
        card.gameObject().setActive(i == 1);
    }
    promo.promoEntry1 = entries[0];
    promo.promoEntry2 = entries[1];
    promo.promoEntry3 = entries[2];
    promo.promoEntry4 = entries[3];
    // Read once, while the menu is built: nothing here renews these fields if the store changes
    // later.
    promo.promoAddress1 = prefs.getString(promoAddresses[0]);
    promo.promoAddress2 = prefs.getString(promoAddresses[1]);
    promo.promoAddress3 = prefs.getString(promoAddresses[2]);
    promo.promoAddress4 = prefs.getString(promoAddresses[3]);
    // Pointers to member functions let one loop wire four differently named methods; the object to
    // call them on, promo, is supplied at the press.
    void (Staticadswork::*open[4])() = {&Staticadswork::OpenPromo1, &Staticadswork::OpenPromo2,
                                        &Staticadswork::OpenPromo3, &Staticadswork::OpenPromo4};
    for (std::size_t i = 0; i < 4; ++i) {
        // A copy for each pass: open[] is a local array, gone by the time a card is pressed, so
        // the lambda must keep its own pointer.
        auto handler = open[i];
        entries[i]->getComponent<Button>()->onClick(promo,
                                                    [&promo, handler](const std::string&) { (promo.*handler)(); });
    }
}

}  // namespace
}  // namespace MenuAds

void MenuAds::settingsRow(WidgetFactory& w, GameObject& box, float y) {
    UiFactory& ui = w.ui();
    ui.label(box, "ADS caption", W::centred({-170.0f, y}, {200.0f, 50.0f}), "ADS", 30, TextAlignment::MiddleLeft);
    auto& adsSwitch = box.addComponent<AdsSettingSwitch>();
    // One flag picks the place (x = 70 for on, 230 for off), the name, the label, the mark's
    // pointer and the value given to SetAds, so the halves of the pair stay in step.
    for (const bool on : {true, false}) {
        const char* name = on ? "adson" : "adsoff";
        // Made before its button so that it lies behind: 150 by 84 against 136 by 72 leaves a gold
        // rim of 7 units at the sides and 6 above and below.
        Image& mark =
            ui.panel(box, std::string(name) + " mark", W::centred({on ? 70.0f : 230.0f, y}, {150.0f, 84.0f}), W::gold);
        mark.sprite = "rounded";
        mark.raycastTarget = false;
        Button& button = w.button(box, name, W::centred({on ? 70.0f : 230.0f, y}, {136.0f, 72.0f}), on ? "ON" : "OFF",
                                  W::subtle, 26);
        button.onClick(adsSwitch, [&adsSwitch, on](const std::string&) { adsSwitch.SetAds(on); });
        (on ? adsSwitch.onMark : adsSwitch.offMark) = &mark.gameObject();
    }
}

// MenuScene::build calls this once both panels exist and before it switches them off.
void MenuAds::hooks(GameObject& garage, GameObject& quit) {
    // Leaving the garage is a pause between screens: a paced chance for a card.
    garage.addComponent<InterstialADs>();
    quit.addComponent<QuitAds>();
}

}  // namespace motolane
