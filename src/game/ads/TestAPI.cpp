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
    if (API::Instance != nullptr) API::Instance->ShowFull([this] { Status("Full ads closed"); });
}

void TestAPI::ShowVideo() {
    Status("Video asked for");
    if (API::Instance != nullptr) API::Instance->ShowVideo([this] { Status("Rewarded"); });
}

void TestAPI::ToggleFirstReady() {
    if (LocalAds::ins == nullptr) return;
    const bool ready = !LocalAds::ins->admob.video.ready;
    LocalAds::ins->admob.SetFill(ready);
    if (ready && API::Instance != nullptr && API::Instance->Admob) API::Instance->Admob->RequestVideo();
    Status(ready ? "First service ready" : "First service unready");
}

void TestAPI::ToggleSecondReady() {
    if (LocalAds::ins == nullptr) return;
    LocalAds::ins->videoAds.ready = !LocalAds::ins->videoAds.ready;
    Status(LocalAds::ins->videoAds.ready ? "Second service ready" : "Second service unready");
}

void TestAPI::FailNextVideo() {
    if (LocalAds::ins != nullptr) LocalAds::ins->SetFailNext(true);
    Status("Next video fails");
}

}  // namespace game
