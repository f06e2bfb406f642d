/*
 * Turns canvas trees into depth-first visitor calls, deriving an object's layout from its parent's
 * on the way down. Listing and walking are separate steps: a caller takes the sorted root canvases
 * and walks them in turn. What is visited last lies on top.
 */
#include "engine/ui/CanvasWalker.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

void WalkChildren(const GameObject& parent, const WidgetLayout& parentLayout, CanvasVisitor& visitor) {
    for (GameObject* child : parent.children()) {
        // Skipping a child here drops its whole subtree.
        if (!child->activeSelf() || child->isDestroyed()) continue;
        const WidgetLayout layout = RectTransform::LayoutUnder(*child, parentLayout);
        visitor.Visit(*child, layout);
        const RectMask* mask = child->GetComponent<RectMask>();
        const bool clips = mask != nullptr && mask->enabled();
        // The mask's own object was visited before the push, so it is not clipped by itself. The
        // flag is read once, which keeps push and pop paired even if a visitor switches the mask.
        if (clips) visitor.PushClip(layout.rect());
        WalkChildren(*child, layout, visitor);
        if (clips) visitor.PopClip();
    }
}

}  // namespace

void CanvasWalker::Walk(const Canvas& canvas, CanvasVisitor& visitor) {
    GameObject& root = canvas.gameObject();
    if (!root.activeInHierarchy() || root.isDestroyed()) return;
    const WidgetLayout layout = canvas.rootLayout();
    visitor.Visit(root, layout);
    WalkChildren(root, layout, visitor);
}

std::vector<Canvas*> CanvasWalker::CanvasesInDrawOrder(const Scene& scene) {
    std::vector<Canvas*> canvases = scene.FindObjectsOfType<Canvas>();
    // A canvas under another canvas is part of that one's tree, not a root of its own.
    std::erase_if(canvases, [](const Canvas* c) {
        const GameObject* parent = c->gameObject().parent();
        return parent != nullptr && parent->GetComponentInParent<Canvas>() != nullptr;
    });
    // Stable, so equal orders keep the sequence they were found in: orders 1, 0, 1 become 0, first
    // 1, second 1.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

}  // namespace engine
