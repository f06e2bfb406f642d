/*
 * Turns a table of colours, sizes and variants into coloured polygons for each weapon skin. A
 * skin's name without its number selects the family, the family's function draws the parts, and
 * Build files them under the slots of one or both hands. The parts share one frame: the grip lies
 * around the origin, the weapon points along +x, and a one-sided edge faces -y. The list is made
 * on the first request and then reused.
 */
#include "WeaponSkins.h"

#include <cmath>

#include "Geometry.h"
#include "Names.h"

namespace fightergen {
namespace {

constexpr Colour kWeaponOutline{0x14, 0x14, 0x1A};

// Splits 0xRRGGBB into bytes: 0x8E949C becomes 142, 148, 156. The shift binds tighter than the
// mask, so the green term needs no parentheses.
constexpr Colour Hex(unsigned rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8 & 0xFF),
            static_cast<std::uint8_t>(rgb & 0xFF)};
}

// One skin's look: colours of the striking head, the trim (guard, edge, tassel, collar) and the
// grip or shaft; `size` stretches the striking part, `variant` picks the family's shape variant.
struct Scheme {
    const char* name;
    unsigned head, trim, grip;
    float size;
    int variant;
};

// The tip and width describe the striking part for the hit points, apart from the polygons, so a
// change to a head's outline has to be carried over to them by hand. Gauntlet leaves the trim
// empty.
struct Parts {
    Polygon head, trim, grip;
    Vector2 tip;
    float width;
};

// The end behind the hand flares into a pommel: 0.02 further back and 1.4 times as wide.
// Grip(-0.08, 0.06, 0.02) therefore starts at x = -0.1 with a half width of 0.028.
Polygon Grip(float from, float to, float half) {
    return {{from - 0.02f, -half * 1.4f}, {from, -half}, {to, -half}, {to, half}, {from, half},
            {from - 0.02f, half * 1.4f}};
}

Parts Sword(const Scheme& s) {
    // Size stretches only the blade; guard and grip keep their dimensions so they still fit the
    // hand. At size 1 the tip lies at 0.085 + 0.74 = 0.825. The last 0.09 forms the point, so the
    // length must stay above that.
    const float length = 0.74f * s.size, half = s.variant == 1 ? 0.036f : 0.027f, base = 0.085f;
    Parts p;
    p.head = {{base, -half},
              {base + length - 0.09f, -half * 0.9f},
              {base + length, 0},
              {base + length - 0.09f, half * 0.9f},
              {base, half}};
    switch (s.variant) {
        case 2:  // spiked guard
            p.trim = {{0.05f, -0.07f}, {0.1f, -0.14f}, {0.09f, -0.06f},
                      {0.09f, 0.06f},  {0.1f, 0.14f},  {0.05f, 0.07f}};
            break;
        case 3:  // long swept guard
            p.trim = {{0.045f, -0.13f}, {0.07f, -0.135f}, {0.09f, 0},
                      {0.07f, 0.135f},  {0.045f, 0.13f},  {0.06f, 0}};
            break;
        default:
            p.trim = {{0.055f, -0.095f}, {0.088f, -0.095f}, {0.088f, 0.095f}, {0.055f, 0.095f}};
    }
    p.grip = Grip(-0.08f, 0.06f, 0.02f);
    p.tip = {base + length, 0};
    p.width = 2 * half;
    return p;
}

Parts CurvedBlade(const Scheme& s) {
    // Here the variant is a number in the formula, not a choice of shape: 0 bends the blade by
    // 0.06, 5 by 0.185.
    const float length = 0.6f * s.size, bend = 0.06f + 0.025f * static_cast<float>(s.variant), base = 0.075f;
    Polygon spine, edge;
    constexpr int kSteps = 6;
    for (int i = 0; i <= kSteps; ++i) {
        // The bend grows with the square of t, so the blade leaves the guard straight and curves
        // mostly near the end. Its thickness is 2w, from 0.06 at the base, the width reported
        // below, down to 0.015.
        const float t = static_cast<float>(i) / kSteps;
        const float x = base + length * t, y = bend * t * t, w = 0.03f * (1 - 0.75f * t);
        spine.push_back({x, y + w * 0.7f});
        edge.push_back({x, y - w * 1.3f});
    }
    Parts p;
    p.head = spine;
    p.head.push_back({base + length + 0.03f, bend + 0.015f});
    // The edge is added backwards so the outline runs out along the spine and home along the edge;
    // in forward order it would cross itself. This makes it clockwise, whereas Sword's outline is
    // counter-clockwise.
    for (auto it = edge.rbegin(); it != edge.rend(); ++it) p.head.push_back(*it);
    p.trim = Ellipse({0.06f, 0}, 0.018f, 0.05f, 10);
    p.grip = Grip(-0.07f, 0.05f, 0.019f);
    p.tip = {base + length + 0.03f, bend + 0.015f};
    p.width = 0.06f;
    return p;
}

