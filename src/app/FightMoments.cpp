/*
 * Compares each logic step's effect pool and fighters with what the step before left, and turns
 * the differences into effect ages, counts of new effects and times since a health loss.
 */
#include "app/FightMoments.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/combat/EffectPooler.h"
#include "game/combat/Entity.h"

namespace app {

void FightMoments::Update(const game::EffectPooler* pool,
                          const std::array<const engine::GameObject*, 2>& fighters, float seconds) {
    appeared_ = {};
    std::vector<Effect> now;
    if (pool != nullptr) {
        for (const auto& [type, objects] : pool->poolers)
            for (const engine::GameObject* object : objects) {
                if (object == nullptr || object->isDestroyed() || !object->activeInHierarchy()) continue;
                const auto before = std::find_if(effects_.begin(), effects_.end(),
                                                 [object](const Effect& e) { return e.object == object; });
                if (before != effects_.end()) {
                    now.push_back({object, type, before->age + seconds});
                } else {
                    // An object that was inactive in the previous update is missing from effects_,
                    // so a pooled object used again starts at age 0 and counts as new.
                    now.push_back({object, type, 0});
                    ++appeared_[static_cast<size_t>(type)];
                }
            }
    }
    effects_ = std::move(now);

    for (size_t side = 0; side < sides_.size(); ++side) {
        Fighter& f = sides_[side];
        const game::Entity* entity =
            fighters[side] != nullptr ? fighters[side]->GetComponent<game::Entity>() : nullptr;
        if (entity == nullptr) {
            f = {};
            continue;
        }
        f.sinceHit += seconds;
        // Health is compared only for the same object: a replacement that starts with less health
        // does not flash.
        if (f.object == fighters[side] && entity->curHealth < f.health) f.sinceHit = 0;
        f.object = fighters[side];
        f.health = entity->curHealth;
    }
}

}  // namespace app
