/*
 * Turns the JSON text of an animation state machine into a read-only asset whose transitions refer
 * to states and parameters by index. Load hands the parsed root to a Loader, which fills one asset
 * and one error list shared by its readers. A fault is recorded and reading goes on, so one pass
 * can report several; the asset is handed out only when ReadContent succeeds. Validate is a
 * separate, later check against a skeleton, because loading never looks at one.
 */
#include "engine/animation/StateMachineAsset.h"

#include <algorithm>

#include "engine/animation/IndexByName.h"
#include "engine/animation/JsonObjectReader.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

using json::Json;
using json::ReadErrors;
using Type = StateMachineParameter::Type;

constexpr const char* kAnyState = "*";
// Equals the largest time scale TrackEntry accepts, and is spelled out again in the speed message
// below, so these change together.
constexpr float kMaxSpeed = 100;

// Serves one load. After a fault its asset may hold placeholder indexes, so it is of use only when
// the error list stayed empty.
class Loader {
  public:
    explicit Loader(std::string file) { asset_.file = std::move(file); }

    // A machine without states is refused too: its default state names none of them.
    void Read(const Json& root) {
        JsonObjectReader reader(root, JsonPath(), errors_);
        // References are looked up by name in the lists filled so far, so parameters and states
        // must be read before defaultState and transitions, whatever their order in the JSON.
        if (const Json* parameters = reader.Array("parameters", true))
            ReadParameters(*parameters, reader.PathOf("parameters"));
        if (const Json* states = reader.Array("states", true)) ReadStates(*states, reader.PathOf("states"));
        std::string defaultState;
        if (reader.Required("defaultState", defaultState)) {
            asset_.defaultState = ResolveState(reader, "defaultState", defaultState, false);
            if (asset_.defaultState < 0) asset_.defaultState = 0;
        }
        if (const Json* transitions = reader.Array("transitions", true))
            ReadTransitions(*transitions, reader.PathOf("transitions"));
    }

    ReadErrors& Errors() { return errors_; }
    StateMachineAsset& Asset() { return asset_; }

  private:
    void ReadParameters(const Json& array, const JsonPath& path) {
        for (size_t i = 0; i < array.size(); ++i) {
            JsonObjectReader reader(array[i], path.Element(i), errors_);
            StateMachineParameter parameter;
            reader.UniqueName(asset_.parameters, parameter.name, kAnyState);
            std::string type;
            if (reader.Required("type", type)) {
                if (type == "trigger")
                    parameter.type = Type::Trigger;
                else if (type == "bool")
                    parameter.type = Type::Bool;
                else
                    errors_.Add(reader.PathOf("type"), "must be \"trigger\" or \"bool\"");
            }
            // A missing or unknown type leaves the parameter a trigger, so its default is reported
            // here as well.
            if (reader.Optional("default", parameter.defaultValue) && parameter.type == Type::Trigger)
                errors_.Add(reader.PathOf("default"), "is only for bool parameters");
            // Kept even when faulty, so indexes match the positions in the JSON and a reference to
            // this name is not reported as a second fault.
            asset_.parameters.push_back(std::move(parameter));
        }
    }

    void ReadStates(const Json& array, const JsonPath& path) {
        for (size_t i = 0; i < array.size(); ++i) {
            JsonObjectReader reader(array[i], path.Element(i), errors_);
            StateMachineState state;
            reader.UniqueName(asset_.states, state.name, kAnyState);
            if (reader.Required("animation", state.animation) && state.animation.empty())
                errors_.Add(reader.PathOf("animation"), "must not be empty");
            // Phrased as a negated range so that NaN fails as well; 0 and 100 themselves pass.
            if (reader.Optional("speed", state.speed) && !(state.speed >= 0 && state.speed <= kMaxSpeed))
                errors_.Add(reader.PathOf("speed"), "must be within 0 to 100");
            reader.Optional("loop", state.loop);
            asset_.states.push_back(std::move(state));
        }
    }

    // Returns -1 both for an allowed "*" and for an unknown name, but only the unknown name
    // records an error. With states idle and attack, "attack" gives 1, while "*" gives -1 for
    // "from" and a fault for "to".
    int ResolveState(JsonObjectReader& reader, const char* member, const std::string& name, bool anyAllowed) {
        if (anyAllowed && name == kAnyState) return -1;
        const int index = asset_.FindState(name);
        if (index < 0) errors_.Add(reader.PathOf(member), "names unknown state " + QuotedName(name));
        return index;
    }

