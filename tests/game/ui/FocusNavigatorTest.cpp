/*
 * Tests how keyboard and gamepad commands move a focus among buttons, click them and step back.
 * Tests queue commands and then run a scene frame, in which the navigator finds the screen in
 * front, lists its reachable buttons and applies the commands. Listeners write the clicks and back
 * steps into vectors, so that order and repetition can be checked. The first fixture covers
 * screens, order and the timing of key presses; the second covers a scrolling list that must
 * follow the focus.
 */
#include "game/ui/FocusNavigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {
namespace {

/// A canvas with a page of six buttons in two rows of three (made out of order, so reading order
/// is the navigator's work), a covering panel with two buttons, and a navigator.
class FocusNavigatorTest : public ::testing::Test {
  protected:
    FocusNavigatorTest() {
        engine::Log::SetEcho(false);
        engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        page = &Root(canvas, "Page");
        // Sorting by y alone would put B, at 310, after both A and C at 300, and D, at 690, before
        // E and F, so the data tells a row-wise order from a plain sort.
        for (auto [name, x, y] : {std::tuple{"C", 1500.f, 300.f},
                                  {"A", 300.f, 300.f},
                                  {"E", 900.f, 700.f},
                                  {"B", 900.f, 310.f},
                                  {"D", 300.f, 690.f},
                                  {"F", 1500.f, 700.f}})
            AddButton(*page, name, x, y);
        // The panel is a child of the page, so hiding the page hides the panel too.
        panel = &Root(*page, "Panel");
        AddButton(*panel, "Ok", 700, 500);
        AddButton(*panel, "Cancel", 1200, 500);
        panel->SetActive(false);
        navigator = &scene.CreateGameObject("Navigator").AddComponent<FocusNavigator>();
        // Only the panel is registered, with its own back step. The page is never added, yet the
        // tests expect the navigator to find it as the active screen.
        navigator->AddScreen(*panel, [this] { backs.push_back("panel"); });
        navigator->fallbackBack = [this] { backs.push_back("fallback"); };
        // This first frame lets the navigator pick the page and its first focus before a test
        // queues anything.
        scene.Frame(1 / 60.f);
    }

    engine::GameObject& Root(engine::GameObject& parent, const char* name) {
        engine::GameObject& root = scene.CreateGameObject(name, &parent);
        root.AddComponent<engine::RectTransform>().Stretch();
        return root;
    }
    void AddButton(engine::GameObject& parent, const char* name, float x, float y) {
        engine::GameObject& o = scene.CreateGameObject(name, &parent);
        auto& rect = o.AddComponent<engine::RectTransform>();
        rect.SetAnchor({0, 0});
        rect.anchoredPosition = {x, y};
        rect.sizeDelta = {300, 100};
        o.AddComponent<engine::Image>();
        // The lambda keeps the name's pointer, not a copy, so callers must pass text that lives as
        // long as the button, such as a literal.
        o.AddComponent<engine::Button>().AddListener([this, name] { clicks.push_back(name); });
    }
    std::string Focused() const {
        return navigator->focused() != nullptr ? navigator->focused()->gameObject().name() : "";
    }
    // All commands are queued before the one frame that handles them. A test that needs the screen
    // to change between two commands must call Run twice.
    void Run(std::initializer_list<NavCommand> commands) {
        for (NavCommand command : commands) navigator->Queue(command);
        scene.Frame(1 / 60.f);
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const FocusNavigator::Target& t : navigator->Targets())
            names.push_back(t.button->gameObject().name());
        return names;
    }

    engine::Scene scene;
    engine::GameObject* page = nullptr;
    engine::GameObject* panel = nullptr;
    FocusNavigator* navigator = nullptr;
    std::vector<std::string> clicks;
    std::vector<std::string> backs;
};

TEST_F(FocusNavigatorTest, ButtonsAreReachedInReadingOrderAndTheFirstHasTheFocus) {
    EXPECT_EQ(Order(), (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}))
        << "B sits 10 px lower than A and C, still on their row";
    EXPECT_EQ(Focused(), "A");
    EXPECT_TRUE(navigator->focusShown());
}

TEST_F(FocusNavigatorTest, ArrowsMoveToTheNearestButtonThatWayAndStopAtTheEdge) {
    struct Step {
        NavCommand command;
        const char* lands;
    };
    // Each step starts where the last one landed: A, right to B, down to E straight below, right
    // to F, where a second Right finds nothing further and stays. The way back goes up to C and
    // left to A, and Down from A lands on D, which has the same x, not on E.
    const Step steps[] = {{NavCommand::Right, "B"}, {NavCommand::Down, "E"}, {NavCommand::Right, "F"},
                          {NavCommand::Right, "F"}, {NavCommand::Up, "C"},   {NavCommand::Left, "B"},
                          {NavCommand::Left, "A"},  {NavCommand::Up, "A"},   {NavCommand::Down, "D"}};
    for (const Step& step : steps) {
        Run({step.command});
        EXPECT_EQ(Focused(), step.lands);
    }
}

