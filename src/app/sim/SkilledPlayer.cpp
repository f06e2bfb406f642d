#include "app/sim/SkilledPlayer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "engine/animation/components/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/combat/AnimationDelegate.h"
#include "game/combat/Entity.h"
#include "game/combat/SkillState.h"
#include "game/core/ComboData.h"
#include "game/input/PlayerController.h"
#include "game/input/ScriptedInput.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// A strike seen starting this close is worth blocking.
constexpr float kThreat = 2.6f;
// Keys of a combo go in this many frames apart: well inside the command buffer.
constexpr long kPressGap = 3;
// Longest a block is held; it ends sooner when the strike it answers is over.
// Seconds between decisions to move or strike.
constexpr float kBeatMin = 0.25f;
constexpr float kBeatMax = 0.6f;
// A strike's worth is judged on what both sides lost in the second after it began (or until the
// next strike, when that comes sooner).
constexpr long kScoreFrames = 60;
constexpr float kBlockSeconds = 0.6f;

long Frames(float seconds) {
    return static_cast<long>(std::lround(seconds / kFrame));
}

// The key of a command for a fighter facing `toward`; null for commands keys cannot play.
const char* KeyOf(game::Command command, const char* toward, const char* away) {
    switch (command) {
        case game::Command::Forward:
            return toward;
        case game::Command::BackWard:
            return away;
        case game::Command::Up:
            return "w";
        case game::Command::Attack:
            return "j";
        case game::Command::Kick:
            return "k";
        default:
            return nullptr;
    }
}

// States of a fighter's machine in which it is striking: what a player watches to see a strike
// coming, before its blow lands.
bool IsStrikeState(std::string_view state) {
    static constexpr std::string_view kStrikes[] = {"normal",     "up",          "backward",     "forward1",
                                                    "forward2",   "kick_normal", "kick_forward", "kick_jump1",
                                                    "kick_jump2", "kick_jump3",  "jump_hit"};
    return std::find(std::begin(kStrikes), std::end(kStrikes), state) != std::end(kStrikes);
}

// A combo a player strikes with face to face: two commands or more, ending in a strike, not a
// strike behind or a jump.
bool IsFrontCombo(const game::Combo& combo) {
    if (combo.coms.size() < 2 || combo.jumpType != game::JumpType::None) return false;
    const game::Command first = combo.coms.front(), last = combo.coms.back();
    if (first == game::Command::BackWard || first == game::Command::Up) return false;
    if (last != game::Command::Attack && last != game::Command::Kick) return false;
    return std::all_of(combo.coms.begin(), combo.coms.end(),
                       [](game::Command c) { return KeyOf(c, "d", "a") != nullptr; });
}

// Health left as a fraction of maximum.
float HealthOf(const engine::GameObject& fighter) {
    const auto* entity = fighter.GetComponent<game::Entity>();
    return entity != nullptr && entity->maxHealth > 0 ? entity->curHealth / entity->maxHealth : 0;
}

}  // namespace

// Measured with the simulator: combos and punishing decide most of a fight between equals;
// blocking pays only when it starts during the opponent's wind-up, and blocking ahead of a
// rhythm costs more strikes than it saves unless it is rare.
Skill Skill::Good() {
    Skill s;
    s.reactMin = 0.20f;
    s.reactMax = 0.35f;
    s.blockChance = 0.4f;
    s.anticipateChance = 0.05f;
    s.explore = 0.3f;
    s.dashChance = 0.35f;
    s.punishChance = 0.6f;
    return s;
}

Skill Skill::Expert() {
    Skill s;
    s.reactMin = 0.15f;
    s.reactMax = 0.25f;
    s.blockChance = 0.6f;
    s.anticipateChance = 0.15f;
    s.explore = 0.1f;
    s.dashChance = 0.45f;
    s.punishChance = 0.9f;
    return s;
}

float SkilledPlayer::ReactionSeconds() {
    return random_.Range(skill_.reactMin, skill_.reactMax);
}

void SkilledPlayer::Hold(game::ScriptedInput& input, float horizontal, float vertical, float seconds) {
    holdH_ = horizontal;
    holdV_ = vertical;
    holdUntil_ = frame_ + Frames(seconds);
    input.SetStick(horizontal, vertical);
}

void SkilledPlayer::Block(game::ScriptedInput& input) {
    Hold(input, 0, -1, kBlockSeconds);
    blocking_ = true;
}

void SkilledPlayer::Observe(const engine::GameObject& opponent, float distance) {
    const auto* machine = opponent.GetComponent<engine::Animator>();
    const auto* driver = opponent.GetComponent<game::AnimationDelegate>();
    // A strike is seen from its first frame (its wind-up) when the machine is there, else from the
    // moment its blow can land.
    const bool striking = machine != nullptr ? IsStrikeState(machine->CurrentStateName())
                                             : driver != nullptr && driver->isAttack;
    if (striking && !opponentWasStriking_) {
        std::rotate(strikeStarts_.begin(), strikeStarts_.begin() + 1, strikeStarts_.end());
        strikeStarts_.back() = frame_;
        ++strikesSeen_;
        if (reaction_ == Reaction::None && distance < kThreat && random_.Value() < skill_.blockChance) {
            reaction_ = Reaction::Block;
            reactAt_ = frame_ + Frames(ReactionSeconds());
        }
    } else if (!striking && opponentWasStriking_) {
        if (blocking_) holdUntil_ = frame_;  // nothing more to block
        if (reaction_ == Reaction::None && distance < skill_.reach + 0.4f &&
            random_.Value() < skill_.punishChance) {
            reaction_ = Reaction::Punish;
            reactAt_ = frame_ + Frames(ReactionSeconds());
        }
    }
    opponentWasStriking_ = striking;
}

