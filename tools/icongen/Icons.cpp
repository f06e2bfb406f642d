/*
 * Builds icons as ordered lists of filled, outlined polygons in the unit box, y growing downwards.
 * ItemIcon splits a tier into a rarity and a shape, while SkinIcon works from the family prefix
 * and the number in the skin name. Both pass a fresh Painter through one piece function and then
 * Stars, so the stars are the last parts added. The order of the Add calls matters: hollows,
 * plates and guards are placed over shapes added before them.
 */
#include "Icons.h"

#include <algorithm>
#include <cctype>

#include "Shapes.h"
#include "engine/render/Colour.h"

namespace icongen {

namespace {

using engine::Hex;
using engine::Rgba;
using engine::Vector2;
using engine::VectorShape;

constexpr float kOutline = 3;  // canvas pixels, as the fight's widgets

// The three shades of one rarity: main fills the body, dark and light set details off against it.
struct Tone {
    Rgba main;
    Rgba dark;
    Rgba light;
};

// By rarity 1 to 5: iron, verdigris, steel blue, amethyst, gold.
const Tone kTones[] = {{Hex(0x9aa0a8), Hex(0x60666e), Hex(0xd2d6dc)},
                       {Hex(0x5fb55a), Hex(0x357a33), Hex(0xa8e49a)},
                       {Hex(0x4f8fe0), Hex(0x2b5ca6), Hex(0xa4c8f4)},
                       {Hex(0xa064d8), Hex(0x693b9e), Hex(0xd2b0f2)},
                       {Hex(0xf2c23e), Hex(0xb0841a), Hex(0xfbe6a0)}};
const Rgba kCloth = Hex(0xe9dcc0);
const Rgba kLeather = Hex(0x8a5a36);
const Rgba kHollow = Hex(0x2a2433);
// Ring indexes this by shape and SkinIcon by a number modulo 5, so it has to keep at least five
// entries.
const Rgba kGems[] = {Hex(0xe8484a), Hex(0x48d8e8), Hex(0x5ee070), Hex(0xb070f0), Hex(0xf4f4ff)};

// Out-of-range rarities take the nearest tone, 0 the iron one and 7 the gold one. The reference
// points into the constant table, so callers may hold it.
const Tone& ToneOf(int star) {
    return kTones[std::clamp(star, 1, 5) - 1];
}

// Collects the parts in call order. Points are in the unit box but outline widths are in canvas
// pixels, which is why small details pass a thinner outline than the default.
struct Painter {
    VectorShape shape;
    void Add(const Points& points, Rgba fill, float outline = kOutline) {
        shape.parts.push_back({points, fill, engine::kOutlineColour, outline});
    }
};

// The rarity's stars in a row along the bottom of the icon.
void Stars(Painter& p, int star) {
    // Centres the row whatever its length: 3 stars start at 0.5 - 0.15 = 0.35 and stand at 0.35,
    // 0.5 and 0.65, while 5 run from 0.2 to 0.8.
    const float step = 0.15f, left = 0.5f - step * (star - 1) / 2;
    for (int i = 0; i < star; ++i) p.Add(Star({left + step * i, 0.91f}, 0.075f, 0.034f), Hex(0xffd84a), 2);
}

// Draws the same fist for every shape, then the details of one. Shape 0 swaps the metal of the
// hand for cloth, and only shape 4 has a metal cuff. SkinIcon uses this for fist skins too, so a
// change here shows in both kinds of icon.
void Weapon(Painter& p, const Tone& t, int shape) {
    p.Add(RoundRect({0.32f, 0.66f}, {0.68f, 0.84f}, 0.03f), shape == 4 ? t.main : kLeather);  // cuff
    p.Add(RoundRect({0.26f, 0.30f}, {0.74f, 0.70f}, 0.09f), shape == 0 ? kCloth : t.main);    // fist
    for (int k = 0; k < 4; ++k)
        p.Add(Circle({0.32f + 0.12f * k, 0.31f}, 0.07f, 14), shape == 0 ? kCloth : t.light);
    p.Add(RoundRect({0.18f, 0.42f}, {0.34f, 0.62f}, 0.06f), shape == 0 ? kCloth : t.main);  // thumb
    switch (shape) {
        case 0:  // wraps: bands across the cloth
            for (int k = 0; k < 3; ++k)
                p.Add(Bar({0.27f, 0.44f + 0.08f * k}, {0.73f, 0.4f + 0.08f * k}, 0.03f), t.main, 1.5f);
            break;
        case 1:  // knuckles: a bar over the knuckles
            p.Add(RoundRect({0.24f, 0.26f}, {0.76f, 0.38f}, 0.05f), t.dark);
            break;
        case 2:  // cestus: studs
            for (int k = 0; k < 4; ++k) p.Add(Circle({0.32f + 0.12f * k, 0.3f}, 0.035f, 10), t.dark, 1.5f);
            break;
        case 3:  // spikes
            // Each spike shares its x with a knuckle. The base at 0.27 lies below the knuckle's
            // top edge at 0.31 - 0.07 = 0.24, so no gap shows between them.
            for (int k = 0; k < 4; ++k) {
                const float x = 0.32f + 0.12f * k;
                p.Add({{x - 0.04f, 0.27f}, {x, 0.1f}, {x + 0.04f, 0.27f}}, t.light);
            }
            break;
        default:  // gauntlets: plates
            for (int k = 0; k < 3; ++k)
                p.Add(RoundRect({0.3f, 0.42f + 0.08f * k}, {0.7f, 0.48f + 0.08f * k}, 0.02f), t.dark, 1.5f);
            break;
    }
}

void Ring(Painter& p, const Tone& t, int shape) {
    p.Add(Circle({0.5f, 0.58f}, 0.27f, 32), t.main);
    // The hole is a dark disc laid over the band, not a cut-out. Its centre sits 0.02 lower than
    // the band's, which leaves the band 0.12 thick at the top, under the setting, and 0.08 at the
    // bottom.
    p.Add(Circle({0.5f, 0.6f}, 0.17f, 28), kHollow);
    const Rgba gem = kGems[shape];
    p.Add(RoundRect({0.38f, 0.24f}, {0.62f, 0.36f}, 0.03f), t.dark);  // setting
    switch (shape) {
        case 0:
            p.Add(Circle({0.5f, 0.22f}, 0.1f, 18), gem);
            break;
        case 1:
            p.Add({{0.5f, 0.08f}, {0.62f, 0.22f}, {0.5f, 0.34f}, {0.38f, 0.22f}}, gem);
            break;
        case 2:
            p.Add(Ellipse({0.5f, 0.22f}, 0.14f, 0.08f, 20), gem);
            break;
        case 3:
            p.Add({{0.36f, 0.3f}, {0.5f, 0.08f}, {0.64f, 0.3f}}, gem);
            break;
        default:
            p.Add(Star({0.5f, 0.22f}, 0.14f, 0.06f), gem);
            break;
    }
}

// The hood has an outline of its own and returns early; the other four shapes share the dome and
// differ in what is laid over it.
void Helmet(Painter& p, const Tone& t, int shape) {
    if (shape == 1) {  // hood
        p.Add({{0.5f, 0.1f}, {0.8f, 0.45f}, {0.82f, 0.8f}, {0.18f, 0.8f}, {0.2f, 0.45f}}, t.main);
        p.Add(Ellipse({0.5f, 0.56f}, 0.18f, 0.2f, 20), kHollow);
        return;
    }
    // Keeps the upper half of an ellipse centred at y 0.56. The limit of 0.57 leaves room for
    // rounding, so both side points at centre height stay in.
    Points dome;
    for (Vector2 q : Ellipse({0.5f, 0.56f}, 0.32f, 0.4f, 32))
        if (q.y <= 0.57f) dome.push_back(q);
    // Ellipse starts at the right-hand point, so the kept points begin at the right and then jump
    // to the left. Sorting by x makes one run from left to right over the top; without it the
    // outline would cross itself. The two corners added next must go right then left to close the
    // rim.
    std::sort(dome.begin(), dome.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
    dome.push_back({0.82f, 0.62f});
    dome.push_back({0.18f, 0.62f});
    p.Add(dome, t.main);
    switch (shape) {
        case 0:  // cap: a peak
            p.Add({{0.5f, 0.56f}, {0.9f, 0.58f}, {0.86f, 0.66f}, {0.5f, 0.64f}}, t.dark);
            break;
        case 2:  // helm: cheek guards
            p.Add(RoundRect({0.18f, 0.5f}, {0.32f, 0.8f}, 0.04f), t.dark);
            p.Add(RoundRect({0.68f, 0.5f}, {0.82f, 0.8f}, 0.04f), t.dark);
            break;
        case 3:  // visor: a slit and a crest
            p.Add(RoundRect({0.24f, 0.44f}, {0.76f, 0.52f}, 0.03f), kHollow, 2);
            p.Add({{0.46f, 0.18f}, {0.5f, 0.04f}, {0.54f, 0.18f}}, t.light);
            break;
        default:  // mask: a face plate with eyes
            p.Add(RoundRect({0.26f, 0.42f}, {0.74f, 0.8f}, 0.08f), t.light);
            p.Add(Ellipse({0.4f, 0.54f}, 0.06f, 0.035f, 12), kHollow, 1.5f);
            p.Add(Ellipse({0.6f, 0.54f}, 0.06f, 0.035f, 12), kHollow, 1.5f);
            break;
    }
}

void Armor(Painter& p, const Tone& t, int shape) {
    // The corners mirror each other about x = 0.5, so move them in pairs. The belt, rings and
    // plates below use fixed coordinates chosen to lie on this outline and do not follow it.
    const Points torso = {{0.3f, 0.14f},  {0.42f, 0.2f},  {0.58f, 0.2f},  {0.7f, 0.14f},  {0.86f, 0.26f},
                          {0.76f, 0.42f}, {0.72f, 0.82f}, {0.28f, 0.82f}, {0.24f, 0.42f}, {0.14f, 0.26f}};
    p.Add(torso, shape == 0 ? kLeather : t.main);
    switch (shape) {
        case 0:  // vest: laces
            for (int k = 0; k < 3; ++k)
                p.Add(Bar({0.44f, 0.36f + 0.12f * k}, {0.56f, 0.4f + 0.12f * k}, 0.025f), kCloth, 1.5f);
            break;
        case 1:  // jerkin: a belt
            p.Add(RoundRect({0.27f, 0.62f}, {0.73f, 0.7f}, 0.02f), t.dark);
            break;
        case 2:  // hauberk: rings
            for (int row = 0; row < 3; ++row)
                for (int k = 0; k < 3; ++k)
                    p.Add(Circle({0.38f + 0.12f * k, 0.4f + 0.13f * row}, 0.035f, 10), t.light, 1.5f);
            break;
        case 3:  // cuirass: a breast plate
            p.Add(Ellipse({0.5f, 0.46f}, 0.18f, 0.16f, 20), t.light);
            break;
        default:  // plate: shoulder pieces and a plate
            p.Add(Ellipse({0.2f, 0.26f}, 0.1f, 0.08f, 16), t.dark);
            p.Add(Ellipse({0.8f, 0.26f}, 0.1f, 0.08f, 16), t.dark);
            p.Add(RoundRect({0.36f, 0.32f}, {0.64f, 0.64f}, 0.05f), t.light);
            break;
    }
}

void Boot(Painter& p, const Tone& t, int shape) {
    // A smaller top is a taller leg: sandals stop at 0.56, shoes at 0.46, and the other three
    // shapes reach 0.14.
    const float top = shape == 0 ? 0.56f : shape == 1 ? 0.46f : 0.14f;
    p.Add({{0.3f, top}, {0.56f, top}, {0.58f, 0.62f}, {0.84f, 0.7f}, {0.86f, 0.8f}, {0.26f, 0.8f}},
          shape == 0 ? kLeather : t.main);
    p.Add(RoundRect({0.24f, 0.78f}, {0.88f, 0.84f}, 0.02f), t.dark);  // sole
    switch (shape) {
        case 0:  // sandals: straps
            p.Add(Bar({0.32f, 0.64f}, {0.6f, 0.7f}, 0.035f), kCloth, 1.5f);
            break;
        case 1:  // shoes: a toe cap
            p.Add(Ellipse({0.76f, 0.73f}, 0.08f, 0.05f, 14), t.light);
            break;
        case 2:  // boots: a turned-down top
            p.Add(RoundRect({0.27f, 0.12f}, {0.59f, 0.24f}, 0.03f), t.dark);
            break;
        case 3:  // greaves: a shin plate
            p.Add(RoundRect({0.33f, 0.2f}, {0.53f, 0.6f}, 0.05f), t.light);
            break;
        default:  // striders: wings
            p.Add({{0.3f, 0.3f}, {0.1f, 0.18f}, {0.16f, 0.32f}, {0.08f, 0.34f}, {0.3f, 0.44f}}, t.light);
            break;
    }
}

// ---- weapon skins ----

int NumberIn(const std::string& text) {
    // Joins all the digits in the text, wherever they stand, into one number: "a1b2" gives 12, and
    // text without digits gives 0. The joined number has to fit an int.
    int n = 0;
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c))) n = n * 10 + (c - '0');
    return n;
}

