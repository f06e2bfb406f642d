#include "game/equipment/Inventory.h"

#include <gtest/gtest.h>

#include "engine/animation/components/StateMachineAssetCache.h"
#include "game/combat/CombatTestSupport.h"
#include "game/combat/Player.h"

namespace game::test {
namespace {

/// Only the worn skin matters here.
class WornSkin final : public PlayerProgress {
  public:
    GameConfig cfg;
    int32_t skin = 1;
    const GameConfig& config() const override { return cfg; }
    int32_t GetSkinIndex() const override { return skin; }
    int32_t GetWeaponIndex() const override { return -1; }
    int32_t GetArmorIndex() const override { return -1; }
    int32_t GetHelmetIndex() const override { return -1; }
    int32_t GetRingIndex() const override { return -1; }
    int32_t GetBootIndex() const override { return -1; }
    // No slot is worn, so there are no item stats to add and the rates come from the skin alone.
    std::optional<WornItemStats> ItemStats(int32_t) const override { return std::nullopt; }
};

// The two skins differ in each field set here, so a value left over from the previous skin shows
// up in the checks.
Weapon Skin(const char* skinName, const char* prefix, WeaponType type, float normalRate) {
    Weapon w;
    w.skinName = skinName;
    w.prefix = prefix;
    w.type = type;
    w.controller = "StateMachines/" + std::string(prefix);
    w.damageData.normalATDamage.damage = normalRate;
    return w;
}

using InventoryTest = FightFixture;

TEST_F(InventoryTest, DressesTheFighterAtStartAndOnEverySkinChange) {
    WornSkin progress;
    progress.cfg.skinData.weaponDatas = {Skin("sword1", "sword", WeaponType::Normal, 1.1f),
                                         Skin("spear2", "spear", WeaponType::Far, 1.3f)};
    FightServices::ins.progress = &progress;
    Player& player = Spawn<Player>(*playerTemplate, 0, true);
    // The fighter is dressed during this frame, not by the test.
    Frames(1);
    const Inventory& inventory = *player.gameObject().GetComponent<Inventory>();
    const AnimationDelegate& driver = *player.anim;
    EXPECT_EQ(inventory.index, 1);
    EXPECT_EQ(inventory.skinName, "spear2");
    EXPECT_EQ(driver.prefix, "spear");
    EXPECT_FLOAT_EQ(driver.damageData.normalATDamage.damage, 1.3f);
    EXPECT_EQ(driver.audioType, AudioType::SpearAtk);
    EXPECT_EQ(player.skillState()->weaponType, WeaponType::Far);
    // Compares against the cached asset, so the animator must use the shared state machine for
    // that path.
    EXPECT_EQ(driver.animator->runtimeAnimatorController(),
              engine::StateMachineAssetCache::Get("StateMachines/spear"));

    // No frame runs between the event and the checks: the change has to be complete when
    // `PostEvent` returns.
    EventDispatcher::Instance().PostEvent(EventID::OnWeaponSkinChange, int32_t{0});
    EXPECT_EQ(inventory.skinName, "sword1");
    EXPECT_EQ(driver.prefix, "sword");
    EXPECT_EQ(driver.audioType, AudioType::SwordAtk);
    EXPECT_EQ(player.skillState()->weaponType, WeaponType::Normal);

    // The table has two skins, so index 7 must be logged and leave the sword in place.
    EventDispatcher::Instance().PostEvent(EventID::OnWeaponSkinChange, int32_t{7});
    EXPECT_EQ(driver.prefix, "sword") << "an unknown skin changes nothing";
    EXPECT_TRUE(engine::Log::Contains("skin index 7"));
}

}  // namespace
}  // namespace game::test
