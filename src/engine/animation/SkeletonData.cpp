/*
 * Looks up the parts of a skeleton by name, as indexes for bones and slots and as pointers for the
 * rest. The pointers lead into the data's own vectors, so growing or reordering those makes them
 * stale.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/animation/IndexByName.h"

namespace engine {

const Attachment* Skin::Find(int slot, std::string_view attachmentName) const {
    // Both slot and name must match; the first such entry wins.
    for (const Entry& entry : entries) {
        if (entry.slot == slot && entry.attachment.name == attachmentName) return &entry.attachment;
    }
    return nullptr;
}

int SkeletonData::FindBone(std::string_view name) const {
    return IndexByName(bones, name);
}

int SkeletonData::FindSlot(std::string_view name) const {
    return IndexByName(slots, name);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    const int index = IndexByName(skins, name);
    return index < 0 ? nullptr : &skins[static_cast<size_t>(index)];
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const int index = IndexByName(animations, name);
    return index < 0 ? nullptr : &animations[static_cast<size_t>(index)];
}

const Skin& SkeletonData::DefaultSkin() const {
    // Static, so the returned reference outlives the call.
    static const Skin empty{"default", {}};
    return skins.empty() ? empty : skins.front();
}

}  // namespace engine
