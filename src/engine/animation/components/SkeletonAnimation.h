#pragma once

// A scene component that shows and animates one skeleton: it holds a Skeleton and its
// AnimationState for shared SkeletonData, follows its object (the root sits at the object's world
// position; a negative horizontal scale faces it left, the scale's size sizes it) and is advanced
// by the scene's animation stage, where the animation state's callbacks run.
//
// Re-initialising (Initialize(true), SetSkeletonData) builds a new Skeleton and AnimationState:
// every callback attached to the old state is gone and must be attached again. ClearState only
// empties the tracks and keeps the state and its callbacks.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/components/AnimationSystem.h"
#include "engine/scene/Component.h"

namespace engine {

class SkeletonAnimation : public ComponentOf<SkeletonAnimation> {
  public:
    /// A listener attached through AddListener: valid for the animation state it was attached to.
    struct ListenerHandle {
        std::uint64_t generation = 0;  ///< 0: not attached
        int id = 0;
    };
    /// What observers of the component are told.
    enum class Change {
        StateReplaced,  ///< re-initialised: state() and skeleton() are new objects
        Destroyed,      ///< the component is being destroyed; drop every pointer to it
    };
    using ChangeObserver = std::function<void(Change)>;

    SkeletonAnimation() = default;
    /// Shows `data` (shared; null shows nothing, with a log line at initialisation) wearing
    /// `initialSkinName` (empty for the default skin).
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data, std::string initialSkinName = {});
    /// Copies the settings (data, initial skin, time scale) for a template copy; not the pose or
    /// callbacks.
    SkeletonAnimation(const SkeletonAnimation& other);
    ~SkeletonAnimation() override;

    void Awake() override;
    void OnDestroy() override;

    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
    /// Replaces the data and re-initialises (a new animation state; see the header note). Null is
    /// refused with a log line and nothing changes.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);

    /// The skin worn at each initialisation; empty for the default skin.
    const std::string& initialSkinName() const { return initialSkinName_; }
    void SetInitialSkinName(std::string name) { initialSkinName_ = std::move(name); }

    /// Builds the skeleton and animation state from the data, wearing the initial skin in the set-up
    /// pose. With `overwrite` false it does nothing once built (Awake builds it).
    void Initialize(bool overwrite);
    bool IsInitialized() const { return instance_.state != nullptr; }
    /// Empties every track and resets the skeleton to its set-up pose; the animation state and its
    /// callbacks stay.
    void ClearState();
    /// Wears the named skin over the default skin; false with a log line (skin unchanged) when unknown.
    bool SetSkin(std::string_view name);
    /// The name of the skin worn now.
    const std::string& SkinName();
    /// Bones in the set-up pose, slots on their default attachments.
    void SetToSetupPose();

    /// The posed skeleton and its animation state (built on first use). Both are replaced by a
    /// re-initialisation: hold them no longer than that.
    /// Inline: bone followers ask for the skeleton of their fighter every frame.
    Skeleton& skeleton() {
        if (!IsInitialized()) Initialize(false);
        return *instance_.skeleton;
    }
    AnimationState& state() {
        if (!IsInitialized()) Initialize(false);
        return *instance_.state;
    }

    /// Attaches state-wide callbacks to the current animation state.
    ListenerHandle AddListener(AnimationStateListener listener);
    /// Detaches them if they are still attached; a handle from before a re-initialisation (whose
    /// state is gone) is ignored. Resets `handle`.
    void RemoveListener(ListenerHandle& handle);
    /// True while `handle`'s callbacks are attached to the current state.
    bool IsAttached(const ListenerHandle& handle) const;

    /// Multiplies the frame's scaled seconds for this skeleton; 0 freezes it. Negative or non-finite
    /// values are refused with a log line.
    void SetTimeScale(float timeScale);
    float timeScale() const { return timeScale_; }

    /// Observers told of re-initialisations and destruction, in the order added; returns an id.
    int AddChangeObserver(ChangeObserver observer);
    void RemoveChangeObserver(int id);

    /// Places the root from the object, then advances the animation state by `seconds` x timeScale
    /// (callbacks run here) and poses the skeleton; at 0 the pose holds and no callback runs.
    /// Called by the scene's animation stage.
    void Advance(float seconds);

    /// Fills `out` with the shapes to draw in world units, back to front, as the last stage left
    /// them. Empty before the skeleton is built.
    void CollectDrawShapes(std::vector<DrawShape>& out) const;

    std::uint64_t creationOrder() const { return order_.value(); }

  private:
    // Member order matters: the state refers to the skeleton and goes first.
    struct Instance {
        std::unique_ptr<Skeleton> skeleton;
        std::unique_ptr<AnimationState> state;
    };

    std::string Where() const;
    void PlaceRoot();
    void Notify(Change change);

    std::shared_ptr<const SkeletonData> data_;
    std::string initialSkinName_;
    float timeScale_ = 1;
    CreationOrder order_;

    Instance instance_;
    std::uint64_t generation_ = 0;  // counts initialisations; stamps listener handles
    bool advancing_ = false;
    std::vector<Instance> retired_;  // replaced while their state was updating; freed after it
    std::vector<std::pair<int, ChangeObserver>> observers_;
    int nextObserverId_ = 1;
};

}  // namespace engine
