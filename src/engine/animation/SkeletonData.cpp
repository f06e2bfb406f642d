#include "engine/animation/SkeletonData.h"

namespace engine {
namespace {

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

const Attachment* Skin::Find(int slot, std::string_view attachmentName) const {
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
    static const Skin empty{"default", {}};
    return skins.empty() ? empty : skins.front();
}

}  // namespace engine
