#pragma once

// The player's progress for the equipment tests: a store in a temporary data folder, a
// `GameManager` in a scene of its own, a small catalogue whose prices are easy to work out by
// hand, and three skins. Each `Launch()` is a new run of the game over what the last one stored.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/EventDispatcher.h"
#include "game/progress/GameManager.h"
#include "game/progress/ProgressFolder.h"

namespace game::test {

/// Upgrade prices 15, 25, ... 95 after a buying price of 120, so a piece at level n upgrades for
/// 10 n + 5 coins (n / 1 gems) and sells for half of 120 + 15 + ... up to its level.
inline Item TableItem(int32_t index, ItemType type, int32_t conditionUnlock = 0) {
    Item item;
    item.index = index;
    item.itemName = "Piece " + std::to_string(index);
    item.icon = "equipment/icons/test_" + std::to_string(index);
    item.star = 1 + index % 5;
    item.type = type;
    item.conditionUnlock = conditionUnlock;
    item.upgradeCost = {120, 15, 25, 35, 45, 55, 65, 75, 85, 95};
    for (int32_t level = 1; level <= 10; ++level) {
        item.upgradeAttack.push_back(10 * level);
        item.upgradeHealth.push_back(100 * level);
        item.upgradeCritRate.push_back(level);
        item.upgradeCritDamage.push_back(5 * level);
    }
    return item;
}

class EquipmentProgress : public ::testing::Test {
  public:
    /// Catalogue positions of the fixture's entries.
    static constexpr int32_t kSword = 0, kAxe = 1, kRing = 2, kHelmet = 3, kLockedBoot = 4;

    void SetUp() override {
        items.data = {TableItem(kSword, ItemType::Weapon), TableItem(kAxe, ItemType::Weapon),
                      TableItem(kRing, ItemType::Ring), TableItem(kHelmet, ItemType::Helmet),
                      TableItem(kLockedBoot, ItemType::Boot, 5)};
        skins.weaponDatas.resize(3);
        for (size_t i = 0; i < skins.weaponDatas.size(); ++i) {
            Weapon& w = skins.weaponDatas[i];
            w.skinName = "skin" + std::to_string(i);
            w.icon = "Sprites/Skins/skin" + std::to_string(i);
            w.buyCost = static_cast<int32_t>(1500 * i);
            w.levelCondition = static_cast<int32_t>(i == 2 ? 10 : 0);
            w.scaler = 0.8f;
            w.star = 1;
        }
    }

    void TearDown() override {
        binding.reset();
        scene.reset();
    }

    void OpenStore() { data.OpenStore(); }

    /// Ends the previous run, if any, and starts a new one; returns its GameManager.
    GameManager& Launch() {
        binding.reset();
        scene.reset();
        scene = std::make_unique<engine::Scene>();
        binding = std::make_unique<EventDispatcher::SceneBinding>(*scene);
        engine::GameObject& object = scene->CreateGameObject("GameManager");
        object.SetActive(false);
        manager = &object.AddComponent<GameManager>();
        manager->weaponData = &skins;
        manager->itemData = &items;
        object.SetActive(true);
        return *manager;
    }

    /// Everything a trade may change, as stored.
    std::string Snapshot() {
        engine::KeyValueStore& s = engine::KeyValueStore::Shared();
        std::string out;
        for (std::string_view key :
             {GameManager::COIN, GameManager::GEM, GameManager::MAX_ID, GameManager::SKIN_INDEX,
              GameManager::WEAPON_INDEX, GameManager::RING_INDEX, GameManager::HELMET_INDEX,
              GameManager::UPGRADE_COUNT})
            out += std::string(key) + "=" + std::to_string(s.GetInt(key, -99)) + ";";
        return out + s.GetString(GameManager::ITEM_INFOR) + s.GetString(GameManager::SKIN_INFOR);
    }

    ProgressFolder data;
    ItemData items;
    WeaponData skins;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<EventDispatcher::SceneBinding> binding;
    GameManager* manager = nullptr;
};

}  // namespace game::test
