#pragma once

// Vector shapes stored as content files, one shape a file: {"parts":[{"points":[x0,y0,x1,y1,...],
// "fill":"#RRGGBB","outline":"#RRGGBB","outlineWidth":0.02}, ...]}, parts back to front, corners
// in the shape's unit box. Writing is exact and stable, so generated files can be compared byte
// for byte with what their generator makes.

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/VectorShape.h"

namespace engine {

/// The file text of `shape` (its name is not stored: a shape is named by its resource path).
std::string VectorShapeToJson(const VectorShape& shape);

/// Reads a shape named `name` from `text`; nothing, with the reason in `error` (naming the field),
/// when the text is not a sound shape: every part needs three or more finite corners within
/// -1..2 of the unit box, a fill colour and a non-negative outline width.
std::optional<VectorShape> VectorShapeFromJson(const std::string& name, std::string_view text,
                                               std::string& error);

/// The shape at resource path `path` (the shape's name), read through `VectorShapeCache` (a file
/// the content check read is not read again); nothing, with a log line naming the file and the
/// fault, when it is missing or broken.
std::optional<VectorShape> LoadVectorShape(const std::string& path);

}  // namespace engine
