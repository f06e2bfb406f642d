/*
 * Turns an opponent towards the player and plays a random table entry whenever a countdown of free
 * time runs out. `Start` looks up the parts that `Update` uses, and a missing skill state stops
 * `Update` altogether.
 */
#include "game/ai/EnemyAI.h"

#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/combat/SkillState.h"
#include "game/core/NameTables.h"
#include "game/input/PlayerController.h"

namespace game {

void EnemyAI::Start() {
    player = scene().FindWithTag(Tags::PLAYER);
    skillState = gameObject().GetComponent<SkillState>();
    controller = gameObject().GetComponent<PlayerController>();
    timeWaitComboCount = timeWaitCombo;
}

void EnemyAI::Update() {
    if (skillState == nullptr || skillState->isUsingSkill) return;
    if (player != nullptr) {
        // Positive when the player is to the left, which mirrors the x scale; at equal x the scale
        // stays positive.
        const float side = gameObject().position().x - player->position().x;
        gameObject().SetLocalScale({side <= 0 ? 1.0f : -1.0f, 1.0f});
    }
    if (timeWaitComboCount > 0) {
        timeWaitComboCount -= engine::Time::deltaTime();
        return;
    }
    // Restarted before the checks below, so a missing table or executor is tried again only after
    // a full wait.
    timeWaitComboCount = timeWaitCombo;
    if (curCombo == nullptr || controller == nullptr) return;
    if (const Combo* entry = RandomEntry(*curCombo, engine::Random::Shared())) controller->OnPlayAnim(*entry);
}

const Combo* EnemyAI::RandomEntry(const ComboData& table, engine::Random& random) {
    if (table.comboDatas.empty()) return nullptr;
    return &table.comboDatas[static_cast<size_t>(random.Range(0, static_cast<int>(table.comboDatas.size())))];
}

}  // namespace game
