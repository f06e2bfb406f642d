#pragma once

// How each weapon family of opponents is evened out against the others: a fist fighter strikes from
// closest in and a spear fighter keeps a player furthest off, so at the same level file their
// health and damage are scaled until each family is about as hard to beat as the rest.

#include <string>
#include <string_view>
#include <vector>

#include "game/core/WeaponData.h"

namespace game {

/// The scaling of one family's opponents (every mode), on top of their level file's stats.
struct WeaponFamilyBalance {
    std::string prefix;  ///< the weapon family (a `Prefix` value, as the skins name it)
    float health = 1;    ///< multiplies the level's health
    float damage = 1;    ///< multiplies the level's damage
};

template <class V>
void VisitFields(WeaponFamilyBalance& r, V& v) {
    v("prefix", r.prefix);
    v("health", r.health);
    v("damage", r.damage);
}

/// The families that differ from the level files' own stats; a family not listed keeps them.
struct WeaponFamilyData {
    std::vector<WeaponFamilyBalance> families;

    /// The scaling of family `prefix` (no change for a family not listed).
    const WeaponFamilyBalance& For(std::string_view prefix) const;
};

template <class V>
void VisitFields(WeaponFamilyData& r, V& v) {
    v("families", r.families);
}

/// The plain skin of `weapon`'s family: the first of `skins` with its prefix (`weapon` itself when
/// none comes before it). Opponents strike with the plain skin's damage rates, so a finer skin of
/// the family is only their look and the level file alone says how hard they hit.
const Weapon& PlainSkinOf(const std::vector<Weapon>& skins, const Weapon& weapon);

}  // namespace game
