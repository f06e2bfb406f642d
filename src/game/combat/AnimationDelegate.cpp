/*
 * Drives a fighter from its skeleton animations. Listeners on the skeleton report the start, the
 * keyed events and the end of each animation; the handlers strip the weapon prefix from its name
 * and, by what remains, set velocity, skill-state flags, sounds and animator triggers. Strikes
 * open a window on a pair of `Attack` colliders, and the start of the next animation closes it.
 * `Awake` must find the parts before `ChangeEvent` can subscribe, and the flags kept here in
 * `SkillState` are what the opponent behaviours wait on.
 */
#include "game/combat/AnimationDelegate.h"

#include <algorithm>

#include "engine/animation/components/Animator.h"
#include "engine/physics/components/Physics2D.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/combat/Attack.h"
#include "game/combat/FightServices.h"
#include "game/combat/SkillState.h"
#include "game/combat/StrikeMoves.h"
#include "game/core/NameTables.h"

namespace game {
namespace {

using Names = AnimationDelegate::StrikeColliderNames;
using A = AnimationNames;

Attack* FindAttack(const engine::GameObject& root, std::string_view name) {
    for (Attack* a : root.GetComponentsInChildren<Attack>(true))
        if (a->gameObject().name() == name) return a;
    return nullptr;
}

// Searches depth first: a child's whole subtree comes before its next sibling, and the first match
// wins. The root's own name is not tested.
engine::GameObject* FindDescendant(engine::GameObject& root, std::string_view name) {
    for (engine::GameObject* child : root.children()) {
        if (child->name() == name) return child;
        if (engine::GameObject* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

// Half a fighter's width plus a little: how close to a wall the get-up step may bring it.
constexpr float kWallClearance = 0.35f;
constexpr float kChestHeight = 0.9f;

// The fraction of a step of `offset` world units along x that keeps the fighter off the arena's
// walls (solid colliders on layer "Ground").
float ShiftBeforeWall(const AnimationDelegate& d, float offset) {
    const float length = offset < 0 ? -offset : offset;
    const engine::Physics2D* physics = engine::Physics2D::Find(d.scene());
    // Without physics the full step is allowed; a zero length must also leave here, as it is the
    // divisor below.
    if (physics == nullptr || length == 0) return 1;
    const engine::Vector2 from = d.gameObject().position() + engine::Vector2{0, kChestHeight};
    // The ray reaches past the step by the clearance, so a wall just beyond the landing point
    // shortens the step too.
    const auto hit = physics->RayCast(from, {offset, 0}, length + kWallClearance,
                                      physics->LayerMask(LayerNames::GROUND), false);
    if (!hit) return 1;
    // For a step of 1 with a wall at 0.85, (0.85 - 0.35) / 1 gives half the step; a wall at 0.2
    // would give a negative value, so it is held at 0.
    return std::max(0.0f, hit->distance - kWallClearance) / length;
}

// The get-up sequence, started by `FallOver`: 0.6 seconds on the ground, then the flags are
// cleared, the fighter steps back and the get-up trigger is set. `isFreeDamage` is lifted one
// second later still, 1.6 seconds after the start.
engine::Routine GetUp(AnimationDelegate& d) {
    co_await engine::WaitForSeconds(0.6f);
    SkillState* s = d.skillState;
    if (s != nullptr) {
        s->isUsingSkill = false;
        s->isFallOver = false;
        s->isJump = false;
        s->isJumpKick = false;
    }
    // One size unit away from the way the fighter faces, never through an arena wall: a fighter
    // knocked down against one gets up where it lies.
    const float facing = d.gameObject().lossyScale().x;
    // The step scales with the fighter's size: facing 1 with a fraction of 0.5 moves it by -0.5,
    // and facing -1.2 with a free path moves it by 1.2.
    const float shift = -facing * ShiftBeforeWall(d, -facing);
    if (d.rb != nullptr) {
        d.rb->SetPosition(d.rb->position() + engine::Vector2{shift, 0});
    } else {
        d.gameObject().SetPosition(d.gameObject().position() + engine::Vector2{shift, 0});
    }
    d.SetTrigger(Parameters::IS_GET_UP);
    co_await engine::WaitForSeconds(1.f);
    if (s != nullptr) s->isFreeDamage = false;
}

}  // namespace

// Copies the settings only. The pointers to the animator, body, colliders and hit points and the
// listener handles are left out, since they belong to the other fighter's object; `Awake` finds
// this object's own.
AnimationDelegate::AnimationDelegate(const AnimationDelegate& other)
    : ComponentOf(other),
      prefix(other.prefix),
      moveSpeed(other.moveSpeed),
      jumpSpeed(other.jumpSpeed),
      getHitMoveSpeed(other.getHitMoveSpeed),
      animTimeScale(other.animTimeScale),
      damageData(other.damageData),
      isShowPlayer(other.isShowPlayer),
      audioType(other.audioType) {}

void AnimationDelegate::Awake() {
    engine::GameObject& self = gameObject();
    animator = self.GetComponent<engine::Animator>();
    skeleAnim = self.GetComponentInChildren<engine::SkeletonAnimation>(true);
    rb = self.GetComponent<engine::Rigidbody2D>();
    skillState = self.GetComponent<SkillState>();
    // A name that is not found leaves null, which `OpenWindow` skips, so a fighter may lack some
    // of these colliders.
    leftWP = FindAttack(self, Names::LEFT_WEAPON);
    rightWP = FindAttack(self, Names::RIGHT_WEAPON);
    leftHand = FindAttack(self, Names::LEFT_HAND);
    rightHand = FindAttack(self, Names::RIGHT_HAND);
    leftLeg = FindAttack(self, Names::LEFT_LEG);
    rightLeg = FindAttack(self, Names::RIGHT_LEG);
    leftHitPoint = FindDescendant(self, Names::LEFT_HIT_POINT);
    rightHitPoint = FindDescendant(self, Names::RIGHT_HIT_POINT);
}

void AnimationDelegate::Start() {
    // Other fighters get no animation callbacks until `ChangeEvent` is called on them.
    if (isShowPlayer) ChangeEvent();
}

void AnimationDelegate::Update() {
    // Compared each frame, so a change of `animTimeScale` during play reaches the animator on the
    // next update.
    if (animator != nullptr && animator->speedMultiplier() != animTimeScale)
        animator->SetSpeedMultiplier(animTimeScale);
}

void AnimationDelegate::OnDestroy() {
    // With the whole object going, the skeleton and its callbacks go too.
    if (skeleAnim != nullptr && !skeleAnim->gameObject().isDestroyed()) Detach();
}

void AnimationDelegate::Detach() {
    if (skeleAnim == nullptr) return;
    skeleAnim->RemoveListener(onStartDelegate);
    skeleAnim->RemoveListener(onEventDelegate);
    skeleAnim->RemoveListener(onCompleteDelegate);
}

void AnimationDelegate::ChangeEvent() {
    if (skeleAnim == nullptr) return;
    // Earlier listeners go first, so a repeated call does not make each handler run twice. The new
    // ones capture `this`, which is why `OnDestroy` detaches them while the skeleton lives on.
    Detach();
    onStartDelegate = skeleAnim->AddListener({[this](engine::TrackEntry& e) { OnStart(e); }, {}, {}});
    onEventDelegate = skeleAnim->AddListener(
        {{}, [this](engine::TrackEntry& e, const engine::EventKey& key) { OnEvent(e, key); }, {}});
    onCompleteDelegate = skeleAnim->AddListener({{}, {}, [this](engine::TrackEntry& e) { OnComplete(e); }});
}

std::string WithoutPrefix(std::string_view animationName, std::string_view prefix) {
    std::string name(animationName);
    // An empty prefix is found at every position and erases nothing, so the loop below would never
    // end.
    if (prefix.empty()) return name;
    // Removes each occurrence, not just a leading one: "abxaby" without "ab" becomes "xy". The
    // search resumes where it erased, so a match formed across the join stays: "aabb" becomes
    // "ab".
    for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at))
        name.erase(at, prefix.size());
    return name;
}

std::string AnimationDelegate::Suffix(std::string_view animationName) const {
    return WithoutPrefix(animationName, prefix);
}

std::string AnimationDelegate::CurrentSuffix() const {
    if (skeleAnim == nullptr) return {};
    const engine::TrackEntryPtr current = skeleAnim->state().GetCurrent(0);
    // Empty when track 0 plays nothing.
    return current != nullptr ? Suffix(current->AnimationName()) : std::string{};
}

void AnimationDelegate::SetTrigger(std::string_view trigger) const {
    if (animator != nullptr) animator->SetTrigger(trigger);
}

float AnimationDelegate::Facing() const {
    // Carries the size as well as the direction, so the speeds multiplied by it grow with the
    // fighter: at a scale of -1.2 it moves left at 1.2 times `moveSpeed`.
    return gameObject().lossyScale().x;
}

void AnimationDelegate::SetVelocity(engine::Vector2 velocity) const {
    if (rb != nullptr) rb->SetVelocity(velocity);
}

void AnimationDelegate::PlayAudio(AudioType type) const {
    if (FightServices::ins.PlayAudio) FightServices::ins.PlayAudio(type);
}

// Called before a window opens, so the values of the move are in place by the time its colliders
// can strike.
void AnimationDelegate::TakeMove(const SkillStruct& move) {
    rateDamage = move.damage;
    isSlash1 = move.isSlash1;
    rotate = move.rotate;
    xScaler = move.xScaler;
}

void AnimationDelegate::OnStart(engine::TrackEntry& entry) {
    if (skillState == nullptr) return;
    SkillState& s = *skillState;
    // Busy is assumed for each animation and taken back for idle alone. Both windows close here as
    // well, so a strike that was cut off before its end cannot leave its colliders active.
    s.isUsingSkill = true;
    SetNoAttack();
    SetNoKick();
    const std::string suffix = Suffix(entry.AnimationName());
    const float f = Facing();
    if (suffix == A::IDLE) {
        s.isUsingSkill = false;
    } else if (suffix == A::MOVE_BACKWARD) {
        SetVelocity({-moveSpeed * f, 0});
        PlayAudio(AudioType::Move);
    } else if (suffix == A::MOVE_SLOW_FORWARD || suffix == A::MOVE_FAST_FORWARD) {
        SetVelocity({moveSpeed * f, 0});
        PlayAudio(AudioType::Move);
    } else if (suffix == A::GET_HIT) {
        SetVelocity({-getHitMoveSpeed * f, 0});
        PlayAudio(AudioType::GetHit);
    } else if (suffix == A::JUMP_UP) {
        s.isJump = true;
        PlayAudio(AudioType::JumpUp);
        // The jump type is relative to the facing: a backward jump with `moveSpeed` 3 and facing 1
        // gives -3 along x, and facing -1 gives 3.
        const float along = s.jumpType == JumpType::Forward    ? 1.f
                            : s.jumpType == JumpType::Backward ? -1.f
                                                               : 0.f;
        SetVelocity({along * moveSpeed * f, jumpSpeed});
    } else if (suffix == A::JUMP_DOWN || suffix == A::KICK_JUMP_DOWN) {
        PlayAudio(AudioType::JumpDown);
    } else if (suffix == A::KICK_JUMP_UP) {
        s.isJumpKick = true;
        // Straight up at first; the forward speed is added when this animation completes.
        SetVelocity({0, jumpSpeed * 2.5f});
        PlayAudio(AudioType::JumpUp);
    } else if (suffix == A::KICK_JUMP) {
        // The window opens with the animation itself, without waiting for an attack event.
        TakeMove(damageData.jumpKickDamage);
        SetKick();
    } else if (suffix == A::BLOCK) {
        s.isBlock = true;
    } else if (suffix == A::KICK_JUMP_HIT) {
        Settle();
        PlayAudio(AudioType::GetHit);
    }
}

void AnimationDelegate::OnEvent(engine::TrackEntry& entry, const engine::EventKey& e) {
    if (skillState == nullptr) return;
    SkillState& s = *skillState;
    const std::string suffix = Suffix(entry.AnimationName());
    const float f = Facing();
    if (e.name == EventNames::MOVE) {
        // The knock-back animation reverses the direction, so the fighter slides away from where
        // it faces at 1.1 times `moveSpeed`.
        SetVelocity({(suffix == A::KICK_JUMP_HIT ? -1.1f : 1.f) * moveSpeed * f, 0});
    } else if (e.name == EventNames::MOVE_END) {
        Settle();
    } else if (e.name == EventNames::ATTACK) {
        // A strike counts as a miss from the moment it begins, and a hit has to overwrite that.
        // `ShortATAI` reads these flags to choose its next table.
        s.isLastATHit = false;
        s.isLastATMiss = true;
        // An animation without an entry opens no window, though the flags above have changed.
        if (const StrikeMove* move = StrikeMoveOf(suffix)) {
            TakeMove(damageData.*(move->record));
            if (move->kick)
                SetKick();
            else
                SetAttack();
        }
    } else if (e.name == EventNames::CALL) {
        // Chained follow-ups: the plain strike goes on into the forward strike, the forward strike
        // into the second forward strike, each when the combo being played allows it.
        struct Chain {
            std::string_view suffix;
            bool SkillState::*allowed;
            std::string_view trigger;
        };
        static constexpr Chain kChains[] = {
            {A::ATTACK_NORMAL, &SkillState::isSecondNext, Parameters::FORWARD_ATTACK},
            {A::ATTACK_NEAR_FORWARD, &SkillState::isNext, Parameters::DOUBLE_FORWARD_ATTACK},
        };
        for (const Chain& chain : kChains) {
            // `allowed` points to the flag of this link: a plain strike needs `isSecondNext`, a
            // forward strike needs `isNext`. Without it the strike simply plays to its end.
            if (suffix != chain.suffix || !(s.*chain.allowed)) continue;
            // Keeps the fighter busy across the switch, so no behaviour starts another move
            // between the two strikes.
            s.isUsingSkill = true;
            if (skeleAnim != nullptr) skeleAnim->state().ClearTracks();
            SetTrigger(chain.trigger);
            break;
        }
    }
}

void AnimationDelegate::OnComplete(engine::TrackEntry& entry) {
    if (skillState == nullptr) return;
    SkillState& s = *skillState;
    // Free by default at the end; branches that lead straight into another animation set it again,
    // or an opponent could decide in the middle of a jump.
    s.isUsingSkill = false;
    const std::string suffix = Suffix(entry.AnimationName());
    // A fallen fighter must not get the idle trigger, which would compete with the get-up
    // sequence, so most branches below stop on it.
    const bool fallen = s.isFallOver;
    const auto backToIdle = [&] {
        if (fallen) return;
        SetTrigger(Parameters::IS_IDLE);
        Settle();
    };
    if (suffix == A::IDLE) {
        if (!fallen) Settle();
    } else if (suffix == A::MOVE_BACKWARD || suffix == A::MOVE_FAST_FORWARD || suffix == A::GET_HIT ||
               suffix == A::JUMP_DOWN) {
        backToIdle();
    } else if (suffix == A::BLOCK) {
        s.isBlock = false;
        backToIdle();
    } else if (suffix == A::MOVE_SLOW_FORWARD) {
        Settle();
        if (fallen) return;
        // With `isNext` the slow step runs on into the double step and stays busy; otherwise it
        // ends in idle.
        if (s.isNext) {
            s.isUsingSkill = true;
            if (skeleAnim != nullptr) skeleAnim->state().ClearTracks();
            SetTrigger(Parameters::DOUBLE_MOVE_FORWARD);
        } else {
            SetTrigger(Parameters::IS_IDLE);
        }
    } else if (suffix == A::JUMP_UP) {
        // Gives the animator the knock-down state at the top of the jump. A fighter that was not
        // knocked down still has to land, so it stays busy.
        if (animator != nullptr) animator->SetBool(Parameters::IS_FALL, fallen);
        if (!fallen) s.isUsingSkill = true;
    } else if (suffix == A::KICK_JUMP_UP) {
        if (fallen) return;
        s.isUsingSkill = true;
        if (animator != nullptr) animator->SetBool(Parameters::IS_FALL, false);
        // The top of the kick jump: from here the fighter flies forward at 1.5 times `moveSpeed`.
        SetVelocity({moveSpeed * 1.5f * Facing(), 0});
    } else if (suffix == A::KICK_JUMP) {
        // The landing is still to come. The kick window is left open here and closes when the next
        // animation starts.
        s.isUsingSkill = true;
    } else if (suffix == A::KICK_JUMP_DOWN || suffix == A::KICK_FORWARD || suffix == A::KICK_NORMAL) {
        if (fallen) return;
        Settle();
        SetNoKick();
        SetTrigger(Parameters::IS_IDLE);
    } else if (suffix == A::ATTACK_BACKWARD || suffix == A::ATTACK_NORMAL || suffix == A::ATTACK_UP ||
               suffix == A::ATTACK_NEAR_FORWARD || suffix == A::ATTACK_FAR_FORWARD) {
        if (fallen) return;
        Settle();
        SetNoAttack();
        SetTrigger(Parameters::IS_IDLE);
    } else if (suffix == A::KICK_JUMP_HIT) {
        SetNoAttack();
        SetNoKick();
        // Busy is already off here, so `isFallOver` is what holds `ShortATAI` back until the
        // sequence clears it.
        FallOver();
    }
}

// Switches a pair of colliders between striking and idle. `isAttack` and `atType` are shared by
// hands, weapons and legs, so the last call decides them; closing the legs after opening a hand
// strike would end that strike for anything reading `isAttack`.
void AnimationDelegate::OpenWindow(Attack* a, Attack* b, std::string_view layerName, bool open,
                                   AttackType type) {
    isAttack = open;
    if (open) PlayAudio(audioType);
    const engine::Physics2D* physics = engine::Physics2D::Find(scene());
    const int layer = physics != nullptr ? physics->NameToLayer(layerName) : -1;
    for (Attack* collider : {a, b}) {
        if (collider == nullptr) continue;
        // Without physics the number is -1 and the layer stays as it is, while `isCanAttack` still
        // changes.
        if (layer >= 0) collider->gameObject().SetLayer(layer);
        collider->isCanAttack = open;
    }
    atType = type;
}

void AnimationDelegate::SetAttack() {
    // The punch prefix strikes with the hands, any other prefix with the weapon colliders.
    // `SetNoAttack` makes the same choice, so the prefix must not change while a window is open,
    // or the wrong pair would be closed.
    const bool bare = prefix == Prefix::PUNCH;
    OpenWindow(bare ? leftHand : leftWP, bare ? rightHand : rightWP, LayerNames::ATTACKER, true,
               AttackType::HandAttack);
}

void AnimationDelegate::SetNoAttack() {
    const bool bare = prefix == Prefix::PUNCH;
    // Bare hands return to a different layer than weapons do, so closing needs the prefix too.
    OpenWindow(bare ? leftHand : leftWP, bare ? rightHand : rightWP,
               bare ? LayerNames::VICTIM : LayerNames::DEFAULTS, false, AttackType::None);
}

void AnimationDelegate::SetKick() {
    OpenWindow(leftLeg, rightLeg, LayerNames::ATTACKER, true, AttackType::Kick);
}

void AnimationDelegate::SetNoKick() {
    OpenWindow(leftLeg, rightLeg, LayerNames::DEFAULTS, false, AttackType::None);
}

void AnimationDelegate::FallOver() {
    // Returns at once; the sequence runs on over the following frames.
    StartCoroutine(GetUp(*this));
}

void AnimationDelegate::SetUpHitPoint(engine::Vector2 rightPos, engine::Vector2 leftPos) {
    if (rightHitPoint != nullptr) rightHitPoint->SetLocalPosition(rightPos);
    if (leftHitPoint != nullptr) leftHitPoint->SetLocalPosition(leftPos);
}

void AnimationDelegate::ChangeAudioType(std::string_view newPrefix) {
    struct Sound {
        std::string_view prefix;
        AudioType type;
    };
    static constexpr Sound kSounds[] = {
        {Prefix::AXE, AudioType::HammerAtk},    {Prefix::BLADE, AudioType::BladeAtk},
        {Prefix::SPEAR, AudioType::SpearAtk},   {Prefix::SWORD, AudioType::SwordAtk},
        {Prefix::DAGGER, AudioType::DaggerAtk}, {Prefix::FIST, AudioType::DaggerAtk},
        {Prefix::MACE, AudioType::DaggerAtk},   {Prefix::PUNCH, AudioType::DaggerAtk},
    };
    // A prefix missing from the list keeps the previous sound. The result is heard when
    // `OpenWindow` next opens a window.
    for (const Sound& sound : kSounds)
        if (sound.prefix == newPrefix) audioType = sound.type;
}

}  // namespace game