    // Gives the index of a parameter that exists and has the wanted type, else -1. Naming a bool
    // under "trigger" is thus a fault at load and not a surprise during play.
    int ResolveParameter(JsonObjectReader& reader, const char* member, Type type) {
        std::string name;
        if (!reader.Required(member, name)) return -1;
        const int index = asset_.FindParameter(name);
        if (index < 0) {
            errors_.Add(reader.PathOf(member), "names unknown parameter " + QuotedName(name));
        } else if (asset_.parameters[static_cast<size_t>(index)].type != type) {
            errors_.Add(reader.PathOf(member), "names parameter " + QuotedName(name) + ", which is not a " +
                                                   (type == Type::Trigger ? "trigger" : "bool"));
            return -1;
        }
        return index;
    }

    void ReadTransitions(const Json& array, const JsonPath& path) {
        for (size_t i = 0; i < array.size(); ++i) {
            JsonObjectReader reader(array[i], path.Element(i), errors_);
            StateMachineTransition transition;
            std::string name;
            if (reader.Required("from", name)) transition.from = ResolveState(reader, "from", name, true);
            // max turns the -1 of an unknown name into 0, because a target has no "any state"
            // meaning.
            if (reader.Required("to", name))
                transition.to = std::max(0, ResolveState(reader, "to", name, false));
            // Presence is checked first, since ResolveParameter treats its member as required.
            if (reader.Member("trigger") != nullptr)
                transition.trigger = ResolveParameter(reader, "trigger", Type::Trigger);
            if (const Json* conditions = reader.Array("conditions", false))
                ReadConditions(*conditions, reader.PathOf("conditions"), transition);
            reader.Optional("exitTime", transition.exitTime);
            // Looks at whether the members are present, not at what they resolved to, so a
            // misspelt trigger gives one fault and not two. A lone "exitTime": false counts as
            // nothing and is refused.
            if (reader.Member("trigger") == nullptr && reader.Member("conditions") == nullptr &&
                !transition.exitTime)
                errors_.Add(path.Element(i), "needs a trigger, conditions or exitTime");
            asset_.transitions.push_back(std::move(transition));
        }
    }

    void ReadConditions(const Json& array, const JsonPath& path, StateMachineTransition& transition) {
        for (size_t i = 0; i < array.size(); ++i) {
            JsonObjectReader reader(array[i], path.Element(i), errors_);
            StateMachineTransition::Condition condition;
            condition.parameter = ResolveParameter(reader, "bool", Type::Bool);
            reader.Required("value", condition.value);
            // An unresolved parameter is dropped, so a stored condition has a usable index.
            if (condition.parameter >= 0) transition.conditions.push_back(condition);
        }
    }

    StateMachineAsset asset_;
    ReadErrors errors_;
};

}  // namespace

std::shared_ptr<const StateMachineAsset> StateMachineAsset::Load(std::string_view text, std::string_view file,
                                                                 std::vector<std::string>* errors) {
    Loader loader{std::string(file)};
    if (!ReadContent(
            text, "state machine", file, loader.Errors(), [&](const Json& root) { loader.Read(root); },
            errors))
        return nullptr;
    return std::make_shared<const StateMachineAsset>(std::move(loader.Asset()));
}

std::shared_ptr<const StateMachineAsset> StateMachineAsset::LoadResource(std::string_view resourcePath,
                                                                         std::vector<std::string>* errors) {
    const std::optional<std::string> text = Resources::LoadText(resourcePath);
    if (!text) {
        if (errors != nullptr) errors->push_back(Resources::PathOf(resourcePath) + ": cannot be read");
        return nullptr;
    }
    return Load(*text, Resources::PathOf(resourcePath), errors);
}

std::vector<std::string> StateMachineAsset::Validate(const SkeletonData& skeleton) const {
    std::vector<std::string> problems;
    // Each state is checked on its own, so two states naming the same missing animation give two
    // lines.
    for (const StateMachineState& state : states) {
        if (skeleton.FindAnimation(state.animation) != nullptr) continue;
        problems.push_back("state machine " + file + ": state " + QuotedName(state.name) +
                           " names animation " + QuotedName(state.animation) + ", which skeleton " +
                           skeleton.file + " does not have");
        Log::Error(problems.back());
    }
    return problems;
}

int StateMachineAsset::FindState(std::string_view name) const {
    return IndexByName(states, name);
}

int StateMachineAsset::FindParameter(std::string_view name) const {
    return IndexByName(parameters, name);
}

}  // namespace engine
