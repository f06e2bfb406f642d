/*
 * Pairs command sequences with display names in one fixed table and finds a name by scanning it
 * for an exact match.
 */
#include "game/equipment/MoveNames.h"

#include <array>

namespace game {

namespace {

using C = Command;

const std::array<NamedMove, 21>& Names() {
    // Built on the first call and kept until the program ends, so the spans and name views handed
    // out stay valid. The row count is part of the type: change 21 together with the rows.
    static const std::array<NamedMove, 21> names{{
        {{C::Attack}, "Punch"},
        {{C::Forward, C::Attack}, "Lunge"},
        {{C::BackWard, C::Attack}, "Back strike"},
        {{C::Forward, C::Attack, C::Attack}, "Chain"},
        {{C::Kick}, "Kick"},
        {{C::Attack, C::Attack}, "Flurry"},
        {{C::Forward, C::Forward, C::Attack}, "Dash strike"},
        {{C::Forward, C::Kick}, "Front kick"},
        {{C::Up, C::Attack}, "Uppercut"},
        {{C::Down, C::Attack}, "Uppercut"},
        {{C::Up, C::Kick}, "Jump kick"},
        {{C::UpForward, C::Kick}, "Jump kick"},
        {{C::Kick, C::Kick}, "Double kick"},
        {{C::Forward, C::Forward}, "Dash"},
        {{C::Forward}, "Walk"},
        {{C::BackWard}, "Step back"},
        {{C::Up}, "Jump"},
        {{C::UpForward}, "Jump forward"},
        {{C::UpBackward}, "Jump back"},
        {{C::Down}, "Block"},
        {{C::Block}, "Block"},
    }};
    return names;
}

}  // namespace

std::span<const NamedMove> NamedMoves() {
    return Names();
}

std::string_view MoveName(const std::vector<Command>& coms) {
    // Whole sequences are compared, so Forward then Attack gives "Lunge" and does not stop at the
    // "Walk" row for Forward alone.
    for (const NamedMove& move : NamedMoves())
        if (move.coms == coms) return move.name;
    return {};
}

}  // namespace game
