#pragma once

// The menus' look, shared by every screen builder: one palette and the widget builders in the
// fight's style (flat fills, dark outlines, the DejaVu font). A button's pressed and focused
// states are drawn by the front-end for every `engine::Button`, so screens only lay them out.
// Compound parts of one screen family (equipment icons and lists, reward panels) build on these.

#include <functional>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiColour.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine

namespace game {

/// The menus' colours.
struct ScreenPalette {
    static constexpr engine::UiColour kInk{0.07f, 0.06f, 0.1f, 1};          ///< outlines, shadows
    static constexpr engine::UiColour kBackdrop{0.11f, 0.11f, 0.17f, 1};    ///< behind a whole screen
    static constexpr engine::UiColour kPanel{0.17f, 0.17f, 0.25f, 1};       ///< cards and boxes
    static constexpr engine::UiColour kPanelLight{0.25f, 0.26f, 0.36f, 1};  ///< rows, inner boxes
    static constexpr engine::UiColour kText{0.96f, 0.94f, 0.88f, 1};        ///< captions
    static constexpr engine::UiColour kMuted{0.66f, 0.67f, 0.76f, 1};       ///< secondary text
    static constexpr engine::UiColour kGold{1, 0.82f, 0.25f, 1};            ///< coins, titles, stars
    static constexpr engine::UiColour kGem{0.45f, 0.85f, 0.95f, 1};         ///< gems
    static constexpr engine::UiColour kPrimary{0.23f, 0.51f, 0.96f, 1};     ///< the main action (player blue)
    static constexpr engine::UiColour kGo{0.2f, 0.62f, 0.34f, 1};           ///< start, confirm
    static constexpr engine::UiColour kDanger{0.8f, 0.25f, 0.22f, 1};       ///< quit, leave
    static constexpr engine::UiColour kNeutral{0.36f, 0.38f, 0.5f, 1};      ///< back, close, secondary
    static constexpr engine::UiColour kDisabled{0.3f, 0.3f, 0.34f, 1};      ///< a button not yet open
};

/// Canvas pixels of the dark rim around outlined widgets.
inline constexpr float kOutlineWidth = 6;
/// The goal banner's height along the picture's foot, and the lowest canvas y a screen's rows,
/// cards and buttons reach, with clear space above the banner.
inline constexpr float kGoalBannerHeight = 64;
inline constexpr float kScreenFoot = engine::Canvas::kReferenceResolution.y - kGoalBannerHeight - 24;

/// An outlined button of `size` canvas pixels under `parent` at `anchor`: a dark rim, a rounded
/// fill of `colour` and a caption of `fontSize`; `click` runs on every click.
engine::Button& MenuButton(engine::Scene& s, engine::GameObject& parent, const char* name,
                           engine::Vector2 anchor, engine::Vector2 size, const char* caption,
                           engine::UiColour colour, std::function<void()> click, float fontSize = 40);

/// Makes a `MenuButton` of `colour` open a screen built elsewhere: greyed out and not clickable
/// while `available` says that screen is not there (read each time the button shows).
void OpensWhen(engine::Button& button, engine::UiColour colour, std::function<bool()> available);

/// An outlined box (dark rim, rounded fill of `colour`) that catches the pointer, so nothing
/// behind it is pressed through it.
engine::GameObject& OutlinedBox(engine::Scene& s, engine::GameObject& parent, const char* name,
                                engine::Vector2 anchor, engine::Vector2 size, engine::UiColour colour);

/// A text of `fontSize` in `colour`, left-aligned when `left`.
engine::Text& ScreenText(engine::Scene& s, engine::GameObject& parent, const char* name,
                         engine::Vector2 anchor, engine::Vector2 size, const char* text, float fontSize,
                         engine::UiColour colour, bool left = false);

/// A plain box of `colour` at `anchor` of `parent`, `size` canvas pixels, with rounded corners;
/// it catches the pointer.
engine::GameObject& Box(engine::Scene& s, engine::GameObject& parent, const char* name,
                        engine::Vector2 anchor, engine::Vector2 size, engine::UiColour colour);

/// A plain rounded button of `size` with `caption`, calling `click` (may be empty).
engine::Button& SizedButton(engine::Scene& s, engine::GameObject& parent, const char* name,
                            engine::Vector2 anchor, engine::Vector2 size, const std::string& caption,
                            engine::UiColour colour, std::function<void()> click, float fontSize = 34);

/// A `SizedButton` in the neutral colour with a caption fitted to its height; its picture in
/// `image` (for callers that recolour it).
engine::Button& CompactButton(engine::Scene& s, engine::GameObject& parent, const char* name,
                              engine::Vector2 anchor, engine::Vector2 size, const char* caption,
                              engine::Image*& image);

/// A square `SizedButton` of `side` canvas pixels with a short caption ("<", ">").
engine::Button& SquareButton(engine::Scene& s, engine::GameObject& parent, const char* name,
                             engine::Vector2 anchor, float side, const char* caption);

/// A pressable card of `size` at `anchor`: a dark rim around a `fill` face; returns its face image,
/// whose object holds the button.
engine::Image& Card(engine::Scene& s, engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                    engine::Vector2 size, engine::UiColour fill);

/// A panel stretched over `parent` in the backdrop colour, titled at its top.
engine::GameObject& Backdrop(engine::Scene& s, engine::GameObject& parent, const char* name,
                             const char* title);

/// The "BACK" button of a selection screen (named `FocusNavigator::kBackButtonName`), calling `back`.
void BackButton(engine::Scene& s, engine::GameObject& parent, std::function<void()> back);

/// The button of the widget `name` under `parent` (null when absent).
engine::Button* ButtonUnder(engine::GameObject& parent, const char* name);

/// Moves `o` after its siblings, so it draws over them and takes the pointer first.
void BringToFront(engine::GameObject& o);

/// Fills a screen root as a whole-screen page: the backdrop, `title` along the top and a BACK
/// button at the top left calling `back`. Returns the root.
engine::GameObject& ScreenPage(engine::Scene& s, engine::GameObject& root, const char* title,
                               std::function<void()> back);

}  // namespace game