// Draws the weapon upright with its point at the top, then turns each part 45 degrees about the
// centre of the box. A sword's tip at (0.5, 0.05) ends near (0.82, 0.18), the upper right. Any
// prefix other than spear, axe or mace falls through to the bladed drawing at the end.
void BladeFamily(Painter& p, const Tone& t, const std::string& prefix, Rgba grip) {
    const Vector2 pivot{0.5f, 0.5f};
    auto turned = [&](const Points& points) { return Turned(points, pivot, 45); };
    if (prefix == "spear") {
        p.Add(turned(Bar({0.5f, 0.95f}, {0.5f, 0.22f}, 0.06f)), kLeather);
        p.Add(turned({{0.5f, 0.02f}, {0.58f, 0.2f}, {0.5f, 0.28f}, {0.42f, 0.2f}}), t.main);
        p.Add(turned(RoundRect({0.44f, 0.26f}, {0.56f, 0.3f}, 0.01f)), grip, 2);
        return;
    }
    if (prefix == "axe" || prefix == "mace") {
        p.Add(turned(Bar({0.5f, 0.95f}, {0.5f, 0.2f}, 0.07f)), kLeather);
        if (prefix == "axe") {
            p.Add(turned({{0.5f, 0.16f}, {0.78f, 0.06f}, {0.82f, 0.26f}, {0.78f, 0.44f}, {0.5f, 0.34f}}),
                  t.main);
        } else {
            // Each flange is first turned about the head's centre by its share of the circle, then
            // with the whole weapon. The head is added afterwards because its radius of 0.13
            // covers the flange bases, which lie about 0.12 from that centre.
            for (int k = 0; k < 8; ++k)
                p.Add(
                    turned(Turned({{0.47f, 0.12f}, {0.5f, 0.02f}, {0.53f, 0.12f}}, {0.5f, 0.24f}, 45.0f * k)),
                    t.light, 2);
            p.Add(turned(Circle({0.5f, 0.24f}, 0.13f, 20)), t.main);
        }
        p.Add(turned(RoundRect({0.45f, 0.78f}, {0.55f, 0.92f}, 0.02f)), grip, 2);
        return;
    }
    // The blade's base stays at 0.66, so a lower tip means a shorter blade: 0.36 long for a dagger
    // against 0.61 for the rest.
    const float tip = prefix == "dagger" ? 0.3f : 0.05f;
    const float width = prefix == "sword" ? 0.12f : 0.1f;
    Points blade = {{0.5f - width / 2, 0.66f},
                    {0.5f - width / 2, tip + 0.1f},
                    {0.5f, tip},
                    {0.5f + width / 2, tip + 0.1f},
                    {0.5f + width / 2, 0.66f}};
    if (prefix == "blade")
        blade = {{0.44f, 0.66f}, {0.42f, 0.3f}, {0.5f, 0.05f}, {0.6f, 0.22f}, {0.56f, 0.66f}};
    p.Add(turned(blade), t.light);
    // Stops 0.14 short of the tip, below the shoulders at 0.1, so the line stays out of the point.
    // The curved outline also peaks at 0.05, so the same tip value suits it.
    p.Add(turned(Bar({0.5f, 0.66f}, {0.5f, tip + 0.14f}, 0.02f)), t.main, 1);  // fuller
    // Added after the blade to hide its square base at 0.66.
    p.Add(turned(RoundRect({0.32f, 0.64f}, {0.68f, 0.7f}, 0.02f)), t.main);    // guard
    p.Add(turned(RoundRect({0.46f, 0.7f}, {0.54f, 0.88f}, 0.02f)), grip);      // grip
    p.Add(turned(Circle({0.5f, 0.91f}, 0.04f, 12)), t.main, 2);                // pommel
}

}  // namespace

