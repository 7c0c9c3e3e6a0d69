#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/net/LeaderboardService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/frontend/RecordsScreen.h"
#include "game/records/DailyDate.h"
#include "game/records/MemoryRecordStore.h"
#include "render/FontSet.h"
#include "render/TextLayout.h"
#include "scenes/HudLayout.h"
#include "tests/scenes/MenuFixture.h"

namespace motolane::testing {

namespace {

// A day's board of a dozen riders with names as wide as the server takes, as it would send it.
class FullBoard : public LeaderboardService {
public:
    bool available() const override { return true; }
    void submit(const std::string&) override {}
    std::optional<SubmittedRun> lastRun() const override { return std::nullopt; }
    void requestTop(const std::string&, int) override {}
    // Ignores the key it is given, so whichever board the screen asks for is filled at once with
    // the same rows.
    std::optional<std::vector<LeaderboardRow>> top(const std::string&) const override {
        std::vector<LeaderboardRow> rows;
        // Suffixes run from 10 to 21, always two digits, which keeps all the names equally long;
        // the third value falls from 9000 to 8989 as the first rises from 1 to 12.
        for (int i = 0; i < 12; ++i) rows.push_back({i + 1, "WWWWWWWWWWWWWW" + std::to_string(10 + i), 9000 - i, i});
        return rows;
    }
    void requestReplay(std::int64_t) override {}
    std::optional<std::string> replay(std::int64_t) const override { return std::nullopt; }
};

// What is on screen: a control's rectangle, or the ink of a text.
struct Piece {
    std::string name;
    Rect rect;
    // Chooses the checks in expectLaidOut(): true for the size of a control, false for the font
    // size and box of a text.
    bool control;
    // The button a caption belongs to, or null.
    const GameObject* button;
    // The object the piece was read from, used to find its canvas scale and to match a caption's
    // button by address.
    const GameObject* object;
};

// Edges may meet or cross by up to half a unit without counting. With a ending at 100, b starting
// at 99.6 gives 100.1 < 100, no overlap, while b starting at 99 gives 99.5 < 100, an overlap if
// the other axis agrees.
bool overlap(const Rect& a, const Rect& b) {
    constexpr float touching = 0.5f;
    return a.min.x + touching < b.max.x && b.min.x + touching < a.max.x && a.min.y + touching < b.max.y &&
           b.min.y + touching < a.max.y;
}

// The inner rectangle may stick out by half a unit on each side, so rounding in the layout does
// not fail a snug fit.
bool inside(const Rect& inner, const Rect& outer) {
    constexpr float slack = 0.5f;
    return inner.min.x >= outer.min.x - slack && inner.max.x <= outer.max.x + slack &&
           inner.min.y >= outer.min.y - slack && inner.max.y <= outer.max.y + slack;
}

std::string show(const Rect& r) {
    std::ostringstream out;
    out << "[" << r.min.x << "," << r.min.y << " .. " << r.max.x << "," << r.max.y << "]";
    return out.str();
}

// The search starts at the object itself and the nearest button wins, so text on the same object
// as its Button counts as that button's caption too. Null means no button up to the root.
const GameObject* owningButton(const GameObject& o) {
    for (const GameObject* up = &o; up != nullptr; up = up->parent()) {
        if (up->getComponent<Button>() != nullptr) return up;
    }
    return nullptr;
}

// Matches the object's own name as well as its ancestors', so a column's root belongs to its
// column.
bool under(const GameObject& o, const std::string& name) {
    for (const GameObject* up = &o; up != nullptr; up = up->parent()) {
        if (up->name() == name) return true;
    }
    return false;
}

}  // namespace

// The RECORDS screen built by the menu's own factories at a phone's landscape
// size and two desktop sizes: every control at least a thumb's size, every
// text at least the smallest size, nothing overlapping anything else on the
// screen (the coin bar included), every caption inside its button, all on
// screen, in each of its views and with each chooser open.
class RecordsLayout : public MenuFixture, public ::testing::WithParamInterface<Vec2> {
protected:
    MemoryRecordStore store{&prefs};
    FullBoard board;
    FontSet fonts;