Parts Dagger(const Scheme& s) {
    const float length = 0.26f * s.size, base = 0.07f;
    Parts p;
    if (s.variant == 1) {  // wavy blade
        p.head = {{base, -0.022f}};
        // Where this side bulges to 0.03 the other side, added on the way back, is pinched to
        // 0.015, and the reverse at the next step. The blade thus snakes at a constant thickness
        // of 0.045.
        for (int i = 1; i <= 4; ++i) p.head.push_back({base + length * 0.2f * i, (i % 2 ? -0.03f : -0.015f)});
        p.head.push_back({base + length, 0});
        for (int i = 4; i >= 1; --i) p.head.push_back({base + length * 0.2f * i, (i % 2 ? 0.015f : 0.03f)});
        p.head.push_back({base, 0.022f});
    } else {
        p.head = {{base, -0.022f},
                  {base + length - 0.06f, -0.017f},
                  {base + length, 0},
                  {base + length - 0.06f, 0.017f},
                  {base, 0.022f}};
    }
    p.trim = {{0.05f, -0.055f}, {0.072f, -0.05f}, {0.072f, 0.05f}, {0.05f, 0.055f}};
    p.grip = Grip(-0.055f, 0.05f, 0.018f);
    p.tip = {base + length, 0};
    p.width = 0.045f;
    return p;
}

Parts Spear(const Scheme& s) {
    const float shaft = 1.2f * s.size, blade = 0.32f * s.size;
    Parts p;
    p.grip = Grip(-0.55f, shaft, 0.021f);
    switch (s.variant) {
        case 2:  // broad glaive head with its edge forward
            p.head = {{shaft - 0.03f, 0.03f},
                      {shaft - 0.02f, -0.06f},
                      {shaft + blade * 0.5f, -0.085f},
                      {shaft + blade, -0.01f},
                      {shaft + blade * 0.6f, 0.04f}};
            break;
        case 3:  // long narrow head
            p.head = {{shaft - 0.02f, 0},
                      {shaft + 0.03f, -0.035f},
                      {shaft + blade * 1.2f, 0},
                      {shaft + 0.03f, 0.035f}};
            break;
        default:
            p.head = {{shaft - 0.02f, 0}, {shaft + 0.04f, -0.05f}, {shaft + 0.16f, -0.042f},
                      {shaft + blade, 0}, {shaft + 0.16f, 0.042f}, {shaft + 0.04f, 0.05f}};
    }
    // Trim is chosen apart from the head because the variants group differently: 0 and 1 share a
    // head but not a trim, while 1 and 2 share the ring but not a head.
    switch (s.variant) {
        case 0:  // tassel hanging below the head
            p.trim = {{shaft - 0.07f, -0.024f},
                      {shaft - 0.02f, -0.024f},
                      {shaft - 0.09f, -0.17f},
                      {shaft - 0.15f, -0.15f}};
            break;
        case 3:  // crossbar wings
            p.trim = {{shaft - 0.01f, -0.1f},
                      {shaft + 0.03f, -0.09f},
                      {shaft + 0.03f, 0.09f},
                      {shaft - 0.01f, 0.1f}};
            break;
        default:  // ring below the head
            p.trim = {{shaft - 0.08f, -0.032f},
                      {shaft - 0.02f, -0.032f},
                      {shaft - 0.02f, 0.032f},
                      {shaft - 0.08f, 0.032f}};
    }
    // Variant 3 draws its head 1.2 times as long, so the tip must use the same factor. At size
    // 1.08 that is 1.296 + 0.415, about 1.71.
    p.tip = {shaft + (s.variant == 3 ? blade * 1.2f : blade), 0};
    p.width = 0.1f;
    return p;
}

