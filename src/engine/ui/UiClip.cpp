/*
 * Loads keyframed clips from JSON and writes their sampled values to scene objects. FromJson reads
 * each array entry into plain records that still hold names as text; ToClip then resolves the
 * names, checks the times and collects faults, and a clip with a fault is logged and dropped. At
 * play time Apply finds each track's target, Sample works out the value for the moment, and Set
 * writes it to the object. Nothing is kept between calls to Apply, so a clip can be sampled at any
 * time in any order.
 */
#include "engine/ui/UiClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/serialization/JsonSerializer.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// The JSON shape, read strictly, before names become enums.
struct KeyRecord {
    float time = 0;
    float value = 0;
    // Stays text until ToClip, so that an unknown name can be reported with its field path.
    std::string ease;
};
struct TrackRecord {
    std::string path;
    std::string property;
    std::vector<KeyRecord> keys;
};
struct ClipRecord {
    std::string name;
    float duration = 0;
    std::vector<TrackRecord> tracks;
};

// The quoted names in these three visitors are the JSON member names; changing one makes existing
// clip texts unreadable.
template <class V>
void VisitFields(KeyRecord& r, V& v) {
    v("time", r.time);
    v("value", r.value);
    v("ease", r.ease);
}
template <class V>
void VisitFields(TrackRecord& r, V& v) {
    v("path", r.path);
    v("property", r.property);
    v("keys", r.keys);
}
template <class V>
void VisitFields(ClipRecord& r, V& v) {
    v("name", r.name);
    v("duration", r.duration);
    v("tracks", r.tracks);
}

// The clip a record describes, or the faults that keep it out (each naming its field path).
std::optional<UiClip> ToClip(const ClipRecord& record, const std::string& at, json::ReadErrors& faults) {
    UiClip clip{record.name, record.duration, {}};
    // Written as a negation so that NaN is refused along with zero and negative durations.
    if (!(record.duration > 0)) faults.Add(at + ".duration", "must be above 0");
    for (size_t t = 0; t < record.tracks.size(); ++t) {
        const TrackRecord& tr = record.tracks[t];
        const std::string trackAt = at + ".tracks[" + std::to_string(t) + "]";
        const auto property = UiClip::PropertyFromName(tr.property);
        if (!property) faults.Add(trackAt + ".property", "'" + tr.property + "' is not a known property");
        if (tr.keys.empty()) faults.Add(trackAt + ".keys", "must hold at least one key");
        UiClip::Track track{tr.path, property.value_or(UiClip::Property::PositionX), {}};
        for (size_t k = 0; k < tr.keys.size(); ++k) {
            const KeyRecord& kr = tr.keys[k];
            const std::string keyAt = trackAt + ".keys[" + std::to_string(k) + "]";
            const auto ease = EaseFromName(kr.ease);
            if (!ease) faults.Add(keyAt + ".ease", "'" + kr.ease + "' is not a known ease");
            // Both ends are allowed: in a 2 s clip, keys at 0 and at 2 are valid.
            if (kr.time < 0 || kr.time > record.duration)
                faults.Add(keyAt + ".time", "must lie within the clip's duration");
            // Equal times pass, which lets a track jump: with keys at 1 s holding 5 and then 9,
            // Sample approaches 5 before 1 s and returns 9 at 1 s, provided an earlier key exists.
            if (k > 0 && kr.time < tr.keys[k - 1].time)
                faults.Add(keyAt + ".time", "is before the key before it");
            track.keys.push_back({kr.time, kr.value, ease.value_or(Ease::Linear)});
        }
        clip.tracks.push_back(std::move(track));
    }
    // The caller passes an error list that is still empty, so this judges the present clip alone.
    if (!faults.Ok()) return std::nullopt;
    return clip;
}

