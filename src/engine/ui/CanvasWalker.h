#pragma once

#include <vector>

#include "engine/ui/CanvasRect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class GameObject;
class Scene;

/// Told about every active object of a canvas tree in draw order: an object before its
/// children, children in order, so later widgets lie on top.
class CanvasVisitor {
  public:
    virtual ~CanvasVisitor() = default;
    /// One active object and its layout (the parent's, for an object without a RectTransform).
    virtual void Visit(GameObject& object, const WidgetLayout& layout) = 0;
    /// The children that follow, up to the matching PopClip, are clipped to `rect` (canvas pixels).
    virtual void PushClip(const CanvasRect& rect) = 0;
    virtual void PopClip() = 0;
};

/// Walks canvas trees, computing each layout once from its parent's.
class CanvasWalker {
  public:
    /// Walks one canvas's tree (nothing when its object is inactive).
    static void Walk(const Canvas& canvas, CanvasVisitor& visitor);
    /// The scene's active canvases, bottom first: by `sortingOrder`, then creation.
    static std::vector<Canvas*> CanvasesInDrawOrder(const Scene& scene);
};

}  // namespace engine
