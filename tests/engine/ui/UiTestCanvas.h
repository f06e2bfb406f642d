#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRect.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

/// A live scene with one canvas and helpers to place widgets by their canvas rect.
struct UiTestCanvas {
    UiTestCanvas() {
        engine::Time::Reset();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        root.AddComponent<engine::Canvas>();
    }
    ~UiTestCanvas() { engine::Time::Reset(); }

    /// A widget whose rect, in its parent's frame, is `r` (top-left anchored, pivot top-left).
    engine::GameObject& Widget(const std::string& name, engine::CanvasRect r,
                               engine::GameObject* parent = nullptr) {
        engine::GameObject& o = scene.CreateGameObject(name, parent != nullptr ? parent : &root);
        auto& rect = o.AddComponent<engine::RectTransform>();
        rect.SetAnchor({0, 0});
        rect.pivot = {0, 0};
        rect.anchoredPosition = {r.x, r.y};
        rect.sizeDelta = {r.width, r.height};
        return o;
    }

    engine::Scene scene;
    engine::GameObject& root = scene.CreateGameObject("Canvas");
};

}  // namespace uitest
