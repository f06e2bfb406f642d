/*
 * Checks how fighters get their stats: players from saved progress, regular enemies and bosses
 * from level files and the tuning database. FakeProgress stands behind the progress hook, so a
 * test edits its fields, calls SetUpData or Config, and compares the fighter's numbers. The player
 * tests use a small hand-written configuration whose sums can be worked out on paper, while the
 * opponent tests read the expected values from the same loaded data. Refused set-ups are checked
 * by planting marker values and seeing that they stay.
 */
#include "game/combat/Entity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/ai/ShortATAI.h"
#include "game/combat/Boss.h"
#include "game/combat/CombatTestSupport.h"
#include "game/combat/Enemy.h"
#include "game/combat/Player.h"
#include "game/core/LevelFiles.h"
#include "game/core/TuningDatabase.h"

namespace game::test {
namespace {

/// Saved progress fed by the test: one worn skin, worn pieces by slot, owned items by id.
class FakeProgress final : public PlayerProgress {
  public:
    GameConfig cfg;
    int32_t skin = 0;
    std::map<ItemType, int32_t> worn;
    std::map<int32_t, WornItemStats> owned;

    // Returned by reference, so a test can change cfg at any time before the call that reads it.
    const GameConfig& config() const override { return cfg; }
    int32_t GetSkinIndex() const override { return skin; }
    int32_t GetWeaponIndex() const override { return Worn(ItemType::Weapon); }
    int32_t GetArmorIndex() const override { return Worn(ItemType::Armor); }
    int32_t GetHelmetIndex() const override { return Worn(ItemType::Helmet); }
    int32_t GetRingIndex() const override { return Worn(ItemType::Ring); }
    int32_t GetBootIndex() const override { return Worn(ItemType::Boot); }
    std::optional<WornItemStats> ItemStats(int32_t id) const override {
        // An id that is worn but missing from owned gives nullopt, which is how a test imitates
        // lost equipment.
        const auto it = owned.find(id);
        return it != owned.end() ? std::optional(it->second) : std::nullopt;
    }

  private:
    int32_t Worn(ItemType slot) const {
        const auto it = worn.find(slot);
        // An empty slot answers -1, so a fresh FakeProgress wears nothing.
        return it != worn.end() ? it->second : -1;
    }
};

class EntityTest : public FightFixture {
  protected:
    // The base fixture is complete by now, so its player template can be used in the initialiser
    // list.
    EntityTest() : player(Spawn<Player>(*playerTemplate, -2, true)) {
        // Health 200, damage 20, critical rate 0.1 and critical damage 0.5 are the base that the
        // expectations below start from.
        progress.cfg.basePlayerData = {"hero", 200, 20, 0.1f, 0.5f, std::vector<float>(16, 0.f)};
        progress.cfg.optionData.optionLevelsType1 = {{0, 0.25f, 0.25f}};
        progress.cfg.optionData.optionInfors = {
            {"health", 1, true}, {"damage", 4, true}, {"head plus", 5, true}};
        Weapon skin;
        skin.skinName = "blade1";
        skin.prefix = "blade";
        // The two positions differ in both coordinates, so mixing up the hands or the axes would
        // show when the hit points are read back.
        skin.rightPos = {0.6f, 1.2f};
        skin.leftPos = {0.4f, 1.1f};
        player.skins.weaponDatas = {skin};
        FightServices::ins.progress = &progress;
        Frames(1);
    }