// Tier 13 gives star 3 and shape 3. The tier must not be negative, since the remainder would then
// be negative too and Ring uses it as an index.
VectorShape ItemIcon(game::ItemType slot, int tier) {
    const int star = tier / 5 + 1, shape = tier % 5;
    const Tone& tone = ToneOf(star);
    Painter p;
    switch (slot) {
        case game::ItemType::Weapon:
            Weapon(p, tone, shape);
            break;
        case game::ItemType::Ring:
            Ring(p, tone, shape);
            break;
        case game::ItemType::Helmet:
            Helmet(p, tone, shape);
            break;
        case game::ItemType::Armor:
            Armor(p, tone, shape);
            break;
        default:
            Boot(p, tone, shape);
            break;
    }
    // Comes before the ring's shrinking so that the stars shrink with the ring: their row moves
    // from 0.91 to about 0.77. Outline widths are not scaled.
    Stars(p, star);
    // The panels and lists draw rings half as large again, so a ring icon fills two thirds of its box.
    if (slot == game::ItemType::Ring)
        for (engine::VectorShape::Part& part : p.shape.parts)
            for (Vector2& q : part.points) q = {0.5f + (q.x - 0.5f) / 1.5f, 0.5f + (q.y - 0.5f) / 1.5f};
    return p.shape;
}

