/*
 * Requests the banner on each enable if the API exists and reports none showing.
 */
#include "game/ads/SmartBannerShow.h"

#include "game/ads/API.h"

namespace game {

void SmartBannerShow::OnEnable() {
    if (API::Instance != nullptr && !API::Instance->IsShowBannerNow()) API::Instance->ShowBanner();
}

}  // namespace game
