/*
 * Makes the opponent act out one chosen behaviour. Drive caches its components and enables at most
 * one of the two AI components, whereas the blocking behaviours are played from Update, which
 * compares health between frames to notice strikes. Release switches both AIs off and falls back
 * to Stand.
 */
#include "game/modes/TrainingDummy.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/ai/EnemyAI.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/Entity.h"
#include "game/combat/SkillState.h"
#include "game/core/ComboData.h"
#include "game/input/PlayerController.h"

namespace game {

void TrainingDummy::Drive(engine::GameObject& dummy, DummyBehaviour behaviour) {
    // Runs while the old pointers are still held, so the AIs of a previously driven object are
    // switched off before they are replaced.
    Release();
    dummy_ = &dummy;
    entity_ = dummy.GetComponent<Entity>();
    state_ = dummy.GetComponent<SkillState>();
    executor_ = dummy.GetComponent<PlayerController>();
    levelAi_ = dummy.GetComponent<ShortATAI>();
    randomAi_ = dummy.GetComponent<EnemyAI>();
    behaviour_ = behaviour;
    // Starting from the current health keeps the first Update from taking an old difference for a
    // strike.
    lastHealth_ = entity_ != nullptr ? entity_->curHealth : 0;
    blockLeft_ = 0;
    if (behaviour == DummyBehaviour::AsLevel && levelAi_ != nullptr) {
        levelAi_->timeWaitComboCount = levelAi_->timeWaitCombo;
        levelAi_->SetEnabled(true);
    }
    if (behaviour == DummyBehaviour::Random && randomAi_ != nullptr) {
        // An unset combo table is filled from the executor before the random behaviour is enabled;
        // a table already set is kept.
        if (randomAi_->curCombo == nullptr && executor_ != nullptr)
            randomAi_->curCombo = executor_->comboData;
        randomAi_->timeWaitComboCount = randomAi_->timeWaitCombo;
        randomAi_->SetEnabled(true);
    }
}

void TrainingDummy::Release() {
    if (levelAi_ != nullptr) levelAi_->SetEnabled(false);
    if (randomAi_ != nullptr) randomAi_->SetEnabled(false);
    behaviour_ = DummyBehaviour::Stand;
}

bool TrainingDummy::Free() const {
    return state_ != nullptr && state_->isGrounded && !state_->isUsingSkill && !state_->isFallOver;
}

void TrainingDummy::Block() {
    // Update asks on every blocking frame, so a command goes out only when the dummy is grounded,
    // not in a skill and not fallen.
    if (!Free() || executor_ == nullptr) return;
    Combo low;
    low.coms = {Command::Down};
    executor_->OnPlayAnim(low);
}

void TrainingDummy::Update() {
    if (dummy_ == nullptr || entity_ == nullptr) return;
    // Any loss of health, a blocked strike's included, is a strike that reached the dummy.
    const bool struck = entity_->curHealth < lastHealth_;
    // Stored under every behaviour, so a loss is measured against the previous frame and a refill,
    // which raises health, is no strike.
    lastHealth_ = entity_->curHealth;
    switch (behaviour_) {
        case DummyBehaviour::CrouchBlock:
            Block();
            break;
        case DummyBehaviour::BlockAfterHit:
            // Set, not added: a strike with 0.4 s left brings the time back to blockSeconds.
            if (struck) blockLeft_ = blockSeconds;
            if (blockLeft_ > 0) {
                blockLeft_ -= engine::Time::deltaTime();
                Block();
            }
            break;
        case DummyBehaviour::Stand:
        case DummyBehaviour::AsLevel:
        case DummyBehaviour::Random:
        case DummyBehaviour::Count:
            break;
    }
}

}  // namespace game
