/*
 * Turns a replay into JSON text and back. Writing goes through ReplayText, with small helpers for
 * the slots and steps. Reading goes from LoadReplay to ParseReplay, which checks the format first,
 * then the content, then the remaining fields. The field reads share one Reader that keeps the
 * first problem; after it, further reads return defaults without looking at the JSON, so the
 * parser can run on and test for failure at a few points. The caller gets a replay only when no
 * problem was found.
 */
#include "game/replay/ReplayFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/platform/FileSystem.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Format 2 added the boss's start health (continued boss fights) and training fights; a format 1
// replay is read with the boss at full health, as every boss fight it could hold started.
// Format 3 added the on-screen buttons' presses to the steps' bits; the older formats read the
// same with none.
constexpr int kFormat = 3;
constexpr int kFirstFormatWithTouches = 3;
// Raising the format means keeping a branch in ParseReplay for each older one down to this, since
// their files lack the later fields.
constexpr int kOldestFormat = 1;

struct ModeName {
    GameMode mode;
    const char* name;
};
// Used for writing and reading alike. A mode without an entry would be written as campaign, the
// starting value in ReplayText.
constexpr ModeName kModes[] = {
    {GameMode::Campaign, "campaign"}, {GameMode::Survival, "survival"}, {GameMode::BossMode, "boss"}};
// A training fight: a campaign level's opponent as the dummy.
constexpr const char* kTrainingMode = "training";

struct BehaviourName {
    DummyBehaviour behaviour;
    const char* name;
};
// ReadDummy's error message lists these names by hand, so a new entry has to be added there too.
constexpr BehaviourName kBehaviours[] = {{DummyBehaviour::Stand, "stand"},
                                         {DummyBehaviour::CrouchBlock, "crouchBlock"},
                                         {DummyBehaviour::BlockAfterHit, "blockAfterHit"},
                                         {DummyBehaviour::AsLevel, "asLevel"},
                                         {DummyBehaviour::Random, "random"}};

// Without a precision, to_chars writes the shortest text that reads back as the same float, so a
// stick position survives the round trip exactly.
std::string Number(float value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : "0";
}

// Written without leading zeros, so 26 becomes "1a". The buffer holds the eight digits of a full
// 32-bit value and the terminator.
std::string HexBits(std::uint32_t bits) {
    char text[9];
    std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(bits));
    return text;
}

// Both axes are written as soon as one is off centre, because ParseStep takes two parts or four.
// Bits 26, hash 255 and a stick at 0.5 horizontally give "1a:00000000000000ff:0.5:0".
std::string StepText(const ReplayStep& step) {
    std::string text = HexBits(step.input.bits) + ":" + HexDigits(step.hash);
    if (step.input.horizontal != 0 || step.input.vertical != 0)
        text += ":" + Number(step.input.horizontal) + ":" + Number(step.input.vertical);
    return text;
}

// The four stats are written together or not at all; ReadSlots relies on this and takes "attack"
// as the sign that the other three follow.
Json SlotJson(int32_t id, const std::optional<WornItemStats>& stats) {
    Json slot = {{"id", id}};
    if (stats) {
        slot["attack"] = stats->upgradeAttack;
        slot["health"] = stats->upgradeHealth;
        slot["critRate"] = stats->upgradeCritRate;
        slot["critDamage"] = stats->upgradeCritDamage;
    }
    return slot;
}

// Reads fields of one JSON object and keeps the first problem, named by its path in the file.
class Reader {
  public:
    // The string stays the caller's and must outlive the reader. It has to start empty, because
    // empty is what ok() takes as success.
    explicit Reader(std::string& error) : error_(&error) {}

    bool ok() const { return error_->empty(); }
    void Fail(const std::string& what) {
        if (ok()) *error_ = what;
    }

