#pragma once

// A component's pointer to a SkeletonAnimation that empties itself when the skeleton is destroyed
// and stops observing it when relinked or destroyed itself, so neither side is left dangling.

#include <functional>

#include "engine/animation/components/SkeletonAnimation.h"

namespace engine {

class SkeletonLink {
  public:
    /// Hears the linked skeleton's changes; at `Destroyed` the link is already empty.
    using ChangeHandler = std::function<void(SkeletonAnimation::Change)>;

    SkeletonLink() = default;
    // Not copied or moved: the skeleton's observer refers to this link's address, and the owning
    // components stay where they were made (their template copies look the skeleton up again).
    SkeletonLink(const SkeletonLink&) = delete;
    SkeletonLink& operator=(const SkeletonLink&) = delete;
    ~SkeletonLink() { Unlink(); }

    /// Links to `skeleton` (null only unlinks), unlinking from the skeleton before it first.
    /// `onChange`, when given, hears every change of the new skeleton.
    void Link(SkeletonAnimation* skeleton, ChangeHandler onChange = {});
    void Unlink();

    /// The linked skeleton, or null (never linked, unlinked, or destroyed since).
    SkeletonAnimation* get() const { return skeleton_; }

  private:
    SkeletonAnimation* skeleton_ = nullptr;
    int observerId_ = 0;
};

}  // namespace engine
