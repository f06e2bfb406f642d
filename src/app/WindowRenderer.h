#pragma once

#include <SDL.h>

#include <filesystem>

namespace app {

/// Whether `devices` (the system's device folder) holds a graphics device OpenGL could draw on:
/// a Direct Rendering node (`dri/card*`, `dri/renderD*`) or an NVIDIA device (`nvidia0`...).
/// Without one, OpenGL can only rasterize on the CPU.
bool HasGraphicsDevice(const std::filesystem::path& devices = "/dev");

/// True when the window is drawn by SDL's software renderer from the start: no graphics device
/// (`HasGraphicsDevice`) and no `SDL_RENDER_DRIVER` in the environment. The window is then made
/// without OpenGL, so the GL driver (tens of milliseconds to load) is never loaded.
bool DrawsInSoftwareFromTheStart();

/// Makes the window's renderer: SDL's software renderer, presenting straight to the window, when
/// `software` (`DrawsInSoftwareFromTheStart`); else the accelerated one, unless OpenGL there turns
/// out to be only a rasterizer on the CPU (Mesa's llvmpipe or softpipe, as under Xvfb or in a
/// virtual machine without a GPU), where the software renderer draws the picture for a fraction of
/// the processor time. `SDL_RENDER_DRIVER` set in the environment is obeyed as it is. Logs the
/// renderer chosen; null (with SDL's error) when the window takes none.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, bool vsync, bool software);

}  // namespace app