    // Returns null after an earlier failure as well as for its own, which is what makes the later
    // reads harmless. The pointer leads into `object`, so it is valid only while that JSON value
    // lives unchanged.
    const Json* Field(const Json& object, const std::string& path, const char* name) {
        if (!ok()) return nullptr;
        if (!object.is_object()) {
            Fail("'" + path + "' is not an object");
            return nullptr;
        }
        const auto found = object.find(name);
        if (found == object.end()) {
            Fail("'" + Join(path, name) + "' is missing");
            return nullptr;
        }
        return &*found;
    }
    // On failure the result is `min`, a value within the range, so code that runs on before
    // testing ok() never holds a number outside its limits.
    template <class Int>
    Int Integer(const Json& object, const std::string& path, const char* name, Int min, Int max) {
        const Json* value = Field(object, path, name);
        if (value == nullptr) return min;
        // The limits are compared as 64-bit values before the cast, so 3000000000 is refused for a
        // 32-bit field instead of wrapping to a negative number.
        if (!value->is_number_integer() || value->get<long long>() < static_cast<long long>(min) ||
            value->get<long long>() > static_cast<long long>(max)) {
            Fail("'" + Join(path, name) + "' must be a whole number from " + std::to_string(min) + " to " +
                 std::to_string(max));
            return min;
        }
        return static_cast<Int>(value->get<long long>());
    }
    double Real(const Json& object, const std::string& path, const char* name) {
        const Json* value = Field(object, path, name);
        if (value == nullptr) return 0;
        // Whole numbers pass too, so a hand-written 1 is read like 1.0.
        if (!value->is_number() || !std::isfinite(value->get<double>())) {
            Fail("'" + Join(path, name) + "' must be a finite number");
            return 0;
        }
        return value->get<double>();
    }
    std::string Text(const Json& object, const std::string& path, const char* name) {
        const Json* value = Field(object, path, name);
        if (value == nullptr) return {};
        if (!value->is_string()) {
            Fail("'" + Join(path, name) + "' must be a text");
            return {};
        }
        return value->get<std::string>();
    }

    // Fields of the root have an empty path and are named alone, as "mode"; nested ones get a dot,
    // as "player.skin".
    static std::string Join(const std::string& path, const char* name) {
        return path.empty() ? std::string(name) : path + "." + name;
    }

  private:
    std::string* error_;
};

// Sixteen digits are the most that fit 64 bits. The end check refuses leftovers: of "1g"
// from_chars reads the 1 and stops at the g. `out` may have been changed even when the result is
// false.
bool ParseHex(std::string_view text, std::uint64_t& out) {
    if (text.empty() || text.size() > 16) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, 16);
    return error == std::errc() && end == text.data() + text.size();
}

// from_chars also accepts "inf" and "nan", which are refused here along with values beyond -1 to 1
// and text with characters left over.
bool ParseAxis(std::string_view text, float& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(out) && out >= -1 &&
           out <= 1;
}

// "bits:hash" or "bits:hash:horizontal:vertical", the bits no more than `maxBits`.
bool ParseStep(std::string_view text, std::uint32_t maxBits, ReplayStep& step) {
    std::string_view parts[4];
    size_t count = 0;
    // Each pass stores the text before the next colon and drops both. "1a:ff" stores "1a", then
    // "ff", finds no colon and ends with a count of 2. A colon after the fourth part means a fifth
    // one.
    while (count < 4) {
        const size_t colon = text.find(':');
        parts[count++] = text.substr(0, colon);
        if (colon == std::string_view::npos) break;
        text.remove_prefix(colon + 1);
        if (count == 4) return false;  // more parts than a step has
    }
    // Three parts would be one axis without the other.
    if (count != 2 && count != 4) return false;
    std::uint64_t bits = 0;
    // The bits are compared while still 64 bits wide, so the cast below cannot cut off digits that
    // should have been refused.
    if (!ParseHex(parts[0], bits) || bits > maxBits || !ParseHex(parts[1], step.hash)) return false;
    step.input.bits = static_cast<std::uint32_t>(bits);
    if (count == 4 &&
        (!ParseAxis(parts[2], step.input.horizontal) || !ParseAxis(parts[3], step.input.vertical)))
        return false;
    return true;
}

