#pragma once

// What a player sees of a screen, read from its canvases as the front-end draws them: the
// buttons and texts of the screen in front, clipped by the scroll views they lie in, each with
// the panel it is drawn on, and where the goal bar lies.

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app::test {

using engine::RectF;

// A little slack for rounding: edges that meet are not an overlap.
constexpr float kSlack = 0.5f;

inline bool Overlap(const RectF& a, const RectF& b) {
    const RectF common = RectF::Intersect(a, b);
    return common.width > kSlack && common.height > kSlack;
}

inline bool Inside(const RectF& inner, const RectF& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

inline std::string Describe(const RectF& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
           std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height)) + ")";
}

/// One thing a player sees and may press or read, where it is drawn (after the clipping of the
/// scroll views it lies in) and the panel it is drawn on.
struct Seen {
    const engine::GameObject* object;
    RectF rect;
    RectF laidOut;      ///< before clipping
    float scale;        ///< the widget's vertical scale, which the front-end applies to its letters
    std::string panel;  ///< name of the nearest drawn ancestor, or "screen"
    RectF panelRect;
    std::string path;
};

/// Walks the canvases in draw order and keeps, under `front`, every button that can be pressed
/// and every text with letters, clipped as drawn; and the goal bar's place, when it shows.
class SeenOnScreen : public engine::CanvasVisitor {
  public:
    explicit SeenOnScreen(const engine::GameObject& front) : front_(front) {}

    void Visit(engine::GameObject& object, const engine::WidgetLayout& layout) override {
        const RectF rect = layout.rect();
        if (object.name() == "Banner" && object.GetComponent<engine::Image>() != nullptr) banner = rect;
        if (!Under(object, front_)) return;
        const RectF clip = clips_.empty() ? RectF{0, 0, 1920, 1080} : clips_.back();
        const RectF shown = RectF::Intersect(rect, clip);
        const auto* image = object.GetComponent<engine::Image>();
        if (image != nullptr && image->enabled() && image->colour().a > 0.05f) drawn_[&object] = rect;
        if (shown.empty()) return;
        const auto* button = object.GetComponent<engine::Button>();
        if (button != nullptr && button->enabled()) buttons.push_back(Make(object, shown, layout.scale.y));
        const auto* text = object.GetComponent<engine::Text>();
        if (text != nullptr && text->enabled() && !text->text.empty() && text->colour().a > 0.05f)
            texts.push_back(Make(object, shown, layout.scale.y));
    }
    void PushClip(const engine::CanvasRect& rect) override {
        clips_.push_back(clips_.empty() ? rect : RectF::Intersect(clips_.back(), rect));
    }
    void PopClip() override { clips_.pop_back(); }

    std::vector<Seen> buttons;
    std::vector<Seen> texts;
    RectF banner;

  private:
    static bool Under(const engine::GameObject& object, const engine::GameObject& root) {
        for (const engine::GameObject* o = &object; o != nullptr; o = o->parent())
            if (o == &root) return true;
        return false;
    }
    Seen Make(const engine::GameObject& object, const RectF& shown, float scale) const {
        const RectF laidOut = object.GetComponent<engine::RectTransform>()->canvasRect();
        Seen seen{&object, shown, laidOut, scale, "screen", {0, 0, 1920, 1080}, object.name()};
        for (const engine::GameObject* o = object.parent(); o != nullptr; o = o->parent())
            seen.path = o->name() + "/" + seen.path;
        for (const engine::GameObject* o = object.parent(); o != nullptr; o = o->parent())
            if (auto it = drawn_.find(o); it != drawn_.end()) {
                seen.panel = o->name();
                seen.panelRect = it->second;
                break;
            }
        return seen;
    }

    const engine::GameObject& front_;
    std::vector<RectF> clips_;
    std::map<const engine::GameObject*, RectF> drawn_;
};

/// How wide the front-end draws a text: its widest line in the game's font, in canvas pixels.
class LetterWidths {
  public:
    LetterWidths() {
        started_ = TTF_Init() == 0;
        for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
            if (path_.empty() && std::filesystem::exists(path)) path_ = path;
    }
    ~LetterWidths() {
        for (auto& [size, font] : fonts_) TTF_CloseFont(font);
        if (started_) TTF_Quit();
    }
    LetterWidths(const LetterWidths&) = delete;
    LetterWidths& operator=(const LetterWidths&) = delete;

    bool ready() const { return started_ && !path_.empty(); }
    float Width(const engine::Text& text, float scale) {
        const int pixels = std::clamp(static_cast<int>(std::lround(text.fontSize * scale)), 4, 512);
        TTF_Font*& font = fonts_[pixels];
        if (font == nullptr) font = TTF_OpenFont(path_.c_str(), pixels);
        int widest = 0;
        for (size_t start = 0; font != nullptr && start <= text.text.size();) {
            const size_t end = std::min(text.text.find('\n', start), text.text.size());
            std::string line;
            for (char c : text.text.substr(start, end - start))
                line += c == '\t' ? std::string("  ") : std::string(1, c);
            int w = 0, h = 0;
            if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
            start = end + 1;
        }
        return static_cast<float>(widest);
    }

  private:
    bool started_ = false;
    std::string path_;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace app::test
