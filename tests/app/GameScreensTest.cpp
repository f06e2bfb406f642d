/*
 * Drives the whole desktop game through its menus and fights and checks what a player would see:
 * which screen is in front, which button has the focus, what the texts say and whether anything
 * overlaps. Each test builds a game with the fixture, feeds it menu commands or pointer events,
 * and advances it by hand with fixed steps, so timing is counted in steps and not in real time. A
 * command takes effect only as the game is stepped, which is why the helpers that press also step.
 * Progress lives beyond a single game object, so launching twice in one test plays the part of a
 * restart. Input settings and key bindings are static, so they have to be put back after a test
 * changes them.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/FightGame.h"
#include "app/FightRenderer.h"
#include "app/SeenOnScreen.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenControls.h"
#include "engine/platform/Application.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/input/InputSettings.h"
#include "game/input/KeyBindings.h"
#include "game/modes/GameController.h"
#include "game/modes/LevelMap.h"
#include "game/modes/MultiTarget.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/TrainingController.h"
#include "game/progress/GameManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/UIManager.h"
#include "scene/fight/FightSceneBuilder.h"
#include "support/CaseNames.h"
#include "support/WindowProgress.h"

namespace app {
namespace {

// Steps in one second of game time, so 2 * kSecond is 120 calls of Step().
constexpr int kSecond = 60;
using game::NavCommand;
using game::UIManager;

/// The desktop game opened on its screens, in a data folder of its own, stepped at 1/60 s and
/// driven with the commands the keys and gamepad give.
class GameScreensTest : public ::testing::Test {
  protected:
    // The game goes first, so it doesn't run on while its settings change.
    // InputSettings::Current() outlives the game: without the reset, a touch layout or quick input
    // switch set by one test would still hold in the next test of the same process.
    void TearDown() override {
        game.reset();
        game::InputSettings::Current() = {};
    }

    /// A new launch (the last one ends first), past the loading page.
    FightGame& Launch(std::optional<game::GameMode> mode = std::nullopt) {
        // Assigning the new game straight over the old one would build the second while the first
        // still lived. Both would then share the static GameManager::ins and
        // AudioManager::instance, and it would not be a restart. This also makes pointers into the
        // previous game's objects invalid, so tests look objects up again after a second Launch.
        game.reset();
        FightGameOptions options;
        // With no mode the tests find the home page after the wait below; with Campaign they go on
        // straight into a fight.
        options.mode = mode;
        std::vector<std::string> errors;
        game = FightGame::Create(options, errors);
        // The streamed message is evaluated only when the check fails, so front() isn't called on
        // an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        Steps(2 * kSecond);
        return *game;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) game->Step();
    }
    // Each command gets a step of its own, so a screen opened or closed by one is in place before
    // the next arrives. With the closing step, a call with two commands advances the game three
    // steps.
    void Press(std::initializer_list<NavCommand> commands) {
        for (NavCommand command : commands) {
            game->OnMenu(command);
            game->Step();
        }
        // One more step lets what the last command changed settle before the caller looks at
        // screens and focus.
        game->Step();
    }
    /// Focuses the button named `name` on the screen in front and presses Enter.
    void Pick(const char* name) {
        // Only buttons the navigator can reach on the front screen are searched, so a button
        // behind a dialog is not found even if it exists. Where several share a name, as the
        // settings' "Switch" and "Lower" do, the first in the navigator's order is taken.
        for (const game::FocusNavigator::Target& t : game->navigator().Targets())
            if (t.button->gameObject().name() == name) {
                game->navigator().Focus(*t.button);
                // Leaves the loop at once: the press may change the screen, and the list being
                // walked was gathered before it.
                return Press({NavCommand::Submit});
            }
        // Nothing matched, so the failure lists what could be reached. It is a non-fatal failure
        // and the test carries on from the screen it is on.
        std::string there;
        for (const game::FocusNavigator::Target& t : game->navigator().Targets())
            there += " " + t.button->gameObject().name();
        ADD_FAILURE() << name << " is not reachable on " << Screen() << ":" << there;
    }
    // "none" means that no menu screen takes the keys, which is what the fight tests expect while
    // the fighter has them.
    std::string Screen() const {
        const engine::GameObject* screen = game->navigator().ActiveScreen();
        return screen != nullptr ? screen->name() : "none";
    }
    /// The names of the buttons the keys reach on the screen in front, in reading order.
    std::vector<std::string> Reachable() const {
        std::vector<std::string> names;
        for (const game::FocusNavigator::Target& t : game->navigator().Targets())
            names.push_back(t.button->gameObject().name());
        return names;
    }
    // An empty string stands for no focus, so comparing it with a button's name fails cleanly
    // instead of dereferencing null.
    std::string Focused() const {
        const engine::Button* b = game->navigator().focused();
        return b != nullptr ? b->gameObject().name() : "";
    }
    UIManager& ui() { return game->ui(); }

    testsupport::WindowProgress window;  // before the game, so the game ends first
    std::unique_ptr<FightGame> game;
};

// Creates the game directly because Launch() steps past the very page this test looks at. A single
// step shows the loading page; 120 more must have replaced it with home.
TEST_F(GameScreensTest, TheGameOpensOnTheLoadingPageThenHomeWithCampaignFocused) {
    FightGameOptions options;
    std::vector<std::string> errors;
    game = FightGame::Create(options, errors);
    game->Step();
    EXPECT_TRUE(ui().loadingPage->activeInHierarchy());
    EXPECT_FALSE(ui().homePageUI->activeInHierarchy());
    EXPECT_EQ(Screen(), "LoadingPage");
    EXPECT_TRUE(game->navigator().Targets().empty()) << "nothing to press while loading";
    Steps(2 * kSecond);
    EXPECT_FALSE(ui().loadingPage->activeInHierarchy());
    EXPECT_TRUE(ui().mapChoose->activeInHierarchy());
    EXPECT_TRUE(ui().centerHome->activeInHierarchy());
    EXPECT_EQ(Screen(), "HomePage");
    EXPECT_EQ(Focused(), "CampaignButton");
}

// The panel is a pointer to a UIManager member, so the table can be written before any game
// exists; each test applies it to the UIManager of its own game with .*.
struct PanelCase {
    const char* button;
    engine::GameObject* UIManager::*panel;
};

class GameScreensPanelTest : public GameScreensTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(GameScreensPanelTest, AHomeButtonOpensItsPanelAndEscGoesBackHome) {
    Launch();
    Pick(GetParam().button);
    EXPECT_TRUE((ui().*GetParam().panel)->activeInHierarchy());
    // Fails only if the map chooser still shows and the panel is not How To Play. That panel is
    // the exception because it may open over the home page and leave the map chooser active behind
    // it.
    EXPECT_FALSE(ui().mapChoose->activeInHierarchy() && GetParam().panel != &UIManager::howToPlayUI);
    Press({NavCommand::Back});
    EXPECT_FALSE((ui().*GetParam().panel)->activeInHierarchy());
    EXPECT_TRUE(ui().mapChoose->activeInHierarchy());
    EXPECT_EQ(Screen(), "HomePage");
}

// Both parameterized tests of this fixture run on every row, so a button added here is checked
// with the keys and with the mouse.
INSTANTIATE_TEST_SUITE_P(Home, GameScreensPanelTest,
                         ::testing::Values(PanelCase{"CharacterButton", &UIManager::characterUI},
                                           PanelCase{"InventoryButton", &UIManager::inventoryUI},
                                           PanelCase{"ShopButton", &UIManager::shopUI},
                                           PanelCase{"DailyQuestButton", &UIManager::dailyQuest},
                                           PanelCase{"FreeRewardButton", &UIManager::freeRewardUI},
                                           PanelCase{"HowToPlayButton", &UIManager::howToPlayUI},
                                           PanelCase{"SettingsButton", &UIManager::settingUI},
                                           PanelCase{"CampaignButton", &UIManager::campaignMode},
                                           PanelCase{"BossButton", &UIManager::bossMode}),
                         testnames::IndexAnd([](const PanelCase& c) { return c.button; }));

// The same buttons clicked with the mouse: those lying where the fight's touch controls sit
// (how to play, daily quests and free rewards over the stick, training over Punch) open too.
TEST_P(GameScreensPanelTest, AHomeButtonClickedWithTheMouseOpensItsPanel) {
    Launch();
    // The pointer goes to the centre of the button's rectangle as laid out on the canvas, so the
    // test follows the button if the layout moves.
    const engine::Vector2 at =
        game->live().Find(GetParam().button)->GetComponent<engine::RectTransform>()->canvasRect().centre();
    // Press and release fall in different steps, so the game sees the pointer down for a step
    // before it goes up. Both events in front of one step would not be the click a player makes.
    engine::Input::PointerDown(at);
    game->Step();
    engine::Input::PointerUp(at);
    Steps(2);
    EXPECT_TRUE((ui().*GetParam().panel)->activeInHierarchy())
        << GetParam().button << " at " << at.x << "," << at.y;
}

// Every button of the home page and the progress card beside them stand clear of each other, so
// no edge of one is drawn over another's caption.
TEST_F(GameScreensTest, TheHomePagesButtonsAndProgressCardDoNotOverlap) {
    Launch();
    std::vector<const engine::GameObject*> shown;
    for (const game::FocusNavigator::Target& t : game->navigator().Targets())
        shown.push_back(&t.button->gameObject());
    // The card isn't among the navigator's targets, so it is added by hand. It is also the only
    // entry that can be null, the others being addresses of live objects, hence the check on
    // back() alone.
    shown.push_back(game->live().Find("ProgressCard"));
    ASSERT_NE(shown.back(), nullptr);
    // Guards against a pass on too short a list: more than 10 entries means at least ten buttons
    // besides the card.
    ASSERT_GT(shown.size(), 10u);
    // Starting j at i + 1 compares each pair once and leaves out an object with itself; 11 entries
    // give 55 pairs.
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const engine::CanvasRect a = shown[i]->GetComponent<engine::RectTransform>()->canvasRect();
            const engine::CanvasRect b = shown[j]->GetComponent<engine::RectTransform>()->canvasRect();
            EXPECT_TRUE(engine::CanvasRect::Intersect(a, b).empty())
                << shown[i]->name() << " overlaps " << shown[j]->name();
        }
}

TEST_F(GameScreensTest, EscOnHomeAsksToQuitStayKeepsPlayingAndQuitEndsTheProgram) {
    Launch();
    Press({NavCommand::Back});
    ASSERT_TRUE(ui().quitUI->activeInHierarchy());
    EXPECT_EQ(Screen(), "QuitUI");
    // Staying has to close the dialog without a quit request, which is checked before the second
    // round because the request made there ends the test.
    Pick("StayButton");
    EXPECT_FALSE(ui().quitUI->activeInHierarchy());
    EXPECT_FALSE(engine::Application::quitRequested());
    // Two buttons share this name. With home in front, this one is the home page's and only opens
    // the dialog; the same call two lines on finds the dialog's own button, since Pick looks at
    // the front screen only.
    Pick("QuitButton");
    ASSERT_TRUE(ui().quitUI->activeInHierarchy()) << "the home page's QUIT asks too";
    Pick("QuitButton");
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(GameScreensTest, TheSurvivalButtonStartsARunAndEscPausesIt) {
    Launch();
    Pick("SurvivalButton");
    EXPECT_TRUE(game->fight().onPlayUi->activeInHierarchy());
    EXPECT_FALSE(ui().homePageUI->activeInHierarchy());
    EXPECT_EQ(game->fight().gameController->mode, game::GameMode::Survival);
    Steps(4 * kSecond);
    EXPECT_EQ(Screen(), "none") << "the arrows belong to the fighter";
    // No screen is in front here, so these menu commands must have no menu effect. Back is the one
    // that pauses, as the next press shows.
    Press({NavCommand::Down, NavCommand::Submit, NavCommand::Cancel});
    EXPECT_FALSE(game->paused()) << "gamepad B kicks";
    Press({NavCommand::Back});
    EXPECT_TRUE(game->paused());
    EXPECT_EQ(Screen(), "PauseUI");
    Pick("HowToPlayButton");
    EXPECT_TRUE(ui().howToPlayUI->activeInHierarchy()) << "how to play opens over the pause panel";
    Press({NavCommand::Back});
    EXPECT_FALSE(ui().howToPlayUI->activeInHierarchy());
    EXPECT_TRUE(game->paused());
    Pick("QuitGameButton");
    EXPECT_TRUE(ui().quitUI->activeInHierarchy());
    // The order matters: the first Back is taken by the quit dialog, which lies on top, and only
    // the second reaches the pause panel and resumes the fight.
    Press({NavCommand::Back, NavCommand::Back});
    EXPECT_FALSE(game->paused()) << "Esc closes the dialog, then resumes";
}

TEST_F(GameScreensTest, TheTrainingRoomStartsItsFightFromTheKeysAndEscOrGamepadBLeaveToHome) {
    Launch();
    Pick("TrainingButton");
    EXPECT_EQ(Screen(), "TrainingUI");
    EXPECT_EQ(Focused(), "StartButton") << "Enter starts at once";
    Press({NavCommand::Back});
    EXPECT_EQ(Screen(), "HomePage") << "Esc leaves the room";
    Pick("TrainingButton");
    Press({NavCommand::Cancel});
    EXPECT_EQ(Screen(), "HomePage") << "so does gamepad B";

    // The choices have to be made before StartButton, because the checks read them from the fight
    // it begins: Behaviour1 must come out as CrouchBlock, and one LevelUp as level 1.
    Pick("TrainingButton");
    Pick("Behaviour1");
    Pick("LevelUp");
    Pick("StartButton");
    // A reference into the running game. It is still valid after leaving the room, because the
    // test keeps the same game throughout.
    const game::TrainingController& training = *game->fight().training;
    ASSERT_TRUE(training.isTraining);
    EXPECT_EQ(training.dummy->behaviour(), game::DummyBehaviour::CrouchBlock);
    EXPECT_EQ(training.level, 1);
    EXPECT_TRUE(game->live().Find("TrainingHud")->activeInHierarchy());
    EXPECT_EQ(Screen(), "none") << "the arrows belong to the fighter";
    Steps(3 * kSecond);
    Press({NavCommand::Back});
    ASSERT_TRUE(game->paused());
    Pick(game::FightScreenNames::kLeaveButton);
    EXPECT_FALSE(training.isTraining);
    EXPECT_TRUE(ui().mapChoose->activeInHierarchy());
    EXPECT_TRUE(game->fight().onPlay->endsRounds) << "the next fight has rounds again";
}

// The level map opens with the keys' focus on what the player wants first: CLAIM while the stage
// reward waits, else the level played next.
struct MapFocusCase {
    // One state of campaign progress and the button that must have the focus when the map opens on
    // it.
    const char* name;
    int32_t passed;        // levels won, all with three stars
    int32_t level;         // the level (0-based) focused when the map opens; -1: CLAIM is
    bool claimed = false;  // the stage reward was taken
};

class LevelMapFocusTest : public GameScreensTest, public ::testing::WithParamInterface<MapFocusCase> {};

TEST_P(LevelMapFocusTest, FirstFocusIsTheClaimWhenThereIsOneElseTheNextLevel) {
    const MapFocusCase& c = GetParam();
    Launch();
    game::GameManager& progress = *game::GameManager::ins;
    game::PlayerCampaignLevelData records;
    // Writes one record more than the levels won, the extra one being the level now open. With
    // passed = 7, records 0 to 6 are Pass with 3 stars and record 7 is Unlock with none; with
    // passed = 0, only record 0 is written, as Unlock.
    for (int32_t i = 0; i <= c.passed; ++i)
        records.data.push_back(
            {i, i < c.passed ? game::LevelType::Pass : game::LevelType::Unlock, i < c.passed ? 3 : 0});
    progress.SetCampaignLevel(records);
    // Takes the index of the last level won, not a count: 7 wins give 6, and a new player gets -1.
    // All of the progress is stored before the map is opened, so the map opens on it.
    progress.SetMaxCampaignLevelPass(c.passed - 1);
    if (c.claimed) progress.SetStageReward(0);
    Pick("CampaignButton");
    Press({NavCommand::Submit});  // the first stage (focused first) opens its map
    ASSERT_EQ(Screen(), "LevelMap");
    const engine::Button* focused = game->navigator().focused();
    ASSERT_NE(focused, nullptr);
    // Null when the focused button isn't a level, as with CLAIM, so it is required only in the
    // branch that expects a level.
    const auto* level = focused->gameObject().GetComponent<game::CampaignLV>();
    if (c.level < 0) {
        EXPECT_EQ(Focused(), "RewardButton");
    } else {
        ASSERT_NE(level, nullptr) << Focused();
        EXPECT_EQ(level->levelIndex, c.level);
    }
}

// Fifteen wins leave the first stage's reward waiting, so CLAIM is expected. With twenty wins and
// the reward taken, the focus is expected back on level index 0.
INSTANTIATE_TEST_SUITE_P(Screens, LevelMapFocusTest,
                         ::testing::Values(MapFocusCase{"NewPlayer", 0, 0}, MapFocusCase{"SevenWon", 7, 7},
                                           MapFocusCase{"StageRewardWaits", 15, -1},
                                           MapFocusCase{"StageWonAndClaimed", 20, 0, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// The boss list opens with the keys' focus on FIGHT and offers only what leads somewhere: no
// "<" before the first boss, no ">" after the last, CONTINUE (AD) only where a lost fight left
// the boss with part of its health, never the cards turned aside.
struct BossListCase {
    // A record for the first boss and the buttons it must leave reachable. percent is a fraction
    // of health: 0.3 is the boss left with 30% after a lost fight, 1 is full health and 0 is
    // beaten.
    const char* name;
    game::LevelType type;  // boss 0's record
    float percent;
    std::vector<std::string> buttons;  // reachable, in reading order
};

class BossListFocusTest : public GameScreensTest, public ::testing::WithParamInterface<BossListCase> {};

TEST_P(BossListFocusTest, OpensOnFightWithOnlyWhatLeadsSomewhere) {
    const BossListCase& c = GetParam();
    Launch();
    // Edits a local copy of the records and hands it back through the setter overload of the same
    // name. This is done before BossButton is picked, so the list opens on the changed record.
    game::PlayerBossLevelData bosses = game::GameManager::ins->BossInfor();
    bosses.data[0].lvType = c.type;
    bosses.data[0].percent = c.percent;
    game::GameManager::ins->BossInfor(bosses);
    Pick("BossButton");
    ASSERT_EQ(Screen(), "BossMode");
    EXPECT_EQ(Reachable(), c.buttons);
    EXPECT_EQ(Focused(), "StartButton");

    // Turned to the last boss with the keys on ">": the arrow hides there and the focus moves to "<".
    Pick("NextBoss");
    EXPECT_EQ(Focused(), "NextBoss");
    // Pick has already turned one page, so the loop makes BOSS_COUNT - 2 more turns and BOSS_COUNT
    // - 1 in all. With 5 bosses that would be 1 + 3 = 4 turns, from index 0 to index 4. One turn
    // too many would press the "<" that has the focus by then.
    for (int page = 2; page < game::GameManager::BOSS_COUNT; ++page) Press({NavCommand::Submit});
    EXPECT_EQ(Focused(), "PrevBoss");
    const std::vector<std::string> last = Reachable();
    EXPECT_EQ(std::count(last.begin(), last.end(), "NextBoss"), 0);
}

// ContinueButton is expected only in the row with part of the health left; a full or a beaten boss
// offers the same three buttons.
INSTANTIATE_TEST_SUITE_P(
    Screens, BossListFocusTest,
    ::testing::Values(
        BossListCase{"NewPlayer", game::LevelType::Unlock, 1, {"BackButton", "NextBoss", "StartButton"}},
        BossListCase{"LostAt30",
                     game::LevelType::Unlock,
                     0.3f,
                     {"BackButton", "NextBoss", "StartButton", "ContinueButton"}},
        BossListCase{"Beaten", game::LevelType::Pass, 0, {"BackButton", "NextBoss", "StartButton"}}),
    [](const auto& param) { return std::string(param.param.name); });

// The texts named `name` under `root`.
std::vector<std::string> TextsNamed(const engine::GameObject& root, const char* name) {
    std::vector<std::string> texts;
    for (const engine::Text* text : root.GetComponentsInChildren<engine::Text>(true))
        if (text->gameObject().name() == name) texts.push_back(text->text);
    return texts;
}

// Compares whole texts, so "L" is not found inside a longer caption such as the lunge's.
bool Holds(const std::vector<std::string>& texts, const std::string& wanted) {
    return std::find(texts.begin(), texts.end(), wanted) != texts.end();
}

TEST_F(GameScreensTest, TheHowToPlayKeysAndTheFirstFightsHintShowTheBoundKeys) {
    Launch();
    // The keys are bound before the screen is opened, so its texts have to come from the current
    // bindings. Only Back is rebound for walking, which is why the walk row reads Q beside an
    // unchanged D.
    ASSERT_TRUE(game::KeyBindings::Current().Bind(game::BoundCommand::Punch, engine::Key::L));
    ASSERT_TRUE(game::KeyBindings::Current().Bind(game::BoundCommand::Back, engine::Key::Q));
    Pick("HowToPlayButton");
    const std::vector<std::string> keys = TextsNamed(*ui().howToPlayUI, "Keyboard");
    EXPECT_TRUE(Holds(keys, "L")) << "the punch row";
    EXPECT_FALSE(Holds(keys, "J"));
    EXPECT_TRUE(Holds(keys, "\u2190 \u2192  or  Q D")) << "the walk row";
    EXPECT_TRUE(Holds(TextsNamed(*ui().howToPlayUI, "Keys"), "\u2192 L")) << "the lunge in the combo list";

    // The hint a new player's first fight shows, over the fight screen.
    game->fight().onPlayUi->SetActive(true);
    engine::GameObject& hint = *game->fight().onPlayUi->Find("BasicKeysHint");
    hint.SetActive(true);
    EXPECT_TRUE(Holds(TextsNamed(hint, "Keyboard"), "L"));
    // The bindings are static and TearDown resets only the input settings, so this test puts them
    // back itself.
    game::KeyBindings::Current() = {};
}

TEST_F(GameScreensTest, SwitchesAndVolumesSetInTheSettingsSurviveARestart) {
    Launch();
    Pick("SettingsButton");
    // Pick takes the first button of a name, so these lines depend on the order of the rows. The
    // music row's lower button can't be reached by name and is found by moving down from the
    // effects' one, where the last Pick left the focus.
    Pick("Switch");                                          // the first switch: sound effects
    for (const char* name : {"Lower", "Lower"}) Pick(name);  // the first row of volumes: effects
    Press({NavCommand::Down, NavCommand::Submit});           // the music volume's lower button
    // Sound 0 is off. Each press of a lower button takes ten points from 100, so two leave the
    // effects at 80 and one leaves the music at 90.
    EXPECT_EQ(game::GameManager::ins->GetSound(), 0);
    EXPECT_EQ(game::GameManager::ins->GetEffectVolumePercent(), 80);
    EXPECT_EQ(game::GameManager::ins->GetMusicVolumePercent(), 90);

    // The second launch has to read everything back from the store. The sound switch mutes effects
    // alone, so isMute is set and isMusicMute is not, and the percentages come back as fractions,
    // 80 as 0.8.
    Launch();
    ASSERT_NE(game::AudioManager::instance, nullptr);
    EXPECT_TRUE(game::AudioManager::instance->isMute);
    EXPECT_FALSE(game::AudioManager::instance->isMusicMute);
    EXPECT_FLOAT_EQ(game::AudioManager::instance->effectVolume, 0.8f);
    EXPECT_FLOAT_EQ(game::AudioManager::instance->musicVolume, 0.9f);
    Pick("SettingsButton");
    const engine::GameObject& settings = *ui().settingUI;
    EXPECT_EQ(settings.Find("Card/Settings/SoundRow/Switch")->GetComponent<engine::Image>()->sprite,
              "switchOff");
    EXPECT_EQ(settings.Find("Card/Settings/MusicRow/Switch")->GetComponent<engine::Image>()->sprite,
              "switchOn");
    EXPECT_EQ(settings.Find("Card/Settings/EffectVolumeRow/Bar/Percent")->GetComponent<engine::Text>()->text,
              "80%");
    EXPECT_EQ(settings.Find("Card/Settings/MusicVolumeRow/Bar/Percent")->GetComponent<engine::Text>()->text,
              "90%");
}

// Quick input starts off (every buffer waits out its time); its switch keeps the choice with the
// progress, and the next launch's fights use it.
TEST_F(GameScreensTest, TheQuickInputSwitchStartsOffAndItsChoiceSurvivesARestart) {
    const char* kSwitch = "Card/Settings/QuickInputRow/Switch";
    Launch();
    Pick("SettingsButton");
    engine::GameObject& quick = *ui().settingUI->Find(kSwitch);
    EXPECT_EQ(quick.GetComponent<engine::Image>()->sprite, "switchOff");
    EXPECT_FALSE(game::InputSettings::Current().quickInput);
    // Focuses the switch itself because Pick("Switch") would take the first one on the screen,
    // which belongs to the sound effects.
    game->navigator().Focus(*quick.GetComponent<engine::Button>());
    Press({NavCommand::Submit});
    EXPECT_EQ(quick.GetComponent<engine::Image>()->sprite, "switchOn");

    // Clears the setting in memory, so the true expected after the launch can only come from the
    // saved choice. Without this the static value would still be true and the check would prove
    // nothing.
    game::InputSettings::Current() = {};
    Launch();
    EXPECT_TRUE(game::InputSettings::Current().quickInput);
    Pick("SettingsButton");
    // Looks the switch up again, since the reference taken earlier points into the game that the
    // second launch ended.
    EXPECT_EQ(ui().settingUI->Find(kSwitch)->GetComponent<engine::Image>()->sprite, "switchOn");
}

// The first fight is fought while the keys show: the hint lies below both fighters' feet, clear
// of the bars and of the touch controls of either layout.
TEST_F(GameScreensTest, TheFirstFightsKeyHintHidesNeitherTheFightNorTheControls) {
    // Set before the launch so that the game starts in this layout, whose touch buttons are
    // measured below. The other layout is checked at the end from its default geometry.
    game::InputSettings::Current().touchLayout = game::TouchLayout::Buttons;
    Launch(game::GameMode::Campaign);
    Steps(4 * kSecond);
    const engine::GameObject* hint = game->fight().onPlayUi->Find("BasicKeysHint");
    ASSERT_TRUE(hint != nullptr && hint->activeInHierarchy());
    const engine::RectF shown = hint->GetComponent<engine::RectTransform>()->canvasRect();
    // Fighters stand in world units and the hint in canvas units, so the fight's camera converts
    // their positions before the two are compared.
    const engine::Camera2D camera = FightRenderer::WorldCamera(game->fight().camera->camera);
    const game::GameController& root = *game->fight().gameController;
    // Canvas y grows downwards: the hint's top edge must have a larger y than each fighter's
    // position, which marks the feet.
    for (const engine::GameObject* fighter : {root.playerCache, root.enemyCache})
        EXPECT_GT(shown.y, camera.WorldToCanvas(fighter->position()).y) << fighter->name() << "'s feet";
    const game::OnPlayManager& screen = *game->fight().onPlay;
    std::vector<const engine::GameObject*> kept = {&screen.leftHealth->gameObject(),
                                                   &screen.rightHealth->gameObject(),
                                                   &screen.timeCountDown->gameObject()};
    for (const engine::GameObject* button : game->fight().touchButtons->children()) kept.push_back(button);
    for (const engine::GameObject* o : kept)
        EXPECT_FALSE(test::Overlap(shown, o->GetComponent<engine::RectTransform>()->canvasRect()))
            << o->name();
    // The other layout: the stick's ring and the round Punch and Kick buttons.
    const engine::OnScreenControls stick;
    // Tells whether a circle stays out of the hint. Clamping the centre to the rectangle gives the
    // nearest point of the rectangle, and the distance to it must be at least the radius. For a
    // hint from x 100 to 300 and a centre at x 50 level with it, the nearest point is at x 100, 50
    // away: radius 40 is clear, 60 is not. A centre inside gives distance 0 and fails.
    const auto clear = [&](engine::Vector2 centre, float radius) {
        const float x = std::clamp(centre.x, shown.x, shown.xMax()),
                    y = std::clamp(centre.y, shown.y, shown.yMax());
        return std::hypot(centre.x - x, centre.y - y) >= radius;
    };
    EXPECT_TRUE(clear(stick.joystick.centre, stick.joystick.radius)) << "the stick";
    EXPECT_TRUE(clear(stick.punch.centre, stick.punch.radius)) << "Punch";
    EXPECT_TRUE(clear(stick.kick.centre, stick.kick.radius)) << "Kick";
}

TEST_F(GameScreensTest, ANewPlayersFirstFightShowsTheBasicKeysOnceAndOnlyOnce) {
    Launch(game::GameMode::Campaign);
    engine::GameObject* hint = game->fight().onPlayUi->Find("BasicKeysHint");
    ASSERT_NE(hint, nullptr);
    // Four seconds take the game past its opening to the released fight; the eight that follow
    // outlast the hint.
    Steps(4 * kSecond);
    EXPECT_TRUE(hint->activeInHierarchy()) << "shown when the fight is released";
    Steps(8 * kSecond);
    EXPECT_FALSE(hint->activeInHierarchy());
    // The second launch keeps the saved progress, so this is no longer a first fight. The hint is
    // looked up anew because the old pointer died with the first game.
    Launch(game::GameMode::Campaign);
    Steps(4 * kSecond);
    EXPECT_FALSE(game->fight().onPlayUi->Find("BasicKeysHint")->activeInHierarchy());
}

// A paused fight shows its panel alone: the hint steps aside while it is up.
TEST_F(GameScreensTest, TheFirstFightsKeyHintHidesUnderThePausePanelAndComesBackOnResume) {
    Launch(game::GameMode::Campaign);
    engine::GameObject* hint = game->fight().onPlayUi->Find("BasicKeysHint");
    ASSERT_NE(hint, nullptr);
    Steps(4 * kSecond);
    ASSERT_TRUE(hint->activeInHierarchy());
    Press({NavCommand::Back});
    ASSERT_TRUE(game->paused());
    EXPECT_FALSE(hint->activeInHierarchy()) << "nothing of the hint beside the pause panel";
    Press({NavCommand::Back});
    ASSERT_FALSE(game->paused());
    EXPECT_TRUE(hint->activeInHierarchy()) << "its time is not up yet";
    Steps(8 * kSecond);
    EXPECT_FALSE(hint->activeInHierarchy());
    // One pause and one resume, in separate calls. Resuming must bring back only a hint that still
    // had time left, not just any hint that was hidden.
    Press({NavCommand::Back});
    Press({NavCommand::Back});
    EXPECT_FALSE(hint->activeInHierarchy()) << "a pause after its time does not bring it back";
}

TEST_F(GameScreensTest, TheBalancesShowWhatTheStoreHoldsWhenHomeComesBack) {
    Launch();
    Pick("ShopButton");
    // The balances change while the shop covers home, so the labels are right afterwards only if
    // home reads the store again on coming back.
    game::GameManager::ins->SetCoin(1234);
    game::GameManager::ins->SetGem(56);
    Press({NavCommand::Back});
    EXPECT_EQ(ui().playerCoinTxt->text, "1234");
    EXPECT_EQ(ui().playerGemTxt->text, "56");
}

/// A screen opened as `--screen NAME` opens it, then the buttons pressed on it (tabs).
struct LayoutCase {
    // frames is how long the screen runs before it is pressed or measured. A menu needs 30 steps,
    // half a second, while a win or lose screen comes only after a fight has been played, so it
    // gets 900 or 1200 steps, 15 or 20 seconds.
    const char* screen;
    int frames;
    std::vector<const char*> presses;
};

class ScreenLayoutTest : public GameScreensTest, public ::testing::WithParamInterface<LayoutCase> {
  protected:
    void Open(const LayoutCase& c) {
        FightGameOptions options;
        options.screen = c.screen;
        std::vector<std::string> errors;
        game = FightGame::Create(options, errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
        Steps(c.frames);
        // Presses run in order, each followed by ten steps, so a tab's contents are laid out
        // before the next press or the measuring.
        for (const char* name : c.presses) {
            Pick(name);
            Steps(10);
        }
    }
};

// Whatever the screen, a player sees every button whole and apart from the others, every text whole
// in its box on the panel it belongs to and inside the window, and nothing under the goal bar at the bottom.
TEST_P(ScreenLayoutTest, ButtonsStandApartAndTextsFitOnTheirPanelsClearOfTheGoalBar) {
    Open(GetParam());
    const engine::GameObject* front = game->navigator().ActiveScreen();
    ASSERT_NE(front, nullptr) << GetParam().screen << " has no screen in front";
    // Collects what is visible for the front screen. It is passed through every canvas in draw
    // order, not only the front one's, since the goal bar it also records need not belong to that
    // screen.
    test::SeenOnScreen seen(*front);
    for (const engine::Canvas* canvas : engine::CanvasWalker::CanvasesInDrawOrder(game->live()))
        engine::CanvasWalker::Walk(*canvas, seen);
    // Stops here when no button was collected; otherwise the pair loop would have nothing to
    // compare and would pass.
    ASSERT_FALSE(seen.buttons.empty()) << front->name();

    const std::vector<test::Seen>& buttons = seen.buttons;
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(test::Overlap(buttons[i].rect, buttons[j].rect))
                << buttons[i].path << " " << test::Describe(buttons[i].rect) << " overlaps "
                << buttons[j].path << " " << test::Describe(buttons[j].rect);
    test::LetterWidths letters;
    ASSERT_TRUE(letters.ready()) << "the game's font (fonts-dejavu-core)";
    for (const test::Seen& s : seen.texts) {
        // Measures the string with the real font at the scale it is drawn at, because the laid-out
        // box alone doesn't tell whether the letters fit it. Up to 2 units over the box's width
        // are let through.
        const float drawn = letters.Width(*s.object->GetComponent<engine::Text>(), s.scale);
        EXPECT_LE(drawn, s.laidOut.width + 2)
            << s.path << " '" << s.object->GetComponent<engine::Text>()->text << "' is drawn " << drawn
            << " wide in " << test::Describe(s.laidOut);
    }
    // Buttons and texts must meet the same two conditions, so they are checked as one list: inside
    // their own panel, and clear of the goal bar.
    std::vector<test::Seen> all = seen.texts;
    all.insert(all.end(), buttons.begin(), buttons.end());
    for (const test::Seen& s : all) {
        EXPECT_TRUE(test::Inside(s.rect, s.panelRect))
            << s.path << " " << test::Describe(s.rect) << " runs outside " << s.panel << " "
            << test::Describe(s.panelRect);
        // An empty banner means that no goal bar was seen on this screen, so there is nothing to
        // stay clear of.
        if (!seen.banner.empty()) {
            EXPECT_FALSE(test::Overlap(s.rect, seen.banner))
                << s.path << " " << test::Describe(s.rect) << " is under the goal bar";
        }
    }
}

// The inventory and the shop appear twice, as they open and with another tab pressed, since each
// tab lays out its own buttons and texts.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutTest,
                         ::testing::Values(LayoutCase{"home", 30, {}}, LayoutCase{"character", 30, {}},
                                           LayoutCase{"inventory", 30, {}},
                                           LayoutCase{"inventory", 30, {"Skins"}}, LayoutCase{"shop", 30, {}},
                                           LayoutCase{"shop", 30, {"Weapon"}}, LayoutCase{"quests", 30, {}},
                                           LayoutCase{"freerewards", 30, {}}, LayoutCase{"settings", 30, {}},
                                           LayoutCase{"controls", 30, {}}, LayoutCase{"howtoplay", 30, {}},
                                           LayoutCase{"quit", 30, {}}, LayoutCase{"campaign", 30, {}},
                                           LayoutCase{"levelmap", 30, {}}, LayoutCase{"bosses", 30, {}},
                                           LayoutCase{"training", 30, {}}, LayoutCase{"adstest", 30, {}},
                                           LayoutCase{"pause", 300, {}}, LayoutCase{"campaignwin", 1200, {}},
                                           LayoutCase{"campaignlose", 1200, {}},
                                           LayoutCase{"bosswin", 900, {}}, LayoutCase{"bosslose", 900, {}},
                                           LayoutCase{"survivallose", 900, {}}),
                         testnames::IndexAnd([](const LayoutCase& c) {
                             // Adds the pressed tabs to the screen's name, so the two inventory
                             // rows read "inventory" and "inventory_Skins". The underscore is used
                             // because test names can't hold spaces or punctuation.
                             std::string name = c.screen;
                             for (const char* press : c.presses) name += std::string("_") + press;
                             return name;
                         }));

}  // namespace
}  // namespace app
