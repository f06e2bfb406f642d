/*
 * Hands out entry objects by pool kind, reusing one that is not active before making another from
 * the kind's template. A list rebuild first calls `SetInActiveall`, which is what makes the old
 * entries available again, and then `GetObject` for each row. Entries made here stay in `poolers`,
 * so callers give one back by switching it off.
 */
#include "game/equipment/ItemPooler.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

void ItemPooler::OnDestroy() {
    // Cleared only while it still points here, so destroying an older pooler does not drop a newer
    // one that has since woken.
    if (ins == this) ins = nullptr;
}

void ItemPooler::SetInActiveall(PoolType kind) {
    const auto list = poolers.find(kind);
    if (list == poolers.end()) return;
    for (engine::GameObject* entry : list->second) entry->SetActive(false);
}

engine::GameObject* ItemPooler::GetObject(PoolType kind, engine::GameObject& parent) {
    if (engine::GameObject* entry = FreeEntry(kind)) {
        entry->SetParent(&parent);
        // A reused entry may sit anywhere among its siblings, so it is moved to the end to keep
        // child order equal to the order of the calls.
        entry->SetSiblingIndex(parent.children().size());
        entry->SetActive(true);
        return entry;
    }
    engine::GameObject* entry = MakeEntry(kind, &parent);
    if (entry != nullptr) entry->SetLocalScale({1, 1});
    return entry;
}

engine::GameObject* ItemPooler::GetObject(PoolType kind) {
    if (engine::GameObject* entry = FreeEntry(kind)) {
        entry->SetActive(true);
        return entry;
    }
    return MakeEntry(kind, nullptr);
}

engine::GameObject* ItemPooler::GetObject(PoolType kind, engine::GameObject& parent, size_t position) {
    engine::GameObject* entry = FreeEntry(kind);
    if (entry == nullptr) {
        entry = MakeEntry(kind, &parent);
    } else {
        entry->SetParent(&parent);
        entry->SetActive(true);
    }
    if (entry != nullptr) entry->SetSiblingIndex(position);
    return entry;
}

const engine::GameObject* ItemPooler::GetTemplate(PoolType kind) const {
    for (const Pooler& pool : pools)
        if (pool.type == kind) return pool.templateObject;
    return nullptr;
}

engine::GameObject* ItemPooler::FreeEntry(PoolType kind) {
    // `find` rather than `[]`, so asking about an unused kind adds no empty list to the map.
    const auto list = poolers.find(kind);
    if (list == poolers.end()) return nullptr;
    for (engine::GameObject* entry : list->second)
        if (!entry->isDestroyed() && !entry->activeInHierarchy()) return entry;
    return nullptr;
}

engine::GameObject* ItemPooler::MakeEntry(PoolType kind, engine::GameObject* parent) {
    std::vector<engine::GameObject*>& list = poolers[kind];
    const engine::GameObject* source = GetTemplate(kind);
    if (source == nullptr) {
        // `insert` reports true only the first time a kind goes in, which keeps repeated rebuilds
        // from filling the log.
        if (warned_.insert(kind).second)
            engine::Log::Error("item pooler: no template for pool kind " +
                               std::to_string(static_cast<int32_t>(kind)) + "; no entry made");
        return nullptr;
    }
    engine::GameObject& entry = scene().Instantiate(*source, parent);
    list.push_back(&entry);
    return &entry;
}

}  // namespace game