VectorShape SkinIcon(const game::Weapon& skin) {
    const Tone& tone = ToneOf(skin.star);
    Painter p;
    // For most families the number only picks the grip's colour, so 7 takes entry 2. For fists it
    // picks the shape instead: 1 to 5 become 0 to 4, and anything outside is clamped to the
    // nearest.
    const Rgba grip = kGems[NumberIn(skin.skinName) % 5];
    if (skin.prefix == "fist")
        Weapon(p, tone, std::clamp(NumberIn(skin.skinName), 1, 5) - 1);
    else
        BladeFamily(p, tone, skin.prefix, grip);
    Stars(p, std::clamp(skin.star, 1, 5));
    return p.shape;
}

// Ratings of 0 or less get the grey frame, and those above 5 get the gold one through ToneOf.
VectorShape Frame(int star) {
    const Rgba border = star <= 0 ? Hex(0x4a4656) : ToneOf(star).main;
    const Rgba inside = star <= 0 ? Hex(0x24212c) : engine::Shaded(ToneOf(star).dark, 0.45f);
    Painter p;
    // The border is a full rounded panel; the smaller, outline-free panel laid over it leaves a
    // rim 0.06 wide.
    p.Add(RoundRect({0.02f, 0.02f}, {0.98f, 0.98f}, 0.12f), border, 3);
    p.Add(RoundRect({0.08f, 0.08f}, {0.92f, 0.92f}, 0.09f), inside, 0);
    return p.shape;
}

}  // namespace icongen
