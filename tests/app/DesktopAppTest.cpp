/*
 * Runs the desktop program through RunDesktop, once with a campaign fight and once with a game
 * that counts calls, and checks how its options are parsed. Both runs set a frame count, so they
 * end without a player. The fight is judged by the picture it saves, read back from disk.
 */
#include "app/DesktopApp.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace app {
namespace {

// The process id in the folder's name keeps test processes running side by side apart. The folder
// is created here, the file is not.
std::filesystem::path TempFile(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("clashborn_app_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir / name;
}

/// Counts the steps, draws, backs and focus changes the program gives its game.
class CountingGame : public DesktopGame {
  public:
    // Points at the test's own integer, which can be read after the run whether or not the game
    // still exists.
    int* steps;
    int* draws;
    explicit CountingGame(int* s, int* d) : steps(s), draws(d) {}
    void Step() override { ++*steps; }
    void Draw(engine::Renderer& renderer) override {
        ++*draws;
        renderer.FillRect({0, 0, 960, 1080}, engine::Hex(0xff0000));
    }
    void OnBack() override {}
    void OnFocus(bool) override {}
};

TEST(DesktopAppTest, TheFightRunsFramesAndSavesAPictureThatIsNotBlank) {
    const auto shot = TempFile("fight.bmp");
    ::setenv("CLASHBORN_DATA_DIR", TempFile("data").c_str(), 1);
    DesktopOptions options;
    options.audio = false;
    options.screenshot = shot.string();
    options.frames = 5;
    FightGameOptions fight;
    fight.mode = game::GameMode::Campaign;
    ASSERT_EQ(RunDesktop(options, fight), 0);

    SDL_Surface* picture = SDL_LoadBMP(shot.c_str());
    ASSERT_NE(picture, nullptr) << SDL_GetError();
    EXPECT_EQ(picture->w, 1280);
    EXPECT_EQ(picture->h, 720);
    // One known 32-bit layout, whatever the BMP loaded as, lets the loop read a pixel as one
    // Uint32.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    std::set<Uint32> colours;
    // Taking each seventh pixel both ways gives 183 x 103 = 18849 samples at 1280 x 720. The pitch
    // is in bytes, hence the division by 4.
    for (int y = 0; y < rgba->h; y += 7)
        for (int x = 0; x < rgba->w; x += 7)
            colours.insert(static_cast<const Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x]);
    EXPECT_GT(colours.size(), 20u) << "sky, hills, floor, bars and controls give many colours";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(picture);
}

TEST(DesktopAppTest, AFixedRunStepsOncePerFrameAndDrawsEveryFrame) {
    int steps = 0, draws = 0;
    DesktopOptions options;
    options.audio = false;
    options.frames = 4;
    ASSERT_EQ(RunDesktop(options, [&] { return std::make_unique<CountingGame>(&steps, &draws); }), 0);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(draws, 4);
}

TEST(DesktopAppTest, ArgumentsParseAndBadOnesAreRefusedByName) {
    std::string error;
    const auto options =
        ParseDesktopOptions({"--width", "800", "--height", "600", "--screenshot", "a.bmp"}, error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->width, 800);
    EXPECT_EQ(options->height, 600);
    // No `--frames` was passed, so the 3 comes from the parser.
    EXPECT_EQ(options->frames, 3);
    EXPECT_EQ(options->screenshot, "a.bmp");

    struct Bad {
        std::vector<std::string> args;
        std::string mentions;
    };
    for (const Bad& bad :
         {Bad{{"--width"}, "--width"}, Bad{{"--width", "12x"}, "--width"}, Bad{{"--frames", "0"}, "--frames"},
          Bad{{"--screenshot"}, "--screenshot"}, Bad{{"--fly"}, "--fly"}}) {
        // Text left from the row before could satisfy the search below: the first two rows both
        // look for `--width`.
        error.clear();
        EXPECT_FALSE(ParseDesktopOptions(bad.args, error).has_value()) << bad.mentions;
        EXPECT_NE(error.find(bad.mentions), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace app
