/*
 * Places a small marker over a row of UI entries and checks which entry's number is read from the
 * name of the widget beneath it. Entries are named "0" to "2", and the index passed in is kept
 * when nothing numbered is found.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiTestCanvas.h"
#include "game/equipment/GraphicItemShow.h"

namespace game::test {
namespace {

// A list of three entries named by their position, 100 pixels wide, with a marker over the middle one.
class PickIndexUnderTest : public ::testing::Test {
  public:
    PickIndexUnderTest() {
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& entry = canvas.Widget(std::to_string(i), {100.0f * i, 0, 100, 100});
            entry.AddComponent<engine::Image>();
            // Covers the inner 80 by 80 of its entry, so a marker at the centre meets the caption
            // first and the number has to come from its parent.
            engine::GameObject& caption = canvas.Widget("Caption", {10, 10, 80, 80}, &entry);
            caption.AddComponent<engine::Image>();
        }
        // Spans x 148 to 152, around the centre of entry 1, which covers 100 to 200.
        pointer = &canvas.Widget("Pointer", {148, 48, 4, 4});
    }
    uitest::UiTestCanvas canvas;
    engine::GameObject* pointer = nullptr;
};

TEST_F(PickIndexUnderTest, ReadsTheEntryUnderTheMarkerByItsName) {
    GetCurrentIndexItem& picker = canvas.root.AddComponent<GetCurrentIndexItem>();
    picker.pointer = pointer;
    picker.ChangeValue();
    EXPECT_EQ(picker.index, 1) << "a hit on an entry's part is read from the entry";
}

TEST_F(PickIndexUnderTest, KeepsTheIndexWhenNoNumberedEntryIsThere) {
    pointer->GetComponent<engine::RectTransform>()->anchoredPosition = {900, 900};
    // No entry is called 7, so getting 7 back proves the old index was kept.
    EXPECT_EQ(PickIndexUnder(*pointer, 7), 7);
    engine::GameObject& plain = canvas.Widget("Header", {140, 40, 30, 30});
    plain.AddComponent<engine::Image>();
    pointer->GetComponent<engine::RectTransform>()->anchoredPosition = {148, 48};
    EXPECT_EQ(PickIndexUnder(*pointer, 7), 7) << "a name that is no number picks nothing";
}

}  // namespace
}  // namespace game::test
