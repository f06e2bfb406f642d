/*
 * Switches the children on in turn from an endless coroutine that starts on each enable.
 */
#include "game/hazards/HazardCycle.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"

namespace game {

void HazardCycle::OnEnable() {
    for (engine::GameObject* strike : gameObject().children()) strike->SetActive(false);
    StartCoroutine(Run());
}

engine::Routine HazardCycle::Run() {
    co_await engine::WaitForSeconds(firstDelay);
    while (true) {
        const auto& strikes = gameObject().children();
        if (!strikes.empty()) {
            // With three children the order is 0, 1, 2, 0; `next_` is not reset on enable, so the
            // turn carries on.
            engine::GameObject& strike = *strikes[next_++ % strikes.size()];
            if (spreadX > 0) {
                engine::Vector2 p = strike.localPosition();
                p.x = engine::Random::Shared().Range(-spreadX, spreadX);
                strike.SetLocalPosition(p);
            }
            strike.SetActive(false);  // a strike still showing starts over
            strike.SetActive(true);
        }
        // The floor keeps an interval of zero or less from striking without a real wait.
        co_await engine::WaitForSeconds(std::max(interval, 0.1f));
    }
}

}  // namespace game
