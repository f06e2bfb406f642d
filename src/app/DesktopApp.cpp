#include "app/DesktopApp.h"

#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/FightGame.h"
#include "app/FixedStepper.h"
#include "app/MenuKeys.h"
#include "app/QuietStderr.h"
#include "app/SdlAudioDevice.h"
#include "app/SdlCanvasRenderer.h"
#include "app/SdlInputDevices.h"
#include "app/WindowIcon.h"
#include "app/WindowRenderer.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"

namespace app {

namespace {

bool ParseInt(std::string_view text, int low, int high, int& out) {
    int value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return false;
    out = value;
    return true;
}

/// SDL falls back to an invisible window when no display is reachable; unless asked for by
/// name (tests), that counts as no display.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool asked = std::getenv("SDL_VIDEODRIVER") != nullptr;
    return asked || (driver != "offscreen" && driver != "dummy" && !driver.empty());
}

int NoDisplay(const DesktopOptions& options, const char* reason) {
    std::fprintf(stderr,
                 "clashborn: no display to open a window on (%s); to play fights without one, run: %s\n",
                 reason, options.headlessCommand.c_str());
    return 2;
}

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path) {
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetScale(renderer, 1, 1);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    bool saved = surface && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                                 surface->pitch) == 0;
    saved = saved && SDL_SaveBMP(surface, path.c_str()) == 0;
    if (!saved) engine::Log::Error("desktop: could not save the screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

/// The window, its renderer and the sound device, closed in reverse order.
struct Platform {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlAudioDevice> audio;
    ~Platform() {
        engine::AudioDevice::SetCurrent(nullptr);
        audio.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

class FrameLoop {
  public:
    FrameLoop(const DesktopOptions& options, Platform& platform, DesktopGame& game)
        : options_(options), platform_(platform), game_(game), canvas_(platform.renderer) {}

    int Run() {
        Uint64 last = SDL_GetPerformanceCounter();
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        for (int frame = 1; running_; ++frame) {
            HandleEvents();
            if (engine::Application::quitRequested()) running_ = false;
            const Uint64 now = SDL_GetPerformanceCounter();
            const double elapsed = static_cast<double>(now - last) / frequency;
            last = now;
            // A fixed run is one step a frame whatever the clock says, so its pictures repeat exactly.
            int steps = options_.frames > 0 ? 1 : stepper_.Advance(elapsed);
            if (!focused_) steps = 0;
            for (int i = 0; i < steps && game_.running(); ++i) game_.Step();
            if (!game_.running()) return 1;

            backdrop_.BeginFrame(engine::Hex(0x000000));
            game_.DrawBackdrop(backdrop_);
            drawer_.BeginFrame(engine::Hex(0x000000));
            game_.Draw(drawer_);
            const bool layered = !backdrop_.drawList().commands().empty();
            devices_.SetLetterbox(
                canvas_.Draw(drawer_.drawList(), layered ? &backdrop_.drawList() : nullptr));
            const bool final = options_.frames > 0 && frame >= options_.frames;
            // Read before it is shown: what stays behind a shown picture is undefined.
            if (final && !options_.screenshot.empty() &&
                !SaveScreenshot(platform_.renderer, options_.screenshot))
                return 1;
            // What was pressed while this picture was worked out was pressed before it showed.
            HandleEvents();
            SDL_RenderPresent(platform_.renderer);
            game_.OnShown();
            // The mark start-up is measured to (bench/StartUpBench.cpp).
            if (frame == 1) {
                engine::Log::Info("desktop: first frame shown");
                StartAfterFirstFrame();
            }
            if (final) return 0;
            if (!vsync_) PaceWithoutVsync(now, frequency);
        }
        return 0;
    }

    void SetVsync(bool vsync) { vsync_ = vsync; }

  private:
    /// What the first picture does not need, started once it is shown: the window manager's icon
    /// (drawing it takes milliseconds), the game controllers (a pad attached before is announced
    /// then, as one plugged in later is) and the sound device.
    void StartAfterFirstFrame() {
        WindowIcon::Set(platform_.window);
        std::string failure;
        {
            QuietStderr quiet;
            if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) failure = SDL_GetError();
        }
        if (!failure.empty()) engine::Log::Warning("desktop: no game controllers: " + failure);
        if (platform_.audio != nullptr && !platform_.audio->Start()) {
            engine::AudioDevice::SetCurrent(nullptr);
            platform_.audio.reset();
        }
    }

    void HandleEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT)
                running_ = false;
            else if (event.type == SDL_WINDOWEVENT)
                HandleWindow(event.window.event);
            else if (event.type == SDL_KEYDOWN && !event.key.repeat) {
                if (event.key.keysym.scancode == SDL_SCANCODE_F11) ToggleFullscreen();
                if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) game_.OnBack();
            } else if (event.type == SDL_CONTROLLERBUTTONDOWN &&
                       (event.cbutton.button == SDL_CONTROLLER_BUTTON_BACK ||
                        event.cbutton.button == SDL_CONTROLLER_BUTTON_START)) {
                game_.OnBack();
            }
            if (const std::optional<game::NavPress> press = menuKeys_.CommandOf(event)) game_.OnMenu(*press);
            devices_.Handle(event);
        }
    }

    void HandleWindow(Uint8 what) {
        if (what == SDL_WINDOWEVENT_SIZE_CHANGED) {
            int width = 0, height = 0;
            SDL_GetRendererOutputSize(platform_.renderer, &width, &height);
            game_.OnWindowSize(width, height);
            return;
        }
        if (what != SDL_WINDOWEVENT_FOCUS_GAINED && what != SDL_WINDOWEVENT_FOCUS_LOST) return;
        const bool focused = what == SDL_WINDOWEVENT_FOCUS_GAINED;
        if (focused == focused_) return;
        focused_ = focused;
        if (!focused) devices_.ReleaseAll();
        stepper_.Reset();
        if (platform_.audio) platform_.audio->SetPaused(!focused);
        engine::Application::NotifyFocus(focused);
        engine::Application::NotifyPause(!focused);
        game_.OnFocus(focused);
    }

    void ToggleFullscreen() {
        const bool full = (SDL_GetWindowFlags(platform_.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        if (SDL_SetWindowFullscreen(platform_.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            engine::Log::Warning(std::string("desktop: could not switch full screen: ") + SDL_GetError());
    }

    /// Without vsync, sleep out the rest of a 1/60 s frame rather than spin.
    void PaceWithoutVsync(Uint64 frameStart, double frequency) const {
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
        if (spent < stepper_.step()) SDL_Delay(static_cast<Uint32>((stepper_.step() - spent) * 1000));
    }

    const DesktopOptions& options_;
    Platform& platform_;
    DesktopGame& game_;
    SdlCanvasRenderer canvas_;
    engine::Renderer drawer_;
    engine::Renderer backdrop_;
    SdlInputDevices devices_;
    MenuKeys menuKeys_;
    FixedStepper stepper_;
    bool running_ = true;
    bool focused_ = true;
    bool vsync_ = true;
};

}  // namespace

std::optional<DesktopOptions> ParseDesktopOptions(const std::vector<std::string>& args, std::string& error) {
    DesktopOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        auto number = [&](int low, int high, int& out) {
            if (hasValue && ParseInt(args[i + 1], low, high, out)) {
                ++i;
                return true;
            }
            error = arg + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high);
            return false;
        };
        if (arg == "--width") {
            if (!number(160, 16384, options.width)) return std::nullopt;
        } else if (arg == "--height") {
            if (!number(90, 16384, options.height)) return std::nullopt;
        } else if (arg == "--frames") {
            if (!number(1, 1000000, options.frames)) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!hasValue) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
            options.screenshot = args[++i];
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--no-vsync") {
            options.vsync = false;
        } else if (arg == "--no-audio") {
            options.audio = false;
        } else {
            error = "unknown argument " + arg;
            return std::nullopt;
        }
    }
    if (!options.screenshot.empty() && options.frames == 0) options.frames = 3;
    return options;
}

