#include "game/hazards/SelfDestruct.h"

#include "engine/scene/GameObject.h"

namespace game {

void SelfDestruct::OnEnable() {
    pending_ = Invoke([this] { InActive(); }, selfdestruct_in);
}

void SelfDestruct::OnDisable() {
    // Delayed calls outlive deactivation; an early switch-off must not cut the next showing short.
    if (pending_ != 0) CancelInvoke(pending_);
    pending_ = 0;
}

void SelfDestruct::InActive() {
    pending_ = 0;
    gameObject().SetActive(false);
}

}  // namespace game
