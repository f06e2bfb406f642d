#include "app/FightGame.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/Entity.h"
#include "game/modes/CampaignController.h"
#include "game/modes/GameController.h"
#include "game/modes/MultiTarget.h"
#include "game/modes/OnPlayManager.h"
#include "game/progress/GameManager.h"

namespace app {
namespace {

constexpr int kSecond = 60;

/// A desktop fight in a data folder of its own, stepped at 1/60 s with no window.
class FightGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("CLASHBORN_DATA_DIR", folder.Path().c_str(), 1);
        engine::Application::ResetForTests();
        engine::KeyValueStore::SetShared(nullptr);
        engine::Input::Reset();
        engine::Log::SetEcho(false);
    }
    void TearDown() override {
        game.reset();
        engine::KeyValueStore::SetShared(nullptr);
        engine::Application::ResetForTests();
        engine::Input::Reset();
        ::unsetenv("CLASHBORN_DATA_DIR");
    }

    FightGame& Start(std::optional<int32_t> level = std::nullopt) {
        FightGameOptions options;
        options.level = level;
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
        const game::GameController& root = *game->fight().gameController;
        return *(player ? root.playerCache : root.enemyCache)->GetComponent<game::Entity>();
    }
    /// Strikes a fighter down and lets the round end.
    void KnockOut(bool player) {
        Fighter(player).TakenDamageBody(1e9f);
        Steps(kSecond / 2);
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

    engine::testing::TempFolder folder;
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
    game->OnBack();
    EXPECT_FALSE(game->paused());
    Steps(2 * kSecond + 5);
    EXPECT_LE(Countdown(), frozen - 2);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FightGamePauseTest,
    ::testing::Values(PauseCase{"Esc", [](FightGameTest&, FightGame& g) { g.OnBack(); }},
                      PauseCase{"focus lost", [](FightGameTest&, FightGame& g) { g.OnFocus(false); }},
                      PauseCase{"pause button", [](FightGameTest& test, FightGame&) {
                                    static_cast<FightGamePauseTest&>(test).PressPauseButton();
                                }}));

TEST_F(FightGameTest, TheFirstMatchIsTheLevelAfterTheHighestPassed) {
    {
        Start(0);
        game::GameManager::ins->SetMaxCampaignLevelPass(6);
        game.reset();
    }
    EXPECT_EQ(Start().level(), 7);
}

TEST_F(FightGameTest, AWonMatchGoesOnToTheNextLevelAndKeepsTheResult) {
    Start(4);
    ToFight();
    KnockOut(false);
    Steps(6 * kSecond);  // between rounds, loading and wait again
    KnockOut(false);
    Steps(2 * kSecond);
    EXPECT_EQ(game->matchesStarted(), 2);
    EXPECT_EQ(game->level(), 5);
    EXPECT_EQ(game->fight().campaign->curIndex, 5);
    EXPECT_EQ(game::GameManager::ins->GetMaxCampaignLevelPass(), 4);
    EXPECT_TRUE(game->fight().onPlayUi->activeInHierarchy()) << "the next match is on screen";
}

TEST_F(FightGameTest, ALostOrLeftMatchIsPlayedAgain) {
    Start(4);
    ToFight();
    KnockOut(true);
    Steps(6 * kSecond);
    KnockOut(true);
    Steps(2 * kSecond);
    EXPECT_EQ(game->matchesStarted(), 2);
    EXPECT_EQ(game->level(), 4);

    ToFight();
    game->OnBack();
    Click(CentreOf(game::FightScreenNames::kLeaveButton));
    Steps(2);
    EXPECT_EQ(game->matchesStarted(), 3);
    EXPECT_EQ(game->level(), 4);
    EXPECT_FALSE(game->paused());
    EXPECT_EQ(game::GameManager::ins->GetMaxCampaignLevelPass(), -1);
}

}  // namespace
}  // namespace app
