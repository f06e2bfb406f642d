#include "app/FightGame.h"
#include "app/RivalName.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/Entity.h"
#include "game/combat/Player.h"
#include "game/hazards/EnvironmentController.h"
#include "game/hazards/HazardLook.h"
#include "game/modes/BossModeController.h"
#include "game/modes/CampaignController.h"
#include "game/modes/CampaignModeManager.h"
#include "game/modes/EnemyLooks.h"
#include "game/modes/GameController.h"
#include "game/modes/MatchResults.h"
#include "game/modes/MultiTarget.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/ResultScreen.h"
#include "game/modes/SurvivalModeManager.h"
#include "game/progress/GameManager.h"
#include "game/ui/Resolution.h"
#include "game/ui/UIManager.h"
#include "scene/screens/ResultScreens.h"
#include "support/CaseNames.h"
#include "support/WindowProgress.h"

namespace app {
namespace {

constexpr int kSecond = 60;

/// A desktop fight in a data folder of its own, stepped at 1/60 s with no window.
class FightGameTest : public ::testing::Test {
  protected:
    // The fights draw from the shared source, seeded by `window`: one seeded from the system
    // made a case fail for about one seed in six (a laser boss fight where the player ends up out
    // of the box).

    FightGame& Start(std::optional<int32_t> index = std::nullopt,
                     game::GameMode mode = game::GameMode::Campaign) {
        FightGameOptions options;
        options.mode = mode;
        options.index = index;
        std::vector<std::string> errors;
        game = FightGame::Create(options, errors);
        EXPECT_TRUE(errors.empty()) << errors.front();
        return *game;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) game->Step();
    }
    /// Loading and wait-to-fight overlays, then a moment of fight.
    void ToFight() { Steps(4 * kSecond); }
    int Countdown() const { return game->fight().onPlay->count; }
    game::Entity& Fighter(bool player) const {
        const engine::GameObject* fighter =
            player ? game->fight().gameController->playerCache : FightRenderer::Opponent(game->fight());
        return *fighter->GetComponent<game::Entity>();
    }
    /// Strikes a fighter down and lets the round end.
    // The final blow, its beat, and the round decided.
    void KnockOut(bool player) {
        Fighter(player).TakenDamageBody(1e9f);
        for (int i = 0; i < 5 * kSecond && !game->fight().onPlay->roundDecided(); ++i) game->Step();
        Steps(kSecond / 4);
    }
    engine::Vector2 CentreOf(const char* name) const {
        const engine::GameObject* o = game->live().Find(name);
        return o->GetComponent<engine::RectTransform>()->canvasRect().centre();
    }
    void Click(engine::Vector2 at) {
        engine::Input::PointerDown(at);
        game->Step();
        engine::Input::PointerUp(at);
        game->Step();
    }

