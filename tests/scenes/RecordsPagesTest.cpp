/*
 * Walks the records screen through a fixed series of presses and checks the page number, page
 * count, first row, label and arrow buttons after each. The steps share one screen and run in
 * order, so each expected row depends on the presses before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frontend/RecordsScreen.h"
#include "game/records/DailyDate.h"
#include "game/records/MemoryRecordStore.h"
#include "tests/scenes/MenuFixture.h"

namespace motolane::testing {

class RecordsPages : public MenuFixture {};

// Pages turn within the list: PREV and NEXT stop at its ends, a new list starts on its first page.
TEST_F(RecordsPages, TheRecordsPagesTurnWithinTheListAndANewListStartsOnItsFirstPage) {
    MemoryRecordStore store{&prefs};
    // Ten rides at five a page make two full pages, so the second page starts at rank 6.
    for (int i = 0; i < 10; ++i) store.keep({"oneway", "city", 100 + i, 1, 0, 0, "2027-01-04", false, "r", 0}, 0);
    state().records.store = &store;
    state().records.today = *DailyDate::parse("2027-01-04");
    openMenu();
    tap("records", 0.2);
    RecordsScreen* records = nullptr;
    for (GameObject* o : runtime->objects()) {
        if (auto* s = o->getComponent<RecordsScreen>()) records = s;
    }
    ASSERT_NE(records, nullptr);
    struct Step {
        const char* tap;
        int page;
        int pages;
        const char* firstRank;
        const char* label;
    };
    // The thirty days make six pages of five, and the second starts five days before 2027-01-04,
    // at 2026-12-30. Going back resets the page to 0, and reopening shows the days from the first
    // page again.
    for (const Step& step :
         {Step{"", 0, 2, "1", "1/2"}, Step{"recordsprev", 0, 2, "1", "1/2"}, Step{"recordsnext", 1, 2, "6", "2/2"},
          Step{"recordsnext", 1, 2, "6", "2/2"}, Step{"recordsdays", 0, 6, "2027-01-04", "1/6"},
          Step{"recordsnext", 1, 6, "2026-12-30", "2/6"}, Step{"recordsback", 0, 6, "2026-12-30", "2/6"},
          Step{"records", 0, 6, "2027-01-04", "1/6"}}) {
        SCOPED_TRACE(step.tap);
        // Calls the handler directly, not through a tap, so a press arrives even while the arrow
        // is not interactable. The repeated presses at either end thus test the screen's own
        // limits. The empty first step checks the opening state.
        if (*step.tap != '\0') records->btn(step.tap);
        EXPECT_EQ(records->page(), step.page);
        EXPECT_EQ(records->pages(), step.pages);
        // Once the screen is closed its texts are not compared, only the page numbers.
        if (records->panel->activeSelf()) {
            EXPECT_EQ(records->table[0].cells[0]->text, step.firstRank);
            EXPECT_EQ(records->pageLabel->text, step.label);
            EXPECT_EQ(records->previousPage->interactable, step.page > 0);
            // On page 0 of 2 only NEXT is live, on page 1 of 2 only PREV, and on page 1 of 6 both.
            EXPECT_EQ(records->nextPage->interactable, step.page + 1 < step.pages);
        }
    }
    // Turning pages and changing lists must refill the same rows, not add to them.
    EXPECT_EQ(records->table.size(), static_cast<std::size_t>(RecordsScreen::pageRows));
}

}  // namespace motolane::testing
