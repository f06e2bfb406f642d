/*
 * Drives the horizontal and the vertical card carousel with simulated pointer input and checks
 * which card is chosen and where the cards come to rest. One fixture template serves both, since
 * they share the same fields. A drag is played as separate press, move and release frames,
 * followed by enough idle frames for the slide to finish. Input is global state, so the fixture
 * resets it both before and after each test.
 */
#include "game/ui/CardCarousel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestCanvas.h"

namespace {

constexpr float kFrame = 1 / 60.f;

// Five cards 200 pixels wide in a 200 wide window: card centres 230 pixels apart.
template <class Carousel>
struct CarouselFixture : uitest::UiTestCanvas {
    CarouselFixture() {
        engine::Input::Reset();
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& card = Widget("Card" + std::to_string(i), {0, 0, 200, 300}, &window);
            card.AddComponent<engine::Image>();
            card.SetTag(game::CardCarousel::kCardTag);
        }
        carousel.cartoonWindow = &window;
        carousel.scrollZone = &zone;
        // One frame runs before any input, so the carousel has taken in its cards and settings
        // when a test starts.
        Step();
    }
    ~CarouselFixture() { engine::Input::Reset(); }
    void Step() {
        // Sampling comes first so that the frame sees the pointer event queued just before this
        // step.
        engine::Input::Sample();
        scene.Frame(kFrame);
    }
    /// A press at `from`, a move to `to` and a release there, one frame each; then the slide.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        engine::Input::PointerDown(from);
        Step();
        engine::Input::PointerMove(to);
        Step();
        engine::Input::PointerUp(to);
        Step();
        // 40 frames are two thirds of a second; positions are compared exactly afterwards, so the
        // slide must be over by then.
        for (int i = 0; i < 40; ++i) Step();
    }
    float Along(int i, bool vertical) const {
        // The type of introImages depends on the template parameter, so the template keyword is
        // needed for the member call to parse.
        const auto* rect =
            carousel.introImages[static_cast<size_t>(i)]->template GetComponent<engine::RectTransform>();
        return vertical ? rect->anchoredPosition.y : rect->anchoredPosition.x;
    }
    bool Shown(int i) const { return carousel.introImages[static_cast<size_t>(i)]->activeSelf(); }

    engine::GameObject& zone = Widget("Zone", {0, 100, 1200, 400});
    engine::GameObject& window = Widget("Window", {400, 150, 200, 300});
    Carousel& carousel = root.AddComponent<Carousel>();
};

TEST(SnapScrollView, AShortDragLeftChoosesTheNextCardAndSlidesTheThreeNearest) {
    CarouselFixture<game::SnapScrollView> ui;
    EXPECT_FLOAT_EQ(ui.carousel.distanceCard, 230);
    // 31 pixels to the left is enough to change the card, while the 20 pixels in the next test are
    // not.
    ui.Drag({500, 300}, {469, 300});
    EXPECT_EQ(ui.carousel.pageCount, 1);
    EXPECT_FALSE(ui.carousel.isDuringSwipe);
    // With card 1 chosen, cards 0, 1 and 2 rest at -230, 0 and 230.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(ui.Along(i, false), 230.0f * static_cast<float>(i - 1)) << i;
    EXPECT_TRUE(ui.Shown(2));
    EXPECT_FALSE(ui.Shown(3)) << "card 3 stays hidden";
    EXPECT_FLOAT_EQ(ui.carousel.introImages[1]->localScale().x, ui.carousel.scaleOfChooseCard);
    EXPECT_FLOAT_EQ(ui.carousel.introImages[0]->localScale().x, ui.carousel.scaleOfUnChooseCard);
}

TEST(SnapScrollView, ADragOutsideTheTouchAreaOrTooShortMovesNothing) {
    CarouselFixture<game::SnapScrollView> ui;
    // The zone covers y from 100 to 500, so this press at y 600 is outside it, although the drag
    // is 200 pixels long.
    ui.Drag({500, 600}, {300, 600});
    EXPECT_EQ(ui.carousel.pageCount, 0);
    ui.Drag({500, 300}, {480, 300});
    EXPECT_EQ(ui.carousel.pageCount, 0);
    ui.Drag({500, 300}, {560, 300});
    EXPECT_EQ(ui.carousel.pageCount, 0) << "nothing before card 0";
}

TEST(SnapScrollView, ATapOnTheChosenCardDoesNothingAndOnANeighbourMovesToIt) {
    CarouselFixture<game::SnapScrollView> ui;
    ui.Drag({500, 300}, {500, 300});  // card 0, the chosen one
    EXPECT_EQ(ui.carousel.pageCount, 0);
    // The window's centre is at x 500, which puts the centre of card 1 at 730; the press at 700
    // falls on that card.
    ui.Drag({700, 300}, {700, 300});  // card 1 at 230 pixels to the right
    EXPECT_EQ(ui.carousel.pageCount, 1);
    ui.carousel.PrevPage();
    for (int i = 0; i < 40; ++i) ui.Step();
    EXPECT_EQ(ui.carousel.pageCount, 0);
    EXPECT_FLOAT_EQ(ui.Along(0, false), 0);
}

TEST(VerticalSnapScrollView, ALongDragUpMovesSeveralCardsButADragDownNeverReachesTheFirst) {
    CarouselFixture<game::VerticalSnapScrollView> ui;
    // Canvas y grows downward, so going from 300 to 230 is a drag up.
    ui.Drag({500, 300}, {500, 230});  // 70 pixels up: two cards
    EXPECT_EQ(ui.carousel.pageCount, 2);
    EXPECT_FLOAT_EQ(ui.Along(2, true), 0);
    EXPECT_TRUE(ui.Shown(1));
    EXPECT_TRUE(ui.Shown(3));
    ui.Drag({500, 300}, {500, 370});  // two cards down would reach card 0
    EXPECT_EQ(ui.carousel.pageCount, 2);
    // 40 pixels count as one card, so the same start from card 2 now ends at card 1, which is
    // allowed.
    ui.Drag({500, 300}, {500, 340});
    EXPECT_EQ(ui.carousel.pageCount, 1);
}

}  // namespace
