#pragma once

namespace engine {

/// A widget colour: red, green, blue and alpha (opacity), each 0..1, not premultiplied.
struct UiColour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const UiColour&) const = default;
    static constexpr UiColour White() { return {1, 1, 1, 1}; }
    static constexpr UiColour Black() { return {0, 0, 0, 1}; }
    static constexpr UiColour Clear() { return {0, 0, 0, 0}; }
};

template <class V>
void VisitFields(UiColour& r, V& v) {
    v("r", r.r);
    v("g", r.g);
    v("b", r.b);
    v("a", r.a);
}

}  // namespace engine
