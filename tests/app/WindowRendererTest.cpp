#include "app/WindowRenderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/DesktopApp.h"
#include "engine/render/Renderer.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// A device folder holding the given files, as the system's /dev would.
TEST(WindowRendererTest, AGraphicsDeviceIsADirectRenderingNodeOrAnNvidiaDevice) {
    struct Case {
        std::vector<std::string> files;
        bool graphics;
    };
    const std::vector<Case> cases = {
        {{}, false},
        {{"null", "tty0", "input/event3"}, false},
        {{"dri/by-path/pci-0000:00:02.0-card"}, false},
        {{"dri/card0"}, true},
        {{"dri/renderD128"}, true},
        {{"nvidia0", "nvidiactl"}, true},
    };
    const fs::path root = fs::temp_directory_path() / ("clashborn_devices_" + std::to_string(::getpid()));
    for (size_t i = 0; i < cases.size(); ++i) {
        const fs::path devices = root / std::to_string(i);
        fs::create_directories(devices);
        for (const std::string& file : cases[i].files) {
            fs::create_directories((devices / file).parent_path());
            std::ofstream(devices / file).put('\0');
        }
        EXPECT_EQ(HasGraphicsDevice(devices), cases[i].graphics) << "case " << i;
    }
    EXPECT_FALSE(HasGraphicsDevice(root / "missing"));
    fs::remove_all(root);
}

bool AnyGlDriverLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        for (const char* driver : {"libEGL", "libGLX", "libGL.so", "_dri.so"})
            if (line.find(driver) != std::string::npos) return true;
    return false;
}

/// Draws one rectangle a frame and notes whether an OpenGL library was loaded as it drew
/// (SDL unloads them when the window closes).
class GlWatchingGame : public DesktopGame {
  public:
    explicit GlWatchingGame(bool& glLoaded) : glLoaded_(glLoaded) {}
    void Step() override {}
    void Draw(engine::Renderer& renderer) override {
        renderer.FillRect({0, 0, 100, 100}, engine::Hex(0xffffff));
        glLoaded_ = glLoaded_ || AnyGlDriverLoaded();
    }
    void OnBack() override {}
    void OnFocus(bool) override {}

  private:
    bool& glLoaded_;
};

// Where the machine has no graphics device, the window opens (on a driver that would load OpenGL
// for a window made for it) and shows a frame without any OpenGL library loaded.
TEST(WindowRendererTest, WithoutAGraphicsDeviceNoOpenGlDriverIsLoaded) {
    if (!DrawsInSoftwareFromTheStart()) GTEST_SKIP() << "this machine has a graphics device";
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    DesktopOptions options;
    options.audio = false;
    options.frames = 1;
    bool glLoaded = false;
    EXPECT_EQ(RunDesktop(options, [&] { return std::make_unique<GlWatchingGame>(glLoaded); }), 0);
    EXPECT_FALSE(glLoaded);
}

}  // namespace
}  // namespace app