    FakeProgress progress;
    Player& player;
};

// The fighters' own components act through their other parts' events, never in a frame pass or a
// contact callback: the scene's loops and contact delivery pass them over.
TEST(FighterComponentTest, PlayersEnemiesAndBossesHaveNoFramePassesAndHearNoContacts) {
    // Plain objects without a scene are enough, as the test only asks which passes and callbacks
    // each class declares.
    const Player player;
    const Enemy enemy;
    const Boss boss;
    for (const engine::Component* fighter :
         {static_cast<const engine::Component*>(&player), static_cast<const engine::Component*>(&enemy),
          static_cast<const engine::Component*>(&boss)}) {
        EXPECT_EQ(fighter->FramePasses(), 0u) << typeid(*fighter).name();
        EXPECT_EQ(fighter->ContactCallbacks(), 0u) << typeid(*fighter).name();
    }
}

TEST_F(EntityTest, PlayerWithoutOptionsOrEquipmentGetsTheBaseStats) {
    // Nothing is worn and the skin lists no options, so each base value must come through
    // unchanged.
    ASSERT_TRUE(player.SetUpData());
    EXPECT_FLOAT_EQ(player.maxHealth, 200);
    EXPECT_FLOAT_EQ(player.curHealth, 200);
    EXPECT_FLOAT_EQ(player.damage, 20);
    EXPECT_FLOAT_EQ(player.maxDamage, 20);
    EXPECT_FLOAT_EQ(player.critRate, 0.1f);
    EXPECT_FLOAT_EQ(player.critDamage, 0.5f);
    EXPECT_FLOAT_EQ(player.healthInfor.curHealth, 200);
    EXPECT_FLOAT_EQ(player.anim->rightHitPoint->localPosition().x, 0.6f);
    EXPECT_FLOAT_EQ(player.anim->leftHitPoint->localPosition().y, 1.1f);
}

TEST_F(EntityTest, PlayerStatsAddEquipmentAndSkinOptions) {
    progress.worn = {
        {ItemType::Weapon, 11}, {ItemType::Armor, 12}, {ItemType::Ring, 13}, {ItemType::Boot, 99}};
    // The four numbers add to damage, health, critical rate and critical damage, in that order.
    // Each worn piece fills different ones, so every sum below can be traced to one item.
    progress.owned = {{11, {5, 0, 0, 0}}, {12, {0, 40, 0, 0}}, {13, {0, 0, 5, 20}}};
    // These index optionInfors: health, damage and head plus. Each one is worth 0.25 in the level
    // table set up by the fixture.
    player.skins.weaponDatas[0].options = {0, 1, 2};
    ASSERT_TRUE(player.SetUpData());
    // Equipment is added before the option scales the sum: (200 + 40) * 1.25 = 300. Scaling first
    // would give 200 * 1.25 + 40 = 290. Damage works the same way, (20 + 5) * 1.25 = 31.25.
    EXPECT_FLOAT_EQ(player.maxHealth, (200 + 40) * 1.25f);
    EXPECT_FLOAT_EQ(player.damage, (20 + 5) * 1.25f);
    EXPECT_FLOAT_EQ(player.critRate, 0.1f + 0.05f) << "ring points are percent";
    EXPECT_FLOAT_EQ(player.critDamage, 0.5f + 0.2f);
    EXPECT_FLOAT_EQ(player.headDamagePlus, 0.25f);
    EXPECT_TRUE(engine::Log::Contains("worn item id 99")) << "a worn id that is not owned is reported";
}

TEST_F(EntityTest, PlayerSetUpRefusesASkinOutsideTheCatalogue) {
    // A marker that differs from the configured 200, so a refused set-up that had already written
    // stats would be noticed.
    player.maxHealth = 55;
    // The catalogue holds one skin, at index 0.
    progress.skin = 3;
    EXPECT_FALSE(player.SetUpData());
    EXPECT_FLOAT_EQ(player.maxHealth, 55);
    EXPECT_TRUE(engine::Log::Contains("skin index 3"));
}

TEST_F(EntityTest, HazardDamageSkipsInvulnerableAndFallenPlayers) {
    ASSERT_TRUE(player.SetUpData());
    // The argument is a fraction, not points: 0.1 of 200 takes 20 and leaves 180.
    player.TakenDamageFromEnvironment(0.1f);
    EXPECT_FLOAT_EQ(player.curHealth, 180);
    // Exactly one report also shows that SetUpData sent none of its own.
    ASSERT_EQ(reports.size(), 1u);
    player.skillState()->isFreeDamage = true;
    player.TakenDamageFromEnvironment(0.1f);
    player.skillState()->isFreeDamage = false;
    player.TakenDamageFromEnvironment(-0.5f);  // never heals
    EXPECT_FLOAT_EQ(player.curHealth, 180);
    player.curHealth = 0;
    // Emptied so that the next check sees only what the hit on a fallen player reports.
    reports.clear();
    player.TakenDamageFromEnvironment(0.1f);
    EXPECT_TRUE(reports.empty());
    EXPECT_FLOAT_EQ(player.curHealth, 0);
}

TEST_F(EntityTest, SurvivalHealStopsAtFullHealthAndAlwaysReports) {
    ASSERT_TRUE(player.SetUpData());
    player.curHealth = 190;
    // Starts 10 below the maximum, so the heal has to be cut off at 200.
    player.AddHealthAfterSurvival();
    EXPECT_FLOAT_EQ(player.curHealth, 200);
    // Changes nothing at full health, yet must still add the second report.
    player.AddHealthAfterSurvival();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FLOAT_EQ(reports.back().curHealth, 200);
}

TEST_F(EntityTest, AbatedDamageIsRestoredExactly) {
    ASSERT_TRUE(player.SetUpData());
    // 20 less 30 percent is 14. Raising 14 by 30 percent would give 18.2, so resuming has to
    // return to the undiminished value.
    player.AbateDamage(0.3f);
    EXPECT_FLOAT_EQ(player.damage, 14);
    player.ResumeDamage();
    EXPECT_FLOAT_EQ(player.damage, 20);
}

/// Opponents built from the shipped level files and tuning.
class OpponentTest : public FightFixture {
  protected:
    OpponentTest() {
        progress.cfg = Tuning().database.gameConfig;
        FightServices::ins.progress = &progress;
        // Fight prize and boss prize go to separate counters, so a test can tell which one a
        // set-up paid into.
        FightServices::ins.coinGetInLevel = &coins;
        FightServices::ins.coinPrize = &bossPrize;
        // Name and level are joined into one string, so a single comparison checks both arguments.
        FightServices::ins.SetEnvironment = [this](const std::string& e, int32_t level) {
            environment = e + ":" + std::to_string(level);
        };
        // The base fixture builds player and enemy templates only, so the boss needs one here.
        bossTemplate = &BuildFighterTemplate(templates, physics, Def(CharacterType::Boss));
    }
    template <class T>
    T& Opponent(const engine::GameObject& t) {
        T& fighter = Spawn<T>(t, 2, false);
        // Must be in place before Config, which looks up the weapon by skin name in this
        // catalogue.
        fighter.weaponData = Tuning().database.gameConfig.skinData;
        Frames(1);
        return fighter;
    }

