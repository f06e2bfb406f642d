#pragma once

// The look of an enemy or boss: its skeleton data, avatar and name.

#include <string>

namespace game {

struct EnemySkin {
    std::string skeleton;   ///< resource path of the skeleton data ("Skeletons/enemy3")
    std::string icon;       ///< resource path of the avatar image
    std::string enemyName;  ///< shown as a boss's name
};

template <class V>
void VisitFields(EnemySkin& r, V& v) {
    v("skeleton", r.skeleton);
    v("icon", r.icon);
    v("enemyName", r.enemyName);
}

}  // namespace game
