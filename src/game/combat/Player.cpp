/*
 * Builds the player's fight stats from saved progress and changes them during the fight. SetUpData
 * sums the base record and the worn equipment, multiplies by the skin's rolled options, and stores
 * the result in the fields inherited from Entity. The damage reached there is also kept in
 * maxDamage, which AbateDamage and ResumeDamage work from, so set-up has to come before them.
 */
#include "game/combat/Player.h"

#include <algorithm>
#include <string>

#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/combat/AnimationDelegate.h"
#include "game/combat/FightServices.h"
#include "game/combat/OptionRolls.h"
#include "game/combat/SkillState.h"
#include "game/core/NameTables.h"

namespace game {
namespace {

enum class Slot { Weapon, Armor, Helmet, Ring, Boot };

// Adds one worn piece to the bonus accumulator: a weapon strikes harder, armour pieces add
// health, a ring adds critical chance and damage (percent points).
void AddWorn(Slot slot, const WornItemStats& item, PlayerData& addData) {
    switch (slot) {
        case Slot::Weapon:
            addData.damage += item.upgradeAttack;
            break;
        case Slot::Armor:
        case Slot::Helmet:
        case Slot::Boot:
            addData.health += item.upgradeHealth;
            break;
        // Ring values are summed in percent points here; SetUpData divides them by 100 when it
        // adds them to the base fractions.
        case Slot::Ring:
            addData.critRate += item.upgradeCritRate;
            addData.critDamage += item.upgradeCritDamage;
            break;
    }
}

}  // namespace

// Both refusals come before the first write to the fighter, which is what lets a false result
// leave the previous stats intact.
bool Player::SetUpData() {
    const PlayerProgress* progress = FightServices::ins.progress;
    if (progress == nullptr) {
        engine::Log::Error("Player.SetUpData: no saved progress to read; the player is left as it was");
        return false;
    }
    const GameConfig& config = progress->config();
    const int32_t skinIndex = progress->GetSkinIndex();
    if (skinIndex < 0 || static_cast<size_t>(skinIndex) >= skins.weaponDatas.size()) {
        engine::Log::Error("Player.SetUpData: worn skin index " + std::to_string(skinIndex) +
                           " is outside the skin catalogue of " + std::to_string(skins.weaponDatas.size()) +
                           "; the player is left as it was");
        return false;
    }
    const Weapon& skin = skins.weaponDatas[static_cast<size_t>(skinIndex)];

    data = config.basePlayerData;
    // Starting from an empty accumulator keeps bonuses of an earlier set-up from piling up on the
    // new ones.
    addData = PlayerData{};
    // The skin's options are drawn afresh on each set-up, so the same equipment can give different
    // stats from one call to the next.
    RollOptions(skin.options, skin.optionLevel, config.optionData, addData.options,
                "skin " + std::to_string(skinIndex) + " ('" + skin.skinName + "')");

    const std::pair<Slot, int32_t> worn[] = {{Slot::Weapon, progress->GetWeaponIndex()},
                                             {Slot::Armor, progress->GetArmorIndex()},
                                             {Slot::Helmet, progress->GetHelmetIndex()},
                                             {Slot::Ring, progress->GetRingIndex()},
                                             {Slot::Boot, progress->GetBootIndex()}};
    for (const auto& [slot, id] : worn) {
        // An empty slot is normal and passes silently, unlike an id that no owned item has, which
        // is logged below.
        if (id == -1) continue;
        if (const auto item = progress->ItemStats(id)) {
            AddWorn(slot, *item, addData);
        } else {
            engine::Log::Error("Player.SetUpData: worn item id " + std::to_string(id) +
                               " is not among the owned items; it adds nothing");
        }
    }

    // The old animation state is cleared before the idle trigger fires, so that idle is not wiped
    // out again.
    if (anim != nullptr && anim->skeleAnim != nullptr) anim->skeleAnim->ClearState();
    FireTrigger(Parameters::IS_IDLE);

    const std::vector<float>& o = addData.options;
    // Flat bonuses are added before the option multiplies: base health 100 plus 50 from armour,
    // with 0.2 in the slot, gives 150 x 1.2 = 180.
    maxHealth = (data.health + addData.health) * (o[OptionSlot::HEALTH] + 1);
    damage = (data.damage + addData.damage) * (o[OptionSlot::DAMAGE] + 1);
    // A ring's 20 points count as 0.2, so a base of 0.5 becomes 0.7, and a slot of 0.1 raises that
    // to 0.77.
    critDamage = (data.critDamage + addData.critDamage / 100) * (o[OptionSlot::CRIT_DAMAGE] + 1);
    critRate = (data.critRate + addData.critRate / 100) * (o[OptionSlot::CRIT_RATE] + 1);
    curHealth = maxHealth;
    headDamagePlus = o[OptionSlot::HEAD_DAMAGE_PLUS];
    legDamagePlus = o[OptionSlot::LEG_DAMAGE_PLUS];
    handDamagePlus = o[OptionSlot::HAND_DAMAGE_PLUS];
    bodyDamagePlus = o[OptionSlot::BODY_DAMAGE_PLUS];
    headDamageAbate = o[OptionSlot::HEAD_DAMAGE_ABATE];
    legDamageAbate = o[OptionSlot::LEG_DAMAGE_ABATE];
    handDamageAbate = o[OptionSlot::HAND_DAMAGE_ABATE];
    bodyDamageAbate = o[OptionSlot::BODY_DAMAGE_ABATE];
    oneWeaponPlus = o[OptionSlot::ONE_WEAPON_PLUS];
    twoWeaponPlus = o[OptionSlot::TWO_WEAPON_PLUS];

    healthInfor.maxHealth = maxHealth;
    healthInfor.curHealth = curHealth;
    healthInfor.type = characterType;
    // Must follow the damage formula, as this is the reference value for later scaling.
    maxDamage = damage;
    // What the worn equipment and skin made of the fighter, for anyone checking a fight by its log.
    engine::Log::Info("player: set up with " + std::to_string(static_cast<int>(maxHealth)) + " health and " +
                      std::to_string(static_cast<int>(damage)) + " damage per strike (" +
                      std::to_string(static_cast<int>(addData.damage)) + " of it from equipment)");

    if (SkillState* state = skillState()) state->SetDefaults();
    if (anim != nullptr) {
        anim->ChangeEvent();
        anim->SetUpHitPoint(skin.rightPos, skin.leftPos);
    }
    // The bar is reset last, when the health record already holds the new full health.
    if (FightServices::ins.SetDefaultHealthBar) FightServices::ins.SetDefaultHealthBar();
    return true;
}

// The loss is a share of the maximum, not of what is left: x = 0.1 with 500 maximum health asks
// for 50. The zone reductions are not used here, and the check for zero health keeps a hazard from
// striking a fighter that is already dead.
void Player::TakenDamageFromEnvironment(float x) {
    const SkillState* state = skillState();
    if (curHealth <= 0 || (state != nullptr && state->isFreeDamage)) return;
    ApplyDamage(maxHealth * x);
}

// Scaling starts from maxDamage and not from the current damage, so repeated calls do not
// compound: with maxDamage 40 and x = 0.25, the first and second call both give 30.
void Player::AbateDamage(float x) {
    damage = (1 - x) * maxDamage;
}

void Player::ResumeDamage() {
    damage = maxDamage;
}

void Player::AddHealthAfterSurvival() {
    // With a maximum of 200, a health of 50 rises to 70, while 190 would reach 210 and is capped
    // at 200.
    curHealth = std::min(maxHealth, curHealth + 0.1f * maxHealth);
    ReportHealth();
}

}  // namespace game
