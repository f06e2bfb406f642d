/*
 * Turns an environment name and level into flags, a hazard object and a hit size, all driven by
 * one table of rows. `SetEnvironment` clears the previous state, finds the row, shows it, works
 * out the damage and then opens the fight. The single `Show...` calls enter at the row step, so
 * they change neither the damage nor whether hits are accepted. Hazards deliver their hits through
 * the static `HitPlayer`, which reads the current director's state.
 */
#include "game/hazards/EnvironmentController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/combat/Player.h"
#include "game/hazards/MagicGroundEnvironment.h"

namespace game {

using Self = EnvironmentController;

// Names, flags and templates of the ten environments; the index is the position in the table.
// E6 and E7 only forbid jumping or blocking; E0 does nothing.
const std::array<Self::Row, Self::kEnvironmentCount> Self::kRows{{
    {"E0", nullptr, nullptr, false},
    {"E1", &Self::isWallSpike, &Self::wallSpike, false},
    {"E2", &Self::isThunder, &Self::thunder, true},
    {"E3", &Self::isLaze, &Self::laser, true},
    {"E4", &Self::isCua, &Self::guillotine, false},
    {"E5", &Self::isIceSpike, &Self::iceSpike, false},
    {"E6", &Self::isCantJump, nullptr, false},
    {"E7", &Self::isCantBlock, nullptr, false},
    {"E8", &Self::isMagicSpike, &Self::magicGround, true},
    {"E9", &Self::isHeatGround, &Self::groundHeat, false},
}};

void EnvironmentController::Awake() {
    ins = this;
}

void EnvironmentController::OnDestroy() {
    // The hazard object belongs to the scene, which is going too; only forget it.
    curObj = nullptr;
    if (ins == this) ins = nullptr;
}

// Returns 0 both for "E0" and for an unknown name, so a caller that must tell them apart has to
// compare the name as well.
int EnvironmentController::IndexOf(std::string_view e) {
    const auto found = std::find_if(kRows.begin(), kRows.end(), [e](const Row& r) { return r.name == e; });
    return found == kRows.end() ? 0 : static_cast<int>(found - kRows.begin());
}

void EnvironmentController::SetEnvironment(const std::string& e, int level) {
    // Comes first because it zeroes the damage, lowers the flags and closes the fight, which the
    // steps below set anew.
    StopEnvironment();
    if (level < 0) {
        engine::Log::Warning("EnvironmentController: environment level " + std::to_string(level) + " of \"" +
                             e + "\" is negative; using 0");
        level = 0;
    }
    curE = e;
    curLevel = level;
    const int index = IndexOf(e);
    if (index == 0 && e != kRows[0].name)
        engine::Log::Warning("EnvironmentController: environment \"" + e +
                             "\" is not one of E0..E9; no hazard");
    Show(index);

    // `baseDamage` is a public vector that may be shorter than the table; an index past its end
    // counts as no damage.
    const float base = index < static_cast<int>(baseDamage.size()) ? baseDamage[index] : 0.0f;
    const float wanted = static_cast<float>(level) * base;
    // With the default values, "E2" at level 3 gives 3 x 0.1 = 0.3, while "E8" at level 7 gives 7
    // x 0.15 = 1.05 and is cut to 1.
    damage = std::clamp(wanted, 0.0f, 1.0f);
    if (!(damage == wanted))
        engine::Log::Warning("EnvironmentController: hazard hit of \"" + e + "\" at level " +
                             std::to_string(level) + " is " + std::to_string(wanted) +
                             " of maximum health; clamped to " + std::to_string(damage));
    isFightActive = true;
}

void EnvironmentController::StopEnvironment() {
    RemoveObject();
    ClearFlags();
    damage = 0;
    isFightActive = false;
}

void EnvironmentController::RemoveObject() {
    if (curObj == nullptr) return;
    // The zone's OnDestroy comes only at the end of the frame; the attack is back at once.
    for (MagicGroundEnvironment* zone : curObj->GetComponentsInChildren<MagicGroundEnvironment>(true))
        zone->Release();
    // The scene may already have destroyed the object, and then only the pointer is dropped.
    if (!curObj->isDestroyed()) scene().Destroy(*curObj);
    curObj = nullptr;
}

void EnvironmentController::ClearFlags() {
    for (const Row& row : kRows)
        if (row.flag != nullptr) this->*row.flag = false;
}

void EnvironmentController::Show(int index) {
    const Row& row = kRows[static_cast<size_t>(index)];
    // Raised before the template is looked at, so the rule holds even for a row with no object or
    // with its template unset.
    if (row.flag != nullptr) this->*row.flag = true;
    if (row.source == nullptr) return;

    const engine::GameObject* source = this->*row.source;
    if (source == nullptr) {
        engine::Log::Error("EnvironmentController: no hazard template for environment \"" +
                           std::string(row.name) + "\" in the scene");
        return;
    }
    // Runs only once a template is known, so flag-only rows leave the present hazard object
    // standing. Flags raised earlier also stay up; `ClearFlags` is what lowers them.
    RemoveObject();
    curObj = &scene().Instantiate(*source, row.underCamera ? mainCamera : nullptr);
}

// The number given to `Show` here and in the calls below is a position in `kRows`, so reordering
// the table would change which hazard each one starts.
void EnvironmentController::SetWallSpike() {
    Show(1);
}
void EnvironmentController::ShowThunder() {
    Show(2);
}
void EnvironmentController::ShowLaser() {
    Show(3);
}
void EnvironmentController::ShowGuillotine() {
    Show(4);
}
void EnvironmentController::ShowIceSpike() {
    Show(5);
}
void EnvironmentController::ShowMagicGround() {
    Show(8);
}
void EnvironmentController::ShowHeatedGround() {
    Show(9);
}

bool EnvironmentController::HitPlayer(Player* player) {
    if (ins == nullptr || player == nullptr || !ins->isFightActive) return false;
    const float before = player->curHealth;
    player->TakenDamageFromEnvironment(ins->damage);
    // Health is compared with its value before the hit, so a hit that took nothing stays silent
    // but still returns true.
    if (player->curHealth < before && ins->onPlayerHit) ins->onPlayerHit();
    return true;
}

}  // namespace game
