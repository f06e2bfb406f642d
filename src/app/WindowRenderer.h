#pragma once

#include <SDL.h>

namespace app {

/// Makes the window's renderer: the accelerated one, unless OpenGL there is only a rasterizer on
/// the CPU (Mesa's llvmpipe or softpipe, as under Xvfb or in a virtual machine without a GPU),
/// where SDL's own software renderer draws the picture for a fraction of the processor time and
/// presents it straight to the window. `SDL_RENDER_DRIVER` set in the environment is obeyed as it
/// is. Logs the renderer chosen; null (with SDL's error) when the window takes none.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, bool vsync);

}  // namespace app
