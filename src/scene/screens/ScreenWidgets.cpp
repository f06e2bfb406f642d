/*
 * Builds the menus' shared widgets by layering a few primitives: a widget is placed, given a panel
 * picture, and then a caption and a button where needed. `OutlinedBox` is the base of
 * `MenuButton`, and `Box` the base of `SizedButton`, which the compact and square buttons narrow
 * further. In both families the outer object catches the pointer and carries the button, while
 * `Card` puts them on its inner face. Sizes are canvas pixels, and anchors are fractions of the
 * parent measured from its top left.
 */
#include "scene/screens/ScreenWidgets.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/EntryButton.h"
#include "game/ui/FocusNavigator.h"
#include "scene/fight/FightWidgets.h"

namespace game {

// Two nested panels make the outline: an ink box of the full size and a centred fill smaller by
// the rim on both sides, so 240 by 96 leaves a fill of 228 by 84. The outer box is returned, so
// children added to it draw over the fill. The child name "Fill" is relied on by `OpensWhen`.
engine::GameObject& OutlinedBox(engine::Scene& s, engine::GameObject& parent, const char* name,
                                engine::Vector2 anchor, engine::Vector2 size, engine::UiColour colour) {
    // The rounded shape's corners grow with the box: cards and pages keep square ones.
    const char* shape = size.y <= 160 ? engine::Image::kRoundedRectangle : engine::Image::kRectangle;
    engine::GameObject& box = Widget(s, parent, name, anchor, size);
    Panel(box, shape, ScreenPalette::kInk, true);
    engine::GameObject& fill =
        Widget(s, box, "Fill", {0.5f, 0.5f}, {size.x - 2 * kOutlineWidth, size.y - 2 * kOutlineWidth});
    Panel(fill, shape, colour, false);
    return box;
}

// Children are added in drawing order: rim and fill, then the shine, then the caption on top.
// `click` is handed over without a test for emptiness, so pass a callable, even one that does
// nothing; `SizedButton` is the one that accepts an empty function.
engine::Button& MenuButton(engine::Scene& s, engine::GameObject& parent, const char* name,
                           engine::Vector2 anchor, engine::Vector2 size, const char* caption,
                           engine::UiColour colour, std::function<void()> click, float fontSize) {
    engine::GameObject& o = OutlinedBox(s, parent, name, anchor, size, colour);
    // A lighter band along the top edge gives the flat fill a little relief.
    engine::GameObject& shine =
        Widget(s, o, "Shine", {0.5f, 0.2f}, {size.x - 4 * kOutlineWidth, size.y * 0.18f});
    // White at 14 percent opacity lightens whatever colour the fill has, so the band needs no
    // colour of its own. It ignores the pointer, leaving presses to the box.
    Panel(shine, engine::Image::kRoundedRectangle, {1, 1, 1, 0.14f}, false);
    ScreenText(s, o, "Caption", {0.5f, 0.5f}, {size.x - 24, size.y - 12}, caption, fontSize,
               ScreenPalette::kText);
    engine::Button& button = o.AddComponent<engine::Button>();
    button.AddListener(std::move(click));
    return button;
}

// `button` must come from `MenuButton`: the "Fill" child is looked up and used without a null
// check, and a `SizedButton` has no such child. `colour` should be the one the button was built
// with, since it is the entry's normal colour beside the greyed one.
void OpensWhen(engine::Button& button, engine::UiColour colour, std::function<bool()> available) {
    auto& entry = button.gameObject().AddComponent<EntryButton>();
    entry.available = std::move(available);
    entry.fill = button.gameObject().FindChild("Fill")->GetComponent<engine::Image>();
    entry.colour = colour;
    entry.greyed = ScreenPalette::kDisabled;
}

engine::Text& ScreenText(engine::Scene& s, engine::GameObject& parent, const char* name,
                         engine::Vector2 anchor, engine::Vector2 size, const char* text, float fontSize,
                         engine::UiColour colour, bool left) {
    engine::Text& label = Label(s, parent, name, anchor, size, text, fontSize, colour);
    if (left) label.alignment = engine::Text::Alignment::Left;
    return label;
}

// Detaching and attaching again puts the object at the end of its parent's children. An object
// without a parent has no siblings to pass and is left as it is.
void BringToFront(engine::GameObject& o) {
    engine::GameObject* parent = o.parent();
    if (parent == nullptr) return;
    o.SetParent(nullptr);
    o.SetParent(parent);
}

engine::GameObject& Box(engine::Scene& s, engine::GameObject& parent, const char* name,
                        engine::Vector2 anchor, engine::Vector2 size, engine::UiColour colour) {
    engine::GameObject& o = Widget(s, parent, name, anchor, size);
    Panel(o, engine::Image::kRoundedRectangle, colour, true);
    return o;
}

// The button sits on the box itself, so the whole rounded shape is pressable and its image is
// found on the button's own object.
engine::Button& SizedButton(engine::Scene& s, engine::GameObject& parent, const char* name,
                            engine::Vector2 anchor, engine::Vector2 size, const std::string& caption,
                            engine::UiColour colour, std::function<void()> click, float fontSize) {
    engine::GameObject& o = Box(s, parent, name, anchor, size, colour);
    Label(s, o, "Caption", {0.5f, 0.5f}, {size.x - 16, size.y - 8}, caption.c_str(), fontSize,
          ScreenPalette::kText);
    engine::Button& button = o.AddComponent<engine::Button>();
    // An empty `click` adds no listener; the shop uses this for buttons whose pointers it stores
    // in a manager.
    if (click) button.AddListener(std::move(click));
    return button;
}

engine::Button& CompactButton(engine::Scene& s, engine::GameObject& parent, const char* name,
                              engine::Vector2 anchor, engine::Vector2 size, const char* caption,
                              engine::Image*& image) {
    // The caption is 45 percent of the height, so a button 84 high gets a font size of 37.8. No
    // listener is added, which leaves that to the caller.
    engine::Button& button =
        SizedButton(s, parent, name, anchor, size, caption, ScreenPalette::kNeutral, {}, size.y * 0.45f);
    image = button.gameObject().GetComponent<engine::Image>();
    return button;
}

// The caption takes 60 percent of the side, so a side of 100 gives a font size of 60. As with
// `CompactButton`, the caller adds the listener.
engine::Button& SquareButton(engine::Scene& s, engine::GameObject& parent, const char* name,
                             engine::Vector2 anchor, float side, const char* caption) {
    return SizedButton(s, parent, name, anchor, {side, side}, caption, ScreenPalette::kNeutral, {},
                       side * 0.6f);
}

// The face is 10 pixels smaller than the rim in both directions, which shows a border of 5 on each
// side: 300 by 200 gives a face of 290 by 190. The rim ignores the pointer, so that border is not
// pressable.
engine::Image& Card(engine::Scene& s, engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                    engine::Vector2 size, engine::UiColour fill) {
    engine::GameObject& rim = Widget(s, parent, name, anchor, size);
    Panel(rim, engine::Image::kRoundedRectangle, ScreenPalette::kInk, false);
    engine::GameObject& face = Widget(s, rim, "Face", {0.5f, 0.5f}, {size.x - 10, size.y - 10});
    engine::Image& image = Panel(face, engine::Image::kRoundedRectangle, fill, true);
    face.AddComponent<engine::Button>();
    return image;
}

engine::GameObject& Backdrop(engine::Scene& s, engine::GameObject& parent, const char* name,
                             const char* title) {
    engine::GameObject& o = Widget(s, parent, name, {0.5f, 0.5f}, {1920, 1080});
    o.GetComponent<engine::RectTransform>()->Stretch();
    Panel(o, engine::Image::kRectangle, ScreenPalette::kBackdrop, true);
    Label(s, o, "Title", {0.5f, 0.06f}, {900, 100}, title, 72);
    return o;
}

// No size is given, so it is the one `AddButton` uses by default. The name comes from the
// navigator's constant, so both sides agree on it.
void BackButton(engine::Scene& s, engine::GameObject& parent, std::function<void()> back) {
    AddButton(s, parent, FocusNavigator::kBackButtonName, {0.13f, 0.06f}, "BACK", ScreenPalette::kNeutral,
              std::move(back));
}

// The object is tested before its component is asked for, so a missing name gives null instead of
// a crash; callers have to test the result.
engine::Button* ButtonUnder(engine::GameObject& parent, const char* name) {
    engine::GameObject* o = parent.Find(name);
    return o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
}

// Paints the root itself instead of adding a backdrop child, so call it once per root and before
// adding the screen's content, which then draws over the page. On a canvas 1080 high the band is
// centred at about 70 and is 140 high, so it fills the top edge, and the BACK button, 96 high at
// the same height, lies inside it.
engine::GameObject& ScreenPage(engine::Scene& s, engine::GameObject& root, const char* title,
                               std::function<void()> back) {
    Panel(root, engine::Image::kRectangle, ScreenPalette::kBackdrop, true);
    engine::GameObject& band = Widget(s, root, "TitleBand", {0.5f, 0.065f}, {1920, 140});
    Panel(band, engine::Image::kRectangle, ScreenPalette::kInk, false);
    ScreenText(s, band, "Title", {0.5f, 0.5f}, {1000, 110}, title, 72, ScreenPalette::kGold);
    MenuButton(s, root, "BackButton", {0.08f, 0.065f}, {240, 96}, "BACK", ScreenPalette::kNeutral,
               std::move(back));
    return root;
}

}  // namespace game