    static const TuningLoadResult& Tuning() {
        // Loaded once and shared by the tests of this process, so they must treat it as read-only.
        // A failed load is kept too, which is why some tests assert Ok() first.
        static const TuningLoadResult loaded = LoadTuningDatabase();
        return loaded;
    }

    FakeProgress progress;
    // A starting value other than zero makes both replacing and adding visible, as well as a prize
    // wrongly left alone.
    int32_t coins = 7;
    int32_t bossPrize = 0;
    std::string environment;
    const engine::GameObject* bossTemplate = nullptr;
};

TEST_F(OpponentTest, CampaignLevelSetsStatsLookWeaponAndPrize) {
    ASSERT_TRUE(Tuning().Ok());
    Enemy& enemy = Opponent<Enemy>(*enemyTemplate);
    // Copies the level out of the temporary load result, so it stays valid after this statement.
    const LevelInfor level = *LevelFiles::Load(GameMode::Campaign, 0).level;
    ASSERT_TRUE(enemy.Config(0, GameMode::Campaign));
    // Damage is raised by 1.4 while health is taken as it stands: a level with damage 10 would
    // give 14.
    EXPECT_FLOAT_EQ(enemy.data.damage, level.damage * 1.4f);
    EXPECT_FLOAT_EQ(enemy.data.health, static_cast<float>(level.health));
    EXPECT_FLOAT_EQ(enemy.curHealth, enemy.maxHealth);
    EXPECT_EQ(coins, level.coinPrize) << "a campaign level replaces the prize";
    const auto& skins = enemy.weaponData.weaponDatas;
    const auto weapon = std::find_if(skins.begin(), skins.end(),
                                     [&](const Weapon& w) { return w.skinName == level.skinName; });
    ASSERT_NE(weapon, skins.end());
    EXPECT_EQ(enemy.anim->prefix, weapon->prefix);
    EXPECT_EQ(enemy.skillState()->weaponType, weapon->type);
    // Compares pointers, which works because FighterSkeleton returns the same object each time.
    EXPECT_NE(enemy.anim->skeleAnim->skeletonData(), FighterSkeleton()) << "wears the level's look";
    EXPECT_EQ(enemy.anim->skeleAnim->SkinName(), level.skinName);
}

TEST_F(OpponentTest, WeaponFamiliesScaleTheLevelsStatsAndAnotherSkinBringsItsFamily) {
    const LevelInfor level = *LevelFiles::Load(GameMode::Campaign, 0).level;
    // Each entry is a prefix, then its health factor, then its damage factor. "fist" is left out
    // on purpose, so the first case must fall back to a factor of 1.
    const WeaponFamilyData families{{{"spear", 0.5f, 2.f}, {"mace", 1.5f, 0.8f}}};
    struct Case {
        const char* skinInstead;  // "" wears the level's own skin, whose family is not listed
        const char* prefix;
        float health, damage;  // the expected factors on the level's stats
    };
    const Case cases[] = {{"", "fist", 1, 1}, {"spear2", "spear", 0.5f, 2}, {"mace1", "mace", 1.5f, 0.8f}};
    // rfind with position 0 tests for a prefix. The first case is only meaningful while the
    // level's own skin belongs to the unlisted family.
    ASSERT_EQ(level.skinName.rfind("fist", 0), 0u) << "the first level's skin changed: pick another case";
    for (const Case& c : cases) {
        // A new enemy for each case, so the factors of one case cannot carry over into the next.
        Enemy& enemy = Opponent<Enemy>(*enemyTemplate);
        enemy.families = &families;
        enemy.weaponSkinInstead = c.skinInstead;
        ASSERT_TRUE(enemy.Config(0, GameMode::Campaign)) << c.skinInstead;
        EXPECT_EQ(enemy.anim->prefix, c.prefix);
        // An empty skinInstead is recognised by its first character being the terminator.
        EXPECT_EQ(enemy.anim->skeleAnim->SkinName(), *c.skinInstead ? c.skinInstead : level.skinName);
        EXPECT_FLOAT_EQ(enemy.maxHealth, level.health * c.health) << c.prefix;
        EXPECT_FLOAT_EQ(enemy.damage, level.damage * 1.4f * c.damage) << c.prefix;
        EXPECT_EQ(coins, level.coinPrize) << "the level's prize whatever the skin";
    }
}

TEST_F(OpponentTest, AFinerSkinIsOnlyALookItsOpponentStrikesAtTheFamilysPlainRates) {
    // The level files carry what finer skins would add; were the skin's own rates kept too, a
    // campaign opponent in the last blade would strike a third harder than one in the first.
    struct Case {
        const char* skin;
        const char* plain;  // the family's first skin in the catalogue
    };
    const Case cases[] = {
        {"blade6", "blade1"}, {"blade1", "blade1"}, {"fist3", "fist1"}, {"spear4", "spear1"}};
    const auto& skins = Tuning().database.gameConfig.skinData.weaponDatas;
    const auto find = [&](std::string_view name) {
        return std::find_if(skins.begin(), skins.end(), [&](const Weapon& w) { return w.skinName == name; });
    };
    for (const Case& c : cases) {
        ASSERT_NE(find(c.skin), skins.end()) << c.skin;
        ASSERT_NE(find(c.plain), skins.end()) << c.plain;
        Enemy& enemy = Opponent<Enemy>(*enemyTemplate);
        enemy.weaponSkinInstead = c.skin;
        ASSERT_TRUE(enemy.Config(0, GameMode::Campaign)) << c.skin;
        EXPECT_EQ(enemy.anim->skeleAnim->SkinName(), c.skin);
        const DamageData& rates = enemy.anim->damageData;
        const DamageData& plain = find(c.plain)->damageData;
        EXPECT_FLOAT_EQ(rates.normalATDamage.damage, plain.normalATDamage.damage) << c.skin;
        EXPECT_FLOAT_EQ(rates.jumpKickDamage.damage, plain.jumpKickDamage.damage) << c.skin;
    }
    // Without a real difference in the catalogue, the equal rates above would pass whichever
    // skin's rates were used.
    EXPECT_GT(find("blade6")->damageData.normalATDamage.damage,
              find("blade1")->damageData.normalATDamage.damage)
        << "the catalogue's finer skins no longer strike harder: the case shows nothing";
}

TEST_F(OpponentTest, LaterOpponentsOfEachModeDecideFasterAndBlockMore) {
    ASSERT_TRUE(Tuning().Ok());
    Enemy& enemy = Opponent<Enemy>(*enemyTemplate);
    Boss& boss = Opponent<Boss>(*bossTemplate);
    ShortATAI& enemyAi = enemy.gameObject().AddComponent<ShortATAI>();
    ShortATAI& bossAi = boss.gameObject().AddComponent<ShortATAI>();
    // The bands have to be set before Config, which is where each opponent's wait and block chance
    // come from.
    for (ShortATAI* ai : {&enemyAi, &bossAi}) ai->bands = &Tuning().database.aiBands;
    enemy.ai = &enemyAi;
    boss.ai = &bossAi;
    struct Pace {
        float wait = 0, block = 0;
    };
    // The pace the opponent of `level` plays at, once configured for it.
    auto pace = [&](GameMode mode, int32_t level) {
        const bool built =
            mode == GameMode::BossMode ? boss.Config(level, false, 1) : enemy.Config(level, mode);
        EXPECT_TRUE(built);
        const ShortATAI& ai = mode == GameMode::BossMode ? bossAi : enemyAi;
        // Returned by value, because the next call configures the same AI again and overwrites
        // these fields.
        return Pace{ai.timeWaitCombo, ai.blockChance};
    };
    const std::pair<GameMode, int32_t> lastOfEach[] = {
        {GameMode::Campaign, LevelFiles::kCampaignLevelCount - 1},
        {GameMode::Survival, LevelFiles::kSurvivalMinCount - 1},
        {GameMode::BossMode, LevelFiles::kBossCount - 1}};
    for (const auto& [mode, last] : lastOfEach) {
        const Pace early = pace(mode, 0), late = pace(mode, last);
        EXPECT_LT(late.wait, early.wait) << static_cast<int>(mode);
        EXPECT_GT(late.block, early.block) << static_cast<int>(mode);
    }
}

TEST_F(OpponentTest, SurvivalOpponentsAddTheirPrizes) {
    Enemy& enemy = Opponent<Enemy>(*enemyTemplate);
    const int32_t first = LevelFiles::Load(GameMode::Survival, 0).level->coinPrize;
    const int32_t second = LevelFiles::Load(GameMode::Survival, 1).level->coinPrize;
    coins = 0;
    ASSERT_TRUE(enemy.Config(0, GameMode::Survival));
    // The same enemy is configured twice, and the second prize must be added to the first instead
    // of replacing it.
    ASSERT_TRUE(enemy.Config(1, GameMode::Survival));
    EXPECT_EQ(coins, first + second);
}

TEST_F(OpponentTest, BossModeIsNotARegularOpponent) {
    Enemy& enemy = Opponent<Enemy>(*enemyTemplate);
    enemy.maxHealth = 55;
    EXPECT_FALSE(enemy.Config(0, GameMode::BossMode));
    // A value outside the regular modes must be refused just as boss mode is, with health and
    // coins left at their markers.
    EXPECT_FALSE(enemy.Config(0, static_cast<GameMode>(9)));
    EXPECT_FLOAT_EQ(enemy.maxHealth, 55);
    EXPECT_EQ(coins, 7);
}

TEST_F(OpponentTest, BossStartsAtItsPercentWithItsHazardAndPrize) {
    Boss& boss = Opponent<Boss>(*bossTemplate);
    const LevelInfor level = *LevelFiles::Load(GameMode::BossMode, 2).level;
    ASSERT_TRUE(boss.Config(2, false, 0.4f));
    // The third argument is the share of maximum health to start with, so a boss with 500 would
    // begin at 200.
    EXPECT_FLOAT_EQ(boss.curHealth, 0.4f * boss.maxHealth);
    EXPECT_FLOAT_EQ(boss.healthInfor.curHealth, boss.curHealth);
    EXPECT_EQ(bossPrize, level.coinPrize);
    EXPECT_EQ(coins, 7) << "the fight's prize is not the boss's";
    EXPECT_EQ(environment, level.environment + ":" + std::to_string(level.enviLevel));

    bool stopped = false;
    FightServices::ins.StopEnvironment = [&stopped] { stopped = true; };
    // Takes all the health the boss has left, so this blow fells it and its hazard has to stop.
    boss.TakenDamageBody(boss.curHealth);
    EXPECT_TRUE(stopped);
}

}  // namespace
}  // namespace game::test
