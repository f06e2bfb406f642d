/*
 * Small helpers that assemble fight screen widgets from engine components. `Widget` creates the
 * placed object, `Label` and `AddButton` build on it, and `Panel` adds an image to an object that
 * already exists. The returned references point at components owned by the scene, so callers can
 * go on adjusting them.
 */
#include "scene/fight/FightWidgets.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

engine::GameObject& Widget(engine::Scene& s, engine::GameObject& parent, const char* name,
                           engine::Vector2 anchor, engine::Vector2 size) {
    // The object is created under `parent`, so the anchor is a fraction of the parent's area:
    // {0.5, 0.5} is its middle.
    engine::GameObject& o = s.CreateGameObject(name, &parent);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetAnchor(anchor);
    rect.sizeDelta = size;
    return o;
}

engine::Text& Label(engine::Scene& s, engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                    engine::Vector2 size, const char* text, float fontSize, engine::UiColour colour) {
    engine::Text& label = Widget(s, parent, name, anchor, size).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.SetColour(colour);
    return label;
}

engine::Image& Panel(engine::GameObject& o, const char* sprite, engine::UiColour colour,
                     bool catchesPointer) {
    // The image goes on `o` itself, not on a child, so children added to `o` can serve as its
    // caption or icon.
    engine::Image& image = o.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.SetColour(colour);
    image.raycastTarget = catchesPointer;
    return image;
}

void AddButton(engine::Scene& s, engine::GameObject& parent, const char* name, engine::Vector2 anchor,
               const char* caption, engine::UiColour colour, std::function<void()> click) {
    engine::GameObject& o = Widget(s, parent, name, anchor, {460, 96});
    // The background catches the pointer, which gives the button its pressable area of 460 by 96.
    Panel(o, engine::Image::kRoundedRectangle, colour, true);
    Label(s, o, "Caption", {0.5f, 0.5f}, {440, 80}, caption, 46);
    o.AddComponent<engine::Button>().AddListener(std::move(click));
}

}  // namespace game
