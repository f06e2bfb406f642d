/*
 * Each activation starts a coroutine that waits out the effect's lifetime and then switches its
 * own object off.
 */
#include "game/combat/HitEffect.h"

#include "engine/scene/GameObject.h"

namespace game {
namespace {

engine::Routine HideAfter(engine::GameObject& effect, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    effect.SetActive(false);
}

}  // namespace

void HitEffect::OnEnable() {
    StartCoroutine(HideAfter(gameObject(), lifetime));
}

}  // namespace game