// Position and scale are read back first and only one axis is replaced, so separate X and Y tracks
// on the same object do not undo each other.
void Set(GameObject& target, UiClip::Property property, float value) {
    using P = UiClip::Property;
    Vector2 position = target.localPosition();
    Vector2 scale = target.localScale();
    switch (property) {
        case P::PositionX:
            position.x = value;
            return target.SetLocalPosition(position);
        case P::PositionY:
            position.y = value;
            return target.SetLocalPosition(position);
        case P::ScaleX:
            scale.x = value;
            return target.SetLocalScale(scale);
        case P::ScaleY:
            scale.y = value;
            return target.SetLocalScale(scale);
        case P::Alpha:
            for (const auto& component : target.components())  // no list made: clips run every frame
                if (Graphic* graphic = Graphic::Of(*component)) graphic->SetAlpha(value);
            return;
        case P::Active:
            // The flag is written only when it changes, since clips run every frame. A linear
            // track from 0 to 1 over 2 s switches the object on at 1 s.
            if (target.activeSelf() != (value >= 0.5f)) target.SetActive(value >= 0.5f);
            return;
    }
}

}  // namespace

std::optional<UiClip::Property> UiClip::PropertyFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Property>, 6> kNames{
        {{"positionX", Property::PositionX},
         {"positionY", Property::PositionY},
         {"scaleX", Property::ScaleX},
         {"scaleY", Property::ScaleY},
         {"alpha", Property::Alpha},
         {"active", Property::Active}}};
    for (const auto& [n, property] : kNames)
        if (n == name) return property;
    return std::nullopt;
}

float UiClip::Sample(const Track& track, float time) {
    // Clips from JSON have at least one key per track, but a clip authored in code may not; its
    // property is then set to 0.
    if (track.keys.empty()) return 0;
    if (time <= track.keys.front().time) return track.keys.front().value;
    for (size_t i = 1; i < track.keys.size(); ++i) {
        const Key& a = track.keys[i - 1];
        const Key& b = track.keys[i];
        // The first key later than `time` closes the segment, so `time` is at or after `a` here.
        if (time < b.time) {
            const float span = b.time - a.time;
            const float t = span > 0 ? (time - a.time) / span : 1;
            // The ease belongs to the key the segment starts from; the last key's ease is not
            // used. With linear keys of 10 at 1 s and 20 at 3 s, time 1.5 gives t = 0.25 and the
            // value 12.5.
            return a.value + (b.value - a.value) * EaseValue(a.ease, t);
        }
    }
    return track.keys.back().value;
}

// Tracks are applied in list order, so when two set the same property of one object the later one
// wins. Times outside the clip are not refused: Sample holds the end values.
void UiClip::Apply(GameObject& root, float time) const {
    for (const Track& track : tracks) {
        GameObject* target = track.path.empty() ? &root : root.Find(track.path);
        if (target != nullptr) Set(*target, track.property, Sample(track, time));
    }
}

std::vector<UiClip> UiClip::FromJson(std::string_view text, std::string_view source) {
    const std::string where(source);
    json::Json document;
    std::string error;
    if (!json::Parse(text, document, error)) {
        Log::Error(where + ": " + error + "; no clips loaded");
        return {};
    }
    // A wrong outer shape loses the whole text, while a fault inside one entry costs only that
    // clip.
    if (!document.is_object() || !document.contains("clips") || !document["clips"].is_array()) {
        Log::Error(where + ": field 'clips' must be an array; no clips loaded");
        return {};
    }
    std::vector<UiClip> clips;
    const json::Json& list = document["clips"];
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "clips[" + std::to_string(i) + "]";
        ClipRecord record;
        json::ReadErrors errors;
        json::ReadStrict(list[i], record, errors, at);
        std::optional<UiClip> clip;
        // Conversion needs a completely read record, and it adds to the same error list, so the
        // loop below logs reading and conversion faults alike.
        if (errors.Ok()) clip = ToClip(record, at, errors);
        for (const std::string& fault : errors.messages) Log::Error(where + ": " + fault + "; clip left out");
        if (clip) clips.push_back(std::move(*clip));
    }
    return clips;
}

}  // namespace engine
