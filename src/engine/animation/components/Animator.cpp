/*
 * Drives a SkeletonAnimation from a StateMachine. Tick updates the machine; entering a state calls
 * PlayState, which binds a skeleton if needed and starts the state's animation, and the listener
 * from AttachCompletion tells the machine when that animation completes. The member entry_ ties
 * the two directions together: it marks whose completion counts, and is cleared when the asset,
 * the state or the skeleton's own state changes.
 */
#include "engine/animation/components/Animator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Runs while no asset is set, so parameter calls have a machine to go to; it never plays.
std::shared_ptr<const StateMachineAsset> NoAsset() {
    static const auto none = std::make_shared<const StateMachineAsset>(StateMachineAsset{
        "(no state machine asset)", {}, {StateMachineState{"(none)", "", 1, false}}, {}, 0});
    return none;
}

}  // namespace

Animator::Animator() : Animator(nullptr) {}

// Members initialise in declaration order, so controller_ has to be declared before machine_,
// which reads it.
Animator::Animator(std::shared_ptr<const StateMachineAsset> controller)
    : controller_(std::move(controller)), machine_(controller_ != nullptr ? controller_ : NoAsset()) {
    ObserveStates();
}

// The copy shares the asset but gets a new machine; the original's entry, skeleton link and
// outside observers are not carried over.
Animator::Animator(const Animator& other)
    : ComponentOf(other),
      controller_(other.controller_),
      machine_(controller_ != nullptr ? controller_ : NoAsset()),
      speedMultiplier_(other.speedMultiplier_) {
    ObserveStates();
}

void Animator::ObserveStates() {
    // First observer: the state's animation starts before any behaviour hears of the entry.
    machine_.AddStateEnterObserver([this](const StateMachineState& state) { PlayState(state); });
}

Animator::~Animator() {
    Unbind();  // freed without OnDestroy (a scene that never ran): the skeleton keeps no call to it
}

std::string Animator::Where() const {
    return "animator on '" + gameObject().name() + "'";
}

void Animator::Awake() {
    AnimationSystem::For(scene()).Add(*this);
}

void Animator::OnDestroy() {
    // Find rather than For, so that teardown does not create a system.
    if (AnimationSystem* system = AnimationSystem::Find(scene())) system->Remove(*this);
    Unbind();
}

void Animator::SetAsset(std::shared_ptr<const StateMachineAsset> controller) {
    if (controller == nullptr) {
        Log::Error(Where() + ": refused a null state machine asset; it keeps " + machine_.Asset().file);
        return;
    }
    controller_ = std::move(controller);
    machine_.SetAsset(controller_);
    // Completions of the old asset's animation no longer match and are ignored.
    entry_ = nullptr;
}

int Animator::AddStateEnterObserver(StateEnterObserver observer) {
    return machine_.AddStateEnterObserver(std::move(observer));
}

void Animator::RemoveStateEnterObserver(int id) {
    machine_.RemoveStateEnterObserver(id);
}

// Takes effect at the next state entry; the animation now playing keeps its speed.
void Animator::SetSpeedMultiplier(float multiplier) {
    if (!std::isfinite(multiplier) || multiplier < 0) {
        Log::Warning(Where() + ": refused speed multiplier " + std::to_string(multiplier) + "; it stays " +
                     std::to_string(speedMultiplier_));
        return;
    }
    speedMultiplier_ = multiplier;
}

void Animator::Tick() {
    if (controller_ == nullptr) {
        if (!reportedNoAsset_) Log::Warning(Where() + ": no state machine asset; nothing plays");
        reportedNoAsset_ = true;
        return;
    }
    machine_.Update();
}

void Animator::PlayState(const StateMachineState& state) {
    entry_ = nullptr;
    // Looked up on entry, not in Awake, so a skeleton added later can be found by a later state.
    SkeletonAnimation* skeleton = Bind();
    if (skeleton == nullptr) return;
    skeleton->ClearState();
    entry_ = skeleton->state().SetAnimation(0, state.animation, state.loop);
    if (entry_ != nullptr) entry_->SetTimeScale(state.speed * speedMultiplier_);
}

SkeletonAnimation* Animator::Bind() {
    if (SkeletonAnimation* bound = skeleton_.get()) return bound;
    SkeletonAnimation* found = gameObject().GetComponentInChildren<SkeletonAnimation>();
    if (found == nullptr) {
        if (!reportedNoSkeleton_)
            Log::Warning(Where() +
                         ": no skeleton animation on the object or its children; states play nothing");
        reportedNoSkeleton_ = true;
        return nullptr;
    }
    // Comes before Link, so that a state built here does not reach the change callback and the
    // listener is added once, below.
    found->Initialize(false);
    skeleton_.Link(found, [this](SkeletonAnimation::Change change) {
        entry_ = nullptr;  // the entry belonged to the old state
        // The old listener belonged to the old state, so a replaced state needs one added again.
        if (change == SkeletonAnimation::Change::StateReplaced)
            AttachCompletion();
        else
            completion_ = {};
    });
    AttachCompletion();
    return found;
}

void Animator::AttachCompletion() {
    AnimationStateListener listener;
    listener.onComplete = [this](TrackEntry& entry) {
        if (&entry == entry_.get()) machine_.NotifyAnimationComplete();
    };
    completion_ = skeleton_.get()->AddListener(std::move(listener));
}

void Animator::Unbind() {
    SkeletonAnimation* bound = skeleton_.get();
    // Covers an animator that never bound, and the destructor's call after OnDestroy has already
    // unlinked.
    if (bound == nullptr) return;
    bound->RemoveListener(completion_);
    skeleton_.Unlink();
}

}  // namespace engine
