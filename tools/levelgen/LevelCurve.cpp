#include "LevelCurve.h"

#include <algorithm>
#include <cmath>

namespace levelgen {
namespace {

constexpr double kPlayerHealth = 1000;
constexpr double kPlayerDamage = 40;
constexpr double kOpponentDamageScale = 1.4;  // the fight multiplies a file's damage by this

// What the model player brings at campaign progress p (0 at the first level, 1 at the last).
double PlayerDamageAt(double p) {
    return kPlayerDamage * (1 + 2.0 * p);
}
double PlayerHealthAt(double p) {
    return kPlayerHealth * (1 + 1.5 * p);
}

// Strikes the player needs at progress p, and the pressure of the fight. The first levels take
// 14 strikes, so a new player's round lasts about half a minute; both level off over the last
// stages, where the shop no longer keeps a career's gear up with the curve. The pressure eases by
// up to a tenth towards the end since opponents' weapons reach as far facing left as right: their
// strikes land more often than the model's count of them assumes.
double StrikesAt(double p) {
    return 14 + 14 * p - 2 * p * p * p;
}
double PressureAt(double p) {
    return (0.22 + 0.63 * p - 0.1 * p * p * p) * (1 - 0.1 * p);
}

int32_t RoundTo(double value, int32_t step) {
    return static_cast<int32_t>(std::lround(value / step)) * step;
}

float Hundredths(double value) {
    return static_cast<float>(std::lround(value * 100)) / 100.0f;
}

// Health and damage that make a fight of `strikes` and `pressure` for the player at progress p.
OpponentStats Fight(double p, double strikes, double pressure) {
    const double opponentStrikes = strikes / pressure;
    OpponentStats stats;
    stats.health = RoundTo(strikes * PlayerDamageAt(p), 10);
    stats.damage =
        static_cast<int32_t>(std::lround(PlayerHealthAt(p) / (opponentStrikes * kOpponentDamageScale)));
    stats.critRate = Hundredths(0.03 + 0.12 * p);
    stats.critDamage = Hundredths(0.3 + 0.5 * p);
    return stats;
}

}  // namespace

OpponentStats CampaignStats(int32_t index) {
    const double p = static_cast<double>(index) / (kCampaignLevels - 1);
    const int32_t stage = index / kLevelsPerStage;
    const bool warden = index % kLevelsPerStage == kLevelsPerStage - 1;
    OpponentStats stats = Fight(p, StrikesAt(p), PressureAt(p));
    // Options join in step by step: none in the first two stages, up to three in the last six.
    stats.optionCount = stage < 2 ? 0 : stage < 8 ? 1 : stage < 14 ? 2 : 3;
    stats.optionLevel = stage / 2;
    stats.coinPrize = RoundTo(50 + 5.0 * index, 5);
    if (warden) {
        // The warden's edge grows over the first stages, so a beginner's first warden is a step up
        // rather than a wall: +2 % health at the first stage's end, +12 % from the eighth on. More
        // (a third, and an extra option) made wardens walls that stopped even skilled players.
        const double edge = std::min(1.0, (stage + 1) / 8.0);
        stats.health = RoundTo(stats.health * (1 + 0.12 * edge) + 20, 10);
        stats.damage = static_cast<int32_t>(std::lround(stats.damage * (1 + 0.06 * edge))) + 1;
        stats.critRate = Hundredths(stats.critRate + 0.02);
        stats.critDamage = Hundredths(stats.critDamage + 0.1);
        stats.optionLevel = std::min(stats.optionLevel + 1, 9);
        stats.coinPrize *= 2;
    }
    return stats;
}

OpponentStats SurvivalStats(int32_t index) {
    // Opponent n meets a player about n/240 of the way through the campaign; fights are shorter and
    // gentler since the player carries damage from one to the next and heals only a tenth between.
    const double p = index / 240.0;
    OpponentStats stats = Fight(p, 0.6 * StrikesAt(p), 0.5 * PressureAt(p));
    stats.optionCount = std::min(index / 50, 3);
    stats.optionLevel = std::min(index / 25, 9);
    stats.coinPrize = RoundTo(20 + 2.0 * index, 5);
    return stats;
}

OpponentStats BossStats(int32_t index) {
    const double p = static_cast<double>(index) / (kBosses - 1);
    OpponentStats stats = Fight(p, StrikesAt(p), PressureAt(p));
    // A boss is one round at 1.2 times a fighter's size (its reach and its hit zones), with a
    // hazard that grows along the list: its stats start above the campaign's at the same point and
    // end below them, or the last bosses were beaten by no skilled, geared player.
    stats.health = RoundTo(stats.health * (1.3 - 0.6 * p), 10);
    stats.damage = static_cast<int32_t>(std::lround(stats.damage * (1.1 - 0.3 * p)));
    stats.critRate = Hundredths(stats.critRate + 0.05);
    stats.critDamage = Hundredths(stats.critDamage + 0.2);
    stats.optionCount = 1 + index / 10;
    stats.optionLevel = std::min(1 + index * 5 / 19, 9);
    stats.coinPrize = RoundTo(500 + 150.0 * index, 50);
    return stats;
}

}  // namespace levelgen
