#pragma once

// The animation driver: listens to the fighter's skeleton callbacks (an animation starts, reaches
// a keyed event, completes) and turns them into velocity, strike windows, the current move's
// damage rate and effect looks, sounds, follow-up triggers and the get-up after a knock-down.
// Animations are named weapon prefix + suffix; the driver recognises them by suffix.

#include <string>
#include <string_view>

#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "game/core/DamageData.h"
#include "game/core/Enums.h"

namespace engine {
class Animator;
class Rigidbody2D;
struct EventKey;
class TrackEntry;
}  // namespace engine

namespace game {

class Attack;
class SkillState;

/// `animationName` with every occurrence of the weapon family `prefix` removed ("blade_forward1"
/// with "blade" gives "_forward1"); unchanged for an empty prefix.
std::string WithoutPrefix(std::string_view animationName, std::string_view prefix);

class AnimationDelegate : public engine::ComponentOf<AnimationDelegate> {
  public:
    /// The three callbacks attached to the skeleton's current animation state.
    engine::SkeletonAnimation::ListenerHandle onStartDelegate, onCompleteDelegate, onEventDelegate;
    engine::Animator* animator = nullptr;            ///< receives the triggers; found at Awake
    engine::SkeletonAnimation* skeleAnim = nullptr;  ///< plays the animations; found at Awake
    engine::Rigidbody2D* rb = nullptr;               ///< the fighter's body; found at Awake
    SkillState* skillState = nullptr;                ///< found at Awake
    /// The six strike colliders, found at Awake among the children by object name (see
    /// `StrikeColliderNames`).
    Attack* leftWP = nullptr;
    Attack* rightWP = nullptr;
    Attack* leftLeg = nullptr;
    Attack* rightLeg = nullptr;
    Attack* rightHand = nullptr;
    Attack* leftHand = nullptr;
    AttackType atType = AttackType::None;  ///< which strike window is open
    std::string prefix = "blade";          ///< current weapon family prefix
    float moveSpeed = 4;                   ///< walking speed, world units per second
    float jumpSpeed = 7;                   ///< upward launch speed of a jump, world units per second
    float getHitMoveSpeed = 1.5f;          ///< backward speed when hit, world units per second
    /// Multiplies the playback speed of every animation started for this fighter (applied to the
    /// state machine's clip binding before each frame's animation stage).
    float animTimeScale = 1;
    DamageData damageData;                       ///< move records of the worn weapon skin
    bool isAttack = false;                       ///< a strike window is open
    float rateDamage = 0;                        ///< damage rate of the current move
    bool isSlash1 = false;                       ///< slash look of the current move
    float rotate = 0;                            ///< slash rotation of the current move, degrees
    float xScaler = 0;                           ///< slash horizontal scale of the current move
    bool isShowPlayer = false;                   ///< attach the callbacks as soon as the object starts
    AudioType audioType = AudioType::BtnClick;   ///< played when a strike window opens
    engine::GameObject* leftHitPoint = nullptr;  ///< weapon tips; found at Awake by object name
    engine::GameObject* rightHitPoint = nullptr;

    /// Object names of the children the driver looks up.
    struct StrikeColliderNames {
        static constexpr std::string_view LEFT_WEAPON = "LeftWeaponAttack";
        static constexpr std::string_view RIGHT_WEAPON = "RightWeaponAttack";
        static constexpr std::string_view LEFT_HAND = "LeftHandAttack";
        static constexpr std::string_view RIGHT_HAND = "RightHandAttack";
        static constexpr std::string_view LEFT_LEG = "LeftLegAttack";
        static constexpr std::string_view RIGHT_LEG = "RightLegAttack";
        static constexpr std::string_view LEFT_HIT_POINT = "LeftHitPoint";
        static constexpr std::string_view RIGHT_HIT_POINT = "RightHitPoint";
    };

    AnimationDelegate() = default;
    /// A template copy keeps the settings; references and callbacks are found again.
    AnimationDelegate(const AnimationDelegate& other);

    void Awake() override;
    /// Creation hook: with `isShowPlayer`, attaches the callbacks.
    void Start() override;
    /// Hands `animTimeScale` to the state machine before the animation stage.
    void Update() override;
    void OnDestroy() override;

    /// Detaches the current callbacks, if attached, and attaches new ones (needed after every
    /// set-up: re-initialising a skeleton replaces its animation state).
    void ChangeEvent();
    void OnStart(engine::TrackEntry& entry);
    void OnEvent(engine::TrackEntry& entry, const engine::EventKey& e);
    void OnComplete(engine::TrackEntry& entry);

    /// Strike windows: weapon colliders (hand colliders for "punch") or leg colliders go to layer
    /// "Attacker" and may land; closing puts them back on "Default" ("Victim" for bare hands).
    void SetAttack();
    void SetNoAttack();
    void SetKick();
    void SetNoKick();
    /// The get-up routine after a knock-down: up 0.6 s after, damageable 1 s after "IsGetUp".
    void FallOver();
    /// Places the hit points at these local positions (world units).
    void SetUpHitPoint(engine::Vector2 rightPos, engine::Vector2 leftPos);
    /// Chooses the strike sound of a weapon family; an unknown prefix changes nothing.
    void ChangeAudioType(std::string_view newPrefix);

    /// `animationName` with every occurrence of `prefix` removed.
    std::string Suffix(std::string_view animationName) const;
    /// The suffix of the animation on track 0, empty when none plays.
    std::string CurrentSuffix() const;
    /// Fires a trigger on the state machine, if there is one.
    void SetTrigger(std::string_view trigger) const;

  private:
    float Facing() const;
    void SetVelocity(engine::Vector2 velocity) const;
    void Settle() const { SetVelocity({0, 0}); }
    void PlayAudio(AudioType type) const;
    void TakeMove(const SkillStruct& move);
    void OpenWindow(Attack* a, Attack* b, std::string_view closedLayer, bool open, AttackType type);
    void Detach();
};

}  // namespace game
