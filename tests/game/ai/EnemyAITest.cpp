/*
 * Runs an EnemyAI opponent in a small live scene and checks when it moves, where it faces and what
 * it chooses. Opponent steps the scene at 60 frames a second, records each trigger with its frame
 * number and plays the part of the animation by ending the move after a set number of frames. The
 * even spread of choices is checked on RandomEntry directly, without a scene.
 */
#include "game/ai/EnemyAI.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/animation/StateMachineAsset.h"
#include "engine/animation/components/Animator.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/combat/SkillState.h"
#include "game/core/EventDispatcher.h"
#include "game/core/NameTables.h"
#include "game/input/PlayerController.h"
#include "support/TriggersOnlyMachine.h"

namespace {

using game::Command;

// Each entry has its own trigger name, so a recorded trigger identifies the entry that was picked.
game::ComboData Table() {
    game::ComboData t;
    t.comboDatas = {{{Command::Attack}, "NormalAttack"},
                    {{Command::Kick}, "Kick_Normal"},
                    {{Command::Forward}, "MoveForward"},
                    {{Command::Block}, "IsBlock"}};
    return t;
}

// An opponent on EnemyAI beside a player; every trigger it fires is recorded with its frame. A
// move keeps the opponent busy for `moveFrames` frames.
struct Opponent {
    // Member order matters: the scene must exist before the binding and the objects made in it,
    // and the components are added in the order written here.
    engine::Scene scene;
    game::EventDispatcher::SceneBinding binding{scene};
    game::ComboData table = Table();
    engine::GameObject& player = scene.CreateGameObject("Player");
    engine::GameObject& object = scene.CreateGameObject("Enemy");
    game::SkillState& state = object.AddComponent<game::SkillState>();
    engine::Animator& animator = object.AddComponent<engine::Animator>(testsupport::TriggersOnlyMachine());
    game::PlayerController& controller = object.AddComponent<game::PlayerController>();
    game::EnemyAI& ai = object.AddComponent<game::EnemyAI>();
    std::vector<std::pair<int, std::string>> fired;
    int frame = 0;
    int moveFrames = 1;
    int busyUntil = 0;

    Opponent() {
        // Time, the log and the shared random source outlive a test, so they are set here to keep
        // results independent of the tests run before.
        engine::Time::Reset();
        engine::Log::SetEcho(false);
        engine::Random::Shared().Reseed(7);
        player.SetTag(std::string(game::Tags::PLAYER));
        player.SetPosition({-2, 0});
        object.SetPosition({2, 0});
        // The controller and the AI both point at the member table, so a test that edits `table`
        // changes what both of them see.
        controller.comboData = &table;
        ai.curCombo = &table;
        ai.timeWaitCombo = 0.5f;
    }
    // The destructor body runs before the members are destroyed, so the dispatcher goes while the
    // binding and the scene still exist.
    ~Opponent() { game::EventDispatcher::DestroyInstance(); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            // The move ends before the scene steps, so this frame already counts as free time. A
            // trigger at frame 30 with moveFrames 60 frees the opponent at the start of frame 90.
            // The initial busyUntil of 0 never matches, since frame is at least 1 here.
            if (frame == busyUntil) state.isUsingSkill = false;
            scene.Frame(1.0f / 60.0f);
            for (std::string_view p : game::Parameters::ALL)
                if (animator.IsTriggerSet(p)) {
                    // Recording and then resetting the trigger gives one record for one firing.
                    fired.emplace_back(frame, std::string(p));
                    animator.ResetTrigger(p);
                    busyUntil = frame + moveFrames;
                }
        }
    }
};

TEST(EnemyAITest, MovesComeAtTheIntervalOfFreeTimeAfterEachMoveEnds) {
    Opponent o;
    o.moveFrames = 60;  // each move keeps it busy for a second
    o.Run(400);
    // Three moves guarantee at least two gaps to measure; with fewer, the loop could pass without
    // checking much.
    ASSERT_GE(o.fired.size(), 3u);
    // Half a second of free time (30 frames, counted down from the first free frame) between the
    // end of one move and the next, never while a move plays.
    for (size_t i = 1; i < o.fired.size(); ++i) {
        // The gap runs from trigger to trigger, so it holds the 60 busy frames plus the wait of
        // 0.5 s, which is 30 frames. The upper limit allows two frames for the hand-over between
        // the two.
        const int gap = o.fired[i].first - o.fired[i - 1].first;
        EXPECT_GE(gap, 60 + 30) << "move " << i;
        EXPECT_LE(gap, 60 + 32) << "move " << i;
    }
}

// The sign of the local x scale is the facing. The opponent stands at x 2, so a player at -2 is on
// its left and one at 5 on its right; a single frame is enough to turn.
TEST(EnemyAITest, FacesThePlayerOnEitherSideWhileFree) {
    Opponent o;
    o.Run(1);
    EXPECT_LT(o.object.localScale().x, 0) << "player on its left";
    o.player.SetPosition({5, 0});
    o.Run(1);
    EXPECT_GT(o.object.localScale().x, 0) << "player on its right";
}

TEST(EnemyAITest, EveryEntryOfTheTableComesUpAboutEquallyOften) {
    const game::ComboData table = Table();
    engine::Random random(3);
    std::map<std::string, int> picks;
    constexpr int kDraws = 8000;
    // The result is dereferenced unchecked, which holds because this table has entries; for an
    // empty one RandomEntry returns null, as checked at the end.
    for (int i = 0; i < kDraws; ++i) picks[game::EnemyAI::RandomEntry(table, random)->parameter] += 1;
    ASSERT_EQ(picks.size(), table.comboDatas.size());
    // An even spread of 8000 draws over four entries is 2000 each, and the tolerance is 400.
    for (const auto& [trigger, count] : picks) EXPECT_NEAR(count, kDraws / 4, kDraws / 20) << trigger;
    EXPECT_EQ(game::EnemyAI::RandomEntry(game::ComboData{}, random), nullptr);
}

TEST(EnemyAITest, AnEmptyTablePlaysNothing) {
    Opponent o;
    o.table.comboDatas.clear();
    // Two seconds is four times the wait, so a move would have come if one could be chosen.
    o.Run(120);
    EXPECT_TRUE(o.fired.empty());
}

}  // namespace
