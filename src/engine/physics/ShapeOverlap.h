#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

class b2Shape;

namespace engine {

/// Whether two shapes placed by their transforms touch, always as Box2D's `b2TestOverlap`
/// answers. Two boxes clearly apart or clearly overlapping along their edge normals are answered
/// from those alone; the rest (other polygons, circles, boxes near touching) go to Box2D's
/// distance search, which costs several times as much.
bool ShapesOverlap(const b2Shape& a, const b2Transform& frameA, const b2Shape& b, const b2Transform& frameB);

}  // namespace engine