Parts Axe(const Scheme& s) {
    const float haft = 0.62f * s.size;
    Parts p;
    p.grip = Grip(-0.32f, haft, 0.024f);
    // The head is placed from the haft's end with fixed offsets, so size lengthens the haft
    // without enlarging the head.
    const float x0 = haft - 0.2f;
    if (s.variant == 1) {  // double-headed
        p.head = {{x0 + 0.04f, 0}, {x0 - 0.03f, -0.21f},  {haft + 0.01f, -0.23f},
                  {x0 + 0.15f, 0}, {haft + 0.01f, 0.23f}, {x0 - 0.03f, 0.21f}};
    } else {  // bearded single head, its edge on the striking side
        p.head = {{x0 + 0.03f, -0.02f},  {x0 - 0.01f, -0.12f}, {x0 - 0.05f, -0.23f},  {x0 + 0.1f, -0.26f},
                  {haft + 0.01f, -0.2f}, {haft, -0.02f},       {haft - 0.02f, 0.04f}, {x0 + 0.04f, 0.04f}};
    }
    // Repeats the rear corner of the cutting edge from the outline above, so the trim starts on
    // it; move both together.
    const float edgeX = s.variant == 1 ? x0 - 0.03f : x0 - 0.05f;
    p.trim = {{edgeX, s.variant == 1 ? -0.21f : -0.23f},
              {haft + 0.01f, s.variant == 1 ? -0.23f : -0.26f},
              {haft - 0.005f, s.variant == 1 ? -0.2f : -0.23f},
              {edgeX + 0.025f, s.variant == 1 ? -0.185f : -0.205f}};
    // The tip sits out on the cutting edge, not at the haft's end: at size 1 it is (0.48, -0.24).
    p.tip = {x0 + 0.06f, -0.24f};
    p.width = 0.26f;
    return p;
}