TEST_F(FocusNavigatorTest, TabGoesOnInReadingOrderAndWrapsBothWays) {
    // The focus starts on A, so Previous wraps to F; three Next commands in one frame then go F to
    // A, A to B and B to C.
    Run({NavCommand::Previous});
    EXPECT_EQ(Focused(), "F");
    Run({NavCommand::Next, NavCommand::Next, NavCommand::Next});
    EXPECT_EQ(Focused(), "C");
}

TEST_F(FocusNavigatorTest, SubmitClicksTheFocusedButtonOnly) {
    // Both commands run in the same frame, and Submit already sees the focus that Next moved to B.
    Run({NavCommand::Next, NavCommand::Submit});
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
}

TEST_F(FocusNavigatorTest, APanelInFrontHoldsTheFocusAloneUntilItCloses) {
    // The focus is moved off A first, so that getting C back later can't be mistaken for a fresh
    // start at the first button.
    Run({NavCommand::Next, NavCommand::Next});
    panel->SetActive(true);
    scene.Frame(1 / 60.f);
    EXPECT_EQ(navigator->ActiveScreen(), panel);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Ok", "Cancel"}));
    EXPECT_EQ(Focused(), "Ok");
    Run({NavCommand::Back});
    EXPECT_EQ(backs, (std::vector<std::string>{"panel"})) << "the panel's own back step";
    panel->SetActive(false);
    scene.Frame(1 / 60.f);
    EXPECT_EQ(navigator->ActiveScreen(), page);
    EXPECT_EQ(Focused(), "C") << "the screen the panel covered gets back the focus it had";
}

TEST_F(FocusNavigatorTest, AScreenClosedAndOpenedAnewStartsAtItsFirstButton) {
    Run({NavCommand::Next, NavCommand::Next});
    ASSERT_EQ(Focused(), "C");
    // Unlike a page that is merely covered by a panel, a page that was closed loses its remembered
    // focus.
    page->SetActive(false);
    scene.Frame(1 / 60.f);
    page->SetActive(true);
    scene.Frame(1 / 60.f);
    EXPECT_EQ(Focused(), "A");
}

TEST_F(FocusNavigatorTest, ButtonsThatCannotBeClickedOrAreSkippedAreNotReached) {
    // Three separate ways of leaving the order: B can't be clicked, C is hidden, and D is
    // clickable but excluded by a call to the navigator.
    page->FindChild("B")->GetComponent<engine::Button>()->interactable = false;
    page->FindChild("C")->SetActive(false);
    navigator->SkipButton(*page->FindChild("D")->GetComponent<engine::Button>());
    scene.Frame(1 / 60.f);
    EXPECT_EQ(Order(), (std::vector<std::string>{"A", "E", "F"}));
}