void ReadSlots(Reader& r, const Json& player, FighterSetup& setup) {
    const Json* slots = r.Field(player, "player", "slots");
    if (slots == nullptr) return;
    if (!slots->is_array() || slots->size() != FighterSetup::kSlots) {
        r.Fail("'player.slots' must list " + std::to_string(FighterSetup::kSlots) + " slots");
        return;
    }
    for (size_t i = 0; i < setup.slotIds.size(); ++i) {
        const Json& slot = (*slots)[i];
        const std::string path = "player.slots[" + std::to_string(i) + "]";
        setup.slotIds[i] = r.Integer<int32_t>(slot, path, "id", -1, INT32_MAX);
        // No "attack" means the item had no stats when recorded, and the optional stays unset.
        // Once it is there, the other three are required and a missing one fails the file.
        if (!r.ok() || !slot.contains("attack")) continue;
        WornItemStats stats;
        stats.upgradeAttack = static_cast<float>(r.Real(slot, path, "attack"));
        stats.upgradeHealth = static_cast<float>(r.Real(slot, path, "health"));
        stats.upgradeCritRate = static_cast<float>(r.Real(slot, path, "critRate"));
        stats.upgradeCritDamage = static_cast<float>(r.Real(slot, path, "critDamage"));
        setup.slotStats[i] = stats;
    }
}

void ReadDummy(Reader& r, const Json& root, ReplaySetup& s) {
    const std::string name = r.Text(root, "", "dummy");
    // An unset `training` afterwards is how an unknown name is noticed, so it must be unset on
    // entry.
    for (const BehaviourName& b : kBehaviours)
        if (name == b.name) s.training = b.behaviour;
    if (r.ok() && !s.training)
        r.Fail("'dummy' must be stand, crouchBlock, blockAfterHit, asLevel or random, not '" + name + "'");
}

// A fraction in (0, 1], and 1 in every fight but a boss's.
void ReadBossStartHealth(Reader& r, const Json& root, ReplaySetup& s) {
    const double health = r.Real(root, "", "bossStartHealth");
    if (!r.ok()) return;
    if (!(health > 0 && health <= 1)) {
        // dump() prints as many digits as the value needs; std::to_string would show 1.0000001 as
        // 1.000000 and hide what is wrong.
        r.Fail("'bossStartHealth' must be a fraction above 0 and at most 1, not " + Json(health).dump());
        return;
    }
    // The exact comparison works because the default of 1 is written and read back without
    // rounding.
    if (s.mode != GameMode::BossMode && health != 1) {
        r.Fail("'bossStartHealth' must be 1 outside a boss fight, not " + Json(health).dump());
        return;
    }
    s.bossStartHealth = static_cast<float>(health);
}

// Fails in two ways that ParseReplay must tell apart: a malformed field leaves its message in the
// reader and `error` empty, while a mismatch writes the finished message, file name included, into
// `error`.
bool CheckContent(Reader& r, const Json& root, const ContentVersion& expected, const std::string& file,
                  std::string& error) {
    const Json* content = r.Field(root, "", "content");
    if (content == nullptr) return false;
    ContentVersion recorded;
    recorded.version = r.Integer<int32_t>(*content, "content", "version", 0, INT32_MAX);
    recorded.fingerprint = r.Text(*content, "content", "fingerprint");
    if (!r.ok()) return false;
    if (recorded.version != expected.version) {
        error = file + ": recorded with " +
                std::string(recorded.version < expected.version ? "an older" : "a newer") +
                " content version (" + std::to_string(recorded.version) + "; this game has content version " +
                std::to_string(expected.version) + "), so it cannot be played back";
        return false;
    }
    if (recorded.fingerprint != expected.fingerprint) {
        error = file + ": recorded with other content of version " + std::to_string(recorded.version) +
                " (the shipped files changed since), so it cannot be played back";
        return false;
    }
    return true;
}

}  // namespace