Parts Mace(const Scheme& s) {
    const float handle = 0.46f * s.size, radius = 0.085f * s.size;
    const Vector2 centre{handle + radius * 0.9f, 0};
    Parts p;
    p.grip = Grip(-0.12f, handle + 0.02f, 0.022f);
    // Even points reach 1.55 times the radius and odd ones lie on the ball, giving eight spikes,
    // the first straight ahead. The count must stay even, or two spikes would meet where the
    // outline closes.
    for (int i = 0; i < 16; ++i) {
        const float a = 2 * 3.14159265f * static_cast<float>(i) / 16;
        const float r = i % 2 == 0 ? radius * 1.55f : radius;
        p.head.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    p.trim = {{handle - 0.04f, -0.042f},
              {handle + 0.01f, -0.042f},
              {handle + 0.01f, 0.042f},
              {handle - 0.04f, 0.042f}};
    // The reach stops at the ball's surface, although the width below spans the spikes. At size 1
    // the tip is at 0.6215 and the front spike at about 0.668.
    p.tip = {centre.x + radius, 0};
    p.width = 2 * radius * 1.55f;
    return p;
}

// A fist skin covers the hand: the gauntlet wraps it and the knuckle plate sits in front.
Parts Gauntlet(const Scheme& s) {
    Parts p;
    p.grip = {{-0.07f, -0.056f}, {0.085f, -0.056f}, {0.085f, 0.056f}, {-0.07f, 0.056f}};
    switch (s.variant) {
        case 1:  // broad brass knuckles
            p.head = {{0.07f, -0.066f}, {0.135f, -0.06f}, {0.142f, 0.06f}, {0.07f, 0.066f}};
            break;
        case 2:  // spiked plate
            p.head = {{0.08f, -0.058f}, {0.12f, -0.055f}, {0.17f, -0.035f}, {0.125f, -0.02f}, {0.175f, 0},
                      {0.125f, 0.02f},  {0.17f, 0.035f},  {0.12f, 0.055f},  {0.08f, 0.058f}};
            break;
        default:
            p.head = {{0.08f, -0.058f}, {0.125f, -0.05f}, {0.125f, 0.05f}, {0.08f, 0.058f}};
    }
    // Variant 2 reaches to its middle spike; the others share one value. Size is not used here, so
    // a gauntlet keeps fitting the hand.
    p.tip = {s.variant == 2 ? 0.175f : 0.135f, 0};
    p.width = 0.12f;
    return p;
}

struct FamilyShape {
    const char* family;
    Parts (*build)(const Scheme&);
    bool dual;
};

constexpr FamilyShape kShapes[] = {
    {"axe", Axe, false},   {"blade", CurvedBlade, true}, {"dagger", Dagger, true}, {"fist", Gauntlet, true},
    {"mace", Mace, false}, {"spear", Spear, false},      {"sword", Sword, false},
};

constexpr Scheme kSchemes[] = {
    {"axe1", 0x8E949C, 0xE8ECF0, 0x7A4B26, 1, 0},       {"axe2", 0x2E2E34, 0xD4AF37, 0x8B1A1A, 1.08f, 1},
    {"blade1", 0xC8CDD4, 0xA67C2E, 0x4A2E1A, 1, 1},     {"blade2", 0xB87333, 0x1E1E1E, 0x1E1E1E, 1.06f, 3},
    {"blade3", 0x4FBF8A, 0xD4AF37, 0x2E5E3A, 0.96f, 0}, {"blade4", 0xB3202A, 0x151515, 0x3A0E12, 1.1f, 4},
    {"blade5", 0xF0EAD6, 0x2E5FAA, 0x1C2F55, 1.03f, 2}, {"blade6", 0x3B2A4F, 0xC0C6CF, 0x120C1A, 1.16f, 5},
    {"dagger1", 0xC9CED6, 0x8A6A3A, 0x5A3A22, 1, 0},    {"dagger2", 0x9FA6AE, 0xD4AF37, 0x141414, 1.1f, 1},
    {"fist1", 0xAEB4BC, 0x7A4E2D, 0x7A4E2D, 1, 0},      {"fist2", 0xD4A017, 0x3A2A1A, 0x3A2A1A, 1, 1},
    {"fist3", 0xC41E3A, 0x1B1B1F, 0x1B1B1F, 1, 2},      {"mace1", 0x5A5E66, 0xC9A23A, 0x3D2817, 1, 0},
    {"spear1", 0xC9CED6, 0xC8102E, 0x8B5A2B, 1, 0},     {"spear2", 0xE0B43A, 0xE0B43A, 0x1A1A1A, 1.04f, 1},
    {"spear3", 0xB8C2CC, 0xF4F4F4, 0xA8B34A, 1, 2},     {"spear4", 0xDDE3EA, 0x3A6EA5, 0x5E1A1A, 1.08f, 3},
    {"sword1", 0xC9CED6, 0xB08D3C, 0x6B4226, 1, 0},     {"sword2", 0xE4E8EE, 0xE0B43A, 0x9E1B1B, 1.06f, 1},
    {"sword3", 0x5A5F6B, 0x2B2B33, 0x5B2C83, 1.02f, 2}, {"sword4", 0x7FE3FF, 0xD8DDE6, 0x1F3A6B, 1.12f, 3},
};

// "blade3" gives "blade". A name without digits is returned whole, because substr accepts npos as
// its length.
std::string FamilyOf(const std::string& skin) {
    return skin.substr(0, skin.find_first_of("0123456789"));
}

// The scheme's name must reduce to a family listed in kShapes, as the search has no fallback and
// its result is used at once.
WeaponSkin Build(const Scheme& scheme) {
    const std::string family = FamilyOf(scheme.name);
    const FamilyShape* shape = nullptr;
    for (const FamilyShape& candidate : kShapes) {
        if (family == candidate.family) shape = &candidate;
    }
    const Parts parts = shape->build(scheme);
    WeaponSkin out;
    out.family = family;
    out.tip = parts.tip;
    out.width = parts.width;
    out.dual = shape->dual;
    out.skin.name = scheme.name;
    const bool fist = family == "fist";
    // Both hands get the same polygons, unmirrored, under the same attachment names; only the slot
    // names differ. A sword yields three shapes, a dagger six and a fist skin four.
    for (const char* side : {"r", "l"}) {
        if (std::string(side) == "l" && !shape->dual) continue;
        const std::string s = side;
        auto add = [&](const std::string& slot, const char* attachment, const Polygon& points,
                       unsigned colour) {
            out.skin.shapes.push_back({slot, attachment, points, Hex(colour), kWeaponOutline, 0.014f});
        };
        if (fist) {
            add("gauntlet_" + s, "gauntlet", parts.grip, scheme.grip);
            add("knuckles_" + s, "knuckles", parts.head, scheme.head);
        } else {
            add("weapon_" + s + "_head", "weapon_head", parts.head, scheme.head);
            add("weapon_" + s + "_trim", "weapon_trim", parts.trim, scheme.trim);
            add("weapon_" + s + "_grip", "weapon_grip", parts.grip, scheme.grip);
        }
    }
    return out;
}

}  // namespace

const std::vector<WeaponSkin>& WeaponSkins() {
    // Built once, in the order of kSchemes; the returned reference stays valid until the program
    // ends.
    static const std::vector<WeaponSkin> skins = [] {
        std::vector<WeaponSkin> all;
        for (const Scheme& scheme : kSchemes) all.push_back(Build(scheme));
        return all;
    }();
    return skins;
}

}  // namespace fightergen
