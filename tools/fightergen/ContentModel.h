#pragma once

// The fighter content as plain data, independent of any file format: a skeleton (bones, slots,
// skins of vector shapes, keyed animations) and an animation state machine. The generator builds
// these; ContentJson turns them into the runtime's JSON files.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace fightergen {

using engine::Vector2;

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
};

struct BoneDef {
    std::string name;
    std::string parent;  ///< empty for the root
    float x = 0, y = 0;  ///< world units in the parent's space
    float rotation = 0;  ///< degrees, counter-clockwise
    float length = 0;
};

struct SlotDef {
    std::string name;
    std::string bone;
    std::string attachment;  ///< default attachment name, empty for none
};

/// A filled polygon in its bone's space with a dark outline.
struct ShapeDef {
    std::string slot;
    std::string name;
    std::vector<Vector2> points;
    Colour fill;
    Colour outline;
    float outlineWidth = 0.02f;
};

struct SkinDef {
    std::string name;
    std::vector<ShapeDef> shapes;
};

enum class CurveKind { Linear, Stepped, Ease };

struct KeyDef {
    float time = 0;
    float a = 0, b = 0;  ///< rotation in degrees, or x and y offsets
    CurveKind curve = CurveKind::Ease;
    bool operator==(const KeyDef&) const = default;
};

struct BoneTimelineDef {
    std::string bone;
    std::vector<KeyDef> rotate;
    std::vector<KeyDef> translate;
    bool operator==(const BoneTimelineDef&) const = default;
};

struct EventDef {
    std::string name;
    float time = 0;
    bool operator==(const EventDef&) const = default;
};

struct AnimationDef {
    std::string name;
    float duration = 0;
    std::vector<BoneTimelineDef> bones;
    std::vector<EventDef> events;
};

/// One skeleton's own bone timelines for an animation of its animation files.
struct AnimationChangeDef {
    std::string name;
    std::vector<BoneTimelineDef> bones;
};

struct SkeletonDef {
    std::vector<BoneDef> bones;
    std::vector<SlotDef> slots;
    std::vector<SkinDef> skins;               ///< its own: the body's
    std::vector<std::string> skinFiles;       ///< resource paths of the shared skin files
    std::vector<std::string> animationFiles;  ///< resource paths of the shared animation files
    std::vector<AnimationChangeDef> animationChanges;
};

struct StateDef {
    std::string name;
    std::string animation;
    float speed = 1;
    bool loop = false;
};

struct TransitionDef {
    std::string from;  ///< a state name, or "*" for any state
    std::string to;
    std::string trigger;                              ///< empty for none
    std::vector<std::pair<std::string, bool>> bools;  ///< conditions that must all hold
    bool exitTime = false;
};

struct MachineDef {
    std::vector<std::string> triggers;
    std::vector<std::string> bools;
    std::string defaultState;
    std::vector<StateDef> states;
    std::vector<TransitionDef> transitions;
};

}  // namespace fightergen
