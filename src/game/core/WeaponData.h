#pragma once

// The weapon skin catalogue: each `Weapon` is one skin (look, animation family, move damage and
// reach of the fighter's weapon). Asset references are resource paths ("StateMachines/blade",
// "Sprites/Skins/blade1"), resolved by the systems that load them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "game/core/DamageData.h"
#include "game/core/Enums.h"

namespace game {

struct Weapon {
    std::string name;                    ///< the name the player sees in the shop and on the cards
    std::string skinName;                ///< skin inside the fighter skeleton data (a `SkinNames` value)
    std::string prefix;                  ///< weapon family: prefix of the animation names (a `Prefix` value)
    WeaponType type = WeaponType::Near;  ///< reach class; selects an opponent's behaviour tables
    std::string controller;              ///< resource path of the family's animation state machine
    std::string icon;                    ///< resource path of the list icon
    DamageData damageData;               ///< rates and effect looks of the eight moves
    int32_t index = 0;                   ///< not read
    int32_t star = 0;                    ///< rarity 1 to 5; selects the icon's frame
    float scaler = 0;                    ///< scale of the icon in lists
    float rotate = 0;                    ///< not read
    bool isTwoWeapon = false;            ///< not read
    std::string information;             ///< not read
    std::vector<int32_t>
        options;              ///< option ids (positions in `OptionData::optionInfors`) rolled for the wearer
    int32_t optionLevel = 0;  ///< position in the option range lists used for those rolls
    int32_t buyCost = 0;      ///< coin price
    int32_t levelCondition = 0;  ///< campaign levels passed needed to buy the skin
    engine::Vector2 rightPos;    ///< local position of the right hit point while worn, world units
    engine::Vector2 leftPos;     ///< local position of the left hit point
};

template <class V>
void VisitFields(Weapon& r, V& v) {
    v("name", r.name);
    v("skinName", r.skinName);
    v("prefix", r.prefix);
    v("type", r.type);
    v("controller", r.controller);
    v("icon", r.icon);
    v("damageData", r.damageData);
    v("index", r.index);
    v("star", r.star);
    v("scaler", r.scaler);
    v("rotate", r.rotate);
    v("isTwoWeapon", r.isTwoWeapon);
    v("information", r.information);
    v("options", r.options);
    v("optionLevel", r.optionLevel);
    v("buyCost", r.buyCost);
    v("levelCondition", r.levelCondition);
    v("rightPos", r.rightPos);
    v("leftPos", r.leftPos);
}

struct WeaponData {
    std::vector<std::string> icons;       ///< not read
    std::vector<std::string> animators;   ///< not read
    std::vector<DamageData> damageDatas;  ///< not read
    std::vector<Weapon> weaponDatas;      ///< the skins; a position here is a skin index
};

template <class V>
void VisitFields(WeaponData& r, V& v) {
    v("icons", r.icons);
    v("animators", r.animators);
    v("damageDatas", r.damageDatas);
    v("weaponDatas", r.weaponDatas);
}

}  // namespace game