TEST_F(FocusNavigatorTest, WithNothingToReachEscFallsBackAndGamepadBDoesNothing) {
    page->SetActive(false);
    scene.Frame(1 / 60.f);
    EXPECT_EQ(navigator->ActiveScreen(), nullptr);
    // Submit and Down must do no harm without a focused button. Cancel, the gamepad's B, must not
    // reach fallbackBack either; only Back does, in the next run.
    Run({NavCommand::Cancel, NavCommand::Submit, NavCommand::Down});
    EXPECT_TRUE(backs.empty()) << "B kicks in a fight";
    Run({NavCommand::Back});
    EXPECT_EQ(backs, (std::vector<std::string>{"fallback"}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusNavigatorTest, APointerPressHidesTheFocusAndTheNextKeyOnlyShowsItAgain) {
    // The test hides the focus directly instead of sending a pointer press. The Right that follows
    // is used up by showing it again, so it takes a second one to reach B.
    navigator->HideFocus();
    EXPECT_FALSE(navigator->focusShown());
    Run({NavCommand::Right});
    EXPECT_TRUE(navigator->focusShown());
    EXPECT_EQ(Focused(), "A") << "the first key shows where the focus is";
    Run({NavCommand::Right});
    EXPECT_EQ(Focused(), "B");
}

TEST_F(FocusNavigatorTest, AScreensBackButtonIsNotItsFirstFocus) {
    // At y 10 this button is above Ok and Cancel at y 500, so it leads the reading order, and only
    // its name keeps the first focus off it.
    AddButton(*panel, FocusNavigator::kBackButtonName, 10, 10);
    panel->SetActive(true);
    scene.Frame(1 / 60.f);
    EXPECT_EQ(Order().front(), FocusNavigator::kBackButtonName);
    EXPECT_EQ(Focused(), "Ok");
}

TEST_F(FocusNavigatorTest, APreferredButtonTakesTheFocusWhenItsScreenComesToTheFront) {
    // The preference is given while the panel is still hidden and has to last until it opens;
    // without it the focus would go to Ok.
    navigator->PreferFocus(*panel->FindChild("Cancel")->GetComponent<engine::Button>());
    panel->SetActive(true);
    scene.Frame(1 / 60.f);
    EXPECT_EQ(Focused(), "Cancel");
}

TEST_F(FocusNavigatorTest, AnAddedScreenWithNothingToPressYetStillTakesEscAndGamepadB) {
    // With both buttons hidden there is nothing to focus, but the page behind must not take over:
    // being registered is enough for the panel to hold the front.
    panel->FindChild("Ok")->SetActive(false);
    panel->FindChild("Cancel")->SetActive(false);
    panel->SetActive(true);
    scene.Frame(1 / 60.f);
    EXPECT_EQ(navigator->ActiveScreen(), panel);
    EXPECT_TRUE(navigator->Targets().empty());
    // Cancel runs the back step of a registered screen, although it does nothing when no screen is
    // in front.
    Run({NavCommand::Cancel});
    EXPECT_EQ(backs, (std::vector<std::string>{"panel"}));
}

// A screen acts only on presses made while it was in front: not on a key pressed before it came,
// nor on the repeats of a key held since then; a key pressed once it shows acts at once, and so
// do its repeats.
TEST_F(FocusNavigatorTest, AScreenThatComesIgnoresKeysPressedBeforeItAndTheirRepeats) {
    // Moving to D first shows that keys work on the page before the panel arrives.
    Run({NavCommand::Down});
    ASSERT_EQ(Focused(), "D");
    // If this press reached the panel, it would move the focus from Ok to Cancel.
    navigator->Queue(NavCommand::Right);  // pressed in the frame that brings the panel
    panel->SetActive(true);
    scene.Frame(1 / 60.f);
    ASSERT_EQ(navigator->ActiveScreen(), panel);
    EXPECT_EQ(Focused(), "Ok") << "a key pressed before the panel came";
    // The second value marks the command as a repeat of a held key; commands queued without it
    // count as new presses.
    navigator->Queue({NavCommand::Right, true});
    scene.Frame(1 / 60.f);
    EXPECT_EQ(Focused(), "Ok") << "the repeat of a key held down since before it came";
    Run({NavCommand::Right});
    EXPECT_EQ(Focused(), "Cancel") << "a key pressed once the panel shows acts at once";
    // Left brings the focus back to Ok so that the repeat has somewhere to move. That repeat now
    // counts because the Right before it was pressed with the panel in front.
    Run({NavCommand::Left});
    navigator->Queue({NavCommand::Right, true});
    scene.Frame(1 / 60.f);
    EXPECT_EQ(Focused(), "Cancel") << "and so does the repeat of a key pressed since";
}

// In the window a frame is shown after it ends: a key pressed before then was pressed on the last
// picture, which did not have the panel yet.
TEST_F(FocusNavigatorTest, InTheWindowAKeyCountsForTheScreenOfThePictureShownWhenItWasPressed) {
    // Calling FrameShown ties key presses to the picture on display. The other tests never call
    // it, and there a key queued right after the frame that brought the panel acts at once.
    navigator->FrameShown();
    panel->SetActive(true);
    scene.Frame(1 / 60.f);
    ASSERT_EQ(navigator->ActiveScreen(), panel);
    // The panel is already the active screen, but FrameShown has not been called since it came, so
    // this press still belongs to the page.
    navigator->Queue(NavCommand::Right);  // while the frame with the panel was on its way
    scene.Frame(1 / 60.f);
    EXPECT_EQ(Focused(), "Ok");
    navigator->FrameShown();
    Run({NavCommand::Right});
    EXPECT_EQ(Focused(), "Cancel") << "pressed once the panel is on the display";
}

TEST_F(FocusNavigatorTest, KeysTypedAheadOfTheScreenThatAClickOpensDoNotActOnIt) {
    // This is a second listener on A, next to the one that records the click, so a single Submit
    // both adds "A" to clicks and opens the panel.
    page->FindChild("A")->GetComponent<engine::Button>()->AddListener([this] { panel->SetActive(true); });
    // If the keys after the first Submit were kept, Right would move to Cancel and the second
    // Submit would click it, leaving two entries in clicks.
    Run({NavCommand::Submit, NavCommand::Right, NavCommand::Submit});
    EXPECT_EQ(navigator->ActiveScreen(), panel);
    EXPECT_EQ(clicks, (std::vector<std::string>{"A"})) << "the second Enter is not the panel's click";
    EXPECT_EQ(Focused(), "Ok");
    Run({NavCommand::Right, NavCommand::Submit});
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "Cancel"})) << "pressed once the panel shows";
}

