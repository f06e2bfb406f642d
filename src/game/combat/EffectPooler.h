#pragma once

// The fight's pool of hit effects (two slash looks and an impact): an effect that has deactivated
// itself is handed out again instead of making a new object for every strike.

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/Enums.h"

namespace game {

/// One template of the pool, set with the scene.
struct EffectPool {
    const engine::GameObject* template_ = nullptr;  ///< the effect's template object (not owned)
    EffectType type = EffectType::Hit;
};

class EffectPooler;

/// Put on every effect the pool makes: an effect destroyed by other means leaves the pool, so it
/// is never handed out again.
class PoolTicket : public engine::ComponentOf<PoolTicket> {
  public:
    EffectPooler* pool = nullptr;  ///< null once the pool is gone
    void OnDestroy() override;
};

class EffectPooler : public engine::ComponentOf<EffectPooler> {
  public:
    /// The pool of the running fight; set when the component wakes, cleared when it goes.
    static EffectPooler* ins;

    std::vector<EffectPool> pools;  ///< templates by type, set with the scene
    /// Every effect object made so far, per type (owned by the scene; dropped when destroyed).
    std::map<EffectType, std::vector<engine::GameObject*>> poolers;

    EffectPooler() = default;
    /// A template copy keeps the templates, not the objects made.
    EffectPooler(const EffectPooler& other) : ComponentOf(other), pools(other.pools) {}

    void Awake() override;
    void OnDestroy() override;

    /// An active effect of `type`: the first inactive one made before, else a new copy of the
    /// template (null, logged, when the type has no template). The caller places it.
    engine::GameObject* GetObject(EffectType type);
    /// As above, placed under `parent` as its last child.
    engine::GameObject* GetObject(EffectType type, engine::GameObject* parent);
    /// As above, placed under `parent` at child position `index`.
    engine::GameObject* GetObject(EffectType type, engine::GameObject* parent, int index);
    /// The template of the first pool entry of `type`, or null.
    const engine::GameObject* GetTemplate(EffectType type) const;

    /// Drops a destroyed effect from the lists.
    void Forget(const engine::GameObject& effect);

  private:
    engine::GameObject* Take(EffectType type, engine::GameObject* parent, bool reparent);
};

}  // namespace game
