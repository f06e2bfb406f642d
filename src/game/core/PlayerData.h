#pragma once

// Base stats of a fighter with its 16 option slots: `PlayerData` for the player (shipped base
// stats, and the bonus accumulator built at every set-up), `EnemyData` for an opponent built
// from a level file.

#include <string>
#include <vector>

namespace game {

/// Number of option slots of a fighter's stats.
inline constexpr int kOptionSlotCount = 16;

/// Option slots read by the fighter set-up: `options[slot]` holds a fraction.
struct OptionSlot {
    static constexpr int HEALTH = 1;       ///< maximum health × (1 + value)
    static constexpr int CRIT_DAMAGE = 2;  ///< critical damage × (1 + value)
    static constexpr int CRIT_RATE = 3;    ///< critical chance × (1 + value)
    static constexpr int DAMAGE = 4;       ///< damage × (1 + value)
    static constexpr int HEAD_DAMAGE_PLUS = 5;
    static constexpr int LEG_DAMAGE_PLUS = 6;
    static constexpr int HAND_DAMAGE_PLUS = 7;
    static constexpr int BODY_DAMAGE_PLUS = 8;
    static constexpr int HEAD_DAMAGE_ABATE = 9;
    static constexpr int LEG_DAMAGE_ABATE = 10;
    static constexpr int HAND_DAMAGE_ABATE = 11;
    static constexpr int BODY_DAMAGE_ABATE = 12;
    static constexpr int ONE_WEAPON_PLUS = 13;
    static constexpr int TWO_WEAPON_PLUS = 14;
};

struct PlayerData {
    std::string playerName;  ///< not read
    float health = 0;        ///< base health
    float damage = 0;        ///< base damage of one strike, before every multiplier
    float critRate = 0;      ///< chance of a critical hit, fraction of 1
    float critDamage = 0;    ///< extra damage of a critical hit, fraction (0.5 adds 50 %)
    std::vector<float> options = std::vector<float>(kOptionSlotCount, 0.f);

    /// Replaces `options` with 16 zeros.
    void ResetOptions() { options.assign(kOptionSlotCount, 0.f); }
};

template <class V>
void VisitFields(PlayerData& r, V& v) {
    v("playerName", r.playerName);
    v("health", r.health);
    v("damage", r.damage);
    v("critRate", r.critRate);
    v("critDamage", r.critDamage);
    v("options", r.options);
}

struct EnemyData {
    std::string enemyName;  ///< not read
    float health = 0;
    float damage = 0;
    float critRate = 0;
    float critDamage = 0;
    std::vector<float> options = std::vector<float>(kOptionSlotCount, 0.f);

    /// Replaces `options` with 16 zeros.
    void ResetOptions() { options.assign(kOptionSlotCount, 0.f); }
};

template <class V>
void VisitFields(EnemyData& r, V& v) {
    v("enemyName", r.enemyName);
    v("health", r.health);
    v("damage", r.damage);
    v("critRate", r.critRate);
    v("critDamage", r.critDamage);
    v("options", r.options);
}

}  // namespace game
