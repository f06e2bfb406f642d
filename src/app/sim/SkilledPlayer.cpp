#include "app/sim/SkilledPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/combat/AnimationDelegate.h"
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
constexpr float kBlockSeconds = 0.45f;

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

}  // namespace

Skill Skill::Good() {
    Skill s;
    s.reactMin = 0.20f;
    s.reactMax = 0.35f;
    s.blockChance = 0.5f;
    s.anticipateChance = 0.25f;
    s.comboChance = 0.6f;
    s.dashChance = 0.35f;
    s.punishChance = 0.6f;
    return s;
}

Skill Skill::Expert() {
    Skill s;
    s.reactMin = 0.15f;
    s.reactMax = 0.25f;
    s.blockChance = 0.75f;
    s.anticipateChance = 0.5f;
    s.comboChance = 0.85f;
    s.dashChance = 0.6f;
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

void SkilledPlayer::Observe(const engine::GameObject& opponent, float distance) {
    const auto* driver = opponent.GetComponent<game::AnimationDelegate>();
    const bool attacking = driver != nullptr && driver->isAttack;
    if (attacking && !opponentWasAttacking_) {
        std::rotate(strikeStarts_.begin(), strikeStarts_.begin() + 1, strikeStarts_.end());
        strikeStarts_.back() = frame_;
        ++strikesSeen_;
        if (reaction_ == Reaction::None && distance < kThreat && random_.Value() < skill_.blockChance) {
            reaction_ = Reaction::Block;
            reactAt_ = frame_ + Frames(ReactionSeconds());
        }
    } else if (!attacking && opponentWasAttacking_) {
        if (reaction_ == Reaction::None && distance < skill_.reach + 0.4f &&
            random_.Value() < skill_.punishChance) {
            reaction_ = Reaction::Punish;
            reactAt_ = frame_ + Frames(ReactionSeconds());
        }
    }
    opponentWasAttacking_ = attacking;
}

bool SkilledPlayer::RhythmSaysStrikeIsComing() const {
    if (strikesSeen_ < static_cast<int>(strikeStarts_.size())) return false;
    const long gap =
        (strikeStarts_.back() - strikeStarts_.front()) / static_cast<long>(strikeStarts_.size() - 1);
    const long next = strikeStarts_.back() + gap;
    return gap > 0 && frame_ >= next - Frames(0.2f) && frame_ <= next;
}

void SkilledPlayer::Strike(const engine::GameObject& player, const char* toward, const char* away) {
    std::vector<const char*> keys;
    const auto* controller = player.GetComponent<game::PlayerController>();
    if (controller != nullptr && controller->comboData != nullptr && random_.Value() < skill_.comboChance) {
        std::vector<const game::Combo*> combos;
        for (const game::Combo& combo : controller->comboData->comboDatas)
            if (IsFrontCombo(combo)) combos.push_back(&combo);
        if (!combos.empty()) {
            const game::Combo& chosen =
                *combos[static_cast<size_t>(random_.Range(0, static_cast<int>(combos.size())))];
            for (game::Command command : chosen.coms) keys.push_back(KeyOf(command, toward, away));
        }
    }
    if (keys.empty()) keys.push_back(random_.Value() < 0.6f ? "j" : "k");
    for (size_t i = 0; i < keys.size(); ++i)
        presses_.push_back({frame_ + static_cast<long>(i) * kPressGap, keys[i]});
}

void SkilledPlayer::Act(const FightView& view, game::ScriptedInput& input) {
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
    if (frame_ < holdUntil_) {
        input.SetStick(holdH_, holdV_);
        return;
    }
    input.SetStick(0, 0);

    const auto* state = view.player->GetComponent<game::SkillState>();
    const bool busy = state != nullptr && (state->isUsingSkill || state->isFallOver);
    if (reaction_ != Reaction::None && frame_ >= reactAt_) {
        const Reaction due = reaction_;
        reaction_ = Reaction::None;
        if (due == Reaction::Block) {
            Hold(input, 0, -1, kBlockSeconds);
            return;
        }
        if (!busy && distance < skill_.reach + 0.4f) {
            Strike(*view.player, toward, away);
            return;
        }
    }
    if (distance < kThreat && RhythmSaysStrikeIsComing() &&
        random_.Value() < skill_.anticipateChance * kFrame * 6) {
        Hold(input, 0, -1, kBlockSeconds);
        return;
    }
    if (frame_ < thinkUntil_ || busy) return;
    thinkUntil_ = frame_ + Frames(ReactionSeconds());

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
    Strike(*view.player, toward, away);
}

}  // namespace app
