/*
 * Builds the training page under the menu canvas and the panels laid over the fight screen, and
 * wires both to the fight's training controller. Both are made once, up front, and start hidden.
 * Text that changes begins empty, and its address goes to the TrainingRoom, TrainingHud or
 * InputDisplay component, which therefore relies on the scene keeping those widgets. Button clicks
 * reach the room, the controller or the UI manager through captured pointers and references.
 */
#include "scene/screens/TrainingScreen.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/TrainingController.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/InputDisplay.h"
#include "game/ui/TrainingRoom.h"
#include "game/ui/UIManager.h"
#include "scene/fight/FightSceneBuilder.h"
#include "scene/fight/FightWidgets.h"
#include "scene/screens/ScreenWidgets.h"

namespace game {
namespace {

using P = ScreenPalette;

// Rows of the move table. The last is centred at 0.14 + 0.0705 * 11 = 0.9155 of the panel's
// height; a thirteenth would be at 0.986, and its 30 units would overrun the 420-unit panel.
constexpr size_t kMoveRows = 12;

void BuildPage(ScreenContext& c, engine::GameObject& root, TrainingRoom& room) {
    engine::Scene& s = *c.scene;
    ScreenText(s, root, "BehaviourHeading", {0.3f, 0.2f}, {700, 70}, "THE DUMMY", 48, P::kGold);
    for (int i = 0; i < kDummyBehaviours; ++i) {
        // The index doubles as the enum value, so the behaviours must run from 0 to
        // kDummyBehaviours - 1 without gaps.
        const auto behaviour = static_cast<DummyBehaviour>(i);
        const std::string name = "Behaviour" + std::to_string(i);
        // Buttons lie a tenth of the page apart: index 2 is at 0.3 + 0.2 = 0.5. The click keeps
        // its own copy of behaviour, which ends with the iteration, and a reference to the room,
        // which must outlive the button.
        MenuButton(
            s, root, name.c_str(), {0.3f, 0.3f + 0.1f * static_cast<float>(i)}, {640, 90},
            std::string(DummyBehaviourTitle(behaviour)).c_str(), P::kPanelLight,
            [&room, behaviour] { room.Choose(behaviour); }, 38);
    }
    engine::GameObject& card = OutlinedBox(s, root, "ChoiceCard", {0.7f, 0.47f}, {820, 560}, P::kPanel);
    ScreenText(s, card, "Chosen", {0.5f, 0.1f}, {760, 60}, "CHOSEN", 34, P::kMuted);
    room.behaviourText = &ScreenText(s, card, "Behaviour", {0.5f, 0.22f}, {760, 70}, "", 50, P::kGold);
    room.descriptionText = &ScreenText(s, card, "Description", {0.5f, 0.36f}, {760, 60}, "", 30, P::kText);
    ScreenText(s, card, "LevelHeading", {0.5f, 0.55f}, {760, 60}, "BUILT AS THE OPPONENT OF", 34, P::kMuted);
    room.levelText = &ScreenText(s, card, "Level", {0.5f, 0.68f}, {400, 70}, "", 50, P::kText);
    struct Step {
        const char* name;
        const char* caption;
        float x;
        int32_t delta;
    };
    // Each click captures its Step by value, since the list is gone once the loop ends; the
    // strings are literals and stay valid. One press asks for a change of 1 or 20 levels.
    for (const Step& step : {Step{"StageDown", "<<", 0.1f, -20}, Step{"LevelDown", "<", 0.22f, -1},
                             Step{"LevelUp", ">", 0.78f, 1}, Step{"StageUp", ">>", 0.9f, 20}})
        SquareButton(s, card, step.name, {step.x, 0.68f}, 80, step.caption).AddListener([&room, step] {
            room.StepLevel(step.delta);
        });
    ScreenText(s, card, "Keys", {0.5f, 0.88f}, {780, 50}, "In the fight: Enter refills, Esc pauses", 28,
               P::kMuted);
    // Enter starts at once; the arrows reach the behaviours and the level.
    c.navigator->PreferFocus(MenuButton(
        s, root, "StartButton", {0.7f, 0.85f}, {560, 120}, "START", P::kGo, [&room] { room.Begin(); }, 54));
}

// A dark panel over the fight, above the touch controls, that lets presses through to the fight.
engine::GameObject& HudPanel(engine::Scene& s, engine::GameObject& parent, const char* name,
                             engine::Vector2 anchor, engine::Vector2 size) {
    engine::GameObject& panel = Widget(s, parent, name, anchor, size);
    Panel(panel, engine::Image::kRectangle, {0.05f, 0.05f, 0.09f, 0.72f}, false);
    return panel;
}

void BuildHud(ScreenContext& c, TrainingHud& shower) {
    engine::Scene& s = *c.scene;
    engine::GameObject& hud = Widget(s, *c.fight->onPlayUi, "TrainingHud", {0.5f, 0.5f}, {1920, 1080});
    hud.GetComponent<engine::RectTransform>()->Stretch();
    shower.hud = &hud;
    shower.dummyText = &ScreenText(s, hud, "Dummy", {0.5f, 0.145f}, {1200, 50}, "", 32, P::kGold);

    engine::GameObject& input = HudPanel(s, hud, "InputPanel", {0.14f, 0.39f}, {500, 420});
    ScreenText(s, input, "PressesHeading", {0.5f, 0.07f}, {460, 40}, "PRESSES", 28, P::kMuted);
    // Sits on the hud object itself, so it is inactive whenever the panels are hidden.
    auto& display = hud.AddComponent<InputDisplay>();
    display.rawText = &ScreenText(s, input, "Presses", {0.5f, 0.3f}, {460, 150}, "", 24, P::kText, true);
    ScreenText(s, input, "BufferHeading", {0.5f, 0.54f}, {460, 40}, "BUFFER", 28, P::kMuted);
    display.bufferText = &ScreenText(s, input, "Buffer", {0.5f, 0.62f}, {460, 36}, "", 24, P::kText, true);
    ScreenText(s, input, "PlayedHeading", {0.5f, 0.71f}, {460, 40}, "PLAYED AS", 28, P::kMuted);
    display.playedText = &ScreenText(s, input, "Played", {0.5f, 0.86f}, {460, 90}, "", 22, P::kGold, true);
    shower.display = &display;

    engine::GameObject& moves = HudPanel(s, hud, "MovesPanel", {0.8f, 0.39f}, {740, 420});
    shower.movesHeading = &ScreenText(s, moves, "Heading", {0.22f, 0.05f}, {300, 40}, "", 26, P::kGold, true);
    ScreenText(s, moves, "DamageHeading", {0.64f, 0.05f}, {240, 40}, "HEAD BODY HAND LEG", 17, P::kMuted);
    ScreenText(s, moves, "FramesHeading", {0.89f, 0.05f}, {150, 40}, "START/ACT/REC", 16, P::kMuted);
    // The three lists grow together, so the same index in each is one row of the table.
    for (size_t i = 0; i < kMoveRows; ++i) {
        const float y = 0.14f + 0.0705f * static_cast<float>(i);
        shower.moveNames.push_back(
            &ScreenText(s, moves, "Move", {0.25f, y}, {350, 30}, "", 20, P::kText, true));
        shower.moveDamage.push_back(&ScreenText(s, moves, "Damage", {0.64f, y}, {240, 30}, "", 20, P::kGold));
        shower.moveFrames.push_back(&ScreenText(s, moves, "Frames", {0.89f, y}, {150, 30}, "", 20, P::kText));
    }

    // Copied to locals so the clicks hold these pointers themselves and not the context, which
    // need not live past the build.
    TrainingController* training = c.fight->training;
    UIManager* ui = c.ui;
    OnPlayManager* screen = c.fight->onPlay;
    struct HudButton {
        const char* name;
        const char* caption;
        float x;
        std::function<void()> click;
    };
    for (const HudButton& b :
         {HudButton{"RefillButton", "REFILL", 0.4f, [training] { training->AskRefill(); }},
          HudButton{"RoomButton", "ROOM", 0.6f, [screen, ui] {
                        // The fight screen is sent home first, and the room's page is opened after
                        // that.
                        screen->Home();
                        ui->ShowTraining();
                    }}}) {
        engine::Button& button =
            MenuButton(s, hud, b.name, {b.x, 0.93f}, {300, 80}, b.caption, P::kNeutral, b.click, 34);
        // Arrows move the fighter in a fight: the pointer presses these, the focus skips them.
        c.navigator->SkipButton(button);
    }
    hud.SetActive(false);
}

}  // namespace

// The context must already hold the canvas, navigator, UI manager and fight, with the fight's
// controller, play UI and pause panel, since they are used here during the build.
void BuildTrainingScreen(ScreenContext& c) {
    engine::Scene& s = *c.scene;
    engine::GameObject& root = Widget(s, *c.canvas, "TrainingUI", {0.5f, 0.5f}, {0, 0});
    root.GetComponent<engine::RectTransform>()->Stretch();
    // Inactive before the TrainingRoom is added, so the room's object first becomes active with
    // its pointers set.
    root.SetActive(false);
    // One closure serves both the page's BACK and the navigator, so either way out does the same.
    const auto close = [&root] { root.SetActive(false); };
    ScreenPage(s, root, "TRAINING", close);
    TrainingRoom& room = root.AddComponent<TrainingRoom>();
    room.training = c.fight->training;
    BuildPage(c, root, room);
    c.navigator->AddScreen(root, close);

    // On an object of its own, outside both the page and the panels, so hiding either leaves the
    // shower active.
    auto& shower = s.CreateGameObject("TrainingHudShower", c.canvas).AddComponent<TrainingHud>();
    shower.training = c.fight->training;
    BuildHud(c, shower);
    // The pause panel stays over the panels.
    BringToFront(*c.fight->onPlay->pauseUI);
    // The home page's TRAINING button opens the room (greyed out while nothing does).
    c.ui->onTraining = [&root] { root.SetActive(true); };
}

}  // namespace game
