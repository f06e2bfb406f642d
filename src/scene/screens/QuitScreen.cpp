/*
 * Builds the quit dialog over a dimmed full-page panel, with one button that closes it and one
 * that asks the application to end. When a fight scene exists, its pause panel also gets a button
 * that opens this dialog through the same `UIManager`.
 */
#include "scene/screens/QuitScreen.h"

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/modes/OnPlayManager.h"
#include "game/ui/UIManager.h"
#include "scene/fight/FightSceneBuilder.h"
#include "scene/fight/FightWidgets.h"
#include "scene/screens/ScreenWidgets.h"

namespace game {

void BuildQuitScreen(ScreenContext& c) {
    engine::Scene& s = *c.scene;
    UIManager* ui = c.ui;
    engine::GameObject& root = *ui->quitUI;
    // The screen behind dims and takes no presses.
    Panel(root, engine::Image::kRectangle, {0, 0, 0, 0.6f}, true);
    engine::GameObject& box = OutlinedBox(s, root, "Dialog", {0.5f, 0.5f}, {900, 420}, ScreenPalette::kPanel);
    ScreenText(s, box, "Question", {0.5f, 0.28f}, {800, 90}, "Quit Clashborn?", 64, ScreenPalette::kText);
    ScreenText(s, box, "Kept", {0.5f, 0.46f}, {800, 50}, "Your progress is saved.", 34,
               ScreenPalette::kMuted);
    // The manager pointer is captured by value, so the action outlives this function but still
    // needs the manager alive when pressed.
    MenuButton(s, box, "StayButton", {0.28f, 0.76f}, {340, 110}, "STAY", ScreenPalette::kNeutral,
               [ui] { ui->CloseQuit(); });
    MenuButton(s, box, "QuitButton", {0.72f, 0.76f}, {340, 110}, "QUIT", ScreenPalette::kDanger,
               [] { engine::Application::RequestQuit(); });
    // The fight is optional here: without it the dialog is still complete and only the pause-panel
    // entry is left out. With it, `onPlay` and its pause panel must already be set.
    if (c.fight != nullptr)
        MenuButton(
            s, *c.fight->onPlay->pauseUI, "QuitGameButton", {0.5f, 0.84f}, {460, 96}, "QUIT GAME",
            ScreenPalette::kNeutral, [ui] { ui->AskQuit(); }, 44);
}

}  // namespace game
