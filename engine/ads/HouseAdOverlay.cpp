/*
 * Turns the state of the house ad screen into UI objects that are built once and then refilled.
 * Each update advances the screen's clock, which may end a card or bring up a banner, and
 * lateUpdate then compares the screen's revision with the last one drawn. Banners and card are
 * filled again only when those differ, while the countdown and its bar follow the clock on every
 * refresh. The close button goes the other way, ending the card on the screen and refreshing at
 * once. With no screen set, ticking and refreshing do nothing.
 */
#include "engine/ads/HouseAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ads/HouseAdScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace motolane {

namespace {

constexpr Colour backdrop{0.02f, 0.03f, 0.05f, 0.94f};
constexpr Colour cardColour{0.09f, 0.11f, 0.17f, 1.0f};
constexpr Colour bannerColour{0.10f, 0.12f, 0.19f, 0.94f};
constexpr Colour accent{1.0f, 0.72f, 0.12f, 1.0f};
constexpr Colour muted{0.72f, 0.76f, 0.84f, 1.0f};
constexpr Colour track{0.20f, 0.23f, 0.30f, 1.0f};
constexpr Colour closeColour{0.30f, 0.34f, 0.44f, 0.96f};
// Both the track's width and the fill's width at full time, so the bar ends flush with its track.
constexpr float progressWidth = 680.0f;

// The result serves as pivot too, so a banner grows inwards from its corner or edge; y is 1 at the
// top and 0 at the bottom.
Vec2 anchorOf(AdPosition position) {
    switch (position) {
        case AdPosition::Top: return {0.5f, 1.0f};
        case AdPosition::Bottom: return {0.5f, 0.0f};
        case AdPosition::TopLeft: return {0.0f, 1.0f};
        case AdPosition::TopRight: return {1.0f, 1.0f};
        case AdPosition::BottomLeft: return {0.0f, 0.0f};
        case AdPosition::BottomRight: return {1.0f, 0.0f};
    }
    return {0.5f, 1.0f};
}

// Inwards from the anchored corner or edge by the margin.
Vec2 insetOf(Vec2 anchor) {
    const float m = HouseAdOverlay::margin;
    const float x = anchor.x == 0.0f ? m : anchor.x == 1.0f ? -m : 0.0f;
    const float y = anchor.y == 1.0f ? -m : m;
    return {x, y};
}

// Rounds up, so 4.2 seconds left reads "5 s" and 0 appears only once the time has run out.
std::string countdownText(const HouseAdScreen::FullScreen& card) {
    const int seconds = static_cast<int>(std::ceil(card.secondsLeft()));
    const std::string left = std::to_string(seconds) + " s";
    switch (card.kind) {
        case HouseAdScreen::CardKind::Interstitial: return "Closes by itself in " + left;
        case HouseAdScreen::CardKind::Video: return "Video ends in " + left;
        case HouseAdScreen::CardKind::RewardedVideo: return "Watch to the end for your reward: " + left;
    }
    return left;
}

template <class T>
T& element(GameObject& object, RectLayout rect) {
    T& e = object.addComponent<T>();
    e.rect = rect;
    return e;
}

void setShown(const Handle<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->setActive(shown);
}

template <class T>
void setShown(const Handle<T>& component, bool shown) {
    if (T* c = component.get()) c->gameObject().setActive(shown);
}

}  // namespace

// The screen's revision does not move when an offset changes, so the drawn revision is set to the
// highest value, which the counter does not reach in practice, and the next refresh lays the
// banners out again.
void HouseAdOverlay::keepClear(AdPosition position, Vec2 offset) {
    clearance_[static_cast<std::size_t>(position)] = offset;
    shownRevision_ = ~std::uint64_t{0};
}

void HouseAdOverlay::clearAllOffsets() {
    clearance_.fill({});
    shownRevision_ = ~std::uint64_t{0};
}

// Slots and card are built even when the screen is still null; the first refresh with a screen
// draws, because the stored revision starts out different from the screen's.
void HouseAdOverlay::awake() {
    for (BannerView& view : banners_) buildBannerSlot(view);
    buildCard();
    refresh();
}

void HouseAdOverlay::update() {
    if (screen != nullptr) screen->tick(runtime().unscaledDeltaTime());
}

void HouseAdOverlay::lateUpdate() { refresh(); }