    testsupport::WindowProgress window;  // before the game, so the game ends first
    std::unique_ptr<FightGame> game;
};

/// How many triangles of the frame in `colour` overlap `area` (canvas pixels).
int TrianglesOfColourIn(const engine::DrawList& list, engine::Rgba colour, const engine::RectF& area) {
    int count = 0;
    for (size_t i = 0; i < list.indices().size(); i += 3) {
        engine::RectF box{1e9f, 1e9f, 0, 0};
        float right = -1e9f, bottom = -1e9f;
        bool ofColour = true;
        for (size_t k = 0; k < 3; ++k) {
            const engine::DrawVertex& v = list.vertices()[static_cast<size_t>(list.indices()[i + k])];
            ofColour = ofColour && v.colour == colour;
            box.x = std::min(box.x, v.x);
            box.y = std::min(box.y, v.y);
            right = std::max(right, v.x);
            bottom = std::max(bottom, v.y);
        }
        box.width = right - box.x;
        box.height = bottom - box.y;
        if (ofColour && !engine::RectF::Intersect(box, area).empty()) ++count;
    }
    return count;
}

/// Position (in triangles) of the first triangle of the frame in `colour` overlapping `area`, or -1.
int FirstTriangleOfColourIn(const engine::DrawList& list, engine::Rgba colour, const engine::RectF& area) {
    for (size_t i = 0; i < list.indices().size(); i += 3) {
        bool ofColour = true;
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (size_t k = 0; k < 3; ++k) {
            const engine::DrawVertex& v = list.vertices()[static_cast<size_t>(list.indices()[i + k])];
            ofColour = ofColour && v.colour == colour;
            left = std::min(left, v.x);
            top = std::min(top, v.y);
            right = std::max(right, v.x);
            bottom = std::max(bottom, v.y);
        }
        if (ofColour && !engine::RectF::Intersect({left, top, right - left, bottom - top}, area).empty())
            return static_cast<int>(i / 3);
    }
    return -1;
}

TEST_F(FightGameTest, AStartedFightDrawsBothFightersFromTheirSkeletonsAndBothBars) {
    Start(0);
    ToFight();
    ASSERT_TRUE(game->fight().onPlayUi->activeInHierarchy());
    engine::Renderer renderer;
    renderer.BeginFrame(engine::Hex(0));
    game->Draw(renderer);
    const engine::DrawList& list = renderer.drawList();
    const engine::Camera2D camera = FightRenderer::WorldCamera(game->fight().camera->camera);

    for (bool player : {true, false}) {
        const engine::GameObject& fighter = Fighter(player).gameObject();
        std::vector<engine::DrawShape> shapes;
        fighter.GetComponent<engine::SkeletonAnimation>()->CollectDrawShapes(shapes);
        ASSERT_GT(shapes.size(), 10u);
        // Every shape of the fighter is filled in its colour where the camera shows it.
        const engine::Vector2 feet = camera.WorldToCanvas(fighter.position());
        const engine::RectF around{feet.x - 250, feet.y - 500, 500, 520};
        int drawn = 0;
        for (const engine::DrawShape& shape : shapes)
            drawn += TrianglesOfColourIn(list, shape.fill, around) > 0;
        EXPECT_EQ(drawn, static_cast<int>(shapes.size())) << (player ? "player" : "opponent");
        EXPECT_LT(feet.x, player ? 960.f : 1920.f);
        EXPECT_GT(feet.x, player ? 0.f : 960.f) << "the player stands left, the opponent right";
    }
    for (const engine::Image* bar : {game->fight().onPlay->leftHealth, game->fight().onPlay->rightHealth}) {
        const engine::CanvasRect r = bar->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
        const engine::UiColour c = bar->colour();
        EXPECT_GT(
            TrianglesOfColourIn(list, engine::FromUnit(c.r, c.g, c.b, c.a), {r.x, r.y, r.width, r.height}),
            0);
    }
    EXPECT_EQ(list.rejected(), 0);
}

TEST_F(FightGameTest, ABarDrawnNarrowsAsItsFighterLosesHealth) {
    Start(0);
    ToFight();
    game::Entity& opponent = Fighter(false);
    opponent.TakenDamageBody(opponent.maxHealth * 0.5f);
    Steps(2 * kSecond);
    const engine::Image& bar = *game->fight().onPlay->rightHealth;
    EXPECT_NEAR(bar.fillAmount(), 0.5f, 0.02f);
    engine::Renderer renderer;
    renderer.BeginFrame(engine::Hex(0));
    game->Draw(renderer);
    const engine::CanvasRect r = bar.gameObject().GetComponent<engine::RectTransform>()->canvasRect();
    const engine::UiColour c = bar.colour();
    const engine::Rgba fill = engine::FromUnit(c.r, c.g, c.b, c.a);
    // The opponent's bar empties towards the right: its left half is no longer filled.
    EXPECT_EQ(TrianglesOfColourIn(renderer.drawList(), fill, {r.x + 5, r.y, r.width / 2 - 20, r.height}), 0);
    EXPECT_GT(TrianglesOfColourIn(renderer.drawList(), fill,
                                  {r.x + r.width / 2 + 10, r.y, r.width / 2 - 10, r.height}),
              0);
}

struct PauseCase {
    const char* how;
    void (*pause)(FightGameTest&, FightGame&);
};

class FightGamePauseTest : public FightGameTest, public ::testing::WithParamInterface<PauseCase> {
  public:
    void PressPauseButton() { Click(CentreOf(game::FightScreenNames::kPauseButton)); }
};

TEST_P(FightGamePauseTest, PausingFreezesTheCountdownAndResumingGoesOn) {
    Start(0);
    ToFight();
    GetParam().pause(*this, *game);
    ASSERT_TRUE(game->paused()) << GetParam().how;
    const int frozen = Countdown();
    const engine::Vector2 opponentAt = Fighter(false).gameObject().position();
    Steps(3 * kSecond);
    EXPECT_EQ(Countdown(), frozen);
    EXPECT_EQ(Fighter(false).gameObject().position(), opponentAt);
    game->OnBack();  // carried out in the next step
    game->Step();
    EXPECT_FALSE(game->paused());
    Steps(2 * kSecond + 5);
    EXPECT_LE(Countdown(), frozen - 2);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FightGamePauseTest,
    ::testing::Values(PauseCase{"Esc",
                                [](FightGameTest&, FightGame& g) {
                                    g.OnBack();
                                    g.Step();
                                }},
                      PauseCase{"focus lost", [](FightGameTest&, FightGame& g) { g.OnFocus(false); }},
                      PauseCase{"pause button",
                                [](FightGameTest& test, FightGame&) {
                                    static_cast<FightGamePauseTest&>(test).PressPauseButton();
                                }}),
    testnames::IndexAnd([](const PauseCase& c) { return c.how; }));

class FightGamePhaseTest;

struct PhaseCase {
    const char* phase;
    void (*reach)(FightGamePhaseTest&);  // from the start of a campaign match to the phase
};

class FightGamePhaseTest : public FightGameTest, public ::testing::WithParamInterface<PhaseCase> {
  public:
    using FightGameTest::Fighter;
    using FightGameTest::Steps;
    using FightGameTest::ToFight;
    void PressPauseButton() { Click(CentreOf(game::FightScreenNames::kPauseButton)); }
};

// In every phase of a match the pause button takes a press, and the pause panel's buttons take
// presses and the keyboard's focus: no overlay or caption lies over them.
TEST_P(FightGamePhaseTest, ThePausePanelWorksInEveryPhase) {
    Start(0);
    GetParam().reach(*this);
    PressPauseButton();
    ASSERT_TRUE(game->paused()) << GetParam().phase;
    Click(CentreOf(game::FightScreenNames::kResumeButton));
    EXPECT_FALSE(game->paused()) << GetParam().phase;
    game->OnBack();
    game->Step();
    ASSERT_TRUE(game->paused());
    game->OnMenu(game::NavCommand::Submit);  // Enter on the focused button: resume
    game->Step();
    EXPECT_FALSE(game->paused()) << GetParam().phase;
}

INSTANTIATE_TEST_SUITE_P(
    Phases, FightGamePhaseTest,
    ::testing::Values(PhaseCase{"get ready", [](FightGamePhaseTest& test) { test.Steps(kSecond / 2); }},
                      PhaseCase{"round caption", [](FightGamePhaseTest& test) { test.Steps(2 * kSecond); }},
                      PhaseCase{"fight", [](FightGamePhaseTest& test) { test.ToFight(); }},
                      PhaseCase{"knock-out beat",
                                [](FightGamePhaseTest& test) {
                                    test.ToFight();
                                    test.Fighter(false).TakenDamageBody(1e9f);
                                    test.Steps(kSecond / 2);
                                }}),
    testnames::IndexAnd([](const PhaseCase& c) { return c.phase; }));

TEST_F(FightGameTest, TheFirstMatchIsTheLevelAfterTheHighestPassed) {
    {
        Start(0);
        game::GameManager::ins->SetMaxCampaignLevelPass(6);
        game.reset();
    }
    EXPECT_EQ(Start().index(), 7);
}

TEST_F(FightGameTest, AWonMatchIsRecordedAndItsWinScreenContinuesToTheCampaignMap) {
    Start(4);
    ToFight();
    KnockOut(false);
    Steps(6 * kSecond);  // between rounds, loading and wait again
    KnockOut(false);
    engine::GameObject* win = game->fight().campaignMode->winUI;
    for (int i = 0; i < 5 * kSecond && !win->activeInHierarchy(); ++i) game->Step();
    ASSERT_TRUE(win->activeInHierarchy());
    EXPECT_EQ(game::GameManager::ins->GetMaxCampaignLevelPass(), 4);
    Click(win->Find(game::ResultScreenNames::kContinueButton)
              ->GetComponent<engine::RectTransform>()
              ->canvasRect()
              .centre());
    Steps(2);
    EXPECT_FALSE(game->fight().onPlayUi->activeInHierarchy());
    EXPECT_TRUE(game->ui().campaignMode->activeInHierarchy());
}

TEST_F(FightGameTest, LeavingAFightThroughThePausePanelGoesHomeAndRecordsNothing) {
    Start(4);
    ToFight();
    game->OnBack();
    game->Step();
    ASSERT_TRUE(game->paused());
    Click(CentreOf(game::FightScreenNames::kLeaveButton));
    Steps(2);
    EXPECT_FALSE(game->paused());
    EXPECT_FALSE(game->fight().onPlayUi->activeInHierarchy());
    EXPECT_TRUE(game->ui().mapChoose->activeInHierarchy());
    EXPECT_EQ(game::GameManager::ins->GetMaxCampaignLevelPass(), -1);
}

struct HazardCase {
    const char* what;
    int32_t boss;   // its level file names the environment
    float seconds;  // of fight before the picture (a beam shows only while it fires)
    bool inFront;   // drawn over the fighters, else under them
};

class FightGameHazardTest : public FightGameTest, public ::testing::WithParamInterface<HazardCase> {};

TEST_P(FightGameHazardTest, EveryShownPolygonOfTheHazardIsDrawnWhereItsObjectIs) {
    const HazardCase& c = GetParam();
    Start(c.boss, game::GameMode::BossMode);
    ToFight();
    // Keep the player alive and the fight going while the hazard runs.
    Fighter(true).maxHealth = Fighter(true).curHealth = 1e9f;
    Steps(static_cast<int>(c.seconds * kSecond));
    const engine::GameObject* hazard = game->fight().environment->curObj;
    ASSERT_NE(hazard, nullptr) << c.what;
    ASSERT_TRUE(Fighter(true).gameObject().activeInHierarchy());

    engine::Renderer renderer;
    renderer.BeginFrame(engine::Hex(0));
    game->Draw(renderer);
    const engine::DrawList& list = renderer.drawList();
    const engine::Camera2D camera = FightRenderer::WorldCamera(game->fight().camera->camera);
    std::vector<engine::DrawShape> playerShapes;
    Fighter(true).gameObject().GetComponent<engine::SkeletonAnimation>()->CollectDrawShapes(playerShapes);
    ASSERT_FALSE(playerShapes.empty());
    const engine::Vector2 feet = camera.WorldToCanvas(Fighter(true).gameObject().position());
    const int playerAt =
        FirstTriangleOfColourIn(list, playerShapes.front().fill, {feet.x - 250, feet.y - 500, 500, 520});
    ASSERT_GE(playerAt, 0);

    int polygons = 0;
    for (const game::HazardLook* look : hazard->GetComponentsInChildren<game::HazardLook>()) {
        if (!look->visible) continue;
        const engine::GameObject& object = look->gameObject();
        for (const game::HazardPolygon& polygon : look->polygons) {
            // The polygon's box on the canvas, through its object's world position and scale.
            float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
            for (engine::Vector2 p : polygon.points) {
                const engine::Vector2 scale = object.lossyScale();
                const engine::Vector2 at =
                    camera.WorldToCanvas(object.position() + engine::Vector2{p.x * scale.x, p.y * scale.y});
                left = std::min(left, at.x);
                top = std::min(top, at.y);
                right = std::max(right, at.x);
                bottom = std::max(bottom, at.y);
            }
            const engine::RectF box{left - 2, top - 2, right - left + 4, bottom - top + 4};
            if (engine::RectF::Intersect(box, {0, 0, 1920, 1080}).empty()) continue;  // out of the view
            const engine::UiColour f = polygon.fill;
            const int at = FirstTriangleOfColourIn(list, engine::FromUnit(f.r, f.g, f.b, f.a), box);
            EXPECT_GE(at, 0) << c.what << ": " << object.name();
            if (at >= 0) {
                EXPECT_EQ(at > playerAt, c.inFront) << c.what << ": " << object.name();
            }
            ++polygons;
        }
    }
    EXPECT_GT(polygons, 0) << c.what;
    EXPECT_EQ(list.rejected(), 0);
}

INSTANTIATE_TEST_SUITE_P(Bosses, FightGameHazardTest,
                         ::testing::Values(HazardCase{"wall spikes", 2, 0.5f, true},
                                           HazardCase{"laser beams", 4, 5.5f, true},
                                           HazardCase{"heated floor", 1, 0.5f, false},
                                           HazardCase{"spinning blade", 5, 0.5f, true}),
                         testnames::IndexAnd([](const HazardCase& c) { return c.what; }));

TEST_F(FightGameTest, TheBosssNamePlateNamesItAsTheBossListDoes) {
    Start(2, game::GameMode::BossMode);
    ToFight();
    const std::string listed = game::EnemyLooks::Name(2);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(app::RivalName(game->fight()), listed);
}

TEST_F(FightGameTest, AHazardHitOnThePlayerIsHeard) {
    engine::RecordingAudioDevice device;
    engine::AudioDevice::SetCurrent(&device);
    Start(2, game::GameMode::BossMode);
    ToFight();
    device.ClearRecord();
    auto* player = Fighter(true).gameObject().GetComponent<game::Player>();
    ASSERT_TRUE(game::EnvironmentController::HitPlayer(player));
    const auto& plays = device.plays();
    EXPECT_TRUE(std::any_of(plays.begin(), plays.end(), [](const auto& p) { return p.clip == "GetHit"; }));
    engine::AudioDevice::SetCurrent(nullptr);
}

struct ResultCase {
    const char* name;
    game::GameMode mode;
    int32_t index;
    void (*end)(FightGameTest&);
    engine::GameObject* game::UIManager::*page;  ///< where the result screen's CONTINUE (or OK) leads
};

class FightGameResultTest : public FightGameTest, public ::testing::WithParamInterface<ResultCase> {
  public:
    void KnockOutSide(bool player) { KnockOut(player); }
    /// Both rounds of a campaign match.
    void KnockOutTwice(bool player) {
        KnockOut(player);
        Steps(6 * kSecond);  // between rounds, loading and wait again
        KnockOut(player);
    }
    void TimeOut() {
        game->fight().onPlay->count = 1;  // the clock's last second
        for (int i = 0; i < 2 * kSecond && Countdown() > 0; ++i) game->Step();
    }
};

// Enter alone leaves every result screen the plain way (its CONTINUE, as Esc does): its first focus
// is never the double-reward video or a retry.
TEST_P(FightGameResultTest, AFinishedFightShowsItsResultUntilThePlayerLeavesItWithEnter) {
    const ResultCase& c = GetParam();
    Start(c.index, c.mode);
    ToFight();
    Fighter(true).maxHealth = Fighter(true).curHealth = 1e7f;  // only the case ends the fight
    c.end(*this);
    // The fighter's fall plays out in slow motion, then the result screen shows.
    const std::array<engine::GameObject*, 5> results{
        game->fight().campaignMode->winUI, game->fight().campaignMode->loseUI, game->fight().bossMode->winUi,
        game->fight().bossMode->loseUi, game->fight().survivalMode->loseUI};
    auto shown = [&results]() -> engine::GameObject* {
        for (engine::GameObject* screen : results)
            if (screen->activeInHierarchy()) return screen;
        return nullptr;
    };
    for (int i = 0; i < 5 * kSecond && shown() == nullptr; ++i) game->Step();
    engine::GameObject* result = shown();
    ASSERT_NE(result, nullptr);
    Steps(5 * kSecond);
    EXPECT_EQ(shown(), result) << "it waits for the player";

    const auto* next = result->Find(game::ResultScreenNames::kContinueButton)->GetComponent<engine::Button>();
    EXPECT_EQ(game->navigator().focused(), next);
    game->OnMenu(game::NavCommand::Submit);
    Steps(2);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_FALSE(game->fight().onPlayUi->activeInHierarchy());
    EXPECT_TRUE((game->ui().*c.page)->activeInHierarchy());
}

auto Win = [](FightGameTest& t) { static_cast<FightGameResultTest&>(t).KnockOutSide(false); };
auto Loss = [](FightGameTest& t) { static_cast<FightGameResultTest&>(t).KnockOutSide(true); };
auto TimeOut = [](FightGameTest& t) { static_cast<FightGameResultTest&>(t).TimeOut(); };
auto MatchWon = [](FightGameTest& t) { static_cast<FightGameResultTest&>(t).KnockOutTwice(false); };
auto MatchLost = [](FightGameTest& t) { static_cast<FightGameResultTest&>(t).KnockOutTwice(true); };

INSTANTIATE_TEST_SUITE_P(
    Modes, FightGameResultTest,
    ::testing::Values(
        ResultCase{"CampaignWon", game::GameMode::Campaign, 0, MatchWon, &game::UIManager::campaignMode},
        ResultCase{"CampaignLost", game::GameMode::Campaign, 0, MatchLost, &game::UIManager::campaignMode},
        ResultCase{"BossWon", game::GameMode::BossMode, 2, Win, &game::UIManager::bossMode},
        ResultCase{"BossLost", game::GameMode::BossMode, 2, Loss, &game::UIManager::bossMode},
        ResultCase{"BossTimedOut", game::GameMode::BossMode, 0, TimeOut, &game::UIManager::bossMode},
        ResultCase{"SurvivalRunOver", game::GameMode::Survival, 0, Loss, &game::UIManager::mapChoose}),
    testnames::IndexAnd([](const ResultCase& c) { return c.name; }));

// The player walks back with Left through the fight's last frames and still holds it as the win
// screen comes: the key's repeats leave its focus on CONTINUE. A Left pressed once it shows moves
// the focus at once.
TEST_F(FightGameTest, AKeyHeldFromTheFightDoesNotMoveTheResultScreensFocus) {
    Start(2, game::GameMode::BossMode);
    ToFight();
    engine::GameObject* win = game->fight().bossMode->winUi;
    Fighter(false).TakenDamageBody(1e9f);
    // A new press every step of the fight's end, then its repeats once the screen is in front.
    for (int i = 0; i < 10 * kSecond && game->navigator().ActiveScreen() != win; ++i) {
        game->OnMenu(game::NavCommand::Left);
        game->Step();
    }
    ASSERT_EQ(game->navigator().ActiveScreen(), win);
    const auto* next = win->Find(game::ResultScreenNames::kContinueButton)->GetComponent<engine::Button>();
    const auto* video = win->Find(game::ResultScreenNames::kFirstButton)->GetComponent<engine::Button>();
    for (int i = 0; i < kSecond; ++i) {
        game->OnMenu({game::NavCommand::Left, true});
        game->Step();
    }
    EXPECT_EQ(game->navigator().focused(), next);
    game->OnMenu(game::NavCommand::Left);
    game->Step();
    EXPECT_EQ(game->navigator().focused(), video);
}

struct EndSoundCase {
    const char* name;
    game::GameMode mode;
    int32_t index;
    bool playerFalls;  ///< the deciding round is lost (else won)
    const char* clip;  ///< the sound of the match's end
};

class FightGameEndSoundTest : public FightGameTest, public ::testing::WithParamInterface<EndSoundCase> {};

// The window sounds each round's end; the round that ends the match is heard from its result
// screen, once.
TEST_P(FightGameEndSoundTest, TheMatchsEndIsHeardOnce) {
    const EndSoundCase& c = GetParam();
    engine::RecordingAudioDevice device;
    engine::AudioDevice::SetCurrent(&device);
    auto heard = [&device](const char* clip) {
        const auto& plays = device.plays();
        return std::count_if(plays.begin(), plays.end(), [clip](const auto& p) { return p.clip == clip; });
    };
    Start(c.index, c.mode);
    ToFight();
    if (c.mode == game::GameMode::Campaign) {
        // A first round that does not decide the match still has its sound.
        device.ClearRecord();
        KnockOut(c.playerFalls);
        Steps(3 * kSecond);  // the fall in slow motion, the round's end
        EXPECT_EQ(heard(c.clip), 1) << "the first round";
        Steps(4 * kSecond);  // the next round under way
        ASSERT_FALSE(game->fight().campaignMode->winUI->activeSelf());
        ASSERT_FALSE(game->fight().campaignMode->loseUI->activeSelf());
    }
    device.ClearRecord();
    KnockOut(c.playerFalls);
    Steps(5 * kSecond);
    EXPECT_EQ(heard(c.clip), 1);
    engine::AudioDevice::SetCurrent(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FightGameEndSoundTest,
    ::testing::Values(EndSoundCase{"CampaignWon", game::GameMode::Campaign, 0, false, "Win"},
                      EndSoundCase{"CampaignLost", game::GameMode::Campaign, 0, true, "Lose"},
                      EndSoundCase{"BossWon", game::GameMode::BossMode, 2, false, "Win"},
                      EndSoundCase{"BossLost", game::GameMode::BossMode, 2, true, "Lose"},
                      EndSoundCase{"SurvivalRunOver", game::GameMode::Survival, 0, true, "Lose"}),
    testnames::IndexAnd([](const EndSoundCase& c) { return c.name; }));

struct FirstStrikeCase {
    const char* name;
    bool playerHurtFirst;
    bool firstStrike;
};

class FightGameFirstStrikeTest : public FightGameTest,
                                 public ::testing::WithParamInterface<FirstStrikeCase> {};

// The match's first hit earns the player the first-strike line when it was the player's; what
// comes after, and the set-up of the next round, change nothing.
TEST_P(FightGameFirstStrikeTest, TheMatchsFirstHitDecidesTheFirstStrike) {
    const FirstStrikeCase& c = GetParam();
    Start(0);
    ToFight();
    const game::GameController& root = *game->fight().gameController;
    EXPECT_FALSE(root.isFirstStrike) << "nothing landed yet";
    Fighter(c.playerHurtFirst).TakenDamageBody(10);
    Fighter(!c.playerHurtFirst).TakenDamageBody(10);
    EXPECT_EQ(root.isFirstStrike, c.firstStrike);

    Fighter(true).maxHealth = Fighter(true).curHealth = 1e7f;
    KnockOut(false);
    Steps(7 * kSecond);  // the next round, both fighters set up again
    EXPECT_EQ(root.isFirstStrike, c.firstStrike);
    KnockOut(false);
    for (int i = 0; i < 5 * kSecond && !game->fight().campaignMode->winUI->activeSelf(); ++i) game->Step();
    ASSERT_TRUE(game->fight().campaignMode->winUI->activeSelf());
    const auto* line =
        game->fight().campaignMode->winUI->GetComponent<game::OnCampaignWinUI>()->firstStrikeText;
    EXPECT_EQ(line->text, c.firstStrike ? std::to_string(game::MatchResults::kWinFirstStrike) : "0");
}

INSTANTIATE_TEST_SUITE_P(Hits, FightGameFirstStrikeTest,
                         ::testing::Values(FirstStrikeCase{"PlayerStrikesFirst", false, true},
                                           FirstStrikeCase{"PlayerIsHitFirst", true, false}),
                         testnames::IndexAnd([](const FirstStrikeCase& c) { return c.name; }));

// The picture keeps the canvas's shape in any window (bars fill the rest), so the view's half
// extents, and what boss fights lay out from them, stay the same when the window changes.
TEST_F(FightGameTest, TheViewsHalfExtentsComeFromTheCameraAndOutlastAResizedWindow) {
    Start(2, game::GameMode::BossMode);
    const engine::Vector2 published = game::Resolution::CameraSize;
    const engine::Vector2 camera = game->fight().camera->camera.HalfExtents();
    EXPECT_FLOAT_EQ(published.x, camera.x);
    EXPECT_FLOAT_EQ(published.y, camera.y);
    EXPECT_FLOAT_EQ(game->fight().environment->cameraSize.x, published.x) << "the hazards lay out from it";

    engine::Log::Clear();
    for (auto [width, height] : {std::pair{1000, 1000}, std::pair{2560, 1080}})
        game->OnWindowSize(width, height);
    EXPECT_FLOAT_EQ(game::Resolution::CameraSize.x, published.x);
    EXPECT_FLOAT_EQ(game::Resolution::CameraSize.y, published.y);
    const std::vector<std::string>& lines = engine::Log::Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[0],
        "info: resolution: window 1000x1000, picture 1000x563; camera half extents 6.40 x 3.60 world units");
    EXPECT_EQ(
        lines[1],
        "info: resolution: window 2560x1080, picture 1920x1080; camera half extents 6.40 x 3.60 world units");
}

struct PictureCase {
    const char* screen;
    engine::GameObject* (*result)(const game::FightScene&);
};

class FightGamePictureTest : public FightGameTest, public ::testing::WithParamInterface<PictureCase> {};

// `--screen` of a result screen plays its fight out at once and shows the result, paid into a
// store of its own: the player's progress stays as it was.
TEST_P(FightGamePictureTest, AResultPictureShowsItsScreenAndLeavesThePlayersProgressAlone) {
    const PictureCase& c = GetParam();
    FightGameOptions options;
    options.screen = c.screen;
    std::vector<std::string> errors;
    game = FightGame::Create(options, errors);
    ASSERT_NE(game, nullptr);
    engine::GameObject* result = c.result(game->fight());
    for (int i = 0; i < 30 * kSecond && !result->activeInHierarchy(); ++i) game->Step();
    EXPECT_TRUE(result->activeInHierarchy());
    EXPECT_NE(window.folder.Path(), ::getenv("CLASHBORN_DATA_DIR")) << "the picture's own store";
    game.reset();
    engine::KeyValueStore::SetShared(nullptr);
    EXPECT_FALSE(engine::KeyValueStore::Shared().HasKey("Coin"));
    EXPECT_FALSE(engine::KeyValueStore::Shared().HasKey("Max pass campaign"));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FightGamePictureTest,
    ::testing::Values(
        PictureCase{"campaignwin", [](const game::FightScene& f) { return f.campaignMode->winUI; }},
        PictureCase{"campaignlose", [](const game::FightScene& f) { return f.campaignMode->loseUI; }},
        PictureCase{"bosswin", [](const game::FightScene& f) { return f.bossMode->winUi; }},
        PictureCase{"bosslose", [](const game::FightScene& f) { return f.bossMode->loseUi; }},
        PictureCase{"survivallose", [](const game::FightScene& f) { return f.survivalMode->loseUI; }}),
    testnames::IndexAnd([](const PictureCase& c) { return c.screen; }));

TEST_F(FightGameTest, ABeatenBossIsKeptAndTheNextLaunchStartsAtTheBossAfterIt) {
    Start(0, game::GameMode::BossMode);
    ToFight();
    KnockOut(false);
    Steps(kSecond);
    const game::PlayerBossLevelData bosses = game::GameManager::ins->BossInfor();
    EXPECT_EQ(bosses.data[0].lvType, game::LevelType::Pass);
    EXPECT_NE(bosses.data[1].lvType, game::LevelType::Lock);
    game.reset();
    EXPECT_EQ(Start(std::nullopt, game::GameMode::BossMode).index(), 1);
}

}  // namespace
}  // namespace app
