#pragma once

// The hazard director: turns a boss level's environment ("E0".."E9") and level into the fight's
// hazard object, the rule flags that hazards and the player's input read, and the size of one
// hazard hit. Every hazard hit goes through it, so a decided round takes no more hazard damage.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class Player;

class EnvironmentController : public engine::ComponentOf<EnvironmentController> {
  public:
    /// The director of the running scene (set at Awake, cleared at OnDestroy), or null.
    static inline EnvironmentController* ins = nullptr;

    /// Number of environments, "E0" to "E9".
    static constexpr int kEnvironmentCount = 10;

    std::string curE;  ///< name of the current environment
    int curLevel = 0;  ///< its level (never negative)
    /// Damage per environment index, a fraction of the player's maximum health per level.
    std::vector<float> baseDamage{0, 0.05f, 0.1f, 0.07f, 0.08f, 0.08f, 0, 0, 0.15f, 0.04f};
    /// One hazard hit as a fraction of the player's maximum health, in [0, 1].
    float damage = 0;
    /// The hazard object of the current fight, or null. Owned by the scene.
    engine::GameObject* curObj = nullptr;

    bool isHeatGround = false;
    bool isCua = false;  ///< the guillotine blade
    bool isWallSpike = false;
    bool isThunder = false;
    bool isCantBlock = false;
    bool isCantJump = false;
    bool isIceSpike = false;
    bool isMagicSpike = false;
    bool isLaze = false;  ///< the lasers

    /// Hazard templates, set by the scene builder (template scene objects, not owned).
    const engine::GameObject* groundHeat = nullptr;
    const engine::GameObject* guillotine = nullptr;
    const engine::GameObject* wallSpike = nullptr;
    const engine::GameObject* iceSpike = nullptr;
    const engine::GameObject* thunder = nullptr;
    const engine::GameObject* magicGround = nullptr;
    const engine::GameObject* laser = nullptr;
    /// The fight camera's object; hazards that move with the view are made under it. Null makes
    /// them top-level objects (a view centred on the origin). Not owned.
    engine::GameObject* mainCamera = nullptr;
    /// Half width and half height of the camera view, world units (the view's extents).
    engine::Vector2 cameraSize{6.4f, 3.6f};
    /// Called after each hazard hit that took health from the player (the desktop program plays
    /// a sound); may be empty.
    std::function<void()> onPlayerHit;

    void Awake() override;
    void OnDestroy() override;

    /// Sets the environment of a boss fight: ends any previous one (flags down, hazard removed),
    /// then raises the flag of `e` and creates its hazard. `e` is matched exactly ("e2" is no
    /// environment); a negative `level` counts as 0 and a hit outside [0, 1] of maximum health
    /// is clamped, each with a log line. Opens the fight for hazard hits.
    void SetEnvironment(const std::string& e, int level);
    /// Ends the environment: restores the player's attack, removes the hazard object (at the end
    /// of the frame), lowers every flag, zeroes `damage` and refuses hazard hits until the next
    /// `SetEnvironment`. Safe to call with no environment.
    void StopEnvironment();

    void SetWallSpike();
    void ShowThunder();
    void ShowLaser();
    void ShowGuillotine();
    void ShowIceSpike();
    void ShowMagicGround();
    void ShowHeatedGround();
    void SetCantJump() { isCantJump = true; }
    void SetCantBlock() { isCantBlock = true; }

    /// Opens (true) or closes (false) the fight for hazard hits. The orchestrator closes it as
    /// soon as a round is decided, so a hazard never hits after the end of a round.
    void SetFightActive(bool active) { isFightActive = active; }
    bool fightActive() const { return isFightActive; }

    /// One hazard hit on `player`: `damage` x its maximum health through
    /// `Player::TakenDamageFromEnvironment`, then `onPlayerHit` if health was lost. Refused (false)
    /// with no director, no player, or the fight closed.
    static bool HitPlayer(Player* player);
    /// The input rules for the command input; false with no director.
    static bool CantJump() { return ins != nullptr && ins->isCantJump; }
    static bool CantBlock() { return ins != nullptr && ins->isCantBlock; }

    /// Index of an environment name, or 0 for a name outside "E0".."E9".
    static int IndexOf(std::string_view e);

  private:
    /// What one environment does: its flag and, for those with an object, its template and
    /// whether the object moves with the view.
    struct Row {
        std::string_view name;
        bool EnvironmentController::*flag;
        const engine::GameObject* EnvironmentController::*source;
        bool underCamera;
    };
    static const std::array<Row, kEnvironmentCount> kRows;

    /// Raises the flag of row `index` and creates its hazard object, replacing any earlier one.
    void Show(int index);
    /// Restores the player's attack and asks the scene to destroy `curObj`.
    void RemoveObject();
    void ClearFlags();

    bool isFightActive = true;
};

}  // namespace game