void HouseAdOverlay::refresh() {
    if (screen == nullptr) return;
    if (screen->revision() != shownRevision_) {
        shownRevision_ = screen->revision();
        showBanners();
        showCard();
    }
    updateCountdown();
}

GameObject& HouseAdOverlay::child(GameObject& parent, const char* name) {
    GameObject& object = runtime().createObject(name, &parent);
    object.setTag(tag);
    return object;
}

Text& HouseAdOverlay::label(GameObject& parent, const char* name, int fontSize) {
    Text& text = element<Text>(child(parent, name), RectLayout::stretched());
    text.fontSize = fontSize;
    return text;
}

// Only what stays the same for every banner is settled here; showBanners gives the panel and texts
// their places and words before the slot is switched on.
void HouseAdOverlay::buildBannerSlot(BannerView& view) {
    GameObject& slot = child(gameObject(), "house banner");
    Image& panel = element<Image>(slot, RectLayout{});
    panel.colour = bannerColour;
    panel.raycastTarget = false;
    view.panel = handleTo(panel);
    Text& title = label(slot, "house banner title", 20);
    title.colour = accent;
    view.title = handleTo(title);
    Text& badge = label(slot, "house banner badge", 20);
    badge.colour = muted;
    badge.alignment = TextAlignment::MiddleLeft;
    view.badge = handleTo(badge);
    Text& body = label(slot, "house banner body", 20);
    view.body = handleTo(body);
    slot.setActive(false);
}

void HouseAdOverlay::buildCard() {
    // The backdrop takes every press, so nothing of the game beneath is touched.
    GameObject& cover = child(gameObject(), "house ad card");
    element<Image>(cover, RectLayout::stretched()).colour = backdrop;
    card_.cover = cover.handle();
    GameObject& box = child(cover, "house ad box");
    element<Image>(box, RectLayout::anchored({0.5f, 0.5f}, {0.0f, 0.0f}, {780.0f, 440.0f})).colour = cardColour;
    Text& kind = label(box, "house ad kind", 20);
    kind.rect = RectLayout::anchored({0.0f, 1.0f}, {28.0f, -26.0f}, {420.0f, 30.0f}, {0.0f, 1.0f});
    kind.colour = muted;
    kind.alignment = TextAlignment::MiddleLeft;
    card_.kind = handleTo(kind);
    Text& title = label(box, "house ad title", 46);
    title.rect = RectLayout::anchored({0.5f, 1.0f}, {0.0f, -120.0f}, {700.0f, 70.0f});
    title.colour = accent;
    card_.title = handleTo(title);
    Text& body = label(box, "house ad body", 26);
    body.rect = RectLayout::anchored({0.5f, 0.5f}, {0.0f, -10.0f}, {680.0f, 110.0f});
    card_.body = handleTo(body);
    GameObject& bar = child(box, "house ad progress track");
    element<Image>(bar, RectLayout::anchored({0.5f, 0.0f}, {0.0f, 84.0f}, {progressWidth, 12.0f})).colour = track;
    // Anchored and pivoted at the track's left end with no width, so updateCountdown can fill it
    // rightwards by changing the width alone.
    Image& fill = element<Image>(child(bar, "house ad progress"),
                                 RectLayout::anchored({0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 12.0f}, {0.0f, 0.5f}));
    fill.colour = accent;
    card_.progress = handleTo(fill);
    Text& countdown = label(box, "house ad countdown", 22);
    countdown.rect = RectLayout::anchored({0.5f, 0.0f}, {0.0f, 44.0f}, {680.0f, 34.0f});
    countdown.colour = muted;
    card_.countdown = handleTo(countdown);
    GameObject& close = child(box, closeButton);
    Button& button =
        element<Button>(close, RectLayout::anchored({1.0f, 1.0f}, {-18.0f, -18.0f}, {140.0f, 52.0f}, {1.0f, 1.0f}));
    button.colour = closeColour;
    button.onClick(*this, [this](const std::string&) {
        // Closing runs the card's end listener, which may put up another card; the refresh after
        // it shows the outcome without waiting for lateUpdate.
        if (screen != nullptr) screen->closeFullScreen();
        refresh();
    });
    card_.closeCaption = handleTo(label(close, "adclose caption", 22));
    cover.setActive(false);
}