int RunDesktop(const DesktopOptions& options, const GameFactory& makeGame) {
    Platform platform;
    std::string failure;
    const bool software = DrawsInSoftwareFromTheStart();
    {
        QuietStderr quiet;
        // The game controllers start after the first frame (`FrameLoop::StartAfterFirstFrame`).
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            failure = SDL_GetError();
        else if (!HasDisplay())
            failure = "no X11 or Wayland display reachable";
        if (failure.empty()) {
            const Uint32 flags =
                SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            const auto open = [&](Uint32 gl) {
                return SDL_CreateWindow("Clashborn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags | gl);
            };
            // Made for OpenGL where the system has it and it may draw: the accelerated renderer would
            // otherwise close the window and open another in its place (a window id that tools and
            // tests saw would die). Drawn in software, it is made without, and no GL driver loads.
            if (!software) platform.window = open(SDL_WINDOW_OPENGL);
            if (platform.window == nullptr) platform.window = open(0);
            if (!platform.window) failure = SDL_GetError();
        }
    }
    if (!failure.empty()) return NoDisplay(options, failure.c_str());

    platform.renderer = CreateWindowRenderer(platform.window, options.vsync, software);
    if (!platform.renderer) {
        engine::Log::Error(std::string("desktop: no renderer for the window: ") + SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(platform.renderer, &info);
    // The sound device opens after the first frame; what plays before waits in its mixer. Without
    // one the recording device stands in, so sources still know what "plays".
    if (options.audio) platform.audio = SdlAudioDevice::Create();
    engine::AudioDevice::SetCurrent(platform.audio.get());

    std::unique_ptr<DesktopGame> game = makeGame();
    if (game == nullptr) return 1;  // the factory said why
    FrameLoop loop(options, platform, *game);
    loop.SetVsync((info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);
    const int code = loop.Run();
    game.reset();
    return code;
}

int RunDesktop(const DesktopOptions& options, const FightGameOptions& fight) {
    return RunDesktop(options, [&fight] {
        std::vector<std::string> errors;
        std::unique_ptr<FightGame> game = FightGame::Create(fight, errors);
        for (const std::string& error : errors) engine::Log::Error("clashborn: " + error);
        return game;
    });
}

}  // namespace app
