#pragma once

#include <memory>

#include "engine/physics/components/Collider2D.h"

namespace engine {

/// A circle collider component: `radius` about `offset`, in the object's units (scaled by the
/// larger of the object's world scales).
class CircleCollider2D final : public Collider2D {
  public:
    explicit CircleCollider2D(float radius = 0.5f, Vector2 offset = {});

    float radius() const { return radius_; }
    /// Above 0 and finite, else refused with a log line.
    void SetRadius(float radius);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CircleCollider2D>(*this); }
    unsigned FramePasses() const override { return FramePassesOf<CircleCollider2D>(*this); }
    unsigned ContactCallbacks() const override { return ContactCallbacksOf<CircleCollider2D>(*this); }

  protected:
    ColliderDef Shape(Vector2 scale) const override;

  private:
    float radius_;
};

}  // namespace engine