/// A list of ten rows in a scroll view that shows three.
class FocusInAListTest : public ::testing::Test {
  protected:
    FocusInAListTest() {
        engine::Log::SetEcho(false);
        engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& page = scene.CreateGameObject("Page", &canvas);
        page.AddComponent<engine::RectTransform>().Stretch();
        engine::GameObject& viewport = scene.CreateGameObject("Viewport", &page);
        // The view is 300 high and the content 1000, so the list can scroll by 700 and shows rows
        // 0 to 2 at the start.
        Place(viewport, {200, 200}, {400, 300});
        viewport.AddComponent<engine::RectMask>();
        engine::GameObject& content = scene.CreateGameObject("Content", &viewport);
        Place(content, {0, 0}, {400, 1000});
        scroll = &viewport.AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        scroll->SetContent(&content);
        for (int i = 0; i < 10; ++i) {
            engine::GameObject& row = scene.CreateGameObject("Row" + std::to_string(i), &content);
            Place(row, {0, 100.f * static_cast<float>(i)}, {400, 100});
            row.AddComponent<engine::Image>();
            row.AddComponent<engine::Button>();
        }
        // No screen is added here; the navigator has to find the page and its rows by itself.
        navigator = &scene.CreateGameObject("Navigator").AddComponent<FocusNavigator>();
        scene.Frame(1 / 60.f);
    }
    static void Place(engine::GameObject& o, engine::Vector2 at, engine::Vector2 size) {
        auto& rect = o.AddComponent<engine::RectTransform>();
        rect.SetAnchor({0, 0});
        // With anchor and pivot both at zero, the position given is the rectangle's top left
        // corner, so row i starts at 100 * i inside the content.
        rect.pivot = {0, 0};
        rect.anchoredPosition = at;
        rect.sizeDelta = size;
    }
    void Run(std::initializer_list<NavCommand> commands) {
        for (NavCommand command : commands) navigator->Queue(command);
        scene.Frame(1 / 60.f);
    }
    std::string Focused() const {
        return navigator->focused() != nullptr ? navigator->focused()->gameObject().name() : "";
    }
    /// Whether the focused button lies wholly inside the list's view, where it is drawn.
    bool FocusInView() const {
        // There must be a focused button, since focused() is dereferenced below without a check.
        // Touching edges count as inside, which matters because a row scrolled just into view
        // lines up with the view's edge.
        const engine::CanvasRect view =
            scroll->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
        const engine::CanvasRect at =
            navigator->focused()->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
        return at.x >= view.x && at.y >= view.y && at.xMax() <= view.xMax() && at.yMax() <= view.yMax();
    }

    engine::Scene scene;
    engine::ScrollRect* scroll = nullptr;
    FocusNavigator* navigator = nullptr;
};

// Moving the focus onto a row the list has scrolled out of view scrolls the list until the row
// shows, whichever way the focus went there; a row in view does not move the list.
TEST_F(FocusInAListTest, TheListScrollsToTheRowTheFocusMovesOnto) {
    ASSERT_EQ(Focused(), "Row0");
    Run({NavCommand::Down, NavCommand::Down});
    EXPECT_EQ(Focused(), "Row2");
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0) << "row 2 was in view";
    // Row 5 spans 500 to 600 in the content, so the list must have scrolled by at least 300 to
    // show it whole.
    Run({NavCommand::Down, NavCommand::Down, NavCommand::Down});
    EXPECT_EQ(Focused(), "Row5");
    EXPECT_TRUE(FocusInView());
    // Four more steps reach row 9, which ends at 1000. It fits into the 300 high view only at the
    // full scroll of 700, hence the position of exactly 1.
    Run({NavCommand::Next, NavCommand::Next, NavCommand::Next, NavCommand::Next});
    EXPECT_EQ(Focused(), "Row9");
    EXPECT_TRUE(FocusInView());
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    Run({NavCommand::Next});
    EXPECT_EQ(Focused(), "Row0") << "Tab wraps to the first row";
    EXPECT_TRUE(FocusInView());
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

// A list scrolled by the pointer stays where it was put: the focus does not pull it back.
TEST_F(FocusInAListTest, AListScrolledByThePointerStaysWhileTheFocusStays) {
    // Setting the position directly stands for the pointer's scrolling. Row 0 keeps the focus
    // although it is now out of view, so scrolling to the focus must happen when it moves and not
    // on every frame.
    scroll->SetVerticalNormalizedPosition(1);
    scene.Frame(1 / 60.f);
    EXPECT_EQ(Focused(), "Row0");
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

}  // namespace
}  // namespace game
