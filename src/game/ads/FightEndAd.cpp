/*
 * Keeps one owed ad as a flag; `LateUpdate` polls the result screens and settles it through
 * `ShowThen`, which other code may call sooner.
 */
#include "game/ads/FightEndAd.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "game/ads/API.h"

namespace game {

void FightEndAd::Awake() {
    ins = this;
}

void FightEndAd::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void FightEndAd::LateUpdate() {
    if (!owed_) return;
    const bool resultUp =
        std::any_of(resultScreens.begin(), resultScreens.end(),
                    [](const engine::GameObject* s) { return s != nullptr && s->activeInHierarchy(); });
    if (!resultUp) ShowThen(nullptr);
}

// The flag is cleared before `then` can run, so a fight ending during it is owed anew.
void FightEndAd::ShowThen(std::function<void()> then) {
    // Calling an empty std::function throws, and the early return below calls `then` directly.
    if (!then) then = [] {};
    API* api = API::Instance;
    // `ShowFull` calls nothing back with ads removed; the caller's next step must still run.
    if (!std::exchange(owed_, false) || api == nullptr || api->IsRemoveAds()) return then();
    api->ShowFull(std::move(then));
}

}  // namespace game
