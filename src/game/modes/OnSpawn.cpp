/*
 * Places the two edge markers at local x 6.2 and -6.2 by default.
 */
#include "game/modes/OnSpawn.h"

#include "engine/scene/GameObject.h"

namespace game {

void OnSpawn::OnEnable() {
    if (right != nullptr) right->SetLocalPosition({halfWidth - kInset, 0});
    if (left != nullptr) left->SetLocalPosition({kInset - halfWidth, 0});
}

}  // namespace game
