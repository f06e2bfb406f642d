// The quest and free-reward panels and the ads as the window draws them: each picture is drawn by
// the front-end from the scene alone, checked at a few points, and saved as a BMP when
// CLASHBORN_PICTURES names a folder (how docs/screens is made).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/FightGame.h"
#include "app/SdlCanvasRenderer.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Renderer.h"
#include "engine/storage/KeyValueStore.h"
#include "game/ads/API.h"
#include "game/ads/LocalAds.h"
#include "game/progress/GameManager.h"
#include "game/ui/UIManager.h"

namespace app {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class AdsAndRewardsPictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("CLASHBORN_DATA_DIR", folder.Path().c_str(), 1);
        engine::Application::ResetForTests();
        engine::KeyValueStore::SetShared(nullptr);
        engine::Log::SetEcho(false);
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        std::vector<std::string> errors;
        game = FightGame::Create({}, errors);
        ASSERT_NE(game, nullptr);
        Steps(120);  // past the loading page, to the home page
    }
    void TearDown() override {
        game.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        engine::KeyValueStore::SetShared(nullptr);
        engine::Application::ResetForTests();
        ::unsetenv("CLASHBORN_DATA_DIR");
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) game->Step();
    }
    /// Draws the frame as the window does and saves it as `name`.bmp when asked to.
    void Picture(const char* name) {
        engine::Renderer backdrop, drawing;
        backdrop.BeginFrame(engine::Hex(0x000000));
        game->DrawBackdrop(backdrop);
        drawing.BeginFrame(engine::Hex(0x000000));
        game->Draw(drawing);
        SdlCanvasRenderer(renderer).Draw(drawing.drawList(), &backdrop.drawList());
        if (const char* out = std::getenv("CLASHBORN_PICTURES"))
            SDL_SaveBMP(surface, (std::string(out) + "/" + name + ".bmp").c_str());
    }
    /// The pixel at canvas point (x, y) of the 1920x1080 canvas, as 0xRRGGBB.
    Uint32 At(float x, float y) const {
        const int px = static_cast<int>(x * kWidth / 1920);
        const int py = static_cast<int>(y * kHeight / 1080);
        return static_cast<const Uint32*>(surface->pixels)[py * surface->pitch / 4 + px] & 0xffffffu;
    }
    game::UIManager& ui() { return *game::UIManager::ins; }

    engine::testing::TempFolder folder;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FightGame> game;
};

// Roughly the colour, allowing for blending and rounding.
bool Near(Uint32 pixel, Uint32 colour) {
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>((pixel >> shift) & 0xff);
        const int b = static_cast<int>((colour >> shift) & 0xff);
        if (std::abs(a - b) > 12) return false;
    }
    return true;
}

TEST_F(AdsAndRewardsPictureTest, TheQuestPanelShowsItsCardOverTheGame) {
    game::GameManager::ins->WinCampaignCount(3);
    ui().ShowDailyQuest();
    Steps(2);
    Picture("daily-quests");
    EXPECT_TRUE(Near(At(300, 160), 0x1c2130)) << std::hex << At(300, 160);
}

TEST_F(AdsAndRewardsPictureTest, TheFreeRewardPanelShowsItsCards) {
    ui().ShowFreeReward();
    Steps(2);
    Picture("free-rewards");
    EXPECT_TRUE(Near(At(960, 240), 0x1c2130)) << std::hex << At(960, 240);
}

TEST_F(AdsAndRewardsPictureTest, TheRewardedVideoCoversTheScreenWithItsCard) {
    game::LocalAds::ins->SetReady(true);
    game::API::Instance->ShowVideo([] {});
    Steps(100);
    Picture("rewarded-video");
    ASSERT_NE(game::LocalAds::ins->PlayingVideo(), nullptr);
    EXPECT_TRUE(Near(At(960, 350), 0x1a1f2e)) << std::hex << At(960, 350);
}

TEST_F(AdsAndRewardsPictureTest, TheFullScreenAdIsATipCard) {
    game::API::Instance->ShowFull(nullptr);
    Steps(2);
    Picture("full-screen-ad");
    ASSERT_TRUE(game::LocalAds::ins->admob.InterstitialShowing());
    EXPECT_TRUE(Near(At(960, 330), 0x1a1f2e)) << std::hex << At(960, 330);
}

TEST_F(AdsAndRewardsPictureTest, TheAdsTestScreenCoversTheSettings) {
    ui().ShowSettings();
    ui().ShowAdsTest();
    Steps(2);
    Picture("ads-test");
    EXPECT_TRUE(Near(At(960, 540), 0x1a1f2e)) << std::hex << At(960, 540);
}

TEST_F(AdsAndRewardsPictureTest, TheBannerIsAStripAtTheFoot) {
    ui().ShowHomePage();
    Steps(60);
    Picture("banner");
    ASSERT_TRUE(game::LocalAds::ins->admob.BannerShown());
    EXPECT_TRUE(Near(At(40, 1060), 0x12141f)) << std::hex << At(40, 1060);
}

}  // namespace
}  // namespace app
