/*
 * Reads skeletons, shared animation files and shared skin files from JSON, each through a Loader
 * that fills one SkeletonData and gathers faults. Reading mostly carries on after a fault, so a
 * single pass can report several; a load whose ReadContent fails returns null. Shared files know
 * no skeleton: their timelines and attachments hold indexes into the file's own list of bone or
 * slot names. When a skeleton names such a file, those names are looked up in it and copies of the
 * contents get its indexes. Sections are read in order of dependence, since names are resolved
 * against what has already been read.
 */
#include "engine/animation/SkeletonJson.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/animation/JsonObjectReader.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/Colour.h"

namespace engine {
namespace {

using json::Json;
using json::ReadErrors;

// Circles are drawn as polygons; this many corners look round at fighter size.
constexpr int kCircleSegments = 20;
// Used when an outline colour is given without a width.
constexpr float kDefaultOutlineWidth = 0.05f;

// True only when the member was there and parsed as a colour. False covers both an absent member
// and a malformed one, and the malformed one adds a fault at its path.
bool ReadColour(JsonObjectReader& reader, const char* name, bool required, Rgba& out) {
    std::string text;
    const bool present = required ? reader.Required(name, text) : reader.Optional(name, text);
    if (!present) return false;
    if (ParseHexColour(text, out)) return true;
    reader.Errors().Add(reader.PathOf(name), "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return false;
}

// Holds the state of reading one file. The data is moved out at the end, so each load makes its
// own Loader and calls one of the three Read methods for a whole file.
class Loader {
  public:
    explicit Loader(std::string file) { data_.file = std::move(file); }

    // The order matters: slots look up bones, attachments look up slots, timelines look up bones,
    // and changes look up animations. Moving a section ahead of what it refers to would turn good
    // names into faults.
    void Read(const Json& root, const SkeletonJson::AnimationFiles& animationFiles,
              const SkeletonJson::SkinFiles& skinFiles) {
        JsonObjectReader reader(root, JsonPath(), errors_);
        if (const Json* bones = reader.Array("bones", true)) ReadBones(*bones, reader.PathOf("bones"));
        // Kept in a variable because the slots' default attachments can be checked only after the
        // skins are in.
        const Json* slots = reader.Array("slots", true);
        if (slots != nullptr) ReadSlots(*slots, reader.PathOf("slots"));
        if (const Json* skins = reader.Array("skins", false)) ReadSkins(*skins, reader.PathOf("skins"));
        // These come after the skeleton's own skins, so a name used by both is reported against
        // the file.
        if (const Json* files = reader.Array("skinFiles", false)) {
            ReadSharedFiles(
                *files, reader.PathOf("skinFiles"), "skin file",
                [&](const std::string& resource) {
                    // A callback given by the caller replaces reading from resources. No error
                    // list is passed on, so a file that fails is reported here simply as one that
                    // could not be read.
                    return skinFiles ? skinFiles(resource) : SkeletonJson::LoadSkinFileResource(resource);
                },
                [&](const SkinFile& shared, const JsonPath& path) { AddSharedSkins(shared, path); });
        }
        // Waits for the shared skins, because one of them may be the "default" skin; adding an
        // empty one earlier would make that a repeat.
        EnsureDefaultSkin();
        // A slot's attachment may come from any skin, shared ones included, so this check follows
        // them all.
        if (slots != nullptr) CheckSlotAttachments(reader.PathOf("slots"));
        // Read before the skeleton's own animations, which are then checked for unique names
        // against the shared ones too.
        if (const Json* files = reader.Array("animationFiles", false)) {
            ReadSharedFiles(
                *files, reader.PathOf("animationFiles"), "animation file",
                [&](const std::string& resource) {
                    return animationFiles ? animationFiles(resource)
                                          : SkeletonJson::LoadAnimationFileResource(resource);
                },
                [&](const AnimationFile& shared, const JsonPath& path) { AddShared(shared, path); });
        }
        if (const Json* animations = reader.Array("animations", false))
            ReadAnimations(*animations, reader.PathOf("animations"));
        // Last, so that a change can name either a shared animation or one of the skeleton's own.
        if (const Json* changes = reader.Array("animationChanges", false))
            ReadAnimationChanges(*changes, reader.PathOf("animationChanges"));
    }

    /// An animation file: its bones are the names its timelines give, in order of first use.
    void ReadAnimationFile(const Json& root) {
        // Must be set before reading: with no bones section, each name would otherwise be unknown
        // to ResolveBone.
        openBones_ = true;
        JsonObjectReader reader(root, JsonPath(), errors_);
        if (const Json* animations = reader.Array("animations", true))
            ReadAnimations(*animations, reader.PathOf("animations"));
    }

    /// A skin file: its slots are the names its attachments give, in order of first use.
    void ReadSkinFile(const Json& root) {
        // Lets ReadAttachments add each new slot name instead of reporting it.
        openSlots_ = true;
        JsonObjectReader reader(root, JsonPath(), errors_);
        if (const Json* skins = reader.Array("skins", true)) ReadSkins(*skins, reader.PathOf("skins"));
    }

    ReadErrors& Errors() { return errors_; }
    SkeletonData& Data() { return data_; }

  private:
    // A bone joins the list only after its parent has been looked up, so a parent's index is
    // always lower than its child's: the bone at index 2 can have parent 0, 1 or none.
    // Skeleton::UpdateWorldTransform depends on this to finish in one forward pass.
    void ReadBones(const Json& array, const JsonPath& path) {
        for (size_t i = 0; i < array.size(); ++i) {
            JsonObjectReader reader(array[i], path.Element(i), errors_);
            BoneData bone;
            reader.UniqueName(data_.bones, bone.name);
            std::string parent;
            if (reader.Optional("parent", parent)) {
                bone.parent = data_.FindBone(parent);
                if (bone.parent < 0) errors_.Add(reader.PathOf("parent"), UnknownBone(array, parent));
            }
            const struct {
                const char* name;
                float* field;
            } numbers[] = {{"x", &bone.x},           {"y", &bone.y},           {"rotation", &bone.rotation},
                           {"scaleX", &bone.scaleX}, {"scaleY", &bone.scaleY}, {"length", &bone.length}};
            for (const auto& number : numbers) reader.Optional(number.name, *number.field);
            data_.bones.push_back(std::move(bone));
        }
    }

    // A parent may only name an earlier bone; say so when it names a later one.
    std::string UnknownBone(const Json& bones, const std::string& name) const {
        // Called once FindBone has missed among the bones read so far, so a match in the whole
        // array is normally a later bone or the child itself.
        for (const Json& later : bones) {
            // The list may hold items that are not objects; those are passed over, as value()
            // needs an object.
            if (later.is_object() && later.value("name", Json()) == name)
                return "names bone " + QuotedName(name) + ", which must come before its children";
        }
        return "names unknown bone " + QuotedName(name);
    }

    // Returns the bone's index, or -1 when the member cannot be read or names no bone; callers
    // must not index with -1. For an animation file an unseen name is added instead, so the names
    // hip, arm, hip give 0, 1, 0. An empty name is never added.
    int ResolveBone(JsonObjectReader& reader, const char* member) {
        std::string name;
        if (!reader.Required(member, name)) return -1;
        int bone = data_.FindBone(name);
        if (bone < 0 && openBones_ && !name.empty()) {
            bone = static_cast<int>(data_.bones.size());
            data_.bones.push_back(BoneData{name});
        }
        if (bone < 0) errors_.Add(reader.PathOf(member), "names unknown bone " + QuotedName(name));
        return bone;
    }

    // Each resource path of the list, handed to `add` once `get` has read its file.
    template <class Get, class Add>
    void ReadSharedFiles(const Json& array, const JsonPath& path, const char* kind, const Get& get,
                         const Add& add) {
        for (size_t i = 0; i < array.size(); ++i) {
            const JsonPath itemPath = path.Element(i);
            std::string resource;
            // The fault count before and after tells whether this item was read; a bad item is
            // skipped and the rest of the list still goes through.
            const size_t before = errors_.messages.size();
            json::ReadStrictAt(array[i], resource, errors_, itemPath);
            if (errors_.messages.size() != before) continue;
            const auto shared = get(resource);
            // Covers a missing file and one with faults of its own alike, since both come back as
            // null.
            if (shared == nullptr) {
                errors_.Add(itemPath, "names " + std::string(kind) + " " + QuotedName(resource) +
                                          ", which could not be read");
                continue;
            }
            add(*shared, itemPath);
        }
    }

    // Where each of a shared file's names (`names`) is in this skeleton (`find`); nothing, with a
    // fault for each it lacks, when one is missing.
    template <class Find>
    std::optional<std::vector<int>> Resolve(const std::vector<std::string>& names, const Find& find,
                                            const std::string& fault, const JsonPath& path) {
        // Stays parallel to `names`: if the file lists head, hand and the skeleton has them at 3
        // and 0, the result is [3, 0], and the file's index 1 becomes 0.
        std::vector<int> found;
        for (const std::string& name : names) {
            found.push_back(find(name));
            // The loop carries on after a miss so that each missing name gets its own fault.
            if (found.back() < 0)
                errors_.Add(path, fault + QuotedName(name) + " this skeleton does not have");
        }
        // One missing name rejects the whole file, so its contents are never added with an index
        // of -1.
        if (std::find(found.begin(), found.end(), -1) != found.end()) return std::nullopt;
        return found;
    }

    // The file's skins on this skeleton's slots.
    void AddSharedSkins(const SkinFile& shared, const JsonPath& path) {
        const std::string file = "names skin file " + shared.file;
        const auto slots = Resolve(
            shared.slots, [&](const std::string& name) { return data_.FindSlot(name); },
            file + ", which dresses slot ", path);
        if (!slots) return;
        for (const Skin& skin : shared.skins) {
            // Skins already added from this file count too. The skin that came first stays.
            if (data_.FindSkin(skin.name) != nullptr) {
                errors_.Add(path, file + ", which repeats skin " + QuotedName(skin.name));
                continue;
            }
            // Copied before its slots are rewritten: the shared file is read-only, and its indexes
            // must keep referring to its own slot list.
            data_.skins.push_back(skin);
            // Until this loop has run, the copied entries still hold the file's slot indexes,
            // which may mean other slots here.
            for (Skin::Entry& entry : data_.skins.back().entries)
                entry.slot = (*slots)[static_cast<size_t>(entry.slot)];
        }
    }

    // The file's animations with their bones found in this skeleton.
    void AddShared(const AnimationFile& shared, const JsonPath& path) {
        const std::string file = "names animation file " + shared.file;
        const auto bones = Resolve(
            shared.bones, [&](const std::string& name) { return data_.FindBone(name); },
            file + ", which moves bone ", path);
        if (!bones) return;
        for (const Animation& animation : shared.animations) {
            // The animation already present stays; to alter parts of a shared animation, a
            // skeleton uses animationChanges.
            if (data_.FindAnimation(animation.name) != nullptr) {
                errors_.Add(path, file + ", which repeats animation " + QuotedName(animation.name));
                continue;
            }
            // Only the timeline records are duplicated. The keys sit behind a shared pointer to
            // const data, so skeletons using the same file share them while each has its own bone
            // indexes.
            data_.animations.push_back(animation);
            for (Timeline& timeline : data_.animations.back().timelines)
                timeline.bone = (*bones)[static_cast<size_t>(timeline.bone)];
        }
    }

    // Replaces or adds single timelines of animations already loaded. Duration and events stay the
    // target's, and the entries apply in list order. Just this skeleton's copy is altered, never
    // the shared file it came from.
    void ReadAnimationChanges(const Json& array, const JsonPath& path) {
        for (size_t i = 0; i < array.size(); ++i) {
            JsonObjectReader reader(array[i], path.Element(i), errors_);
            std::string name;
            if (!reader.Required("name", name)) continue;
            auto target = std::find_if(data_.animations.begin(), data_.animations.end(),
                                       [&](const Animation& a) { return a.name == name; });
            if (target == data_.animations.end()) {
                errors_.Add(reader.PathOf("name"),
                            "names animation " + QuotedName(name) + ", which this skeleton does not have");
                continue;
            }
            Animation change;
            // Key times are checked against the duration of the animation being read, so the
            // change borrows its target's.
            change.duration = target->duration;
            if (const Json* bones = reader.Array("bones", true))
                ReadBoneTimelines(*bones, reader.PathOf("bones"), change);
            for (Timeline& timeline : change.timelines) {
                // A match on bone and property is replaced whole, not merged: a rotate timeline
                // with keys at 0, 0.5 and 1, changed by one with a single key at 0, ends up with
                // that one key. Timelines the change does not mention are left alone.
                auto same =
                    std::find_if(target->timelines.begin(), target->timelines.end(), [&](const Timeline& t) {
                        return t.bone == timeline.bone && t.property == timeline.property;
                    });
                if (same != target->timelines.end())
                    *same = std::move(timeline);
                else
                    target->timelines.push_back(std::move(timeline));
            }
        }
    }

    // Every item adds a slot, even one with faults, so a slot's index equals its place in the
    // array. CheckSlotAttachments uses that index to build the path it reports.
    void ReadSlots(const Json& array, const JsonPath& path) {
        for (size_t i = 0; i < array.size(); ++i) {
            JsonObjectReader reader(array[i], path.Element(i), errors_);
            SlotData slot;
            reader.UniqueName(data_.slots, slot.name);
            // An unresolved bone has already been reported; 0 merely stands in for the -1.
            slot.bone = std::max(0, ResolveBone(reader, "bone"));
            reader.Optional("attachment", slot.attachment);
            data_.slots.push_back(std::move(slot));
        }
    }

    void ReadSkins(const Json& array, const JsonPath& path) {
        for (size_t i = 0; i < array.size(); ++i) {
            JsonObjectReader reader(array[i], path.Element(i), errors_);
            Skin skin;
            reader.UniqueName(data_.skins, skin.name);
            if (const Json* attachments = reader.Array("attachments", true))
                ReadAttachments(*attachments, reader.PathOf("attachments"), skin);
            // Added only now, so while its attachments are read the skin is not yet among
            // data_.skins; repeats are looked for in the local object.
            data_.skins.push_back(std::move(skin));
        }
    }

    // Reads one skin's entries, each tying an attachment to a slot index. In a skeleton the slot
    // must exist already; in a skin file a new name takes the next index.
    void ReadAttachments(const Json& array, const JsonPath& path, Skin& skin) {
        for (size_t i = 0; i < array.size(); ++i) {
            JsonObjectReader reader(array[i], path.Element(i), errors_);
            Skin::Entry entry;
            std::string slotName;
            if (reader.Required("slot", slotName)) {
                entry.slot = data_.FindSlot(slotName);
                if (entry.slot < 0 && openSlots_ && !slotName.empty()) {
                    entry.slot = static_cast<int>(data_.slots.size());
                    // Only the name is filled in. A skin file has no bones, and LoadSkinFile takes
                    // just the names from these slots.
                    data_.slots.emplace_back().name = slotName;
                }
                if (entry.slot < 0)
                    errors_.Add(reader.PathOf("slot"), "names unknown slot " + QuotedName(slotName));
            }
            Attachment& attachment = entry.attachment;
            // Checked before the entry is added, so it cannot match itself. Skin::Find returns the
            // first match, so a second attachment with the same slot and name could never be
            // shown. The same name on another slot is fine.
            if (reader.Required("name", attachment.name) && entry.slot >= 0 &&
                skin.Find(entry.slot, attachment.name) != nullptr)
                errors_.Add(reader.PathOf("name"), "repeats attachment " + QuotedName(attachment.name) +
                                                       " of slot " + QuotedName(slotName));
            ReadShape(reader, attachment);
            ReadColour(reader, "fill", true, attachment.fill);
            Rgba outline;
            if (ReadColour(reader, "outline", false, outline)) {
                attachment.outline = outline;
                // Set before the explicit width is read, so that outlineWidth can override it: an
                // outline alone gets 0.05, and one with outlineWidth 0.1 gets 0.1.
                attachment.outlineWidth = kDefaultOutlineWidth;
            }
            if (reader.Optional("outlineWidth", attachment.outlineWidth) && attachment.outlineWidth < 0)
                errors_.Add(reader.PathOf("outlineWidth"), "must not be negative");
            skin.entries.push_back(std::move(entry));
        }
    }

    // Fills the attachment's points from exactly one of polygon or circle. After a fault the
    // points stay empty.
    void ReadShape(JsonObjectReader& reader, Attachment& attachment) {
        std::vector<float> polygon, circle;
        const bool hasPolygon = reader.Member("polygon") != nullptr;
        const bool hasCircle = reader.Member("circle") != nullptr;
        // Equal flags mean both or neither was given; the two cases get different messages.
        if (hasPolygon == hasCircle) {
            if (hasPolygon)
                errors_.Add(reader.PathOf("circle"), "must not be given beside polygon");
            else
                errors_.Add(reader.PathOf("polygon"), "is missing (give polygon or circle)");
            return;
        }
        if (hasPolygon && reader.Required("polygon", polygon)) {
            // Three corners need six numbers, and an odd count would leave an x without its y,
            // which the pairwise loop below would read past the end to find.
            if (polygon.size() < 6 || polygon.size() % 2 != 0) {
                errors_.Add(reader.PathOf("polygon"), "must hold x, y pairs of at least 3 corners");
                return;
            }
            for (size_t k = 0; k < polygon.size(); k += 2)
                attachment.points.push_back({polygon[k], polygon[k + 1]});
        }
        if (hasCircle && reader.Required("circle", circle)) {
            // Written as a negated comparison so that a NaN radius is refused along with zero and
            // negative ones.
            if (circle.size() != 3 || !(circle[2] > 0)) {
                errors_.Add(reader.PathOf("circle"), "must be [cx, cy, radius] with radius > 0");
                return;
            }
            for (int k = 0; k < kCircleSegments; ++k) {
                // Steps of 18 degrees from the right-hand side: k = 0 gives (cx + r, cy) and k = 5
                // gives (cx, cy + r). The last corner is at 342 degrees; the first is not repeated
                // to close the polygon.
                const double angle = 2 * std::numbers::pi * k / kCircleSegments;
                attachment.points.push_back({circle[0] + circle[2] * static_cast<float>(std::cos(angle)),
                                             circle[1] + circle[2] * static_cast<float>(std::sin(angle))});
            }
        }
    }

    // Puts the "default" skin at index 0, where SkeletonData::DefaultSkin expects it, and adds an
    // empty one when there is none.
    void EnsureDefaultSkin() {
        auto it = std::find_if(data_.skins.begin(), data_.skins.end(),
                               [](const Skin& skin) { return skin.name == "default"; });
        if (it == data_.skins.end()) {
            data_.skins.insert(data_.skins.begin(), Skin{"default", {}});
        } else {
            // Moves the skin to the front and keeps the others in order: a, b, default, c becomes
            // default, a, b, c. When it is already first, nothing moves.
            std::rotate(data_.skins.begin(), it, it + 1);
        }
    }

    void CheckSlotAttachments(const JsonPath& path) {
        for (size_t i = 0; i < data_.slots.size(); ++i) {
            const SlotData& slot = data_.slots[i];
            if (slot.attachment.empty()) continue;
            // One skin having the attachment is enough, and it need not be the default one. Under
            // other skins such a slot can therefore resolve to null and show nothing.
            const bool found = std::any_of(data_.skins.begin(), data_.skins.end(), [&](const Skin& skin) {
                return skin.Find(static_cast<int>(i), slot.attachment) != nullptr;
            });
            if (!found)
                errors_.Add(
                    path.Element(i).Member("attachment"),
                    "names attachment " + QuotedName(slot.attachment) + ", which no skin has for this slot");
        }
    }

    void ReadAnimations(const Json& array, const JsonPath& path) {
        for (size_t i = 0; i < array.size(); ++i) {
            JsonObjectReader reader(array[i], path.Element(i), errors_);
            Animation animation;
            reader.UniqueName(data_.animations, animation.name);
            // The duration is read ahead of bones and events because the times of both are checked
            // against it. The negated comparison also refuses NaN.
            if (reader.Required("duration", animation.duration) && !(animation.duration > 0))
                errors_.Add(reader.PathOf("duration"), "must be a positive number of seconds");
            if (const Json* bones = reader.Array("bones", false))
                ReadBoneTimelines(*bones, reader.PathOf("bones"), animation);
            if (const Json* events = reader.Array("events", false))
                ReadEvents(*events, reader.PathOf("events"), animation);
            data_.animations.push_back(std::move(animation));
        }
    }

    // Each item names one bone and may carry up to three key lists, each becoming a timeline of
    // its own. ReadAnimationChanges uses this too, with a temporary animation that has only a
    // duration.
    void ReadBoneTimelines(const Json& array, const JsonPath& path, Animation& animation) {
        static constexpr struct {
            const char* member;
            BoneProperty property;
        } kProperties[] = {{"rotate", BoneProperty::Rotate},
                           {"translate", BoneProperty::Translate},
                           {"scale", BoneProperty::Scale}};
        for (size_t i = 0; i < array.size(); ++i) {
            JsonObjectReader reader(array[i], path.Element(i), errors_);
            const int bone = ResolveBone(reader, "bone");
            for (const auto& entry : kProperties) {
                const Json* keys = reader.Array(entry.member, false);
                if (keys == nullptr) continue;
                const JsonPath keysPath = reader.PathOf(entry.member);
                // Looks at all timelines gathered so far, not just this item's: a bone may appear
                // in two items if one rotates it and the other moves it, but not if both rotate
                // it.
                const bool repeated = std::any_of(
                    animation.timelines.begin(), animation.timelines.end(), [&](const Timeline& t) {
                        return bone >= 0 && t.bone == bone && t.property == entry.property;
                    });
                if (repeated) errors_.Add(keysPath, "repeats a timeline already given for this bone");
                Timeline timeline;
                // Keeps the index from being negative after an unknown bone, which ResolveBone has
                // already reported.
                timeline.bone = std::max(0, bone);
                timeline.property = entry.property;
                TimelineKeys read;
                ReadKeys(*keys, keysPath, animation.duration, timeline.ValueCount(), read);
                // No timeline is made without a usable key, so those stored hold at least one. In
                // a change, an empty list thus leaves the target's timeline in place.
                if (read.times.empty()) continue;
                // The keys become read-only here, which is what allows copies of the animation to
                // share them.
                timeline.keys = std::make_shared<const TimelineKeys>(std::move(read));
                animation.timelines.push_back(std::move(timeline));
            }
        }
    }

    // Appends to three arrays that must stay in step: one time and one curve per key, and
    // valueCount values per key. The translate keys [0, 1, 2] and [0.5, 3, 4] give times 0, 0.5
    // and values 1, 2, 3, 4. A key is appended only after passing every check, so a refused one
    // leaves no partial entry.
    void ReadKeys(const Json& keys, const JsonPath& path, float duration, int valueCount,
                  TimelineKeys& timeline) {
        static constexpr struct {
            const char* name;
            Curve curve;
        } kCurves[] = {{"linear", Curve::Linear}, {"stepped", Curve::Stepped}, {"ease", Curve::Ease}};
        const size_t values = static_cast<size_t>(valueCount);
        for (size_t k = 0; k < keys.size(); ++k) {
            const Json& key = keys[k];
            const JsonPath keyPath = path.Element(k);
            // A rotate key has one value, so [0.5, 30, "ease"] has the three items that allow a
            // curve name. With a number in third place this is false, and the length check below
            // refuses the key. Testing is_array first keeps back() off other kinds of JSON.
            const bool hasCurve = key.is_array() && key.size() == values + 2 && key.back().is_string();
            if (!key.is_array() || key.size() != values + 1 + (hasCurve ? 1 : 0)) {
                errors_.Add(keyPath, "must be [time, " + std::string(values == 1 ? "value" : "x, y") +
                                         "] with an optional curve name");
                continue;
            }
            // Room for the time and at most two values, so valueCount must not exceed 2.
            float numbers[3] = {0, 0, 0};
            const size_t before = errors_.messages.size();
            for (size_t n = 0; n <= values; ++n)
                json::ReadStrictAt(key[n], numbers[n], errors_, keyPath.Element(n));
            // A number that failed to read would remain 0 and look like a real key, so the whole
            // key is dropped.
            if (errors_.messages.size() != before) continue;
            Curve curve = Curve::Linear;
            if (hasCurve) {
                const auto* found = std::find_if(std::begin(kCurves), std::end(kCurves),
                                                 [&](const auto& c) { return key.back() == c.name; });
                if (found == std::end(kCurves)) {
                    errors_.Add(keyPath.Element(values + 1), "must be \"linear\", \"stepped\" or \"ease\"");
                    continue;
                }
                curve = found->curve;
            }
            const float time = numbers[0];
            // Both ends are allowed: a key may sit at 0 or exactly at the duration.
            if (time < 0 || time > duration) {
                errors_.Add(keyPath.Element(0), "must be a time within the animation's duration");
                continue;
            }
            // Compared with the last key accepted, not the last one listed. Equal times are
            // refused too, so the stored times strictly increase.
            if (!timeline.times.empty() && !(time > timeline.times.back())) {
                errors_.Add(keyPath.Element(0), "must be later than the key before it");
                continue;
            }
            timeline.times.push_back(time);
            timeline.curves.push_back(curve);
            for (size_t n = 1; n <= values; ++n) timeline.values.push_back(numbers[n]);
        }
    }

    void ReadEvents(const Json& array, const JsonPath& path, Animation& animation) {
        for (size_t i = 0; i < array.size(); ++i) {
            JsonObjectReader reader(array[i], path.Element(i), errors_);
            EventKey event;
            if (reader.Required("name", event.name) && event.name.empty())
                errors_.Add(reader.PathOf("name"), "must not be empty");
            if (reader.Required("time", event.time) && (event.time < 0 || event.time > animation.duration))
                errors_.Add(reader.PathOf("time"), "must be a time within the animation's duration");
            // Kept even when faulty; the fault has been recorded and the remaining events are
            // still checked.
            animation.events.push_back(std::move(event));
        }
        // Events may be listed in any order. A stable sort keeps the listed order at equal times:
        // hit at 0.4, step at 0.2, flash at 0.4 becomes step, hit, flash.
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
    }

    SkeletonData data_;
    ReadErrors errors_;
    bool openBones_ = false;  // an animation file's: every bone name it gives is one of its bones
    bool openSlots_ = false;  // a skin file's: every slot name it gives is one of its slots
};

// The text of the resource at `resourcePath` handed to `parse` with the file's path; null, with the
// fault in `errors` when given, when it cannot be read.
template <class Parse>
auto FromResource(std::string_view resourcePath, std::vector<std::string>* errors, const Parse& parse) {
    const std::optional<std::string> text = Resources::LoadText(resourcePath);
    if (!text) {
        if (errors != nullptr) errors->push_back(Resources::PathOf(resourcePath) + ": cannot be read");
        // A null pointer of whatever type parse returns. decltype does not run the call; it only
        // makes both return statements agree on the type.
        return decltype(parse(std::string_view(), std::string()))();
    }
    // The text lives only until this returns, so what parse hands back must not refer to it.
    return parse(*text, Resources::PathOf(resourcePath));
}

}  // namespace

// Returns null when ReadContent reports failure, so a caller never receives a partly read
// skeleton. Loader and ReadContent work on the same fault list.
std::shared_ptr<const SkeletonData> SkeletonJson::Load(std::string_view text, std::string_view file,
                                                       std::vector<std::string>* errors,
                                                       const AnimationFiles& animationFiles,
                                                       const SkinFiles& skinFiles) {
    Loader loader{std::string(file)};
    if (!ReadContent(
            text, "skeleton", file, loader.Errors(),
            [&](const Json& root) { loader.Read(root, animationFiles, skinFiles); }, errors))
        return nullptr;
    // Moves the data out of the loader, which is not used again, and makes it const for sharing.
    return std::make_shared<const SkeletonData>(std::move(loader.Data()));
}

std::shared_ptr<const SkeletonData> SkeletonJson::LoadResource(std::string_view resourcePath,
                                                               std::vector<std::string>* errors,
                                                               const AnimationFiles& animationFiles,
                                                               const SkinFiles& skinFiles) {
    // The path from FromResource becomes the file name stored in the data, so later log lines
    // about the skeleton can name it.
    return FromResource(resourcePath, errors, [&](std::string_view text, const std::string& file) {
        return Load(text, file, errors, animationFiles, skinFiles);
    });
}

// Reads animations that several skeletons can use. The result pairs them with a list of bone
// names, and each timeline's bone is an index into that list.
std::shared_ptr<const AnimationFile> SkeletonJson::LoadAnimationFile(std::string_view text,
                                                                     std::string_view file,
                                                                     std::vector<std::string>* errors) {
    Loader loader{std::string(file)};
    if (!ReadContent(
            text, "animation file", file, loader.Errors(),
            [&](const Json& root) { loader.ReadAnimationFile(root); }, errors))
        return nullptr;
    SkeletonData& data = loader.Data();
    auto shared = std::make_shared<AnimationFile>();
    shared->file = std::move(data.file);
    // The order must be kept, since the timelines already hold these positions. Only names are
    // taken; the other bone fields were never read.
    for (BoneData& bone : data.bones) shared->bones.push_back(std::move(bone.name));
    shared->animations = std::move(data.animations);
    return shared;
}

std::shared_ptr<const AnimationFile> SkeletonJson::LoadAnimationFileResource(
    std::string_view resourcePath, std::vector<std::string>* errors) {
    return FromResource(resourcePath, errors, [&](std::string_view text, const std::string& file) {
        return LoadAnimationFile(text, file, errors);
    });
}

// Works as LoadAnimationFile does, with slots in place of bones: each entry's slot is an index
// into the list of slot names returned beside the skins.
std::shared_ptr<const SkinFile> SkeletonJson::LoadSkinFile(std::string_view text, std::string_view file,
                                                           std::vector<std::string>* errors) {
    Loader loader{std::string(file)};
    if (!ReadContent(
            text, "skin file", file, loader.Errors(), [&](const Json& root) { loader.ReadSkinFile(root); },
            errors))
        return nullptr;
    SkeletonData& data = loader.Data();
    auto shared = std::make_shared<SkinFile>();
    shared->file = std::move(data.file);
    // Same order as the entries' slot indexes, which AddSharedSkins later maps to a skeleton's
    // slots.
    for (SlotData& slot : data.slots) shared->slots.push_back(std::move(slot.name));
    shared->skins = std::move(data.skins);
    return shared;
}

std::shared_ptr<const SkinFile> SkeletonJson::LoadSkinFileResource(std::string_view resourcePath,
                                                                   std::vector<std::string>* errors) {
    // Null can mean an unreadable resource or faulty content; only the messages in `errors` tell
    // them apart.
    return FromResource(resourcePath, errors, [&](std::string_view text, const std::string& file) {
        return LoadSkinFile(text, file, errors);
    });
}

}  // namespace engine
