#pragma once

// Keeps the entry objects of the equipment lists, per pool kind, so a list rebuild reuses hidden
// entries instead of making new ones. Entries are switched off, never destroyed; a kind's list
// only grows. A scene component reached through `ins`.

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/Enums.h"

namespace engine {
class GameObject;
}

namespace game {

/// The template of one pool kind (set on the screen).
struct Pooler {
    const engine::GameObject* templateObject = nullptr;  ///< the entry template (a template scene object)
    PoolType type = PoolType::ShopItem;
};

class ItemPooler : public engine::ComponentOf<ItemPooler> {
  public:
    /// The singleton, set when the object wakes (null before and after).
    static inline ItemPooler* ins = nullptr;

    /// Templates; the first whose `type` matches serves a kind.
    std::vector<Pooler> pools;
    /// Every entry made so far, per kind, in creation order.
    std::map<PoolType, std::vector<engine::GameObject*>> poolers;

    void Awake() override { ins = this; }
    void OnDestroy() override;

    /// Switches off every entry of `kind` (nothing when the kind was never used).
    void SetInActiveall(PoolType kind);
    /// The first free entry of `kind` moved under `parent` as its last child and switched on (its
    /// scale kept), or a new one from the template at scale 1. Null, with one log line per kind,
    /// when the kind has no template.
    engine::GameObject* GetObject(PoolType kind, engine::GameObject& parent);
    /// A free entry switched on where it is, or a new one (active like its template) at the top.
    engine::GameObject* GetObject(PoolType kind);
    /// As `GetObject(kind, parent)`, placed at child position `position` of `parent`; a new entry's
    /// scale is the template's.
    engine::GameObject* GetObject(PoolType kind, engine::GameObject& parent, size_t position);
    /// The template of `kind`, or null.
    const engine::GameObject* GetTemplate(PoolType kind) const;

  private:
    /// A free entry of `kind` (it exists and is not active in the scene), or null.
    engine::GameObject* FreeEntry(PoolType kind);
    /// A new entry of `kind` under `parent` (or at the top), appended to the kind's list.
    engine::GameObject* MakeEntry(PoolType kind, engine::GameObject* parent);

    std::set<PoolType> warned_;
};

}  // namespace game
