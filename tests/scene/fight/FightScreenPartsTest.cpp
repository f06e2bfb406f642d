#include "scene/fight/FightScreenParts.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/EffectPooler.h"
#include "game/combat/ShowComboUI.h"
#include "game/modes/GameController.h"
#include "game/modes/OnPlayManager.h"
#include "scene/fight/FightTestSupport.h"

namespace {

using game::EffectType;
using game::EventID;
using game::FightScreenNames;
using game::test::FightWorld;

constexpr int kSecond = 60;

// Walks at the opponent and strikes: forward, punch, kick, over and over.
void Aggressive(game::ScriptedInput& in, long frame) {
    const char* keys[] = {"d", "j", "k"};
    if (frame % 10 == 0) in.PressKey(keys[(frame / 10) % 3]);
}

/// A built fight with the campaign's first match running (past the loading and wait overlays).
class FightScreenPartsTest : public ::testing::Test {
  protected:
    FightScreenPartsTest() : world(100000, 1) {
        world.fight.campaign->PlayNewGame(0);
        for (int i = 0; i < 4 * kSecond; ++i) world.Step();
    }

    /// Presses and releases the pointer on the middle of the named widget, a frame each.
    void Press(const char* name) {
        const engine::GameObject* widget = world.live.Find(name);
        ASSERT_NE(widget, nullptr) << name;
        const engine::Vector2 at = widget->GetComponent<engine::RectTransform>()->canvasRect().centre();
        pointer.PointerDown(at);
        world.Step();
        pointer.PointerUp(at);
        world.Step();
    }
    bool Paused() const { return world.fight.onPlay->pauseUI->activeSelf(); }

    FightWorld world;
    engine::EventSystem pointer{world.live};
};

// The opponent's portrait stands beside its bar, inside the picture: it covers no end of the
// regular or the boss bar.
TEST_F(FightScreenPartsTest, TheOpponentsPortraitLiesBesideItsBarNotOverIt) {
    const auto rect = [this](const char* name) {
        return world.fight.onPlayUi->Find(name)->GetComponent<engine::RectTransform>()->canvasRect();
    };
    const engine::CanvasRect portrait = rect("EnemyAvatar");
    for (const char* bar : {"EnemyHealth", "BossHealth"})
        EXPECT_TRUE(engine::CanvasRect::Intersect(portrait, rect(bar)).empty()) << bar;
    EXPECT_LE(portrait.xMax(), 1920);
}

TEST_F(FightScreenPartsTest, LandedStrikesShowPooledEffectsThatHideThemselvesAgain) {
    ASSERT_NE(world.fight.effects, nullptr);
    EXPECT_EQ(game::EffectPooler::ins, world.fight.effects);
    for (EffectType type : {EffectType::Slash1, EffectType::Slash2, EffectType::Hit})
        EXPECT_NE(world.fight.effects->GetTemplate(type), nullptr) << static_cast<int>(type);

    for (int i = 0; i < 4 * kSecond; ++i) world.Step(Aggressive);
    size_t made = 0;
    for (const auto& [type, objects] : world.fight.effects->poolers) made += objects.size();
    EXPECT_GT(made, 0u) << "the strikes that landed took effects from the pool";

    // No more strikes from either side: once the moves under way end, every effect has gone.
    world.fight.gameController->enemyCache->GetComponent<game::ShortATAI>()->SetEnabled(false);
    for (int i = 0; i < 2 * kSecond; ++i) world.Step();
    for (const auto& [type, objects] : world.fight.effects->poolers)
        for (const engine::GameObject* effect : objects) EXPECT_FALSE(effect->activeSelf());
}

TEST_F(FightScreenPartsTest, ComboAndCriticalEventsShowTheirSidesLabels) {
    const game::ShowComboUI& combo = *world.fight.combo;
    auto& bus = game::EventDispatcher::Instance();
    bus.PostEvent(EventID::OnShowCombo, game::TempData{3, true});
    bus.PostEvent(EventID::OnShowCritical, game::CharacterType::Boss);
    world.Step();
    EXPECT_EQ(combo.playerComboTxt->text, "3");
    EXPECT_GT(combo.playerHitIm->colour().a, 0.5f) << "the player's badge is shown";
    EXPECT_GT(combo.enemyCritTxt->colour().a, 0.5f) << "a boss's critical shows the opponent's label";
    EXPECT_FLOAT_EQ(combo.playerCritTxt->colour().a, 0) << "the player's critical label stays hidden";
    EXPECT_FLOAT_EQ(combo.enemyHitIm->colour().a, 0);
    for (int i = 0; i < 2 * kSecond; ++i) world.Step();
    EXPECT_FLOAT_EQ(combo.playerHitIm->colour().a, 0) << "the badge fades out when its clip ends";
}

// The badge's two clips look as their names say: a new count pops in from larger than the bump a
// count already on screen takes, and both settle at full size.
TEST_F(FightScreenPartsTest, ANewComboCountPopsInLargerThanARunningCountBumps) {
    engine::GameObject& badge = world.fight.combo->playerHitIm->gameObject();
    auto* clips = badge.GetComponent<engine::ClipPlayer>();
    ASSERT_NE(clips, nullptr);
    float firstScale[2] = {};
    const std::string_view names[2] = {game::ShowComboUI::newCombo, game::ShowComboUI::addCombo};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(clips->Play(names[i]));
        firstScale[i] = badge.localScale().x;
        for (int k = 0; k < kSecond / 2; ++k) world.Step();
        EXPECT_NEAR(badge.localScale().x, 1, 1e-3f) << names[i];
    }
    EXPECT_GT(firstScale[0], firstScale[1] + 0.1f) << "the new count's pop";
    EXPECT_GT(firstScale[1], 1.05f) << "the running count's bump";
}

TEST_F(FightScreenPartsTest, ThePauseButtonPausesAndThePanelsButtonsResumeAndLeave) {
    Press(FightScreenNames::kPauseButton);
    EXPECT_TRUE(Paused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);

    Press(FightScreenNames::kResumeButton);
    EXPECT_FALSE(Paused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(world.endGames, 0);

    Press(FightScreenNames::kPauseButton);
    Press(FightScreenNames::kLeaveButton);
    EXPECT_FALSE(Paused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(world.endGames, 1) << "leaving ends the match once";
    EXPECT_FALSE(world.fight.onPlayUi->activeSelf()) << "back to the home page";
}

}  // namespace
