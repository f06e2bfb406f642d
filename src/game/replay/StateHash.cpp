/*
 * Boils the state of a running fight down to one number, so that two runs can be compared step by
 * step. `StateHash` feeds a single `StateHasher` with the random state and the clocks, then the
 * fighters, the round and mode counters and the hazards. The helpers each append their part to
 * that same hasher. Since the hash depends on order, adding, removing or moving an `Add` call
 * changes the results and breaks the match with hashes stored earlier.
 */
#include "game/replay/StateHash.h"

#include <algorithm>

#include "engine/animation/TrackEntry.h"
#include "engine/animation/components/Animator.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/Entity.h"
#include "game/combat/SkillState.h"
#include "game/hazards/EnvironmentController.h"
#include "game/input/GetCommandInput.h"
#include "game/modes/BossModeController.h"
#include "game/modes/CampaignController.h"
#include "game/modes/GameController.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/SurvivalController.h"
#include "game/replay/StateHasher.h"

namespace game {
namespace {

// The pose is taken in local space, relative to the parent. The active flag comes first and the
// rest is added even for an inactive object.
void AddPose(StateHasher& h, const engine::GameObject& object) {
    h.Add(object.activeSelf());
    h.Add(object.localPosition());
    h.Add(object.localScale());
    h.Add(object.localRotation());
}

// Packs the flags into one word so that they cost a single hashing round. The first flag ends up
// highest: of the twelve, `isGrounded` lands in bit 11 and `isJumpKick` in bit 0, so the order of
// the list is part of the hash.
void AddFlags(StateHasher& h, const SkillState& s) {
    const bool flags[] = {s.isGrounded,  s.isUsingSkill,  s.isNext,       s.isFallOver,
                          s.isLastATHit, s.isLastATBlock, s.isLastATMiss, s.isFreeDamage,
                          s.isBlock,     s.isLastGetHit,  s.isJump,       s.isJumpKick};
    std::uint64_t bits = 0;
    for (bool flag : flags) bits = (bits << 1) | (flag ? 1u : 0u);
    h.Add(bits);
    // The casts pick the 32-bit overload, as the hasher has none for enums; renumbering an enum's
    // members therefore changes the hash.
    h.Add(static_cast<std::int32_t>(s.jumpType));
    h.Add(static_cast<std::int32_t>(s.weaponType));
    h.Add(s.comboCount);
    h.Add(s.maxCombo);
    // How long ago the last strike landed, as far as the combo window sees: older ones weigh the
    // same as none.
    h.Add(std::min(engine::Time::time() - s.lastComboTime, static_cast<double>(s.timeInCombo)));
}

// The command count goes in ahead of the commands, so buffers of different length differ even
// where their values run on into the next fields.
void AddBuffer(StateHasher& h, const GetCommandInput& input) {
    h.Add(input.buffer.timeInComboCount);
    // The explicit 64-bit type settles the overload on platforms where `size_t` is a different
    // type from `std::uint64_t`.
    h.Add(std::uint64_t{input.buffer.coms.size()});
    for (Command c : input.buffer.coms) h.Add(static_cast<std::int32_t>(c));
    h.Add(input.isPointerDown);
    h.Add(input.isNextAnim);
    h.Add(input.enabled());
    h.Add(static_cast<std::int32_t>(input.lastInput));
    h.Add(static_cast<std::int32_t>(input.lastATInput));
}

// Covers the behaviour's timer, its forced moves, its type and the table it is working from.
void AddBehaviour(StateHasher& h, const ShortATAI& ai) {
    h.Add(ai.enabled());
    h.Add(ai.timeWaitComboCount);
    h.Add(ai.forced.isNextBlock);
    h.Add(ai.forced.isNextBW);
    h.Add(ai.forced.isIdle);
    h.Add(static_cast<std::int32_t>(ai.type));
    // The table in use, by its place in the set (never its address).
    std::int32_t table = -1;
    // An address would differ from run to run, while the index is stable as long as `NamedTables`
    // keeps its order. -1 stands for no data, or for a current table that isn't in the set; if two
    // places hold the same table, the later one counts.
    if (ai.aiData != nullptr) {
        const auto tables = NamedTables(*ai.aiData);
        for (std::size_t i = 0; i < tables.size(); ++i)
            if (tables[i].second == ai.curAIData) table = static_cast<std::int32_t>(i);
    }
    h.Add(table);
}

// Adds presence first, then whatever components the fighter has. A missing component adds nothing,
// so two runs compare meaningfully when their fighters are built alike.
void AddFighter(StateHasher& h, const engine::GameObject* fighter) {
    // A switched-off fighter takes no part until a fight sets it up again.
    const bool present = fighter != nullptr && fighter->activeSelf();
    h.Add(present);
    // Stops before the stale health, pose and animation of a switched-off fighter can make two
    // otherwise equal runs differ.
    if (!present) return;
    AddPose(h, *fighter);
    if (const auto* body = fighter->GetComponent<engine::Rigidbody2D>()) h.Add(body->velocity());
    if (const auto* entity = fighter->GetComponent<Entity>()) {
        h.Add(entity->curHealth);
        h.Add(entity->maxHealth);
        h.Add(entity->damage);
    }
    if (const auto* skill = fighter->GetComponent<SkillState>()) AddFlags(h, *skill);
    if (const auto* animator = fighter->GetComponent<engine::Animator>()) {
        // The state's name alone would miss two runs that are in the same animation at different
        // moments, so the track time follows when there is an entry.
        h.Add(animator->CurrentStateName());
        if (const engine::TrackEntryPtr& entry = animator->CurrentEntry()) h.Add(entry->TrackTime());
    }
    if (const auto* input = fighter->GetComponent<GetCommandInput>()) AddBuffer(h, *input);
    if (const auto* ai = fighter->GetComponent<ShortATAI>()) AddBehaviour(h, *ai);
}

// Walks depth first, parent before children. The child count records the shape of the tree, so
// moving an object to another parent shows even when the poses are unchanged.
void AddHazardTree(StateHasher& h, const engine::GameObject& object) {
    AddPose(h, object);
    h.Add(std::uint64_t{object.children().size()});
    for (const engine::GameObject* child : object.children()) AddHazardTree(h, *child);
}

void AddEnvironment(StateHasher& h, const EnvironmentController& e) {
    const bool flags[] = {e.isHeatGround, e.isCua,      e.isWallSpike,  e.isThunder, e.isCantBlock,
                          e.isCantJump,   e.isIceSpike, e.isMagicSpike, e.isLaze,    e.fightActive()};
    // Packed as in `AddFlags`: ten flags, with `isHeatGround` in bit 9 and `fightActive()` in bit
    // 0.
    std::uint64_t bits = 0;
    for (bool flag : flags) bits = (bits << 1) | (flag ? 1u : 0u);
    h.Add(bits);
    h.Add(e.curE);
    h.Add(e.curLevel);
    h.Add(e.damage);
    if (e.curObj != nullptr) AddHazardTree(h, *e.curObj);
}

}  // namespace

std::uint64_t StateHash(const HashedFight& fight) {
    StateHasher h;
    // The random state shows an extra or a missing draw at once, before its effect reaches a
    // fighter.
    h.Add(engine::Random::Shared().State());
    h.Add(engine::Time::time());
    h.Add(engine::Time::timeScale());
    if (const GameController* root = fight.root) {
        h.Add(static_cast<std::int32_t>(root->mode));
        AddFighter(h, root->playerCache);
        AddFighter(h, root->enemyCache);
        AddFighter(h, root->bossCache);
    }
    if (const OnPlayManager* onPlay = fight.onPlay) {
        h.Add(onPlay->count);
        h.Add(onPlay->isWin);
        h.Add(onPlay->isLose);
        h.Add(onPlay->percentHealth);
        h.Add(onPlay->bossHealthAmount);
    }
    // A null mode adds nothing and leaves no marker, so hashes should be compared between fights
    // with the same parts set.
    if (fight.campaign != nullptr) {
        h.Add(fight.campaign->curIndex);
        h.Add(fight.campaign->playerWinCount);
        h.Add(fight.campaign->enemyWinCount);
    }
    if (fight.survival != nullptr) h.Add(fight.survival->curIndex);
    if (fight.bossMode != nullptr) {
        h.Add(fight.bossMode->curIndex);
        h.Add(fight.bossMode->percent);
    }
    if (fight.environment != nullptr) AddEnvironment(h, *fight.environment);
    return h.value();
}

}  // namespace game
