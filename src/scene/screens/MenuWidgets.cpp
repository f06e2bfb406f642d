/*
 * Composes the shared menu pieces from the basic widget, panel and label builders. Each piece is
 * attached to the given parent, and the returned references let the caller add content or press
 * actions afterwards.
 */
#include "scene/screens/MenuWidgets.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/fight/FightWidgets.h"

namespace game {

engine::GameObject& Backdrop(engine::Scene& s, engine::GameObject& parent, const char* name,
                             const char* title) {
    // The fixed size is only a starting value: stretching on the next line ties the backdrop to
    // its parent's area.
    engine::GameObject& o = Widget(s, parent, name, {0.5f, 0.5f}, {1920, 1080});
    o.GetComponent<engine::RectTransform>()->Stretch();
    Panel(o, engine::Image::kRectangle, MenuPalette::kBackdrop, true);
    Label(s, o, "Title", {0.5f, 0.06f}, {900, 100}, title, 72);
    return o;
}

// The face is 10 pixels smaller each way, which leaves a 5-pixel rim, so `size` must exceed 10 in
// both directions. Only the face holds the button and takes presses; the rim is decoration.
engine::Image& Card(engine::Scene& s, engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                    engine::Vector2 size, engine::UiColour fill) {
    engine::GameObject& rim = Widget(s, parent, name, anchor, size);
    Panel(rim, engine::Image::kRoundedRectangle, MenuPalette::kRim, false);
    engine::GameObject& face = Widget(s, rim, "Face", {0.5f, 0.5f}, {size.x - 10, size.y - 10});
    engine::Image& image = Panel(face, engine::Image::kRoundedRectangle, fill, true);
    face.AddComponent<engine::Button>();
    return image;
}

engine::Button& SquareButton(engine::Scene& s, engine::GameObject& parent, const char* name,
                             engine::Vector2 anchor, float side, const char* caption) {
    engine::GameObject& o = Widget(s, parent, name, anchor, {side, side});
    Panel(o, engine::Image::kRoundedRectangle, MenuPalette::kBack, true);
    // The caption scales with the button: a side of 80 gives a text size of 48.
    Label(s, o, "Caption", {0.5f, 0.5f}, {side, side}, caption, side * 0.6f);
    return o.AddComponent<engine::Button>();
}

void BackButton(engine::Scene& s, engine::GameObject& parent, std::function<void()> back) {
    AddButton(s, parent, "BackButton", {0.13f, 0.06f}, "BACK", MenuPalette::kBack, std::move(back));
}

// Null also covers a widget that exists but has no button, so callers must check unless they built
// it themselves.
engine::Button* ButtonUnder(engine::GameObject& parent, const char* name) {
    engine::GameObject* o = parent.Find(name);
    return o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
}

}  // namespace game
