/*
 * Runs the opponent's decision loop: a countdown of free time ends in `GetCombo`, which stores a
 * table or a forced command, and then in `PlayAnim`, which turns that into a command sequence for
 * the executor. Reach class and level only swap the data and pace this loop works with.
 */
#include "game/ai/ShortATAI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/combat/AnimationDelegate.h"
#include "game/combat/SkillState.h"
#include "game/core/NameTables.h"
#include "game/input/PlayerController.h"

namespace game {

void ShortATAI::Start() {
    player = scene().FindWithTag(Tags::PLAYER);
    skillState = gameObject().GetComponent<SkillState>();
    controller = gameObject().GetComponent<PlayerController>();
    timeWaitComboCount = timeWaitCombo;
}

void ShortATAI::Update() {
    if (skillState == nullptr || skillState->isUsingSkill || skillState->isFallOver) return;
    if (player != nullptr) {
        const float side = gameObject().position().x - player->position().x;
        // `scaler` sets the size and the sign sets the facing: with 1.2 and the player to the
        // left, the scale is (-1.2, 1.2).
        gameObject().SetLocalScale({(side <= 0 ? 1.0f : -1.0f) * scaler, scaler});
    }
    if (timeWaitComboCount <= 0) {
        timeWaitComboCount = timeWaitCombo;
        // Must come before `PlayAnim`, which spends the forced flag or table left here.
        GetCombo();
        PlayAnim();
    } else {
        timeWaitComboCount -= engine::Time::deltaTime();
    }
}

void ShortATAI::ChangeType(WeaponType newType) {
    switch (newType) {
        case WeaponType::Near:
            aiData = nearAi;
            distanceData = nearDt;
            break;
        case WeaponType::Normal:
            aiData = normalAi;
            distanceData = normalDt;
            break;
        case WeaponType::Far:
            aiData = farAi;
            distanceData = farDt;
            break;
        default:
            engine::Log::Error("ShortATAI::ChangeType: type " + std::to_string(static_cast<int>(newType)) +
                               " is no reach class; tables unchanged");
            // Leaves before `type` is set, so it keeps matching the tables in use.
            return;
    }
    type = newType;
}

void ShortATAI::ChangeLevel(GameMode mode, int32_t index) {
    if (bands == nullptr) return;
    const AiBand& band = bands->For(mode, index);
    timeWaitCombo = band.timeWaitCombo;
    // Drops the rest of the old wait, so the new pace applies at once.
    timeWaitComboCount = timeWaitCombo;
    blockChance = band.blockChance;
}

WatchedFighter ShortATAI::Watched() const {
    const AnimationDelegate* watched = controller != nullptr ? controller->animDelegate : nullptr;
    // With nothing to watch, the fighter counts as neither striking nor fallen, and the near bands
    // return their plain table.
    if (watched == nullptr) return {};
    return {watched->isAttack, watched->skillState != nullptr && watched->skillState->isFallOver};
}

void ShortATAI::GetCombo() {
    // `PlayAnim` still runs after this return and draws from the table of an earlier decision, if
    // there was one.
    if (aiData == nullptr || distanceData == nullptr || skillState == nullptr || player == nullptr) return;
    const float d = engine::Vector2::Distance(gameObject().position(), player->position());
    // A copy, because `ChooseTable` may clear `isLastGetHit`; the line after the call writes that
    // flag back so one hit is reacted to once.
    LastExchange last{skillState->isLastGetHit, skillState->isLastATHit, skillState->isLastATMiss,
                      skillState->isLastATBlock};
    const AiData* table = ChooseTable(d, distanceData->distance, *aiData, last, forced, Watched(),
                                      blockChance, engine::Random::Shared());
    skillState->isLastGetHit = last.isLastGetHit;
    if (table != nullptr) curAIData = table;
}

void ShortATAI::PlayAnim() {
    std::vector<Command> coms = PickSequence(forced, curAIData, engine::Random::Shared());
    if (coms.empty() || controller == nullptr) return;
    Combo combo;
    combo.coms = std::move(coms);
    controller->OnPlayAnim(combo);
}

}  // namespace game
