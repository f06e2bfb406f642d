#include "app/SdlCanvasRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera2D.h"

namespace app {

namespace {

static_assert(sizeof(engine::Rgba) == sizeof(SDL_Color), "vertex colours go to SDL as they are");
static_assert(offsetof(engine::DrawVertex, colour) == 2 * sizeof(float));

constexpr const char* kFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
/// Canvas pixels squared from which a rectangle is filled directly rather than batched.
constexpr float kDirectFillArea = 2000;
/// Texts and cached shapes not drawn for this many frames give their texture back.
constexpr long kTextKeepFrames = 120;
/// Output pixels squared from which a translucent circle is drawn from a cached texture.
constexpr float kCachedShapeArea = 6000;

bool IsGeometry(engine::DrawKind kind) {
    return kind != engine::DrawKind::Text && kind != engine::DrawKind::PushClip &&
           kind != engine::DrawKind::PopClip;
}

}  // namespace

SdlCanvasRenderer::SdlCanvasRenderer(SDL_Renderer* renderer, SDL_Surface* output)
    : renderer_(renderer), givenOutput_(output) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ttfStarted_ = TTF_Init() == 0;
    for (const char* path : kFonts)
        if (std::filesystem::exists(path)) {
            fontPath_ = path;
            break;
        }
    if (!ttfStarted_ || fontPath_.empty())
        engine::Log::Warning("render: no DejaVu font found (fonts-dejavu-core); texts will not be drawn");
}

