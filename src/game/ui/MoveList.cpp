#include "game/ui/MoveList.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/SkeletonData.h"
#include "engine/animation/StateMachineAsset.h"
#include "game/combat/Attack.h"
#include "game/combat/Entity.h"
#include "game/combat/StrikeMoves.h"
#include "game/core/ComboData.h"
#include "game/core/DamageData.h"
#include "game/core/NameTables.h"
#include "game/ui/HowToPlay.h"

namespace game {
namespace {

constexpr float kFramesPerSecond = 60;
constexpr std::string_view kIdleState = "idle";

bool Strikes(const Combo& combo) {
    return std::any_of(combo.coms.begin(), combo.coms.end(),
                       [](Command c) { return c == Command::Attack || c == Command::Kick; });
}

// The state the trigger leads to from standing: a transition from "idle" first, else from any state.
const engine::StateMachineState* EnteredBy(const engine::StateMachineAsset& machine,
                                           std::string_view trigger) {
    const int parameter = machine.FindParameter(trigger);
    if (parameter < 0) return nullptr;
    const int idle = machine.FindState(kIdleState);
    for (const int from : {idle, -1})
        for (const engine::StateMachineTransition& t : machine.transitions)
            if (t.trigger == parameter && t.from == from && t.to >= 0 &&
                static_cast<size_t>(t.to) < machine.states.size())
                return &machine.states[static_cast<size_t>(t.to)];
    return nullptr;
}

std::optional<float> EventTime(const engine::Animation& animation, std::string_view name) {
    for (const engine::EventKey& key : animation.events)
        if (key.name == name) return key.time;
    return std::nullopt;
}

// Frames and damage rate of the move an entered state starts, when its animations are there.
struct Timing {
    MoveFrames frames;
    float rate = 0;
};

std::optional<Timing> TimingOf(const engine::StateMachineState& state, const MoveListSource& source) {
    const engine::Animation* animation = source.skeleton->FindAnimation(state.animation);
    const size_t cut = state.animation.find('_');
    if (animation == nullptr || cut == std::string::npos) return std::nullopt;
    const std::string prefix = state.animation.substr(0, cut);
    const std::string suffix = state.animation.substr(cut);
    const float speed = std::max(state.speed * source.speed, 1e-3f);
    const auto frames = [speed](float seconds) { return FrameOf(seconds / speed); };

    const StrikeMove* strike = StrikeMoveOf(suffix);
    const std::optional<float> opens = EventTime(*animation, EventNames::ATTACK);
    if (strike != nullptr && opens) {
        // The window opens on the "attack" event and stays open until the move ends (or its first
        // touch lands); the fighter is free again as the move ends.
        const int open = frames(*opens);
        const int end = frames(animation->duration);
        return Timing{{open - 1, end - open + 1, 0}, (source.damage->*(strike->record)).damage};
    }
    if (suffix == AnimationNames::KICK_JUMP_UP) {
        // The jump kick's window opens as the fighter rises and stays open until it lands; the
        // landing is its recovery.
        const engine::Animation* landing =
            source.skeleton->FindAnimation(prefix + std::string(AnimationNames::KICK_JUMP_DOWN));
        return Timing{
            {frames(animation->duration), std::nullopt, landing != nullptr ? frames(landing->duration) : 0},
            source.damage->jumpKickDamage.damage};
    }
    return std::nullopt;
}

}  // namespace

int FrameOf(float seconds) {
    return std::max(1, static_cast<int>(std::ceil(seconds * kFramesPerSecond - 1e-3f)));
}

std::vector<MoveListEntry> BuildMoveList(const MoveListSource& source) {
    std::vector<MoveListEntry> list;
    if (source.table == nullptr || source.machine == nullptr || source.skeleton == nullptr ||
        source.damage == nullptr || source.attacker == nullptr)
        return list;
    for (const Combo& combo : source.table->comboDatas) {
        if (!Strikes(combo)) continue;
        const ComboLine line = HowToPlay::LineOf(combo);
        MoveListEntry entry{line.keys, line.move, {}, std::nullopt};
        const engine::StateMachineState* state = EnteredBy(*source.machine, combo.parameter);
        if (const std::optional<Timing> timing = state != nullptr ? TimingOf(*state, source) : std::nullopt) {
            entry.frames = timing->frames;
            for (size_t zone = 0; zone < entry.damage.size(); ++zone)
                entry.damage[zone] =
                    ZoneDamage(*source.attacker, static_cast<HitZone>(zone), timing->rate, 0);
        }
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace game