// Padded with zeros, so 255 becomes "00000000000000ff"; the seventeenth character is the
// terminator. Kept as text, the value is not rounded by JSON tools that hold numbers as doubles.
std::string HexDigits(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string ReplayText(const Replay& replay) {
    const ReplaySetup& s = replay.setup;
    Json slots = Json::array();
    for (size_t i = 0; i < s.player.slotIds.size(); ++i)
        slots.push_back(SlotJson(s.player.slotIds[i], s.player.slotStats[i]));
    const char* mode = "campaign";
    for (const ModeName& m : kModes)
        if (m.mode == s.mode) mode = m.name;
    // A training fight has the mode Campaign, so the loop above has already named it so; this has
    // to come after the loop to replace that name.
    if (s.training) mode = kTrainingMode;
    Json steps = Json::array();
    for (const ReplayStep& step : replay.steps) steps.push_back(StepText(step));
    // ordered_json keeps the fields in this order instead of sorting them by name. "stepCount"
    // repeats the length of the list so that ParseReplay can notice missing steps.
    Json root = {
        {"format", kFormat},
        {"content", {{"version", s.content.version}, {"fingerprint", s.content.fingerprint}}},
        {"mode", mode},
        {"index", s.index},
        {"bossStartHealth", s.bossStartHealth},
        {"survivalBest", s.survivalBest},
        {"randomState", HexDigits(s.randomState)},
        {"time", s.time},
        {"unscaledTime", s.unscaledTime},
        {"physicsAccumulator", s.physicsAccumulator},
        {"player", {{"skin", s.player.skinIndex}, {"slots", slots}}},
        {"result",
         {{"playerRounds", replay.result.playerRounds}, {"opponentRounds", replay.result.opponentRounds}}},
        {"stepCount", replay.steps.size()},
        {"steps", steps},
    };
    if (s.training)
        for (const BehaviourName& b : kBehaviours)
            if (b.behaviour == *s.training) root["dummy"] = b.name;
    // An indent of 1 puts each step on a line of its own.
    return root.dump(1) + "\n";
}

std::optional<Replay> ParseReplay(std::string_view text, const std::string& file,
                                  const ContentVersion& content, std::string& error) {
    // Emptied first because an empty `error` has a meaning after CheckContent below.
    error.clear();
    // The false turns exceptions off, so bad text comes back as a discarded value.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = file + ": not a complete replay (cut short or damaged: the JSON does not parse)";
        return std::nullopt;
    }
    std::string problem;
    Reader r(problem);
    // Read with a wide range on purpose: a later format such as 4 then gets the message below,
    // which names the formats that can be read, instead of a plain range error.
    const int format = r.Integer<int>(root, "", "format", 0, INT32_MAX);
    if (r.ok() && (format < kOldestFormat || format > kFormat)) {
        error = file + ": replay format " + std::to_string(format) + " is not one this game reads (" +
                std::to_string(kOldestFormat) + " to " + std::to_string(kFormat) + ")";
        return std::nullopt;
    }
    // Done before the other fields are read, so a replay from other content is refused for that
    // reason and not for some field that happens to differ.
    if (r.ok() && !CheckContent(r, root, content, file, error)) {
        if (error.empty()) error = file + ": " + problem;
        return std::nullopt;
    }
    Replay replay;
    ReplaySetup& s = replay.setup;
    // A replay that is returned has passed CheckContent, so its recorded content equals this one.
    s.content = content;
    const std::string mode = r.Text(root, "", "mode");
    bool knownMode = false;
    for (const ModeName& m : kModes)
        if (mode == m.name) {
            s.mode = m.mode;
            knownMode = true;
        }
    // Format 1 knew no training fights, so there the word counts as an unknown mode. For a
    // training fight no table entry matches and s.mode keeps its default, Campaign, as ReplaySetup
    // asks.
    const bool training = format >= 2 && mode == kTrainingMode;
    if (r.ok() && !knownMode && !training)
        r.Fail("'mode' must be campaign, survival, boss or training, not '" + mode + "'");
    if (r.ok() && training) ReadDummy(r, root, s);
    s.index = r.Integer<int32_t>(root, "", "index", 0, INT32_MAX);
    // Has to follow the mode, which decides whether a value other than 1 is allowed. For format 1
    // the default of 1 stays.
    if (format >= 2) ReadBossStartHealth(r, root, s);
    s.survivalBest = r.Integer<int32_t>(root, "", "survivalBest", -1, INT32_MAX);
    if (r.ok() && !ParseHex(r.Text(root, "", "randomState"), s.randomState))
        r.Fail("'randomState' must be up to 16 hexadecimal digits");
    s.time = r.Real(root, "", "time");
    s.unscaledTime = r.Real(root, "", "unscaledTime");
    // The float was widened to a double for writing, which loses nothing, so the cast gives back
    // the same value.
    s.physicsAccumulator = static_cast<float>(r.Real(root, "", "physicsAccumulator"));
    if (const Json* player = r.Field(root, "", "player")) {
        s.player.skinIndex = r.Integer<int32_t>(*player, "player", "skin", 0, INT32_MAX);
        ReadSlots(r, *player, s.player);
    }
    if (const Json* result = r.Field(root, "", "result")) {
        replay.result.playerRounds = r.Integer<int32_t>(*result, "result", "playerRounds", 0, INT32_MAX);
        replay.result.opponentRounds = r.Integer<int32_t>(*result, "result", "opponentRounds", 0, INT32_MAX);
    }
    // A step takes more than one byte of text, so no file within the size limit can hold more
    // steps than this.
    const auto count =
        r.Integer<long long>(root, "", "stepCount", 0, static_cast<long long>(kMaxReplayBytes));
    const Json* steps = r.Field(root, "", "steps");
    // `steps` is null after any failure, so ok() must be tested before the pointer is used, here
    // and below.
    if (r.ok() && !steps->is_array()) r.Fail("'steps' must be a list");
    if (r.ok() && steps->size() != static_cast<size_t>(count))
        r.Fail("holds " + std::to_string(steps->size()) + " steps but says " + std::to_string(count) +
               " (cut short or edited)");
    if (r.ok()) {
        const bool touches = format >= kFirstFormatWithTouches;
        // Button presses in a file of an older format are refused, since that format could not
        // have recorded them.
        const std::uint32_t maxBits = touches ? StepInput::kAllBits : StepInput::kBitsBeforeTouches;
        replay.steps.resize(steps->size());
        // Stops at the first bad step; the message counts steps from 0.
        for (size_t i = 0; i < steps->size() && r.ok(); ++i)
            if (!(*steps)[i].is_string() ||
                !ParseStep((*steps)[i].get_ref<const std::string&>(), maxBits, replay.steps[i]))
                r.Fail("step " + std::to_string(i) +
                       " is not 'bits:hash' or 'bits:hash:horizontal:vertical'" +
                       (touches ? ""
                                : " with bits up to " + HexBits(maxBits) + " (format " +
                                      std::to_string(format) + " holds no button presses)"));
    }
    // Field problems found since the content check end here, where the file's name is put in
    // front.
    if (!r.ok()) {
        error = file + ": " + problem;
        return std::nullopt;
    }
    return replay;
}

std::optional<Replay> LoadReplay(const std::string& path, const ContentVersion& content, std::string& error) {
    const std::optional<std::string> text = engine::FileSystem::ReadText(path, kMaxReplayBytes);
    // An empty result does not tell the causes apart, so the message lists them.
    if (!text) {
        error = path + ": cannot be read (missing, unreadable or larger than " +
                std::to_string(kMaxReplayBytes >> 20) + " MiB)";
        return std::nullopt;
    }
    return ParseReplay(*text, path, content, error);
}

bool SaveReplay(const std::string& path, const Replay& replay) {
    return engine::FileSystem::WriteTextAtomic(path, ReplayText(replay));
}

}  // namespace game
