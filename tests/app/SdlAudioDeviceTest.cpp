#include "app/SdlAudioDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace app {
namespace {

// On SDL's dummy audio driver, which pulls the stream at the real pace. Voices started before the
// device starts wait for it (the window opens it after its first frame).
TEST(SdlAudioDeviceTest, AClipPlaysThroughTheDeviceToItsEndAndAnUnknownOneDoesNotStart) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Create();
    EXPECT_EQ(device->Play("NoSuchSound", 1, false), 0u);
    const engine::VoiceId hit = device->Play("GetHit", 1, false);
    const engine::VoiceId music = device->Play("MenuMusic", 0.5f, true);
    ASSERT_NE(hit, 0u);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(device->IsPlaying(hit)) << "nothing is pulled before the device starts";
    ASSERT_TRUE(device->Start()) << SDL_GetError();
    // The device's thread drains the short clip; a looped one sounds on.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (device->IsPlaying(hit) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(device->IsPlaying(hit)) << "the clip was pulled to its end";
    EXPECT_TRUE(device->IsPlaying(music));
    device->Stop(music);
    EXPECT_FALSE(device->IsPlaying(music));
    device.reset();
    SDL_Quit();
}

}  // namespace
}  // namespace app