// Slots are matched to banners by place in the screen's list, not by id. When one is removed,
// those after it move up a slot, so everything that depends on the banner is set again here.
void HouseAdOverlay::showBanners() {
    const auto& shown = screen->banners();
    for (std::size_t i = 0; i < banners_.size(); ++i) {
        const BannerView& view = banners_[i];
        Image* panel = view.panel.get();
        if (panel == nullptr) continue;
        if (i >= shown.size()) {
            panel->gameObject().setActive(false);
            continue;
        }
        const HouseAdScreen::Banner& banner = shown[i];
        const Vec2 anchor = anchorOf(banner.position);
        const bool fullWidth = banner.size.kind == AdSize::Kind::FullWidth;
        // A 320 by 50 banner comes out at 240 by 37.5 canvas units.
        const float height = static_cast<float>(banner.size.height) * bannerScale;
        const float width = static_cast<float>(banner.size.width) * bannerScale;
        const Vec2 clear = clearance_[static_cast<std::size_t>(banner.position)];
        // Clearance counts inwards, so its sign turns at the right and top. At TopRight a
        // clearance of {10, 40} becomes {-10, -40}, and with the margin the panel sits at {-18,
        // -48}.
        const Vec2 inwards{anchor.x == 1.0f ? -clear.x : clear.x, anchor.y == 1.0f ? -clear.y : clear.y};
        panel->rect = fullWidth ? RectLayout::stretched({0.0f, -height}, {0.0f, 0.0f})
                                : RectLayout::anchored(anchor, insetOf(anchor) + inwards, {width, height}, anchor);
        if (fullWidth && anchor.y == 0.0f) panel->rect = RectLayout::stretched({0.0f, 0.0f}, {0.0f, height});
        if (fullWidth) panel->rect.anchoredPosition.y += inwards.y;
        // A strip has its headline beside the badge; a large card a headline over a body.
        const bool large = height > 80.0f;
        view.title->text = banner.card.title;
        // 20 units is the smallest text that stays legible on a phone.
        view.title->fontSize = large ? 26 : static_cast<int>(std::max(20.0f, height * 0.38f));
        view.title->alignment = large ? TextAlignment::MiddleCentre : TextAlignment::MiddleLeft;
        // On a large card the headline starts at 45% of the height and the body below stops 55%
        // from the top, so the two meet without overlapping.
        view.title->rect = large ? RectLayout::stretched({12.0f, height * 0.45f}, {-12.0f, -10.0f})
                                 : RectLayout::stretched({48.0f, 0.0f}, {-6.0f, 0.0f});
        view.badge->text = banner.testMode ? "TEST" : "AD";
        const Vec2 badgeAnchor = large ? Vec2{0.0f, 1.0f} : Vec2{0.0f, 0.5f};
        view.badge->rect = RectLayout::anchored(badgeAnchor, {6.0f, large ? -4.0f : 0.0f}, {38.0f, 24.0f}, badgeAnchor);
        // Cleared on a strip, since the slot may still hold the body of an earlier large card.
        view.body->text = large ? banner.card.body : "";
        view.body->rect = RectLayout::stretched({12.0f, 10.0f}, {-12.0f, -height * 0.55f});
        panel->gameObject().setActive(true);
    }
}

void HouseAdOverlay::showCard() {
    const auto& card = screen->fullScreen();
    setShown(card_.cover, card.has_value());
    if (!card) return;
    const bool rewarded = card->kind == HouseAdScreen::CardKind::RewardedVideo;
    card_.kind->text = std::string(card->testMode ? "TEST AD" : "AD") + (rewarded ? " - REWARDED" : "");
    card_.title->text = card->card.title;
    card_.body->text = card->card.body;
    // Either caption ends the card as Closed, which for a video the video service reports as
    // Skipped.
    card_.closeCaption->text = card->kind == HouseAdScreen::CardKind::Interstitial ? "CLOSE" : "SKIP";
}

// Runs on every refresh, since the time shown changes without a new revision.
void HouseAdOverlay::updateCountdown() {
    const auto& card = screen->fullScreen();
    if (!card) return;
    if (Text* text = card_.countdown.get()) text->text = countdownText(*card);
    if (Image* fill = card_.progress.get()) {
        // At 1.5 of 6 seconds the share is 0.25 and the fill 170 units wide. A duration of zero
        // counts as full, which also avoids dividing by it.
        const float share = card->duration > 0.0f ? std::min(1.0f, card->shownFor / card->duration) : 1.0f;
        fill->rect.sizeDelta.x = progressWidth * share;
    }
}

}  // namespace motolane
