/*
 * Lends out effect objects and takes them back without a return call: an effect counts as free
 * once it is inactive. The GetObject overloads all go through Take, which reuses a free effect or
 * instantiates the template. A PoolTicket on each made effect links back to the pool, so whichever
 * of the two is destroyed first unhooks itself from the other.
 */
#include "game/combat/EffectPooler.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

EffectPooler* EffectPooler::ins = nullptr;

void EffectPooler::Awake() {
    ins = this;
}

void EffectPooler::OnDestroy() {
    // A pool that woke later may have replaced this one and must stay registered.
    if (ins == this) ins = nullptr;
    for (auto& [type, made] : poolers)
        for (engine::GameObject* effect : made)
            if (auto* ticket = effect->GetComponent<PoolTicket>()) ticket->pool = nullptr;
}

void EffectPooler::Forget(const engine::GameObject& effect) {
    for (auto& [type, made] : poolers) std::erase(made, &effect);
}

void PoolTicket::OnDestroy() {
    if (pool != nullptr) pool->Forget(gameObject());
}

engine::GameObject* EffectPooler::GetObject(EffectType type) {
    return Take(type, nullptr, false);
}

engine::GameObject* EffectPooler::GetObject(EffectType type, engine::GameObject* parent) {
    return Take(type, parent, true);
}

engine::GameObject* EffectPooler::GetObject(EffectType type, engine::GameObject* parent, int index) {
    engine::GameObject* effect = Take(type, parent, true);
    if (effect != nullptr && parent != nullptr) {
        // The effect came last; moving the siblings from `index` on behind it puts it at `index`.
        const std::vector<engine::GameObject*> siblings = parent->children();
        // A negative index counts as 0, and one past the end leaves the effect last. With children
        // A, B, C and new effect E, index 1 moves B and then C to the back, giving A, E, B, C.
        const size_t at = index < 0 ? 0 : static_cast<size_t>(index);
        for (size_t i = at; i + 1 < siblings.size(); ++i) {
            siblings[i]->SetParent(nullptr);  // re-attaching to the same parent would change nothing
            siblings[i]->SetParent(parent);
        }
    }
    return effect;
}

const engine::GameObject* EffectPooler::GetTemplate(EffectType type) const {
    for (const EffectPool& pool : pools)
        if (pool.type == type) return pool.template_;
    return nullptr;
}

// With `reparent` false a reused effect stays under its present parent; with it true, a null
// parent detaches the effect.
engine::GameObject* EffectPooler::Take(EffectType type, engine::GameObject* parent, bool reparent) {
    std::vector<engine::GameObject*>& made = poolers[type];
    for (engine::GameObject* effect : made) {
        if (effect->activeInHierarchy()) continue;
        if (reparent) effect->SetParent(parent);
        effect->SetActive(true);
        return effect;
    }
    const engine::GameObject* source = GetTemplate(type);
    if (source == nullptr) {
        engine::Log::Error("EffectPooler: no template for effect type " +
                           std::to_string(static_cast<int>(type)) + "; no effect shown");
        return nullptr;
    }
    engine::GameObject& effect = scene().Instantiate(*source, reparent ? parent : nullptr);
    effect.AddComponent<PoolTicket>().pool = this;
    made.push_back(&effect);
    return &effect;
}

}  // namespace game