SdlCanvasRenderer::~SdlCanvasRenderer() {
    for (auto& [key, cached] : texts_) {
        SDL_DestroyTexture(cached.texture);
        SDL_FreeSurface(cached.image);
    }
    for (auto& [key, cached] : shapes_) SDL_DestroyTexture(cached.texture);
    if (backdropTexture_ != nullptr) SDL_DestroyTexture(backdropTexture_);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* SdlCanvasRenderer::FontOfSize(int pixels) {
    if (!ttfStarted_ || fontPath_.empty()) return nullptr;
    auto [it, added] = fonts_.try_emplace(pixels, nullptr);
    if (added) {
        it->second = TTF_OpenFont(fontPath_.c_str(), pixels);
        if (!it->second) engine::Log::Warning("render: could not open " + fontPath_ + ": " + TTF_GetError());
    }
    return it->second;
}

const SdlCanvasRenderer::CachedText* SdlCanvasRenderer::TextTexture(std::string_view text, int pixels,
                                                                    SDL_Color colour) {
    const std::uint32_t rgb = (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
    auto it = texts_.find(TextKeyView{text, pixels, rgb});
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    CachedText& cached = texts_.emplace(TextKey{std::string(text), pixels, rgb}, CachedText{}).first->second;
    cached.lastUsed = frame_;
    TTF_Font* font = FontOfSize(pixels);
    // The font has no tab glyph; a tab in a label ("Atk:\t12") stands for a wide gap.
    std::string shown;
    for (char c : text) shown += c == '\t' ? std::string("  ") : std::string(1, c);
    colour.a = 255;
    SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font, shown.c_str(), colour) : nullptr;
    if (!surface) return nullptr;
    cached.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    cached.width = surface->w;
    cached.height = surface->h;
    if (software_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888)
        cached.image = surface;
    else
        SDL_FreeSurface(surface);
    return cached.texture ? &cached : nullptr;
}

void SdlCanvasRenderer::DrawText(const engine::TextCommand& text, const engine::Letterbox& box) {
    if (text.text.empty()) return;
    const int pixels = std::clamp(static_cast<int>(std::lround(text.fontSize * box.scale)), 4, 512);
    const SDL_Color colour{text.colour.r, text.colour.g, text.colour.b, 255};
    // Lines break at '\n' and stand as one block centred in the box.
    const std::string_view whole = text.text;
    lines_.clear();
    float blockHeight = 0;
    for (size_t start = 0; start <= whole.size();) {
        const size_t end = std::min(whole.find('\n', start), whole.size());
        const CachedText* line =
            end > start ? TextTexture(whole.substr(start, end - start), pixels, colour) : nullptr;
        lines_.push_back(line);
        blockHeight +=
            (line != nullptr ? static_cast<float>(line->height) : static_cast<float>(pixels)) / box.scale;
        start = end + 1;
    }
    float y = text.box.y + (text.box.height - blockHeight) / 2;
    for (const CachedText* cached : lines_) {
        if (cached == nullptr) {
            y += static_cast<float>(pixels) / box.scale;
            continue;
        }
        // The texture is in output pixels; the renderer's scale maps canvas units to them.
        const float width = static_cast<float>(cached->width) / box.scale;
        const float height = static_cast<float>(cached->height) / box.scale;
        float x = text.box.x;
        if (text.align == engine::TextAlign::Centre) x += (text.box.width - width) / 2;
        if (text.align == engine::TextAlign::Right) x += text.box.width - width;
        if (spansNow_ && blendSpans_ && text.colour.a == 255 && cached->image != nullptr) {
            // Where SDL's copy would land, in whole output pixels; at its own size it is a plain
            // blend there, which spans do the same.
            const SDL_Rect at{static_cast<int>(x * spans_.scale.x), static_cast<int>(y * spans_.scale.y),
                              static_cast<int>(width * spans_.scale.x),
                              static_cast<int>(height * spans_.scale.y)};
            if (at.w == cached->width && at.h == cached->height) {
                SpanFiller::BlendImage(Spans(), *cached->image, at.x + spans_.origin.x,
                                       at.y + spans_.origin.y);
                y += height;
                continue;
            }
        }
        const SDL_FRect destination{x, y, width, height};
        SDL_SetTextureAlphaMod(cached->texture, text.colour.a);
        SDL_RenderCopyF(renderer_, cached->texture, nullptr, &destination);
        y += height;
    }
}

bool SdlCanvasRenderer::SetClip(const engine::RectF& canvasClip) {
    if (canvasClip.empty()) return false;
    const int left = static_cast<int>(std::floor(canvasClip.x)),
              top = static_cast<int>(std::floor(canvasClip.y));
    const SDL_Rect rect{left, top, static_cast<int>(std::ceil(canvasClip.xMax())) - left,
                        static_cast<int>(std::ceil(canvasClip.yMax())) - top};
    SDL_RenderSetClipRect(renderer_, &rect);
    if (spanSurface_ != nullptr)
        spans_.clip = SpanFiller::ClipOf(viewport_, &rect, spans_.scale, spanSurface_->w, spanSurface_->h);
    return true;
}

void SdlCanvasRenderer::DropUnusedTexts() {
    std::erase_if(texts_, [this](auto& entry) {
        if (frame_ - entry.second.lastUsed <= kTextKeepFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        SDL_FreeSurface(entry.second.image);
        return true;
    });
}

namespace {

/// A fingerprint of everything a list draws (FNV-1a over its geometry, commands and texts).
std::uint64_t Fingerprint(const engine::DrawList& list) {
    std::uint64_t h = 1469598103934665603ull;
    auto bytes = [&h](const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    bytes(list.vertices().data(), list.vertices().size() * sizeof(engine::DrawVertex));
    bytes(list.indices().data(), list.indices().size() * sizeof(int));
    for (const engine::DrawCommand& c : list.commands()) {
        const float fields[] = {static_cast<float>(c.kind),
                                static_cast<float>(c.firstIndex),
                                static_cast<float>(c.indexCount),
                                static_cast<float>(c.text),
                                c.rect.x,
                                c.rect.y,
                                c.rect.width,
                                c.rect.height};
        bytes(fields, sizeof fields);
        bytes(&c.colour, sizeof c.colour);
    }
    for (const engine::TextCommand& t : list.texts()) {
        bytes(t.text.data(), t.text.size());
        const float fields[] = {t.box.x,      t.box.y,    t.box.width,
                                t.box.height, t.fontSize, static_cast<float>(t.align)};
        bytes(fields, sizeof fields);
        bytes(&t.colour, sizeof t.colour);
    }
    const engine::Rgba bg = list.background();
    bytes(&bg, sizeof bg);
    return h;
}

}  // namespace

void SdlCanvasRenderer::UseCanvas(const engine::Letterbox& box) {
    const SDL_Rect viewport{static_cast<int>(box.viewport.x), static_cast<int>(box.viewport.y),
                            static_cast<int>(box.viewport.width), static_cast<int>(box.viewport.height)};
    // SDL multiplies a viewport by the scale in force when it is set, and returning from a texture
    // target brings the canvas scale back: the viewport is given in output pixels at scale 1.
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetScale(renderer_, box.scale, box.viewport.height / engine::kCanvasHeight);
    viewport_ = viewport;
    spans_.origin = {viewport.x, viewport.y};
    spans_.scale = {box.scale, box.viewport.height / engine::kCanvasHeight};
    SetClip({0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
}

void SdlCanvasRenderer::ClearToBackground(engine::Rgba background, const engine::Letterbox& box, int width,
                                          int height) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // One pass over every pixel where the canvas fills the output; else black bars, then the canvas.
    const bool bars =
        box.viewport.width < static_cast<float>(width) || box.viewport.height < static_cast<float>(height);
    if (!bars) {
        SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
        SDL_RenderClear(renderer_);
        UseCanvas(box);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    UseCanvas(box);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    const SDL_FRect full{0, 0, engine::kCanvasWidth, engine::kCanvasHeight};
    SDL_RenderFillRectF(renderer_, &full);
}

bool SdlCanvasRenderer::DrawIntoTexture(SDL_Texture* texture, Uint8 alpha) {
    if (SDL_SetRenderTarget(renderer_, texture) != 0) return false;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, alpha);
    SDL_RenderClear(renderer_);
    return true;
}

Uint32 SdlCanvasRenderer::OutputFormat() const {
    // The layer is opaque: in the output's own format its copy is a plain copy of memory, where a
    // conversion (to a window's alpha-less pixels, say) costs several times that.
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    const Uint32 format =
        window != nullptr ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    return format != SDL_PIXELFORMAT_UNKNOWN ? format : Uint32{SDL_PIXELFORMAT_RGB888};
}

bool SdlCanvasRenderer::DrawBackdrop(const engine::DrawList& backdrop, const engine::Letterbox& box,
                                     int width, int height) {
    if (backdropTexture_ == nullptr || backdropWidth_ != width || backdropHeight_ != height) {
        if (backdropTexture_ != nullptr) SDL_DestroyTexture(backdropTexture_);
        backdropTexture_ =
            SDL_CreateTexture(renderer_, OutputFormat(), SDL_TEXTUREACCESS_TARGET, width, height);
        backdropWidth_ = width;
        backdropHeight_ = height;
        backdropValid_ = false;
        if (backdropTexture_ == nullptr) return false;
        SDL_SetTextureBlendMode(backdropTexture_, SDL_BLENDMODE_NONE);
    }
    const std::uint64_t fingerprint = Fingerprint(backdrop);
    const bool moving = fingerprint != lastBackdropFingerprint_;
    lastBackdropFingerprint_ = fingerprint;
    if (!backdropValid_ || fingerprint != backdropFingerprint_) {
        // While it changes frame after frame (the camera pans) the layer is drawn straight onto the
        // output: drawing it into the texture would cost a copy of every pixel for nothing.
        const bool intoTexture = !moving;
        if (intoTexture && SDL_SetRenderTarget(renderer_, backdropTexture_) != 0) return false;
        ClearToBackground(backdrop.background(), box, width, height);
        Play(backdrop, box);
        backdropValid_ = intoTexture;
        backdropFingerprint_ = fingerprint;
        if (!intoTexture) return true;
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, backdropTexture_, nullptr, nullptr);
    return true;
}

SDL_Surface* SdlCanvasRenderer::SpanSurface() const {
    if (!software_) return nullptr;
    // The software renderer draws on its window's surface (asking for it is what it does itself).
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : givenOutput_;
    if (surface == nullptr || surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return nullptr;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return surface->w == width && surface->h == height ? surface : nullptr;
}

const SpanTarget& SdlCanvasRenderer::Spans() {
    SDL_RenderFlush(renderer_);
    return spans_;
}

std::uint32_t SdlCanvasRenderer::SpanColour(engine::Rgba colour) {
    if (!spanColourKnown_ || colour != spanRgba_) {
        spanPixel_ = SDL_MapRGBA(spanSurface_->format, colour.r, colour.g, colour.b, colour.a);
        spanRgba_ = colour;
        spanColourKnown_ = true;
    }
    return spanPixel_;
}

void SdlCanvasRenderer::DrawSpans(const engine::DrawList& list, int first, int end, bool blend) {
    const SpanTarget& target = Spans();
    const engine::DrawVertex* v = list.vertices().data();
    const int* indices = list.indices().data();
    auto triangles = [&](int from, int to) {
        for (int i = from; i + 2 < to; i += 3) {
            const engine::DrawVertex &a = v[indices[i]], &b = v[indices[i + 1]], &c = v[indices[i + 2]];
            const engine::Rgba colour = a.colour;
            if (colour == b.colour && b.colour == c.colour && blend) {
                const std::uint32_t argb = (std::uint32_t{colour.a} << 24) | (std::uint32_t{colour.r} << 16) |
                                           (std::uint32_t{colour.g} << 8) | colour.b;
                SpanFiller::BlendTriangle(target, {a.x, a.y}, {b.x, b.y}, {c.x, c.y}, argb);
                continue;
            }
            if (colour == b.colour && b.colour == c.colour) {
                SpanFiller::FillTriangle(target, {a.x, a.y}, {b.x, b.y}, {c.x, c.y}, SpanColour(colour));
                continue;
            }
            // Colours blended across a triangle are SDL's to draw, in their place.
            SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_RenderGeometryRaw(renderer_, nullptr, &v->x, sizeof(engine::DrawVertex),
                                  reinterpret_cast<const SDL_Color*>(&v->colour), sizeof(engine::DrawVertex),
                                  nullptr, 0, static_cast<int>(list.vertices().size()), indices + i, 3,
                                  sizeof(int));
            SDL_RenderFlush(renderer_);
        }
    };
    SubmitWithRectangles(list, first, end, triangles, [&](const SDL_FRect& rect, engine::Rgba colour) {
        if (!blend) return SpanFiller::FillRect(target, rect, SpanColour(colour));
        // SDL blends a filled rectangle by a formula of its own: its to draw.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectF(renderer_, &rect);
        SDL_RenderFlush(renderer_);
    });
}

engine::Letterbox SdlCanvasRenderer::Draw(const engine::DrawList& list, const engine::DrawList* backdrop) {
    ++frame_;
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const engine::Letterbox box = engine::Letterbox::Fit(outputWidth, outputHeight);
    spanSurface_ = SpanSurface();
    if (spanSurface_ != nullptr) {
        spans_.pixels = static_cast<std::uint32_t*>(spanSurface_->pixels);
        spans_.pitch = spanSurface_->pitch / 4;
        spanColourKnown_ = false;  // the surface's format may be another
        const Uint32 format = spanSurface_->format->format;
        blendSpans_ = SpanFiller::kBlendsAsSdl &&
                      (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888);
    }

    // A backdrop covers the whole output, bars included.
    const bool backdropShown = backdrop != nullptr && DrawBackdrop(*backdrop, box, outputWidth, outputHeight);
    if (!backdropShown) ClearToBackground(list.background(), box, outputWidth, outputHeight);
    // From here on, coordinates are canvas pixels: the viewport is the letterbox, the scale its zoom.
    UseCanvas(box);
    Play(list, box);
    SDL_RenderSetClipRect(renderer_, nullptr);
    DropUnusedTexts();
    DropUnusedShapes();
    return box;
}

namespace {

/// The rectangle SDL's software renderer makes of two triangles in a row, `previous` then
/// `current` (three indices each), as it reads a batch: sharing two corners, the four an
/// axis-aligned rectangle of one colour. Its own rules, so that what it fills stays the same.
std::optional<SDL_FRect> RectangleOf(const int* previous, const int* current, const engine::DrawVertex* v) {
    int shared = 0;
    for (int j = 0; j < 3; ++j)
        shared += previous[j] == current[0] || previous[j] == current[1] || previous[j] == current[2];
    if (shared != 2) return std::nullopt;
    auto x = [v](int k) { return v[k].x; };
    auto y = [v](int k) { return v[k].y; };
    const int k0 = current[0], k1 = current[1], k2 = current[2];
    int topLeft = k2, bottomRight = k2;
    if (x(k0) <= x(k1) && y(k0) <= y(k1)) {
        if (x(k0) <= x(k2) && y(k0) <= y(k2)) topLeft = k0;
    } else if (x(k1) <= x(k2) && y(k1) <= y(k2)) {
        topLeft = k1;
    }
    if (x(k0) >= x(k1) && y(k0) >= y(k1)) {
        if (x(k0) >= x(k2) && y(k0) >= y(k2)) bottomRight = k0;
    } else if (x(k1) >= x(k2) && y(k1) >= y(k2)) {
        bottomRight = k1;
    }
    auto other = [&](const int* t) {
        return t[0] != topLeft && t[0] != bottomRight   ? t[0]
               : t[1] != topLeft && t[1] != bottomRight ? t[1]
                                                        : t[2];
    };
    const int corner = other(current), previousCorner = other(previous);
    auto rightAngle = [&](int c) {
        return (x(topLeft) == x(c) && y(bottomRight) == y(c)) ||
               (y(topLeft) == y(c) && x(bottomRight) == x(c));
    };
    if (!rightAngle(corner) || !rightAngle(previousCorner)) return std::nullopt;
    const engine::Rgba colour = v[topLeft].colour;
    for (int k : {bottomRight, corner, previousCorner})
        if (v[k].colour != colour) return std::nullopt;
    return SDL_FRect{x(topLeft), y(topLeft), x(bottomRight) - x(topLeft), y(bottomRight) - y(topLeft)};
}

}  // namespace

void SdlCanvasRenderer::SubmitWithRectangles(
    const engine::DrawList& list, int first, int end, const std::function<void(int, int)>& submit,
    const std::function<void(const SDL_FRect&, engine::Rgba)>& fill) {
    // SDL's software renderer fills such a pair of triangles as a rectangle, but in blending mode,
    // and leaves that mode on for the rest of the batch: every opaque triangle after it would go
    // through a surface of its own and be blended. Filling the rectangle here, in the batch's
    // mode, between the triangles before and after it, draws the same pixels without that cost.
    const engine::DrawVertex* v = list.vertices().data();
    const int* indices = list.indices().data();
    const int* previous = nullptr;
    int segment = first;
    for (int i = first; i + 2 < end; i += 3) {
        const int* current = indices + i;
        if (previous == nullptr) {
            previous = current;
            continue;
        }
        const std::optional<SDL_FRect> rectangle = RectangleOf(previous, current, v);
        if (!rectangle) {
            previous = current;
            continue;
        }
        submit(segment, i - 3);
        if (rectangle->w != 0 && rectangle->h != 0) fill(*rectangle, v[current[0]].colour);
        segment = i + 3;
        previous = nullptr;
    }
    submit(segment, end);
}

void SdlCanvasRenderer::Play(const engine::DrawList& list, const engine::Letterbox& box) {
    // Spans go straight into the output, never into a texture being drawn.
    const bool spans = spanSurface_ != nullptr && SDL_GetRenderTarget(renderer_) == nullptr;
    // Blended as spans, a large translucent circle costs less than a copy of its texture would.
    const bool shapesFromTextures = !(spans && blendSpans_);
    spansNow_ = spans;
    shapesInPlay_.clear();
    if (shapesFromTextures) PrepareShapes(list, box);
    size_t nextShape = 0;
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    // An empty list has no vertex storage at all: no offset may be taken from its null data.
    const auto* xy = reinterpret_cast<const float*>(vertices.data());
    const auto* colours =
        vertices.empty() ? nullptr
                         : reinterpret_cast<const SDL_Color*>(reinterpret_cast<const char*>(vertices.data()) +
                                                              offsetof(engine::DrawVertex, colour));
    // Consecutive geometry of the same opacity shares one call. Opaque runs are drawn without
    // blending, which the software renderer fills several times faster.
    int runStart = -1, runEnd = -1;
    bool runOpaque = true;
    auto submit = [&](int first, int end) {
        if (end > first)
            SDL_RenderGeometryRaw(renderer_, nullptr, xy, sizeof(engine::DrawVertex), colours,
                                  sizeof(engine::DrawVertex), nullptr, 0, static_cast<int>(vertices.size()),
                                  indices.data() + first, end - first, sizeof(int));
    };
    auto fillRect = [this](const SDL_FRect& rect, engine::Rgba c) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &rect);
    };
    auto flush = [&] {
        if (runStart >= 0 && runEnd > runStart) {
            SDL_SetRenderDrawBlendMode(renderer_, runOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            if (spans && (runOpaque || blendSpans_))
                DrawSpans(list, runStart, runEnd, !runOpaque);
            else if (software_)
                SubmitWithRectangles(list, runStart, runEnd, submit, fillRect);
            else
                submit(runStart, runEnd);
        }
        runStart = runEnd = -1;
    };
    // Adds indices [first, end) to the run, or starts a new run where the opacity changes.
    auto extend = [&](int first, int end, bool opaque) {
        if (runStart >= 0 && (opaque != runOpaque || first != runEnd)) flush();
        if (runStart < 0) {
            runStart = first;
            runOpaque = opaque;
        }
        runEnd = end;
    };
    bool visible = true;  // false inside a clip that shows nothing
    for (const engine::DrawCommand& command : list.commands()) {
        if (command.kind == engine::DrawKind::Rect &&
            command.rect.width * command.rect.height > kDirectFillArea) {
            // Filled directly: a span fill is far cheaper than testing every pixel of two triangles,
            // though each call costs more than adding to a batch; so only for large rectangles.
            flush();
            if (!visible) continue;
            const engine::Rgba c = command.colour;
            const SDL_FRect r{command.rect.x, command.rect.y, command.rect.width, command.rect.height};
            if (spans && c.a == 255) {
                SpanFiller::FillRect(Spans(), r, SpanColour(c));
                continue;
            }
            SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            fillRect(r, c);
            continue;
        }
        if (command.kind == engine::DrawKind::Circle && shapesFromTextures &&
            DrawnFromTexture(command, list, box)) {
            flush();
            const CachedShape* shape = shapesInPlay_[nextShape++];
            if (visible && shape != nullptr) DrawCachedShape(*shape, box);
            continue;
        }
        if (IsGeometry(command.kind)) {
            if (command.indexCount == 0 || !visible) continue;
            const int end = command.firstIndex + command.indexCount;
            if (command.opaque) {
                extend(command.firstIndex, end, true);
                continue;
            }
            // A translucent command can hold opaque parts (a shape's body under its shine): those
            // triangles go without blending, in their place. The software renderer blends each
            // triangle through a surface of its own, so this spares most of its cost.
            auto opaque = [&](int k) {
                return vertices[static_cast<size_t>(indices[static_cast<size_t>(k)])].colour.a == 255;
            };
            for (int i = command.firstIndex; i + 2 < end; i += 3)
                extend(i, i + 3, opaque(i) && opaque(i + 1) && opaque(i + 2));
            continue;
        }
        flush();
        if (command.kind != engine::DrawKind::Text)
            visible = SetClip(command.rect);
        else if (visible)
            DrawText(list.texts()[static_cast<size_t>(command.text)], box);
    }
    flush();
}

namespace {

/// The canvas-to-output scale of the letterbox, as `UseCanvas` sets it.
SDL_FPoint Scale(const engine::Letterbox& box) {
    return {box.scale, box.viewport.height / engine::kCanvasHeight};
}

}  // namespace

bool SdlCanvasRenderer::DrawnFromTexture(const engine::DrawCommand& command, const engine::DrawList& list,
                                         const engine::Letterbox& box) {
    if (command.opaque || command.indexCount == 0) return false;
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (int i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
        const engine::DrawVertex& v = vertices[static_cast<size_t>(indices[static_cast<size_t>(i)])];
        left = std::min(left, v.x), right = std::max(right, v.x);
        top = std::min(top, v.y), bottom = std::max(bottom, v.y);
    }
    // Only shapes wholly inside the canvas: the texture then never reaches past the output.
    if (left < 0 || top < 0 || right > engine::kCanvasWidth || bottom > engine::kCanvasHeight) return false;
    const SDL_FPoint scale = Scale(box);
    return (right - left) * scale.x * (bottom - top) * scale.y >= kCachedShapeArea;
}

void SdlCanvasRenderer::PrepareShapes(const engine::DrawList& list, const engine::Letterbox& box) {
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    const SDL_FPoint scale = Scale(box);
    SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
    bool targetChanged = false;
    for (const engine::DrawCommand& command : list.commands()) {
        if (command.kind != engine::DrawKind::Circle || !DrawnFromTexture(command, list, box)) continue;
        // The shape in output pixels, and its key: those positions and colours, bit for bit.
        shapeXy_.clear();
        shapeColours_.clear();
        shapeIndices_.clear();
        std::uint64_t key = 1469598103934665603ull;
        auto mix = [&key](const void* data, size_t size) {
            const auto* p = static_cast<const unsigned char*>(data);
            for (size_t i = 0; i < size; ++i) key = (key ^ p[i]) * 1099511628211ull;
        };
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (int i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
            const engine::DrawVertex& v = vertices[static_cast<size_t>(indices[static_cast<size_t>(i)])];
            const float x = v.x * scale.x, y = v.y * scale.y;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            shapeXy_.insert(shapeXy_.end(), {x, y});
            shapeColours_.push_back(SDL_Color{v.colour.r, v.colour.g, v.colour.b, v.colour.a});
            shapeIndices_.push_back(static_cast<int>(shapeIndices_.size()));
        }
        mix(shapeXy_.data(), shapeXy_.size() * sizeof(float));
        mix(shapeColours_.data(), shapeColours_.size() * sizeof(SDL_Color));
        auto [it, added] = shapes_.try_emplace(key);
        CachedShape& shape = it->second;
        shape.lastUsed = frame_;
        shapesInPlay_.push_back(&shape);
        if (!added) continue;
        shape.x = static_cast<int>(std::floor(left));
        shape.y = static_cast<int>(std::floor(top));
        shape.width = static_cast<int>(std::ceil(right)) - shape.x + 1;
        shape.height = static_cast<int>(std::ceil(bottom)) - shape.y + 1;
        shape.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          shape.width, shape.height);
        if (shape.texture == nullptr || !DrawIntoTexture(shape.texture, 0)) {
            shapesInPlay_.back() = nullptr;
            shapes_.erase(it);
            continue;
        }
        targetChanged = true;
        // Whole pixels moved, so the texture holds exactly the pixels drawing in place would cover.
        for (size_t i = 0; i < shapeXy_.size(); i += 2) {
            shapeXy_[i] -= static_cast<float>(shape.x);
            shapeXy_[i + 1] -= static_cast<float>(shape.y);
        }
        SDL_SetTextureBlendMode(shape.texture, SDL_BLENDMODE_BLEND);
        // Unblended: the texture keeps the shape's own colour and alpha, blended when copied.
        SDL_RenderGeometryRaw(renderer_, nullptr, shapeXy_.data(), 2 * sizeof(float), shapeColours_.data(),
                              sizeof(SDL_Color), nullptr, 0, static_cast<int>(shapeColours_.size()),
                              shapeIndices_.data(), static_cast<int>(shapeIndices_.size()), sizeof(int));
    }
    if (!targetChanged) return;
    SDL_SetRenderTarget(renderer_, target);
    UseCanvas(box);
}

void SdlCanvasRenderer::DrawCachedShape(const CachedShape& shape, const engine::Letterbox& box) {
    // In canvas units that the letterbox's scale maps back onto the texture's output pixels.
    const SDL_FPoint scale = Scale(box);
    const SDL_FRect destination{static_cast<float>(shape.x) / scale.x, static_cast<float>(shape.y) / scale.y,
                                static_cast<float>(shape.width) / scale.x,
                                static_cast<float>(shape.height) / scale.y};
    SDL_RenderCopyF(renderer_, shape.texture, nullptr, &destination);
}

void SdlCanvasRenderer::DropUnusedShapes() {
    std::erase_if(shapes_, [this](auto& entry) {
        if (frame_ - entry.second.lastUsed <= kTextKeepFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace app