bool SkilledPlayer::RhythmSaysStrikeIsComing() const {
    if (strikesSeen_ < static_cast<int>(strikeStarts_.size())) return false;
    const long gap =
        (strikeStarts_.back() - strikeStarts_.front()) / static_cast<long>(strikeStarts_.size() - 1);
    const long next = strikeStarts_.back() + gap;
    return gap > 0 && frame_ >= next - Frames(0.2f) && frame_ <= next;
}

void SkilledPlayer::LearnChoices(const engine::GameObject& player) {
    choices_.push_back({{game::Command::Attack}});
    choices_.push_back({{game::Command::Kick}});
    const auto* controller = player.GetComponent<game::PlayerController>();
    if (controller == nullptr || controller->comboData == nullptr) return;
    for (const game::Combo& combo : controller->comboData->comboDatas)
        if (IsFrontCombo(combo)) choices_.push_back({combo.coms});
}

void SkilledPlayer::Score(const engine::GameObject& player, const engine::GameObject& opponent, bool now) {
    if (pending_ < 0 || (!now && frame_ - pendingSince_ < kScoreFrames)) return;
    const float dealt = opponentHealthThen_ - HealthOf(opponent);
    const float taken = ownHealthThen_ - HealthOf(player);
    StrikeChoice& choice = choices_[static_cast<size_t>(pending_)];
    // The mean of every outcome so far, with one hopeful outcome counted first, so that each
    // strike is tried until what it really pays shows.
    ++choice.tries;
    choice.value += ((dealt - taken) - choice.value) / static_cast<float>(choice.tries + 1);
    pending_ = -1;
}

void SkilledPlayer::Strike(const engine::GameObject& player, const char* toward, const char* away,
                           const engine::GameObject& opponent) {
    if (choices_.empty()) LearnChoices(player);
    Score(player, opponent, true);  // the last strike is judged on what it did until this one
    size_t chosen = 0;
    if (random_.Value() < skill_.explore) {
        chosen = static_cast<size_t>(random_.Range(0, static_cast<int>(choices_.size())));
    } else {
        for (size_t i = 1; i < choices_.size(); ++i)
            if (choices_[i].value > choices_[chosen].value) chosen = i;
    }
    const std::vector<game::Command>& commands = choices_[chosen].commands;
    for (size_t i = 0; i < commands.size(); ++i)
        presses_.push_back({frame_ + static_cast<long>(i) * kPressGap, KeyOf(commands[i], toward, away)});
    pending_ = static_cast<int>(chosen);
    pendingSince_ = frame_;
    ownHealthThen_ = HealthOf(player);
    opponentHealthThen_ = HealthOf(opponent);
}

void SkilledPlayer::Act(const FightersInSight& view, game::ScriptedInput& input) {
    ++frame_;
    if (view.player == nullptr || view.opponent == nullptr || !view.player->activeInHierarchy()) {
        input.SetStick(0, 0);
        presses_.clear();
        return;
    }
    const bool right = view.opponent->position().x > view.player->position().x;
    const char* toward = right ? "d" : "a";
    const char* away = right ? "a" : "d";
    const float distance = std::abs(view.opponent->position().x - view.player->position().x);
    Observe(*view.opponent, distance);
    Score(*view.player, *view.opponent, false);

    // Keys already decided go in on their frame.
    for (auto it = presses_.begin(); it != presses_.end();) {
        if (it->frame > frame_) {
            ++it;
            continue;
        }
        input.PressKey(it->key);
        it = presses_.erase(it);
    }
    if (!presses_.empty()) return;
    // A strike seen coming stops a walk: the block goes up as soon as the reaction allows.
    if (reaction_ == Reaction::Block && frame_ >= reactAt_ && !blocking_) {
        reaction_ = Reaction::None;
        if (opponentWasStriking_) {
            Block(input);
            return;
        }
    }
    if (frame_ < holdUntil_) {
        input.SetStick(holdH_, holdV_);
        return;
    }
    blocking_ = false;
    input.SetStick(0, 0);

    const auto* state = view.player->GetComponent<game::SkillState>();
    const bool busy = state != nullptr && (state->isUsingSkill || state->isFallOver);
    if (reaction_ != Reaction::None && frame_ >= reactAt_) {
        const Reaction due = reaction_;
        reaction_ = Reaction::None;
        if (due == Reaction::Punish && !busy && distance < skill_.reach + 0.4f) {
            Strike(*view.player, toward, away, *view.opponent);
            return;
        }
    }
    if (distance < kThreat && RhythmSaysStrikeIsComing() &&
        random_.Value() < skill_.anticipateChance * kFrame * 6) {
        Hold(input, 0, -1, kBlockSeconds);
        return;
    }
    if (frame_ < thinkUntil_ || busy) return;
    // Reactions make the defence; the attack keeps a steady beat. Strikes pressed faster than this
    // meet a guard that is up and run the round out on the clock (measured: a beginner's loop with
    // an expert's reactions wins 57 % at level 41 instead of 90 %).
    thinkUntil_ = frame_ + Frames(random_.Range(kBeatMin, kBeatMax));

    if (distance > skill_.reach) {
        if (distance > 3.2f && random_.Value() < skill_.dashChance) {
            presses_.push_back({frame_, toward});
            presses_.push_back({frame_ + kPressGap, toward});
        } else {
            Hold(input, right ? 1.0f : -1.0f, 0, 0.25f);
        }
        return;
    }
    if (distance < 0.6f && random_.Value() < 0.3f) {
        Hold(input, right ? -1.0f : 1.0f, 0, 0.2f);  // room to swing
        return;
    }
    Strike(*view.player, toward, away, *view.opponent);
}

}  // namespace app
