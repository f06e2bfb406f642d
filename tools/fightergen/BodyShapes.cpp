/*
 * Lists the slots of a fighter from back to front and builds the polygons that fill them.
 * BodySlots and BodySkin are tied by name: a shape shows in the slot whose attachment name it
 * carries, so a renamed or added part has to change in both. Both also test look.headband, which
 * keeps the two headband parts present or absent together. Limb lengths come from the rig, while
 * girth and height from the look's build scale the drawn outlines.
 */
#include "BodyShapes.h"

#include <cmath>
#include <numbers>

#include "Geometry.h"

namespace fightergen {
namespace {

// The far side is drawn a little darker so the two arms and legs read apart.
Colour Shade(Colour c) {
    // Each channel drops to 80 %, so 200 becomes 160. The result cannot leave the 8-bit range.
    auto f = [](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * 0.8)); };
    return {f(c.r), f(c.g), f(c.b)};
}

float BoneLength(const Rig& rig, const char* bone) {
    return rig.Bones()[static_cast<size_t>(rig.Find(bone))].length;
}

// Torso, chest and head point up in the set-up pose: a (forward, up) point in their space.
Vector2 Upright(float forward, float up) {
    // The bone's x axis runs along its length, so up becomes x and forward becomes negative y:
    // (0.1, 0.3) turns into (0.3, -0.1).
    return {up, -forward};
}

// Girth widens only the forward axis. Heights stay as given, so parts measured from a bone's
// length still end where the bone does.
Polygon UprightPolygon(std::initializer_list<Vector2> forwardUp, float girth) {
    Polygon out;
    for (const Vector2& p : forwardUp) out.push_back(Upright(p.x * girth, p.y));
    return out;
}

}  // namespace

std::vector<SlotDef> BodySlots(const Look& look) {
    std::vector<SlotDef> slots;
    auto add = [&](const char* name, const char* bone, const char* attachment = nullptr) {
        slots.push_back({name, bone, attachment != nullptr ? attachment : name});
    };
    // The order of the pushes is the draw order. The left side comes first and ends with the body,
    // which therefore covers the back arm; the right side then goes over the body.
    for (const char* side : {"l", "r"}) {
        const std::string s = side;
        const std::string weapon = "weapon_" + s;
        if (s == "r") {
            add("thigh_r", "thigh_r");
            add("shin_r", "shin_r");
            add("foot_r", "foot_r");
        }
        // Slot names differ per hand but the attachment name does not: weapon_l_head and
        // weapon_r_head both ask for weapon_head, so one weapon shape serves either hand.
        for (const char* part : {"head", "trim", "grip"}) {
            const std::string slot = weapon + "_" + part;
            slots.push_back({slot, weapon, std::string("weapon_") + part});
        }
        for (const char* part : {"upper_arm_", "lower_arm_", "hand_"}) {
            const std::string name = part + s;
            slots.push_back({name, name, name});
        }
        // Gauntlet and knuckles follow the hand so that they are drawn over it.
        slots.push_back({"gauntlet_" + s, "hand_" + s, "gauntlet"});
        slots.push_back({"knuckles_" + s, "hand_" + s, "knuckles"});
        if (s == "l") {
            // The tail goes in before the torso and head so that it hangs behind them, unlike the
            // band itself, which is added last.
            if (look.headband) add("headband_tail", "head");
            add("thigh_l", "thigh_l");
            add("shin_l", "shin_l");
            add("foot_l", "foot_l");
            add("pelvis", "hip");
            add("torso", "torso");
            add("belt", "torso");
            add("belt_knot", "torso");
            add("chest", "chest");
            add("chest_trim", "chest");
            add("neck", "chest");
            add("head", "head");
            add("hair", "head");
            add("eye", "head");
            if (look.headband) add("headband", "head");
        }
    }
    return slots;
}

