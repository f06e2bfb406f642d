/*
 * Holds the enums and records to the form in which they are stored. Selected members are compared
 * with literal integers, the membership check is tried just inside and outside the ranges, and a
 * combo is serialized to show that its enums are written as those same integers. The last test
 * covers the option slots of the player and enemy records.
 */
#include "game/core/Enums.h"

#include <gtest/gtest.h>

#include "engine/serialization/JsonSerializer.h"
#include "game/core/ComboData.h"
#include "game/core/PlayerData.h"

namespace game {
namespace {

// Values that are stored in tuning files, level files, save files and the persistent store.
TEST(EnumsTest, StoredValuesAreFixed) {
    struct Case {
        int32_t actual;
        int32_t expected;
    };
    // Inserting or reordering members shifts the later ones, so the late entries, such as
    // Command::None at 10, also guard those before them.
    const Case cases[] = {
        {static_cast<int32_t>(Command::Up), 0},
        {static_cast<int32_t>(Command::BackWard), 2},
        {static_cast<int32_t>(Command::Forward), 3},
        {static_cast<int32_t>(Command::Idle), 6},
        {static_cast<int32_t>(Command::Block), 9},
        {static_cast<int32_t>(Command::None), 10},
        {static_cast<int32_t>(EventID::OnUpdateHealth), 4},
        {static_cast<int32_t>(EventID::OnSurvivalLose), 24},
        {static_cast<int32_t>(WeaponType::Far), 1},
        {static_cast<int32_t>(WeaponType::Normal), 2},
        {static_cast<int32_t>(JumpType::Backward), 2},
        {static_cast<int32_t>(ItemType::Boot), 4},
        {static_cast<int32_t>(ItemType::None), 5},
        {static_cast<int32_t>(EquipmentState::Equip), 2},
        {static_cast<int32_t>(LevelType::Pass), 2},
        {static_cast<int32_t>(QuestState::Received), 2},
        {static_cast<int32_t>(AudioType::JumpDown), 14},
        {static_cast<int32_t>(SoundType::music), 1},
        {static_cast<int32_t>(GameMode::BossMode), 2},
        {static_cast<int32_t>(CharacterType::Boss), 2},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(EnumsTest, MembershipRefusesIntegersThatNameNoMember) {
    EXPECT_TRUE(IsEnumMember(Command::None));
    // None is 10 and the last command, so 11 is the first integer past the end.
    EXPECT_FALSE(IsEnumMember(static_cast<Command>(11)));
    EXPECT_FALSE(IsEnumMember(static_cast<WeaponType>(-1)));
    EXPECT_TRUE(IsEnumMember(EventID::OnSurvivalLose));
    EXPECT_FALSE(IsEnumMember(static_cast<EventID>(25)));
}

TEST(EnumsTest, RecordsStoreEnumsAsIntegersInDeclaredFieldOrder) {
    // Forward is 3 and Attack is 4, hence "coms":[3,4]; JumpType::Forward is written as 1.
    Combo combo{{Command::Forward, Command::Attack}, "ForwardAttack", true, false, JumpType::Forward};
    EXPECT_EQ(
        engine::json::Serialize(combo),
        R"({"coms":[3,4],"parameter":"ForwardAttack","isNext":true,"isSecondNext":false,"jumpType":1})");
}

TEST(PlayerDataTest, NewAndResetRecordsHoldSixteenZeroOptionSlots) {
    PlayerData player;
    EnemyData enemy;
    EXPECT_EQ(player.options, std::vector<float>(16, 0.f));
    EXPECT_EQ(enemy.options, std::vector<float>(16, 0.f));
    // One record is cut to 2 slots and the other grown to 17 with a changed value, so a reset has
    // to restore the length as well as the zeros.
    player.options = {0.5f, 0.2f};
    enemy.options[15] = 3.f;
    enemy.options.push_back(1.f);
    player.ResetOptions();
    enemy.ResetOptions();
    EXPECT_EQ(player.options, std::vector<float>(16, 0.f));
    EXPECT_EQ(enemy.options, std::vector<float>(16, 0.f));
}

}  // namespace
}  // namespace game
