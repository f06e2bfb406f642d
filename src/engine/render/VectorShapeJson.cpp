/*
 * Writes vector shapes as JSON text and reads them back, checking each field on the way in. The
 * reader stops at the first fault and returns nothing, so a caller does not receive a half-read
 * shape. LoadVectorShape goes through VectorShapeCache, which calls the reader here on a miss, and
 * turns a failure into a log line.
 */
#include "engine/render/VectorShapeJson.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/Colour.h"
#include "engine/render/VectorShapeCache.h"
#include "engine/serialization/JsonSerializer.h"

namespace engine {

namespace {

// Four decimals are finer than a pixel at any icon size and keep the files short.
std::string Number(float value) {
    // 0.5 prints as "0.5000" and is cut to "0.5"; 2 prints as "2.0000", loses its zeros and then
    // the bare point.
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value));
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.00001 rounds to "-0.0000" and is trimmed to "-0"; writing "0"
    // keeps equal-looking values equal in the file.
    return s == "-0" ? "0" : s;
}

// Corners may overshoot the unit box by one box length on each side.
constexpr float kMinCorner = -1, kMaxCorner = 2;

}  // namespace

// Puts each part on its own line and writes `outlineWidth` only beside an outline, the one case in
// which the reader looks at it.
std::string VectorShapeToJson(const VectorShape& shape) {
    std::string text = "{\"parts\":[\n";
    for (size_t p = 0; p < shape.parts.size(); ++p) {
        const VectorShape::Part& part = shape.parts[p];
        text += "{\"points\":[";
        for (size_t i = 0; i < part.points.size(); ++i) {
            if (i > 0) text += ",";
            text += Number(part.points[i].x) + "," + Number(part.points[i].y);
        }
        text += "],\"fill\":\"" + HexColourText(part.fill) + "\"";
        if (part.outline)
            text += ",\"outline\":\"" + HexColourText(*part.outline) +
                    "\",\"outlineWidth\":" + Number(part.outlineWidth);
        text += p + 1 < shape.parts.size() ? "},\n" : "}\n";
    }
    return text + "]}\n";
}

std::optional<VectorShape> VectorShapeFromJson(const std::string& name, std::string_view text,
                                               std::string& error) {
    json::Json root;
    if (!json::Parse(text, root, error)) return std::nullopt;
    if (!root.is_object() || !root.contains("parts") || !root["parts"].is_array()) {
        error = "field 'parts' must be a list of parts";
        return std::nullopt;
    }
    VectorShape shape{name, {}};
    const json::Json& parts = root["parts"];
    for (size_t p = 0; p < parts.size(); ++p) {
        // The quote opened here is closed by each message's tail, giving for example "field
        // 'parts[2].points' must hold numbers".
        const std::string at = "field 'parts[" + std::to_string(p) + "]";
        const json::Json& part = parts[p];
        // Coordinates lie flat, so three corners are six numbers; the even count also lets the
        // loop below read `i + 1` without running past the end.
        if (!part.is_object() || !part.contains("points") || !part["points"].is_array() ||
            part["points"].size() % 2 != 0 || part["points"].size() < 6) {
            error = at + ".points' must be a list of three or more x, y pairs";
            return std::nullopt;
        }
        VectorShape::Part out;
        const json::Json& points = part["points"];
        for (size_t i = 0; i < points.size(); i += 2) {
            if (!points[i].is_number() || !points[i + 1].is_number()) {
                error = at + ".points' must hold numbers";
                return std::nullopt;
            }
            const float x = points[i].get<float>(), y = points[i + 1].get<float>();
            // The finite test is needed beside the range: NaN compares false with both limits and
            // would slip through.
            if (!std::isfinite(x) || !std::isfinite(y) || x < kMinCorner || x > kMaxCorner ||
                y < kMinCorner || y > kMaxCorner) {
                // Reports the corner, not the number's place: a fault in the pair at 6 and 7 names
                // corner 3.
                error = at + ".points' corner " + std::to_string(i / 2) + " lies outside -1..2";
                return std::nullopt;
            }
            out.points.push_back({x, y});
        }
        if (!part.contains("fill") || !part["fill"].is_string() ||
            !ParseHexColour(part["fill"].get<std::string>(), out.fill)) {
            error = at + ".fill' must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
            return std::nullopt;
        }
        if (part.contains("outline")) {
            Rgba outline;
            if (!part["outline"].is_string() ||
                !ParseHexColour(part["outline"].get<std::string>(), outline)) {
                error = at + ".outline' must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
                return std::nullopt;
            }
            out.outline = outline;
            const bool width = part.contains("outlineWidth") && part["outlineWidth"].is_number();
            // -1 stands for a missing or non-numeric width, so the check below rejects those along
            // with negative ones. With an outline, the width is therefore required.
            out.outlineWidth = width ? part["outlineWidth"].get<float>() : -1;
            if (!std::isfinite(out.outlineWidth) || out.outlineWidth < 0) {
                error = at + ".outlineWidth' must be a number of 0 or more";
                return std::nullopt;
            }
        }
        shape.parts.push_back(std::move(out));
    }
    return shape;
}

std::optional<VectorShape> LoadVectorShape(const std::string& path) {
    std::string error;
    const std::shared_ptr<const VectorShape> shape = VectorShapeCache::Get(path, error);
    if (shape == nullptr) {
        Log::Error(error);
        return std::nullopt;
    }
    // Returns a copy, so the caller may change it without touching the cached shape.
    return *shape;
}

}  // namespace engine
