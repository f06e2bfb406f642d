/*
 * Chooses how SDL draws the window and makes the renderer for it. HasGraphicsDevice looks for
 * device files, and DrawsInSoftwareFromTheStart turns the answer into the flag
 * CreateWindowRenderer takes. Without that flag an accelerated renderer is made first, because the
 * OpenGL name can only be read from a live context; if the name is that of a CPU rasterizer, the
 * software renderer replaces it.
 */
#include "app/WindowRenderer.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"

namespace app {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

/// The current OpenGL context's renderer name ("" when there is none to ask).
std::string OpenGlRendererName() {
    using GetString = const unsigned char* (*)(unsigned);
    void* address = SDL_GL_GetProcAddress("glGetString");
    if (address == nullptr) return "";
    GetString getString = nullptr;
    // The bytes are copied because C++ does not guarantee a cast from an object pointer to a
    // function pointer.
    std::memcpy(&getString, &address, sizeof getString);
    const unsigned char* name = getString(kGlRenderer);
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

bool RasterizesOnTheCpu(std::string_view glRenderer) {
    for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (glRenderer.find(cpu) != std::string_view::npos) return true;
    return false;
}

SDL_Renderer* SoftwareRenderer(SDL_Window* window) {
    // Present the window's pixels directly, not through an OpenGL texture (which on a CPU
    // rasterizer costs more than drawing them).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* AcceleratedUnlessOnTheCpu(SDL_Window* window, bool vsync) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (renderer == nullptr) return SoftwareRenderer(window);
    // A driver picked through the environment skips the check below, so it is kept even if it
    // rasterizes on the CPU.
    if (std::getenv("SDL_RENDER_DRIVER") != nullptr) return renderer;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // Any other driver leaves the string empty, which contains none of the CPU names, so that
    // renderer is kept.
    const std::string gl = std::string_view(info.name).starts_with("opengl") ? OpenGlRendererName() : "";
    if (!RasterizesOnTheCpu(gl)) return renderer;
    engine::Log::Info("desktop: OpenGL is " + gl + ", a rasterizer on the CPU; drawing in software");
    // A window holds one renderer at a time.
    SDL_DestroyRenderer(renderer);
    renderer = SoftwareRenderer(window);
    // The accelerated renderer is already destroyed here, so it has to be made anew when software
    // drawing fails.
    return renderer != nullptr ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
}

bool StartsWith(const std::filesystem::path& file, std::string_view prefix) {
    return file.filename().string().starts_with(prefix);
}

}  // namespace

bool HasGraphicsDevice(const std::filesystem::path& devices) {
    std::error_code error;
    // With an error code passed, a missing folder gives an empty walk instead of an exception, and
    // the search goes on to the NVIDIA names.
    for (const auto& entry : std::filesystem::directory_iterator(devices / "dri", error))
        if (StartsWith(entry.path(), "card") || StartsWith(entry.path(), "renderD")) return true;
    for (const auto& entry : std::filesystem::directory_iterator(devices, error))
        if (StartsWith(entry.path(), "nvidia")) return true;
    return false;
}

bool DrawsInSoftwareFromTheStart() {
    return std::getenv("SDL_RENDER_DRIVER") == nullptr && !HasGraphicsDevice();
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window, bool vsync, bool software) {
    SDL_Renderer* renderer = nullptr;
    if (software) {
        engine::Log::Info("desktop: no graphics device; drawing in software");
        renderer = SoftwareRenderer(window);
    }
    // Also reached when software drawing was asked for but failed.
    if (renderer == nullptr) renderer = AcceleratedUnlessOnTheCpu(window, vsync);
    if (renderer != nullptr) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        engine::Log::Info(std::string("desktop: renderer ") + info.name);
    }
    return renderer;
}

}  // namespace app
