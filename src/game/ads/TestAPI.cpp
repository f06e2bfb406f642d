/*
 * Handlers for an ads test panel: they drive the ads facade or the local services directly and
 * report to one status text. Where the facade or the services do not exist, that step is skipped.
 */
#include "game/ads/TestAPI.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/ads/API.h"
#include "game/ads/LocalAds.h"

namespace game {

void TestAPI::Status(const char* text) {
    if (TxtStatus != nullptr) TxtStatus->text = text;
}

void TestAPI::ShowBanner() {
    if (API::Instance != nullptr) API::Instance->ShowBanner();
    Status("Banner asked for");
}

void TestAPI::HideBanner() {
    if (API::Instance != nullptr) API::Instance->HideBanner();
    Status("Banner hidden");
}

void TestAPI::ShowFull() {
    // Written before the call, since the closing callback may run inside it and its text must be
    // the last.
    Status("Full ad asked for");
    if (API::Instance != nullptr) API::Instance->ShowFull([this] { Status("Full ads closed"); });
}

void TestAPI::ShowVideo() {
    Status("Video asked for");
    if (API::Instance != nullptr) API::Instance->ShowVideo([this] { Status("Rewarded"); });
}

void TestAPI::OnEnable() {
    ShowReadiness();
}

void TestAPI::ShowReadiness() {
    if (LocalAds::ins == nullptr) return;
    const std::string first = LocalAds::ins->admob.video.ready ? "ready" : "unready";
    const std::string second = LocalAds::ins->videoAds.ready ? "ready" : "unready";
    if (TxtStatus != nullptr) TxtStatus->text = "First service " + first + ", second " + second;
}

void TestAPI::ToggleFirstReady() {
    if (LocalAds::ins == nullptr) return;
    const bool ready = !LocalAds::ins->admob.video.ready;
    LocalAds::ins->admob.SetFill(ready);
    // Turning fill off dropped the loaded video and turning it on loads nothing, so a new request
    // is needed.
    if (ready && API::Instance != nullptr && API::Instance->Admob) API::Instance->Admob->RequestVideo();
    ShowReadiness();
}

void TestAPI::ToggleSecondReady() {
    if (LocalAds::ins == nullptr) return;
    // No request follows here, as this service's `IsReady` answers from the flag itself.
    LocalAds::ins->videoAds.ready = !LocalAds::ins->videoAds.ready;
    ShowReadiness();
}

void TestAPI::FailNextVideo() {
    // Arms both services; `LocalAds` disarms the other once one has used the failure.
    if (LocalAds::ins != nullptr) LocalAds::ins->SetFailNext(true);
    Status("Next video fails");
}

}  // namespace game
