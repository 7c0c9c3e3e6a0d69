#include "engine/ads/HouseAdOverlay.h"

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

const char* captionOf(HouseAdScreen::CardKind kind) {
    return kind == HouseAdScreen::CardKind::Interstitial ? "CLOSE" : "SKIP";
}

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

}  // namespace

void HouseAdOverlay::update() {
    if (screen != nullptr) screen->tick(runtime().unscaledDeltaTime());
}

void HouseAdOverlay::lateUpdate() { refresh(); }

void HouseAdOverlay::refresh() {
    if (screen == nullptr) return;
    if (screen->revision() != shownRevision_) rebuild();
    updateCountdown();
}

GameObject& HouseAdOverlay::child(GameObject& parent, const char* name) {
    GameObject& object = runtime().createObject(name, &parent);
    object.setTag(tag);
    return object;
}

void HouseAdOverlay::rebuild() {
    shownRevision_ = screen->revision();
    if (GameObject* old = view_.get()) runtime().destroyNow(*old);
    countdown_ = {};
    progress_ = {};
    GameObject& root = child(gameObject(), "house ad view");
    element<Image>(root, RectLayout::stretched()).colour = Colour::clear();
    root.getComponent<Image>()->raycastTarget = false;
    view_ = root.handle();
    buildBanners(root);
    if (screen->fullScreen()) buildFullScreen(root);
}

void HouseAdOverlay::buildBanners(GameObject& root) {
    for (const HouseAdScreen::Banner& banner : screen->banners()) {
        const Vec2 anchor = anchorOf(banner.position);
        const float height = static_cast<float>(banner.size.height) * bannerScale;
        const float width = banner.size.kind == AdSize::Kind::FullWidth ? 0.0f
                                                                        : static_cast<float>(banner.size.width) * bannerScale;
        RectLayout rect = RectLayout::anchored(anchor, insetOf(anchor), {width, height}, anchor);
        if (width == 0.0f) rect = RectLayout::stretched({0.0f, -height}, {0.0f, 0.0f});
        GameObject& card = child(root, "house banner");
        Image& panel = element<Image>(card, rect);
        panel.colour = bannerColour;
        panel.raycastTarget = false;
        const bool large = height > 80.0f;
        const float titleSize = large ? 26.0f : std::max(12.0f, height * 0.38f);
        GameObject& title = child(card, "house banner title");
        Text& titleText = element<Text>(title, large ? RectLayout::stretched({12.0f, height * 0.45f}, {-12.0f, -10.0f})
                                                     : RectLayout::stretched({44.0f, 0.0f}, {-8.0f, 0.0f}));
        titleText.text = banner.card.title;
        titleText.fontSize = static_cast<int>(titleSize);
        titleText.colour = accent;
        titleText.alignment = large ? TextAlignment::MiddleCentre : TextAlignment::MiddleLeft;
        GameObject& badge = child(card, "house banner badge");
        // Beside a strip's headline; in the corner of a large card.
        const Vec2 badgeAnchor = large ? Vec2{0.0f, 1.0f} : Vec2{0.0f, 0.5f};
        Text& badgeText = element<Text>(badge, RectLayout::anchored(badgeAnchor, {8.0f, large ? -4.0f : 0.0f}, {32.0f, 20.0f},
                                                                    badgeAnchor));
        badgeText.text = banner.testMode ? "TEST" : "AD";
        badgeText.fontSize = 12;
        badgeText.colour = muted;
        badgeText.alignment = TextAlignment::MiddleLeft;
        if (large) {
            GameObject& body = child(card, "house banner body");
            Text& bodyText = element<Text>(body, RectLayout::stretched({12.0f, 10.0f}, {-12.0f, -height * 0.55f}));
            bodyText.text = banner.card.body;
            bodyText.fontSize = 17;
            bodyText.colour = Colour::white();
        }
    }
}

void HouseAdOverlay::buildFullScreen(GameObject& root) {
    const HouseAdScreen::FullScreen& card = *screen->fullScreen();
    // The backdrop takes every press, so nothing of the game beneath is touched.
    GameObject& cover = child(root, "house ad card");
    element<Image>(cover, RectLayout::stretched()).colour = backdrop;
    GameObject& box = child(cover, "house ad box");
    element<Image>(box, RectLayout::anchored({0.5f, 0.5f}, {0.0f, 0.0f}, {780.0f, 440.0f})).colour = cardColour;
    GameObject& kind = child(box, "house ad kind");
    Text& kindText = element<Text>(kind, RectLayout::anchored({0.0f, 1.0f}, {28.0f, -26.0f}, {420.0f, 30.0f}, {0.0f, 1.0f}));
    kindText.text = std::string(card.testMode ? "TEST AD" : "AD") +
                    (card.kind == HouseAdScreen::CardKind::RewardedVideo ? " - REWARDED" : "");
    kindText.fontSize = 18;
    kindText.colour = muted;
    kindText.alignment = TextAlignment::MiddleLeft;
    GameObject& title = child(box, "house ad title");
    Text& titleText = element<Text>(title, RectLayout::anchored({0.5f, 1.0f}, {0.0f, -120.0f}, {700.0f, 70.0f}));
    titleText.text = card.card.title;
    titleText.fontSize = 46;
    titleText.colour = accent;
    GameObject& body = child(box, "house ad body");
    Text& bodyText = element<Text>(body, RectLayout::anchored({0.5f, 0.5f}, {0.0f, -10.0f}, {680.0f, 110.0f}));
    bodyText.text = card.card.body;
    bodyText.fontSize = 26;
    GameObject& bar = child(box, "house ad progress track");
    progressWidth_ = 680.0f;
    element<Image>(bar, RectLayout::anchored({0.5f, 0.0f}, {0.0f, 84.0f}, {progressWidth_, 12.0f})).colour = track;
    GameObject& fill = child(bar, "house ad progress");
    Image& fillImage = element<Image>(fill, RectLayout::anchored({0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 12.0f}, {0.0f, 0.5f}));
    fillImage.colour = accent;
    progress_ = handleTo(fillImage);
    GameObject& count = child(box, "house ad countdown");
    Text& countText = element<Text>(count, RectLayout::anchored({0.5f, 0.0f}, {0.0f, 44.0f}, {680.0f, 34.0f}));
    countText.fontSize = 22;
    countText.colour = muted;
    countdown_ = handleTo(countText);
    GameObject& close = child(box, closeButton);
    Button& button = element<Button>(close, RectLayout::anchored({1.0f, 1.0f}, {-18.0f, -18.0f}, {140.0f, 52.0f}, {1.0f, 1.0f}));
    button.colour = closeColour;
    HouseAdScreen* model = screen;
    button.onClick(*this, [model](const std::string&) { model->closeFullScreen(); });
    GameObject& caption = child(close, "adclose caption");
    Text& captionText = element<Text>(caption, RectLayout::stretched());
    captionText.text = captionOf(card.kind);
    captionText.fontSize = 22;
}

void HouseAdOverlay::updateCountdown() {
    if (!screen->fullScreen()) return;
    const HouseAdScreen::FullScreen& card = *screen->fullScreen();
    if (Text* text = countdown_.get()) text->text = countdownText(card);
    if (Image* fill = progress_.get()) {
        const float share = card.duration > 0.0f ? std::min(1.0f, card.shownFor / card.duration) : 1.0f;
        fill->rect.sizeDelta.x = progressWidth_ * share;
    }
}

}  // namespace motolane
