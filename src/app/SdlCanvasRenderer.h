#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/SpanFiller.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"

namespace app {

/// Plays a frame's `engine::DrawList` onto an SDL renderer (a window's, or a software renderer
/// over a surface): the canvas letterboxed into the output, triangles through
/// `SDL_RenderGeometryRaw` in as few calls as the texts and clips allow, texts with SDL2_ttf
/// (DejaVu Sans Bold) rendered at the output's pixel size in their colour and cached between frames.
/// On SDL's software renderer, opaque one-colour shapes go straight into the output surface as
/// spans (`SpanFiller`), the very pixels SDL would fill, at a fraction of its cost.
class SdlCanvasRenderer {
  public:
    /// Draws on `renderer` (not owned). Opens the font; without it texts are skipped (logged once).
    /// `output`: the surface a software renderer made for a surface draws on (a window's own
    /// surface is found without it); not owned, it must outlive this.
    explicit SdlCanvasRenderer(SDL_Renderer* renderer, SDL_Surface* output = nullptr);
    ~SdlCanvasRenderer();
    SdlCanvasRenderer(const SdlCanvasRenderer&) = delete;
    SdlCanvasRenderer& operator=(const SdlCanvasRenderer&) = delete;

    /// Clears the output (bars black), draws `list` letterboxed, and returns the letterbox used.
    /// Does not present. A `backdrop` (a layer that seldom changes, drawn under `list`) is kept
    /// drawn in a texture and only drawn again when what it draws differs from last time (while
    /// it differs every frame, it is drawn straight onto the output instead).
    engine::Letterbox Draw(const engine::DrawList& list, const engine::DrawList* backdrop = nullptr);
    /// Texts kept rendered between frames.
    size_t cachedTexts() const { return texts_.size(); }
    /// Whether the last frame filled its opaque shapes straight into the output as spans.
    bool spansInUse() const { return spanSurface_ != nullptr; }

  private:
    /// A text texture is rendered in its colour: a copy that needs no colour modulation takes
    /// the software renderer's fast blending path, which also skips the transparent pixels.
    struct TextKey {
        std::string text;
        int pixels = 0;
        std::uint32_t rgb = 0;
    };
    /// Finds a cached text from a part of a longer string without making a string of it.
    struct TextKeyView {
        std::string_view text;
        int pixels = 0;
        std::uint32_t rgb = 0;
    };
    struct TextKeyOrder {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            // Both texts as views: tuples of different element types do not compare under clang.
            const std::string_view at = a.text, bt = b.text;
            return std::tie(a.pixels, a.rgb, at) < std::tie(b.pixels, b.rgb, bt);
        }
    };
    struct CachedText {
        SDL_Texture* texture = nullptr;
        SDL_Surface* image = nullptr;  // its pixels too, on the software renderer: blended as spans
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };
    /// A large translucent circle (the on-screen stick and buttons) drawn once into a texture
    /// and copied after: the software renderer blends a copied texture several times faster
    /// than it fills blended triangles. At `x`, `y` in output pixels from the viewport's corner.
    struct CachedShape {
        SDL_Texture* texture = nullptr;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };
    /// True for a command drawn from a cached texture.
    static bool DrawnFromTexture(const engine::DrawCommand& command, const engine::DrawList& list,
                                 const engine::Letterbox& box);
    /// Makes the textures of the list's cached shapes, in command order into `shapesInPlay_`.
    void PrepareShapes(const engine::DrawList& list, const engine::Letterbox& box);
    void DrawCachedShape(const CachedShape& shape, const engine::Letterbox& box);
    void DropUnusedShapes();
    TTF_Font* FontOfSize(int pixels);
    const CachedText* TextTexture(std::string_view text, int pixels, SDL_Color colour);
    void DrawText(const engine::TextCommand& text, const engine::Letterbox& box);
    /// Clips to a canvas rectangle; false (clip unchanged) when it is empty and nothing shows.
    bool SetClip(const engine::RectF& canvasClip);
    void DropUnusedTexts();
    /// Canvas coordinates from here on: the letterbox's viewport and zoom, clipped to the canvas.
    void UseCanvas(const engine::Letterbox& box);
    /// Draws a list's commands in canvas coordinates.
    void Play(const engine::DrawList& list, const engine::Letterbox& box);
    /// Sends indices [first, end) of `list` through `submit` (a batch of triangles each), but
    /// the pairs of triangles the software renderer would take for rectangles through `fill`.
    void SubmitWithRectangles(const engine::DrawList& list, int first, int end,
                              const std::function<void(int, int)>& submit,
                              const std::function<void(const SDL_FRect&, engine::Rgba)>& fill);
    /// The output surface spans may be written to this frame, or null (not the software
    /// renderer, not 32 bits a pixel, or a surface that must be locked).
    SDL_Surface* SpanSurface() const;
    /// Hands what SDL holds queued to it, so that spans land over it, and returns the target.
    const SpanTarget& Spans();
    std::uint32_t SpanColour(engine::Rgba colour);
    /// Draws the triangles of indices [first, end) of `list` as spans: filled, or blended over
    /// what is there (translucent ones).
    void DrawSpans(const engine::DrawList& list, int first, int end, bool blend);
    /// Fills the current target with `background` where the letterboxed canvas lies and black
    /// around it, then leaves canvas coordinates in force.
    void ClearToBackground(engine::Rgba background, const engine::Letterbox& box, int width, int height);
    /// Makes `texture` the target, in output pixels, unclipped and cleared to black of `alpha`;
    /// false when it cannot be drawn into.
    bool DrawIntoTexture(SDL_Texture* texture, Uint8 alpha);
    /// Covers the output with the backdrop: a copy of its texture, drawn again first when it
    /// changed; drawn straight onto the output while it changes every frame. False when the
    /// renderer has no texture targets.
    bool DrawBackdrop(const engine::DrawList& backdrop, const engine::Letterbox& box, int width, int height);
    /// The pixel format of the backdrop's texture: the window's, or without one (a renderer over
    /// a surface) the opaque 32-bit one windows commonly have.
    Uint32 OutputFormat() const;

    SDL_Renderer* renderer_;
    SDL_Surface* givenOutput_;
    bool software_ = false;               // SDL's software renderer, whose batches of triangles have quirks
    SDL_Surface* spanSurface_ = nullptr;  // this frame's, when spans go straight into it
    bool blendSpans_ = false;             // translucent spans blend as SDL's blit would
    bool spansNow_ = false;               // the list being played goes into the output as spans
    SpanTarget spans_;                    // the viewport, scale and clip SDL draws with, mirrored
    SDL_Rect viewport_{0, 0, 0, 0};
    engine::Rgba spanRgba_;
    std::uint32_t spanPixel_ = 0;
    bool spanColourKnown_ = false;
    bool ttfStarted_ = false;
    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
    std::map<TextKey, CachedText, TextKeyOrder> texts_;
    std::vector<const CachedText*> lines_;  // the lines of the text being drawn
    long frame_ = 0;
    SDL_Texture* backdropTexture_ = nullptr;
    int backdropWidth_ = 0;
    int backdropHeight_ = 0;
    std::uint64_t backdropFingerprint_ = 0;      // what the texture holds
    std::uint64_t lastBackdropFingerprint_ = 0;  // what the last frame's layer drew
    bool backdropValid_ = false;
    std::unordered_map<std::uint64_t, CachedShape> shapes_;
    std::vector<const CachedShape*> shapesInPlay_;
    std::vector<float> shapeXy_;
    std::vector<SDL_Color> shapeColours_;
    std::vector<int> shapeIndices_;
};

}  // namespace app
