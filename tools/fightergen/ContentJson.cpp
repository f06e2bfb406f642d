/*
 * Turns the content model into JSON text with one item per line. Small functions build one compact
 * value per bone, slot, shape or animation; Each maps a list through them and Lines sets the
 * results out under a member name. The four public functions join those blocks by hand, because
 * dumping a whole document at once would not give this mixed layout. Neither Lines nor Skins adds
 * a comma after its block, so the caller places the separators. Optional fields are left out when
 * they hold their plain value.
 */
#include "ContentJson.h"

#include <cmath>
#include <cstdio>

#include "engine/serialization/JsonSerializer.h"

namespace fightergen {
namespace {

using Json = engine::json::OrderedJson;

// Integers print as integers; everything else with at most three decimals.
Json Number(float value) {
    // Widening to double before rounding keeps float noise out of the text: 0.1f prints as 0.1,
    // not 0.10000000149. A value such as -0.0004 becomes a plain 0 through the integer branch.
    const double rounded = std::round(static_cast<double>(value) * 1000) / 1000;
    if (rounded == std::floor(rounded)) return static_cast<long long>(rounded);
    return rounded;
}

std::string Hex(Colour c) {
    // Room for the hash sign, six digits and the terminator.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

// The member name goes in unescaped, so pass plain literals. An empty list still gives a valid
// empty array, split over two lines.
std::string Lines(const char* member, const std::vector<Json>& items) {
    std::string out = "\"" + std::string(member) + "\": [\n";
    for (size_t i = 0; i < items.size(); ++i)
        out += "  " + items[i].dump() + (i + 1 < items.size() ? ",\n" : "\n");
    return out + "]";
}

Json Bone(const BoneDef& bone) {
    Json j;
    j["name"] = bone.name;
    if (!bone.parent.empty()) j["parent"] = bone.parent;
    // The test looks at the unrounded value, so an x of 0.0001 is still written, as 0.
    if (bone.x != 0) j["x"] = Number(bone.x);
    if (bone.y != 0) j["y"] = Number(bone.y);
    if (bone.rotation != 0) j["rotation"] = Number(bone.rotation);
    if (bone.length != 0) j["length"] = Number(bone.length);
    return j;
}

Json Slot(const SlotDef& slot) {
    Json j;
    j["name"] = slot.name;
    j["bone"] = slot.bone;
    if (!slot.attachment.empty()) j["attachment"] = slot.attachment;
    return j;
}

Json Shape(const ShapeDef& shape) {
    Json j;
    j["slot"] = shape.slot;
    j["name"] = shape.name;
    Json points = Json::array();
    for (const Vector2& p : shape.points) {
        // Points are flattened: (0.1, 0.2) and (0.3, 0.4) become [0.1, 0.2, 0.3, 0.4], so a reader
        // must take the numbers two at a time.
        points.push_back(Number(p.x));
        points.push_back(Number(p.y));
    }
    j["polygon"] = points;
    j["fill"] = Hex(shape.fill);
    // A width of 0, as the eye has, drops both outline fields.
    if (shape.outlineWidth > 0) {
        j["outline"] = Hex(shape.outline);
        j["outlineWidth"] = Number(shape.outlineWidth);
    }
    return j;
}

// A key is a positional array of time, value, a second value if `pair` is set, and a curve word. A
// rotation key at 0.25 with angle 12 and easing gives [0.25, 12, "ease"]; a linear key has no word
// at the end.
Json Keys(const std::vector<KeyDef>& keys, bool pair) {
    Json out = Json::array();
    for (const KeyDef& key : keys) {
        Json k = Json::array({Number(key.time), Number(key.a)});
        if (pair) k.push_back(Number(key.b));
        if (key.curve == CurveKind::Ease) k.push_back("ease");
        if (key.curve == CurveKind::Stepped) k.push_back("stepped");
        out.push_back(k);
    }
    return out;
}

// Serves full animations and changes alike, so both keep the same timeline format. Rotation has
// one value per key and translation two, which is what the flag passed to Keys says.
Json BoneTimelines(const std::vector<BoneTimelineDef>& timelines) {
    Json bones = Json::array();
    for (const BoneTimelineDef& timeline : timelines) {
        Json b;
        b["bone"] = timeline.bone;
        if (!timeline.rotate.empty()) b["rotate"] = Keys(timeline.rotate, false);
        if (!timeline.translate.empty()) b["translate"] = Keys(timeline.translate, true);
        bones.push_back(b);
    }
    return bones;
}

Json Animation(const AnimationDef& animation) {
    Json j;
    j["name"] = animation.name;
    j["duration"] = Number(animation.duration);
    j["bones"] = BoneTimelines(animation.bones);
    if (!animation.events.empty()) {
        Json events = Json::array();
        for (const EventDef& e : animation.events)
            events.push_back(Json{{"name", e.name}, {"time", Number(e.time)}});
        j["events"] = events;
    }
    return j;
}

// Duration and events are not repeated, since AnimationChanges throws when they differ from the
// shared animation.
Json AnimationChange(const AnimationChangeDef& change) {
    Json j;
    j["name"] = change.name;
    j["bones"] = BoneTimelines(change.bones);
    return j;
}

std::string Strings(const char* member, const std::vector<std::string>& items) {
    // Each string becomes a JSON value first, so that Lines writes it quoted and escaped.
    std::vector<Json> values(items.begin(), items.end());
    return Lines(member, values);
}

template <class T, class F>
std::vector<Json> Each(const std::vector<T>& items, F f) {
    std::vector<Json> out;
    for (const T& item : items) out.push_back(f(item));
    return out;
}

// Laid out by hand because a skin spans several lines: its name on one, then each attachment on
// its own. Passing skins through Lines would squeeze a whole skin into a single line.
std::string Skins(const std::vector<SkinDef>& skins) {
    std::string text = "\"skins\": [\n";
    for (size_t i = 0; i < skins.size(); ++i) {
        text += "{\"name\": " + Json(skins[i].name).dump() + ",\n" +
                Lines("attachments", Each(skins[i].shapes, Shape)) + "}";
        text += i + 1 < skins.size() ? ",\n" : "\n";
    }
    return text + "]";
}

}  // namespace

std::string SkeletonJsonText(const SkeletonDef& skeleton) {
    std::string text = "{\n" + Lines("bones", Each(skeleton.bones, Bone)) + ",\n" +
                       Lines("slots", Each(skeleton.slots, Slot)) + ",\n" + Skins(skeleton.skins) + ",\n";
    // This optional block brings its comma after it, because animationFiles always follows. The
    // last optional block below brings its comma in front, so the text stays valid whichever of
    // the two is missing.
    if (!skeleton.skinFiles.empty()) text += Strings("skinFiles", skeleton.skinFiles) + ",\n";
    text += Strings("animationFiles", skeleton.animationFiles);
    if (!skeleton.animationChanges.empty())
        text += ",\n" + Lines("animationChanges", Each(skeleton.animationChanges, AnimationChange));
    return text + "\n}\n";
}

std::string SkinFileJsonText(const std::vector<SkinDef>& skins) {
    return "{\n" + Skins(skins) + "\n}\n";
}

std::string AnimationFileJsonText(const std::vector<AnimationDef>& animations) {
    return "{\n" + Lines("animations", Each(animations, Animation)) + "\n}\n";
}

// Triggers and bools are separate lists in the model but share one parameter list in the file,
// told apart by type, with the triggers first.
std::string MachineJsonText(const MachineDef& machine) {
    std::vector<Json> parameters;
    for (const std::string& t : machine.triggers)
        parameters.push_back(Json{{"name", t}, {"type", "trigger"}});
    for (const std::string& b : machine.bools) parameters.push_back(Json{{"name", b}, {"type", "bool"}});
    const std::vector<Json> states = Each(machine.states, [](const StateDef& s) {
        Json j{{"name", s.name}, {"animation", s.animation}};
        // Speed 1 and a false loop flag are left out, so a plain state is just its name and
        // animation.
        if (s.speed != 1) j["speed"] = Number(s.speed);
        if (s.loop) j["loop"] = true;
        return j;
    });
    const std::vector<Json> transitions = Each(machine.transitions, [](const TransitionDef& t) {
        Json j{{"from", t.from}, {"to", t.to}};
        // A transition names at most one trigger but can carry several bool conditions, each with
        // the value it expects.
        if (!t.trigger.empty()) j["trigger"] = t.trigger;
        if (!t.bools.empty()) {
            Json conditions = Json::array();
            for (const auto& [name, value] : t.bools)
                conditions.push_back(Json{{"bool", name}, {"value", value}});
            j["conditions"] = conditions;
        }
        if (t.exitTime) j["exitTime"] = true;
        return j;
    });
    // The default state is a single string, so it is spliced in between the blocks, with dump
    // adding quotes and escapes.
    return "{\n" + Lines("parameters", parameters) +
           ",\n\"defaultState\": " + Json(machine.defaultState).dump() + ",\n" + Lines("states", states) +
           ",\n" + Lines("transitions", transitions) + "\n}\n";
}

}  // namespace fightergen