    void SetUp() override {
        MenuFixture::SetUp();
        // Seven rides at five a page fill one page and leave two for the second. The days cycle
        // through the 1st to the 4th, so none falls after the date set as today below.
        for (int i = 0; i < 7; ++i) {
            RideRecord ride{"oneway",
                            "city",
                            1000 + 37 * i,
                            12345 + i,
                            88,
                            144,
                            "2027-01-0" + std::to_string(1 + i % 4),
                            i % 3 == 0,
                            "replay",
                            0};
            store.keep(ride, 0);
        }
        // The store, date, board and screen size are set before openMenu(), so that the screen is
        // built and first shown with them.
        state().records.store = &store;
        // A fixed day keeps the lists the same whenever the test runs. The result of parse() is
        // dereferenced unchecked, so the text must stay a valid date.
        state().records.today = *DailyDate::parse("2027-01-04");
        state().records.watch = [](const RideRecord&) {};
        runtime->services().wire({.leaderboard = &board});
        input->setScreenSize(GetParam());
        openMenu();
        tap("records", 0.2);
        // ink() measures with these fonts. A fatal failure here in SetUp() keeps the test body
        // from running.
        ASSERT_TRUE(fonts.ready());
    }

    // Throws when no object carries the component, which the test framework reports as a failure,
    // so callers need no null check.
    RecordsScreen& screen() {
        for (GameObject* o : runtime->objects()) {
            if (auto* s = o->getComponent<RecordsScreen>()) return *s;
        }
        throw std::runtime_error("no records screen");
    }

    // Lays the text out again at its drawn size, font size times canvas scale, and joins the
    // extents of its glyphs. The text must have a canvas, which pieces() checks before calling.
    Rect ink(const Text& text, const Rect& box) const {
        const float scale = text.canvas()->scaleFactor();
        // Captions in buttons and text of size 28 or more are measured in bold, the rest in
        // regular. This has to match the face the text is drawn with, or the measured widths are
        // wrong.
        const FontFace& face =
            owningButton(text.gameObject()) != nullptr || text.fontSize >= 28 ? fonts.bold() : fonts.regular();
        const TextBlock block =
            TextLayout::inBox(text.text, face, static_cast<float>(text.fontSize) * scale, box, text.alignment);
        // Starts inside out so that the first glyph replaces all four sides. If the layout yields
        // no glyphs it stays so, and such a rectangle passes inside() and never overlaps anything.
        Rect out{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const PlacedGlyph& g : block.glyphs) {
            // Width comes from the glyph's advance and height from the face's descent and ascent,
            // not from its outline, so a low letter takes as much height as a tall one.
            out.min.x = std::min(out.min.x, g.x);
            out.max.x = std::max(out.max.x, g.x + face.advance(g.codepoint) * block.scale);
            out.min.y = std::min(out.min.y, g.y + face.descent() * block.scale);
            out.max.y = std::max(out.max.y, g.y + face.ascent() * block.scale);
        }
        return out;
    }

    // What shows now; with a chooser open, only its column and what lies over the records screen.
    std::vector<Piece> pieces(const std::string& openColumn) {
        std::vector<Piece> out;
        for (const GameObject* o : runtime->objects()) {
            if (!o->activeInHierarchy()) continue;
            // Drops the parts of the records panel the open column covers, which would otherwise
            // be reported as overlaps. Objects outside the panel stay in and are still compared
            // with the column.
            if (!openColumn.empty() && under(*o, "records panel") && !under(*o, openColumn)) continue;
            if (const auto* b = o->getComponent<Button>(); b != nullptr && b->canvas() != nullptr) {
                // The dim backdrop that closes a column is no control of its own place.
                if (!o->name().ends_with("shut")) out.push_back({o->name(), b->screenRect(), true, nullptr, o});
            }
            // Checked apart from the button above, so an object with both components gives two
            // pieces. Empty texts are left out because they have nothing to measure.
            if (const auto* t = o->getComponent<Text>(); t != nullptr && t->canvas() != nullptr && !t->text.empty()) {
                out.push_back({o->name() + " (" + t->text + ")", ink(*t, t->screenRect()), false, owningButton(*o), o});
            }
        }
        return out;
    }