SkinDef BodySkin(const Look& look, const Rig& rig) {
    const float g = look.build.girth;
    const float h = look.build.height;
    SkinDef skin{"default", {}};
    // Slot and attachment share one name here, and the outline thickens with the build's height.
    auto shape = [&](const std::string& slot, Polygon points, Colour fill) {
        skin.shapes.push_back({slot, slot, std::move(points), fill, kOutline, 0.018f * h});
    };
    for (const char* side : {"l", "r"}) {
        const std::string s = side;
        const bool back = s == "l";
        auto tone = [&](Colour c) { return back ? Shade(c) : c; };
        // Both sides take their length from the right-hand bone, so the rig's left and right limbs
        // must be equally long.
        shape("thigh_" + s, Capsule(BoneLength(rig, "thigh_r"), 0.085f * g, 0.065f * g), tone(look.pants));
        shape("shin_" + s, Capsule(BoneLength(rig, "shin_r"), 0.062f * g, 0.047f * g), tone(look.pants));
        const float a = rig.AnkleHeight(), f = rig.FootLength();
        // The ankle is the origin: the sole lies at -a and the toe at f. Both come from the rig,
        // so the drawn sole agrees with its ankle height.
        shape("foot_" + s,
              {{-0.065f * h, -a + 0.03f * h},
               {-0.055f * h, -a},
               {f, -a},
               {f + 0.01f * h, -a + 0.035f * h},
               {0.07f * h, 0.015f * h},
               {-0.04f * h, 0.03f * h}},
              tone(look.shoes));
        shape("upper_arm_" + s, Capsule(BoneLength(rig, "upper_arm_r"), 0.058f * g, 0.05f * g),
              tone(look.sleeve));
        shape("lower_arm_" + s, Capsule(BoneLength(rig, "lower_arm_r"), 0.046f * g, 0.04f * g),
              tone(look.skin));
        shape("hand_" + s, Capsule(BoneLength(rig, "hand_r"), 0.046f * g, 0.044f * g), tone(look.skin));
    }
    const float torso = BoneLength(rig, "torso"), chest = BoneLength(rig, "chest");
    // Pelvis points are plain (forward, up) pairs without the turn that Upright makes, since the
    // hip bone is not among the upright ones. Girth scales the width and height the rest.
    shape("pelvis",
          Map(Polygon{{0.13f, 0.05f}, {0.12f, -0.1f}, {-0.12f, -0.1f}, {-0.13f, 0.05f}},
              [&](Vector2 p) {
                  return Vector2{p.x * g, p.y * h};
              }),
          look.pants);
    // The top runs 0.02 past the end of the bone and the chest starts 0.02 below its own origin,
    // so the two overlap where they meet.
    shape("torso",
          UprightPolygon({{0.125f, 0},
                          {0.135f, 0.12f},
                          {0.12f, torso + 0.02f},
                          {-0.12f, torso + 0.02f},
                          {-0.135f, 0.12f},
                          {-0.125f, 0}},
                         g),
          look.jacket);
    // At 0.142 the belt is wider than the torso's widest 0.135, so it stands out on both sides.
    shape("belt", UprightPolygon({{0.142f, 0.02f}, {0.142f, 0.075f}, {-0.142f, 0.075f}, {-0.142f, 0.02f}}, g),
          look.belt);
    shape("belt_knot", UprightPolygon({{0.08f, 0.05f}, {0.11f, 0.06f}, {0.165f, -0.09f}, {0.125f, -0.1f}}, g),
          look.belt);
    shape("chest",
          UprightPolygon({{0.13f, -0.02f},
                          {0.15f, 0.1f},
                          {0.13f, 0.22f},
                          {0.07f, chest + 0.015f},
                          {-0.07f, chest + 0.015f},
                          {-0.13f, 0.2f},
                          {-0.13f, -0.02f}},
                         g),
          look.jacket);
    shape(
        "chest_trim",
        UprightPolygon({{0.04f, chest + 0.015f}, {0.085f, chest + 0.01f}, {0.14f, 0.06f}, {0.11f, 0.03f}}, g),
        look.trim);
    shape("neck",
          UprightPolygon({{0.045f, chest - 0.03f},
                          {0.045f, chest + 0.06f},
                          {-0.045f, chest + 0.06f},
                          {-0.045f, chest - 0.03f}},
                         g),
          look.skin);
    const float r = rig.HeadRadius();
    // The centre sits one radius above the bone's origin, which puts the bottom of the head at the
    // joint.
    const Vector2 centre = Upright(0.01f, r);
    // Takes offsets in head radii, so hair, eye and headband keep their place on a head of another
    // size.
    auto around = [&](float forward, float up) { return centre + Upright(forward * r, up * r); };
    shape("head", Ellipse(centre, r, r, 18), look.skin);
    Polygon hair;
    // Eleven points in steps of 20.5 degrees, from 30 to 235, where 0 is forward and 90 is up. The
    // arc runs from the forehead over the crown to the nape, 7 % outside the head.
    for (int i = 0; i <= 10; ++i) {
        const float angle = (30 + 205 * static_cast<float>(i) / 10) * std::numbers::pi_v<float> / 180;
        hair.push_back(around(1.07f * std::cos(angle), 1.07f * std::sin(angle)));
    }
    shape("hair", hair, look.hair);
    shape("eye", Ellipse(around(0.58f, 0.12f), 0.12f * r, 0.12f * r, 8), Colour{0x1A, 0x17, 0x22});
    if (look.headband) {
        shape("headband",
              {around(-1.03f, 0.25f), around(1.0f, 0.32f), around(1.0f, 0.58f), around(-1.03f, 0.52f)},
              *look.headband);
        // Reaches up to 1.9 radii behind the centre, and is darkened like the far limbs because it
        // hangs at the back.
        shape("headband_tail",
              {around(-0.9f, 0.45f), around(-1.9f, -0.1f), around(-1.75f, -0.35f), around(-0.85f, 0.25f)},
              Shade(*look.headband));
    }
    // The eye is too small to carry an outline.
    for (ShapeDef& s : skin.shapes) {
        if (s.slot == "eye") s.outlineWidth = 0;
    }
    return skin;
}

}  // namespace fightergen
