#include "app/sim/SimulatedPlayer.h"

#include <cmath>
#include <utility>

#include "app/sim/SkilledPlayer.h"
#include "engine/scene/GameObject.h"
#include "game/combat/AnimationDelegate.h"
#include "game/combat/Entity.h"
#include "game/input/ScriptedInput.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A fair beginner: walks in, strikes when in reach with a beginner's slow reactions, blocks now
// and then when it sees a strike coming, and sometimes steps back after a hit.
class BeginnerPlayer : public SimulatedPlayer {
  public:
    explicit BeginnerPlayer(uint64_t seed) : random_(seed) {}

    void Act(const FightersInSight& view, game::ScriptedInput& input) override {
        input.SetButton("Punch", false);
        input.SetButton("Kick", false);
        if (view.player == nullptr || view.opponent == nullptr || !view.player->activeInHierarchy()) {
            input.SetStick(0, 0);
            return;
        }
        const float toward = view.opponent->position().x > view.player->position().x ? 1.0f : -1.0f;
        const float distance = std::abs(view.opponent->position().x - view.player->position().x);

        if (holdSeconds_ > 0) {  // finishing what it decided
            holdSeconds_ -= kFrame;
            return;
        }
        input.SetStick(0, 0);
        if ((thinkSeconds_ -= kFrame) > 0) return;
        thinkSeconds_ = random_.Range(0.25f, 0.6f);  // a beginner's reaction time

        const auto* driver = view.opponent->GetComponent<game::AnimationDelegate>();
        if (driver != nullptr && driver->isAttack && distance < 2.5f && random_.Value() < 0.3f) {
            Hold(input, 0, -1, 0.5f);  // block
            return;
        }
        if (distance > 1.6f) {
            Hold(input, toward, 0, 0.35f);  // walk in
            return;
        }
        const float choice = random_.Value();
        if (choice < 0.55f)
            input.SetButton("Punch", true);
        else if (choice < 0.85f)
            input.SetButton("Kick", true);
        else
            Hold(input, -toward, 0, 0.3f);  // step back
    }

  private:
    void Hold(game::ScriptedInput& input, float horizontal, float vertical, float seconds) {
        input.SetStick(horizontal, vertical);
        holdSeconds_ = seconds;
    }

    engine::Random random_;
    float thinkSeconds_ = 0;
    float holdSeconds_ = 0;
};

// Mashes: a random stick direction and random buttons, changed a few times a second.
class MashingPlayer : public SimulatedPlayer {
  public:
    explicit MashingPlayer(uint64_t seed) : random_(seed) {}

    void Act(const FightersInSight&, game::ScriptedInput& input) override {
        if ((changeSeconds_ -= kFrame) > 0) return;
        changeSeconds_ = random_.Range(0.1f, 0.4f);
        // One draw per statement: the order of a call's arguments is each compiler's choice. The
        // vertical one first, as the builds before this fix drew them.
        const int y = random_.Range(-1, 2);
        const int x = random_.Range(-1, 2);
        input.SetStick(static_cast<float>(x), static_cast<float>(y));
        input.SetButton("Punch", random_.Value() < 0.4f);
        input.SetButton("Kick", random_.Value() < 0.25f);
    }

  private:
    engine::Random random_;
    float changeSeconds_ = 0;
};

class IdlePlayer : public SimulatedPlayer {
  public:
    void Act(const FightersInSight&, game::ScriptedInput&) override {}
};

constexpr std::pair<SimulatedPlayer::Kind, std::string_view> kNames[] = {
    {SimulatedPlayer::Kind::Beginner, "beginner"}, {SimulatedPlayer::Kind::Good, "good"},
    {SimulatedPlayer::Kind::Expert, "expert"},     {SimulatedPlayer::Kind::Random, "random"},
    {SimulatedPlayer::Kind::Idle, "idle"},
};

}  // namespace

std::unique_ptr<SimulatedPlayer> SimulatedPlayer::Make(Kind kind, uint64_t seed) {
    switch (kind) {
        case Kind::Beginner:
            return std::make_unique<BeginnerPlayer>(seed);
        case Kind::Good:
            return std::make_unique<SkilledPlayer>(Skill::Good(), seed);
        case Kind::Expert:
            return std::make_unique<SkilledPlayer>(Skill::Expert(), seed);
        case Kind::Random:
            return std::make_unique<MashingPlayer>(seed);
        case Kind::Idle:
            break;
    }
    return std::make_unique<IdlePlayer>();
}

bool SimulatedPlayer::Parse(std::string_view name, Kind& out) {
    if (name == "scripted") name = "beginner";  // the beginner's first name
    for (const auto& [kind, text] : kNames) {
        if (text == name) {
            out = kind;
            return true;
        }
    }
    return false;
}

std::string_view SimulatedPlayer::Name(Kind kind) {
    for (const auto& [k, text] : kNames)
        if (k == kind) return text;
    return "idle";
}

}  // namespace app
