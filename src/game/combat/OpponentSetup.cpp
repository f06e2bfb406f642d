/*
 * Turns a level record into an opponent ready to fight. PlanOpponent resolves the look and weapon
 * the level names or refuses, DressOpponent builds the EnemyData and hands look and weapon to the
 * fighter's driver, and SetUpOpponentStats turns that data into the fighter's live numbers. The
 * plan keeps pointers to the level and into the weapon catalogue, so both must outlive it.
 */
#include "game/combat/OpponentSetup.h"

#include <algorithm>

#include "engine/animation/components/Animator.h"
#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/animation/components/SkeletonDataCache.h"
#include "engine/animation/components/StateMachineAssetCache.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/combat/AnimationDelegate.h"
#include "game/combat/Entity.h"
#include "game/combat/OptionRolls.h"
#include "game/combat/SkillState.h"
#include "game/core/NameTables.h"

namespace game {

std::optional<OpponentPlan> PlanOpponent(const LevelInfor& level, const GameConfig& config,
                                         const WeaponData& weapons, std::string_view file) {
    // The sign is tested first because a negative index cast to size_t becomes a huge number. With
    // 5 looks, indices 0 to 4 pass.
    if (level.skeletonIndex < 0 || static_cast<size_t>(level.skeletonIndex) >= config.enemySkins.size()) {
        engine::Log::Error(std::string(file) + ": field 'skeletonIndex' " +
                           std::to_string(level.skeletonIndex) +
                           " names no enemy look; the opponent is not built");
        return std::nullopt;
    }
    const auto& list = weapons.weaponDatas;
    const auto weapon =
        std::find_if(list.begin(), list.end(), [&](const Weapon& w) { return w.skinName == level.skinName; });
    if (weapon == list.end()) {
        engine::Log::Error(std::string(file) + ": field 'skinName' '" + level.skinName +
                           "' names no weapon skin; the opponent is not built");
        return std::nullopt;
    }
    const EnemySkin& look = config.enemySkins[static_cast<size_t>(level.skeletonIndex)];
    // The weapon pointer refers to the catalogue's own element, so changing that vector would
    // leave the plan stale; skeleton and icon are copied strings.
    return OpponentPlan{&level, &*weapon, &PlainSkinOf(list, *weapon), look.skeleton, look.icon};
}

EnemyData DressOpponent(Entity& fighter, const OpponentPlan& plan, const GameConfig& config,
                        const WeaponFamilyData* families, IOpponentBehaviour* ai, std::string_view file) {
    const LevelInfor& level = *plan.level;
    const Weapon& weapon = *plan.weapon;
    // Used when no family table is given, so the formulas below need no separate branch.
    static const WeaponFamilyBalance kUnchanged;
    const WeaponFamilyBalance& family = families != nullptr ? families->For(weapon.prefix) : kUnchanged;
    EnemyData data;
    data.health = static_cast<float>(level.health) * family.health;
    // A level damage of 100 with a family factor of 1.5 gives 100 x 1.4 x 1.5 = 210, while health
    // takes the family factor alone.
    data.damage = static_cast<float>(level.damage) * 1.4f * family.damage;
    data.critRate = level.critRate;
    data.critDamage = level.critDamage;
    // The random draw happens here and its results stay in the data, so SetUpOpponentStats can run
    // again on the same data without changing the rolls.
    RollOptions(level.options, level.optionLevel, config.optionData, data.options, file);
    if (FightServices::ins.SetEnemyAvatar) FightServices::ins.SetEnemyAvatar(plan.icon);

    AnimationDelegate* driver = fighter.anim;
    // The stats are complete by now, so a fighter without a driver still gets them back and misses
    // only look, weapon and behaviour type.
    if (driver == nullptr) {
        engine::Log::Error(std::string(file) +
                           ": the opponent has no animation driver; look and weapon not applied");
        return data;
    }
    if (engine::SkeletonAnimation* skeleton = driver->skeleAnim) {
        // Order matters: the skin is chosen by name once the new skeleton data is in place, and
        // the setup pose comes last so that it is taken with that skin.
        skeleton->ClearState();
        skeleton->SetSkeletonData(engine::SkeletonDataCache::Get(plan.skeleton));
        skeleton->SetSkin(level.skinName);
        skeleton->SetToSetupPose();
    }
    if (driver->animator != nullptr) {
        // When no state machine is found for the controller, the animator keeps the one it has.
        if (auto machine = engine::StateMachineAssetCache::Get(weapon.controller))
            driver->animator->SetAsset(machine);
    }
    // Only the damage rates come from the family's plain skin; controller, prefix, hit points and
    // reach class come from the weapon the level names.
    driver->damageData = plan.strikes->damageData;
    driver->prefix = weapon.prefix;
    driver->SetUpHitPoint(weapon.rightPos, weapon.leftPos);
    if (ai != nullptr) ai->ChangeType(weapon.type);
    if (driver->skillState != nullptr) driver->skillState->weaponType = weapon.type;
    driver->ChangeAudioType(weapon.prefix);
    return data;
}

void SetUpOpponentStats(Entity& fighter, const EnemyData& data) {
    if (fighter.anim != nullptr) fighter.anim->SetTrigger(Parameters::IS_IDLE);
    const std::vector<float>& o = data.options;
    // An option slot holds a fraction, so 0 leaves a stat as it is: 200 health with 0.25 in the
    // slot becomes 200 x 1.25 = 250.
    fighter.maxHealth = data.health * (o[OptionSlot::HEALTH] + 1);
    fighter.damage = data.damage * (o[OptionSlot::DAMAGE] + 1);
    fighter.critDamage = data.critDamage * (o[OptionSlot::CRIT_DAMAGE] + 1);
    fighter.critRate = data.critRate * (o[OptionSlot::CRIT_RATE] + 1);
    fighter.curHealth = fighter.maxHealth;
    fighter.headDamagePlus = o[OptionSlot::HEAD_DAMAGE_PLUS];
    fighter.legDamagePlus = o[OptionSlot::LEG_DAMAGE_PLUS];
    fighter.handDamagePlus = o[OptionSlot::HAND_DAMAGE_PLUS];
    fighter.bodyDamagePlus = o[OptionSlot::BODY_DAMAGE_PLUS];
    fighter.headDamageAbate = o[OptionSlot::HEAD_DAMAGE_ABATE];
    fighter.legDamageAbate = o[OptionSlot::LEG_DAMAGE_ABATE];
    fighter.handDamageAbate = o[OptionSlot::HAND_DAMAGE_ABATE];
    fighter.bodyDamageAbate = o[OptionSlot::BODY_DAMAGE_ABATE];
    fighter.oneWeaponPlus = o[OptionSlot::ONE_WEAPON_PLUS];
    fighter.twoWeaponPlus = o[OptionSlot::TWO_WEAPON_PLUS];
    // The health record is filled directly, without posting a health event, after the current
    // health has been set to the new maximum.
    fighter.healthInfor.maxHealth = fighter.maxHealth;
    fighter.healthInfor.curHealth = fighter.curHealth;
    fighter.healthInfor.type = fighter.characterType;
    if (SkillState* state = fighter.skillState()) state->SetDefaults();
    if (fighter.anim != nullptr) fighter.anim->ChangeEvent();
}

const GameConfig* FightConfig(std::string_view who) {
    if (FightServices::ins.progress == nullptr) {
        engine::Log::Error(std::string(who) + ": no game configuration to read; the opponent is not built");
        return nullptr;
    }
    // The configuration belongs to the progress object, so the pointer is good only as long as
    // that object lives.
    return &FightServices::ins.progress->config();
}

}  // namespace game