    // Takes one snapshot of the screen, checks each piece by itself, then each pair. The
    // expectations are not fatal, so one run lists all the misfits of a view, with the view's name
    // attached.
    void expectLaidOut(const std::string& view, const std::string& openColumn = "") {
        SCOPED_TRACE(view);
        const Vec2 size = GetParam();
        const Rect screenRect{{0.0f, 0.0f}, size};
        const std::vector<Piece> shown = pieces(openColumn);
        int controls = 0;
        for (const Piece& p : shown) {
            EXPECT_TRUE(inside(p.rect, screenRect)) << p.name << " " << show(p.rect) << " runs off the screen";
            const float scale = p.object->getComponent<UIElement>()->canvas()->scaleFactor();
            if (p.control) {
                ++controls;
                const Vec2 side = p.rect.max - p.rect.min;
                // 44 points, the common guideline for a thumb (the screen has a point per pixel here).
                EXPECT_GE(std::min(side.x, side.y), 44.0f) << p.name << " " << show(p.rect);
                // This floor grows with the canvas scale while the one above is fixed, so the
                // larger of the two decides. The half unit allows for rounding.
                EXPECT_GE(std::min(side.x, side.y), HudLayout::minimumControl * scale - 0.5f)
                    << p.name << " " << show(p.rect);
            } else {
                // Compares the size as drawn: size 24 at a scale of 0.5 gives 12 and passes, size
                // 22 gives 11 and fails.
                EXPECT_GE(static_cast<float>(p.object->getComponent<Text>()->fontSize) * scale, 12.0f) << p.name;
                // A caption may leave its own text box as long as it stays within its button;
                // other text is held to its own box.
                const Rect box = p.button != nullptr ? p.button->getComponent<Button>()->screenRect()
                                                     : p.object->getComponent<Text>()->screenRect();
                EXPECT_TRUE(inside(p.rect, box))
                    << p.name << " " << show(p.rect) << " runs out of its box " << show(box);
            }
        }
        // Without a minimum, a view that showed nothing would pass, since the loops would have
        // nothing to check.
        EXPECT_GE(controls, 4);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const Piece& a = shown[i];
                const Piece& b = shown[j];
                // A caption lies on its own button.
                if ((a.button != nullptr && a.button == b.object) || (b.button != nullptr && b.button == a.object))
                    continue;
                EXPECT_FALSE(overlap(a.rect, b.rect))
                    << a.name << " " << show(a.rect) << " overlaps " << b.name << " " << show(b.rect);
            }
        }
    }
};

TEST_P(RecordsLayout, EveryViewFitsWithThumbSizedControlsAndNothingOverlaps) {
    RecordsScreen& records = screen();
    ASSERT_TRUE(records.panel->activeSelf());
    ASSERT_TRUE(records.table[0].watch->gameObject().activeSelf()) << "a kept ride can be watched";
    expectLaidOut("the best rides, first page");
    tap("recordsnext", 0.2);
    // Pages count from zero, so 1 is the second page, holding the 7 - 5 = 2 rides left over.
    EXPECT_EQ(records.page(), 1);
    EXPECT_EQ(records.shownRides().size(), 2u) << "seven rides, five a page";
    expectLaidOut("the best rides, second page");
    tap("recordsmode", 0.2);
    ASSERT_TRUE(records.modeChoices->activeSelf());
    expectLaidOut("the mode chooser open", "recordsmode choices");
    tap("recmode_twoway", 0.2);
    EXPECT_EQ(records.mode(), "twoway");
    EXPECT_FALSE(records.modeChoices->activeSelf()) << "a pick closes the column";
    tap("recordsplace", 0.2);
    expectLaidOut("the location chooser open", "recordsplace choices");
    tap("recordsplaceshut", 0.2);
    EXPECT_FALSE(records.locationChoices->activeSelf()) << "a tap beside the column closes it";
    tap("recordsdays", 0.2);
    EXPECT_TRUE(records.showingDays());
    expectLaidOut("the last 30 days");
    tap("recordsboard", 0.2);
    EXPECT_TRUE(records.showingBoard());
    EXPECT_EQ(records.table[0].cells[1]->text, "WWWWWWWWWWWWWW10");
    expectLaidOut("the leaderboard");
}

INSTANTIATE_TEST_SUITE_P(AtThreeSizes, RecordsLayout,
                         ::testing::Values(Vec2{844.0f, 390.0f}, Vec2{1280.0f, 720.0f}, Vec2{1920.0f, 1080.0f}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores. The cast
                             // to int gives "844x390", where the float itself would print as
                             // "844.000000" and bring in a dot.
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace motolane::testing
