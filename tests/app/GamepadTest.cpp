// The gamepad's whole road through the desktop program: an SDL virtual game controller is plugged
// in while the program runs (or attached before it starts), and its stick, d-pad and face buttons
// are moved frame by frame. The program takes them from SDL's own events, exactly as it takes a
// real pad's.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/DesktopApp.h"
#include "app/FightGame.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/Entity.h"
#include "game/combat/SkillState.h"
#include "game/input/GetCommandInput.h"
#include "game/modes/GameController.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/UIManager.h"
#include "support/WindowProgress.h"

namespace app {
namespace {

constexpr int kSecond = 60;
constexpr Sint16 kFull = 32767;

/// A virtual game controller attached to SDL (after SDL has started), with every standard axis
/// and button, detached at the end.
class VirtualPad {
  public:
    VirtualPad() {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index >= 0) joystick_ = SDL_JoystickOpen(index);
        if (joystick_ == nullptr) error_ = SDL_GetError();
    }
    ~VirtualPad() {
        if (joystick_ == nullptr) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool attached() const { return joystick_ != nullptr; }
    const std::string& error() const { return error_; }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
    }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }

  private:
    SDL_Joystick* joystick_ = nullptr;
    std::string error_;
};

/// When the pad is attached: plugged in while the program runs, or attached before it starts.
enum class PadAttached { WhilePlaying, BeforeTheStart };

/// The program's game with a pad script: before step N it runs `script[N]` (which moves the pad,
/// seen by the program with the next frame's events) and may look at the game. A pad plugged in
/// while playing is attached at the first step after the program's game controllers started.
class ScriptedPadGame : public DesktopGame {
  public:
    using Script = std::map<int, std::function<void(FightGame&, VirtualPad&)>>;
    ScriptedPadGame(std::unique_ptr<FightGame> game, Script script, std::unique_ptr<VirtualPad> pad,
                    std::string& padError)
        : game_(std::move(game)), script_(std::move(script)), pad_(std::move(pad)), padError_(padError) {}

    void Step() override {
        if (pad_ == nullptr && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
            pad_ = std::make_unique<VirtualPad>();
            if (!pad_->attached()) padError_ = pad_->error();
        }
        if (const auto at = script_.find(step_++); at != script_.end() && pad_ != nullptr)
            at->second(*game_, *pad_);
        game_->Step();
    }
    void Draw(engine::Renderer& renderer) override { game_->Draw(renderer); }
    void DrawBackdrop(engine::Renderer& renderer) override { game_->DrawBackdrop(renderer); }
    void OnBack() override { game_->OnBack(); }
    void OnMenu(game::NavPress press) override { game_->OnMenu(press); }
    void OnFocus(bool focused) override { game_->OnFocus(focused); }
    bool running() const override { return game_->running(); }

  private:
    std::unique_ptr<FightGame> game_;
    Script script_;
    std::unique_ptr<VirtualPad> pad_;  // closed with the game, before SDL stops
    std::string& padError_;
    int step_ = 0;
};

/// Runs the program for `frames` frames (one step each) on `options` with the pad script.
void RunWithPad(FightGameOptions fight, int frames, ScriptedPadGame::Script script,
                PadAttached attached = PadAttached::WhilePlaying) {
    // The window of the dummy video driver never has the input focus, and SDL drops a pad's
    // events while no window has it (a focused window sees them either way).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    std::string padError;
    std::unique_ptr<VirtualPad> early;
    if (attached == PadAttached::BeforeTheStart) {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        early = std::make_unique<VirtualPad>();
        ASSERT_TRUE(early->attached()) << early->error();
    }
    DesktopOptions options;
    options.audio = false;
    options.frames = frames;
    ASSERT_EQ(RunDesktop(options,
                         [&]() -> std::unique_ptr<DesktopGame> {
                             std::vector<std::string> errors;
                             std::unique_ptr<FightGame> game = FightGame::Create(fight, errors);
                             if (game == nullptr) return nullptr;
                             return std::make_unique<ScriptedPadGame>(std::move(game), std::move(script),
                                                                      std::move(early), padError);
                         }),
              0);
    ASSERT_EQ(padError, "") << "the virtual pad could not be attached";
}

class GamepadTest : public ::testing::Test {
  protected:
    testsupport::WindowProgress progress;
};

engine::GameObject& Player(FightGame& game) {
    return *game.fight().gameController->playerCache;
}

