/*
 * Turns command lists into animator triggers and follows the skeleton's callbacks to chain or end
 * a move. `ShowAnimation` looks up the combo, fires its trigger and stores whether a second part
 * follows in `isNext`. `OnEvent` and `OnComplete` read that flag to start the second part; any
 * other completion frees the `SkillState` and returns the fighter to idle.
 */
#include "game/equipment/GraphicAnimationShow.h"

#include "engine/animation/TrackEntry.h"
#include "engine/animation/components/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/combat/AnimationDelegate.h"
#include "game/combat/SkillState.h"
#include "game/input/GameHelper.h"

namespace game {

std::vector<Command> GraphicAnimationShow::RandomMove(float v) {
    // The bounds are cumulative: an even draw gives the five moves 10, 20, 15, 40 and 15 percent,
    // and 0.5 picks the double attack.
    if (v < 0.1f) return {Command::Attack};
    if (v < 0.3f) return {Command::Forward, Command::Attack};
    if (v < 0.45f) return {Command::BackWard, Command::Attack};
    if (v < 0.85f) return {Command::Forward, Command::Attack, Command::Attack};
    return {Command::Kick};
}

void GraphicAnimationShow::Start() {
    if (animator == nullptr) animator = gameObject().GetComponent<engine::Animator>();
    if (graphic == nullptr) graphic = gameObject().GetComponent<engine::SkeletonAnimation>();
    if (graphic != nullptr) {
        listener_ = graphic->AddListener(
            {{},
             [this](engine::TrackEntry& e, const engine::EventKey& key) { OnEvent(key, e.AnimationName()); },
             [this](engine::TrackEntry& e) { OnComplete(e.AnimationName()); }});
        attached_ = true;
    }
}

void GraphicAnimationShow::OnDestroy() {
    // `graphic` may sit on another object that is destroyed first. Otherwise the listener has to
    // go, because its handlers capture `this`.
    if (attached_ && graphic != nullptr && !graphic->gameObject().isDestroyed())
        graphic->RemoveListener(listener_);
}

void GraphicAnimationShow::Update() {
    if (!isCenterMap) return;
    if (timeCount > 0) {
        timeCount -= engine::Time::deltaTime();
        return;
    }
    ShowAnimation(RandomMove(random_.Value()));
    // With `timePlayAnim` at 4 the next pause is between 3.5 and 5 seconds.
    timeCount = random_.Range(timePlayAnim - 0.5f, timePlayAnim + 1.0f);
}

void GraphicAnimationShow::ShowAnimation(const std::vector<Command>& coms) {
    if (comboData == nullptr || comboData->comboDatas.empty()) return;
    const Combo& c = GameHelper::GetCombo(coms, *comboData);
    Fire(c.parameter);
    isNext = c.isNext;
}

bool GraphicAnimationShow::PlayCombo(std::string_view parameter) {
    if (comboData != nullptr)
        for (const Combo& c : comboData->comboDatas)
            if (c.parameter == parameter) {
                // Replays the entry's command list instead of firing the trigger directly, so
                // `isNext` is set as for any other move.
                ShowAnimation(c.coms);
                return true;
            }
    engine::Log::Warning("preview: no move with trigger \"" + std::string(parameter) + "\" to play");
    return false;
}

void GraphicAnimationShow::OnEvent(const engine::EventKey& key, std::string_view animation) {
    if (key.name != "call" || WithoutPrefix(animation, prefix) != "_forward1" || !isNext) return;
    // Cleared before firing, so another "call" event cannot start the second part again.
    isNext = false;
    if (graphic != nullptr) graphic->state().ClearTracks();
    Fire("DoubleForwardAttack");
}

void GraphicAnimationShow::OnComplete(std::string_view animation) {
    if (WithoutPrefix(animation, prefix) == "_move_forward1" && isNext) {
        Fire("DoubleMoveForward");
        // Returning here keeps the skill marked as in use until the second part has ended.
        return;
    }
    if (auto* skill = gameObject().GetComponent<SkillState>()) skill->isUsingSkill = false;
    Fire("IsIdle");
}

void GraphicAnimationShow::Fire(std::string_view trigger) {
    // A move may be asked for in the frame the fighter is switched on, before it has started.
    if (animator == nullptr) animator = gameObject().GetComponent<engine::Animator>();
    if (animator != nullptr) animator->SetTrigger(trigger);
}

}  // namespace game
