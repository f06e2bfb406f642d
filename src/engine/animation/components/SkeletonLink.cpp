/*
 * Ties one observer registration to the stored pointer, so that relinking, unlinking or the
 * skeleton's destruction each leave both fields reset together.
 */
#include "engine/animation/components/SkeletonLink.h"

#include <utility>

namespace engine {

void SkeletonLink::Link(SkeletonAnimation* skeleton, ChangeHandler onChange) {
    Unlink();
    if (skeleton == nullptr) return;
    skeleton_ = skeleton;
    observerId_ =
        skeleton->AddChangeObserver([this, onChange = std::move(onChange)](SkeletonAnimation::Change change) {
            // Emptied before the handler runs, so a handler that calls `get()` sees null at
            // `Destroyed`.
            if (change == SkeletonAnimation::Change::Destroyed) {
                // The skeleton forgets its observers itself.
                skeleton_ = nullptr;
                observerId_ = 0;
            }
            if (onChange) onChange(change);
        });
}

void SkeletonLink::Unlink() {
    if (skeleton_ != nullptr) skeleton_->RemoveChangeObserver(observerId_);
    skeleton_ = nullptr;
    observerId_ = 0;
}

}  // namespace engine