// In a fight: the stick walks toward the opponent and letting go stops the walk, A punches and B
// kicks the opponent, the d-pad's down blocks, Start pauses.
TEST_F(GamepadTest, TheStickWalksAAndBStrikeDownBlocksAndStartPausesAFight) {
    float start = 0, walked = 0, settled = 0, after = 0, healthBefore = 0, healthAfter = 0, kickedFrom = 0,
          kickedTo = 0;
    bool blocked = false, pausedByAttacks = true, pausedByStart = false;
    const int fight = 4 * kSecond;  // past the loading and wait clips
    FightGameOptions options;
    options.mode = game::GameMode::Campaign;
    auto opponent = [](FightGame& g) -> game::Entity& {
        return *g.fight().gameController->enemyCache->GetComponent<game::Entity>();
    };
    RunWithPad(options, fight + 10 * kSecond,
               {{fight,
                 [&](FightGame& g, VirtualPad& pad) {
                     g.fight().gameController->enemyCache->GetComponent<game::ShortATAI>()->SetEnabled(false);
                     start = Player(g).position().x;
                     pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, kFull);
                 }},
                {fight + 3 * kSecond,
                 [&](FightGame& g, VirtualPad& pad) {
                     walked = Player(g).position().x;
                     pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
                 }},
                {fight + 4 * kSecond, [&](FightGame& g, VirtualPad&) { settled = Player(g).position().x; }},
                {fight + 5 * kSecond,
                 [&](FightGame& g, VirtualPad& pad) {
                     after = Player(g).position().x;
                     healthBefore = opponent(g).curHealth;
                     pad.Button(SDL_CONTROLLER_BUTTON_A, true);
                 }},
                {fight + 5 * kSecond + 3,
                 [&](FightGame&, VirtualPad& pad) { pad.Button(SDL_CONTROLLER_BUTTON_A, false); }},
                {fight + 6 * kSecond + 30,
                 [&](FightGame& g, VirtualPad& pad) {
                     healthAfter = opponent(g).curHealth;
                     pad.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
                 }},
                {fight + 7 * kSecond + 30,
                 [&](FightGame& g, VirtualPad& pad) {
                     blocked = Player(g).GetComponent<game::SkillState>()->isBlock;
                     pad.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
                 }},
                {fight + 8 * kSecond,
                 [&](FightGame& g, VirtualPad& pad) {
                     kickedFrom = opponent(g).curHealth;
                     pad.Button(SDL_CONTROLLER_BUTTON_B, true);
                 }},
                {fight + 8 * kSecond + 3,
                 [&](FightGame&, VirtualPad& pad) { pad.Button(SDL_CONTROLLER_BUTTON_B, false); }},
                {fight + 9 * kSecond + 30,
                 [&](FightGame& g, VirtualPad& pad) {
                     kickedTo = opponent(g).curHealth;
                     pausedByAttacks = g.paused();
                     pad.Button(SDL_CONTROLLER_BUTTON_START, true);
                 }},
                {fight + 9 * kSecond + 35, [&](FightGame& g, VirtualPad& pad) {
                     pausedByStart = g.paused();
                     pad.Button(SDL_CONTROLLER_BUTTON_START, false);
                 }}});
    EXPECT_GT(walked - start, 1.5f) << "the held stick walks on, step after step";
    EXPECT_NEAR(after, settled, 0.02f) << "let go, the walk ends with the step under way";
    EXPECT_LT(healthAfter, healthBefore) << "A punches the opponent within reach";
    EXPECT_TRUE(blocked) << "down held a second: still blocking";
    EXPECT_LT(kickedTo, kickedFrom) << "B kicks";
    EXPECT_FALSE(pausedByAttacks) << "A and B strike in a fight; they do not press the screen's buttons";
    EXPECT_TRUE(pausedByStart);
}

// On the home page: the d-pad and the stick move the focus, A opens the focused screen, B goes
// back home; so with a pad plugged in while playing and with one attached before the start (the
// program starts its game controllers after its first frame).
TEST_F(GamepadTest, TheDpadAndStickMoveTheFocusAOpensAndBGoesBack) {
    for (const PadAttached attached : {PadAttached::WhilePlaying, PadAttached::BeforeTheStart}) {
        SCOPED_TRACE(attached == PadAttached::WhilePlaying ? "plugged in while playing"
                                                           : "attached before the start");
        std::vector<std::string> focus;
        bool bossesOpened = false, homeAgain = false;
        const int home = 2 * kSecond;  // past the loading page
        auto focused = [&focus](FightGame& g) {
            const engine::Button* b = g.navigator().focused();
            focus.push_back(b != nullptr ? b->gameObject().name() : "none");
        };
        RunWithPad(FightGameOptions{}, home + 2 * kSecond,
                   {{home,
                     [&](FightGame& g, VirtualPad& pad) {
                         focused(g);
                         pad.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
                     }},
                    {home + 5,
                     [&](FightGame& g, VirtualPad& pad) {
                         focused(g);
                         pad.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
                         pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, kFull);  // stick y runs down
                     }},
                    {home + 10,
                     [&](FightGame& g, VirtualPad& pad) {
                         focused(g);
                         pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
                         pad.Button(SDL_CONTROLLER_BUTTON_A, true);
                     }},
                    {home + 15,
                     [&](FightGame& g, VirtualPad& pad) {
                         bossesOpened = g.ui().bossMode->activeInHierarchy();
                         pad.Button(SDL_CONTROLLER_BUTTON_A, false);
                         pad.Button(SDL_CONTROLLER_BUTTON_B, true);
                     }},
                    {home + 20,
                     [&](FightGame& g, VirtualPad& pad) {
                         homeAgain =
                             g.ui().mapChoose->activeInHierarchy() && !g.ui().bossMode->activeInHierarchy();
                         pad.Button(SDL_CONTROLLER_BUTTON_B, false);
                     }}},
                   attached);
        EXPECT_EQ(focus, (std::vector<std::string>{"CampaignButton", "SurvivalButton", "BossButton"}));
        EXPECT_TRUE(bossesOpened) << "A on the boss fights button";
        EXPECT_TRUE(homeAgain) << "B goes back home";
    }
}

}  // namespace
}  // namespace app
