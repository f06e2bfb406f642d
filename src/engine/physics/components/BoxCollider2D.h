#pragma once

#include <memory>

#include "engine/physics/components/Collider2D.h"

namespace engine {

/// A box collider component: `size` (width, height) centred at `offset`, in the object's units.
class BoxCollider2D final : public Collider2D {
  public:
    explicit BoxCollider2D(Vector2 size = {1, 1}, Vector2 offset = {});

    Vector2 size() const { return size_; }
    /// Both above 0 and finite, else refused with a log line.
    void SetSize(Vector2 size);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider2D>(*this); }
    unsigned FramePasses() const override { return FramePassesOf<BoxCollider2D>(*this); }
    unsigned ContactCallbacks() const override { return ContactCallbacksOf<BoxCollider2D>(*this); }

  protected:
    ColliderDef Shape(Vector2 scale) const override;

  private:
    Vector2 size_;
};

}  // namespace engine
