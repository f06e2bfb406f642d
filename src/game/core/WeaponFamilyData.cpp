/*
 * Both lookups return the first entry whose prefix matches, and each has a fallback, so callers
 * get a reference in every case.
 */
#include "game/core/WeaponFamilyData.h"

#include <algorithm>

namespace game {

const WeaponFamilyBalance& WeaponFamilyData::For(std::string_view prefix) const {
    // Static, because the reference handed out for an unlisted family must outlive the call.
    static const WeaponFamilyBalance kUnchanged;
    const auto found = std::find_if(families.begin(), families.end(),
                                    [&](const WeaponFamilyBalance& f) { return f.prefix == prefix; });
    return found != families.end() ? *found : kUnchanged;
}

const Weapon& PlainSkinOf(const std::vector<Weapon>& skins, const Weapon& weapon) {
    const auto found =
        std::find_if(skins.begin(), skins.end(), [&](const Weapon& w) { return w.prefix == weapon.prefix; });
    return found != skins.end() ? *found : weapon;
}

}  // namespace game
