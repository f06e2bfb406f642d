/*
 * Builds the keyed poses, durations and events of a weapon family's moves. BuildMoves takes the
 * family's Stance as the pose most moves start and end in, collects the shared moves from
 * BodyMoves and adds the strikes chosen by the family's style. Those strikes are stretched by the
 * family's tempo, and only then does AddStrikeTiming key the steps and follow-ups, so these last
 * equally long for every family. Pose helpers return an altered copy, and where two of them set
 * the same joint the outermost call wins. Every finished move has its events in time order.
 */
#include "Moves.h"

#include <algorithm>

#include "Names.h"

namespace fightergen {
namespace {

// Given on the wind-up key, it shapes the span from there to the next key, which is the blow
// itself: 0.14 s to 0.24 s in the slash _normal.
constexpr CurveKind kSnap = CurveKind::Linear;  // a wind-up released at an even, fast pace

// Legs and trunk are the same for every style and only the arm joints differ, so the body moves
// can set leg joints without knowing the style. A joint the style does not set keeps its value
// from Pose{}, as WrL does for Thrust and Overhead. A change here moves the start and end of most
// moves, but not the fixed numbers in Crouch, Rise and Squat.
Pose Stance(const FamilyDef& family) {
    const Pose legs = With(Pose{}, {{Torso, -6},
                                    {Chest, 2},
                                    {Head, 4},
                                    {ThR, 22},
                                    {KnR, -30},
                                    {AnR, 8},
                                    {ThL, -14},
                                    {KnL, -14},
                                    {AnL, 18}});
    switch (family.style) {
        case Style::Slash:
            return With(legs, {{ShR, 30}, {ElR, 95}, {WrR, -45}, {ShL, 15}, {ElL, 110}, {WrL, -20}});
        case Style::Thrust:
            return With(legs, {{ShR, 48}, {ElR, 55}, {WrR, -95}, {ShL, 20}, {ElL, 80}});
        case Style::Overhead:
            return With(legs, {{ShR, 55}, {ElR, 120}, {WrR, -30}, {ShL, 25}, {ElL, 100}});
        case Style::Jab:
            return With(legs, {{ShR, 25}, {ElR, 125}, {WrR, -10}, {ShL, 15}, {ElL, 130}, {WrL, -10}});
    }
    // Reached only by a Style value without a case above; such a family stands on the shared legs
    // with its arms as Pose{} leaves them.
    return legs;
}

// Front leg forward and bent, back leg long: a stride of `depth` (1 = a full lunge).
Pose Lunge(const Pose& p, float depth = 1) {
    // Each joint is the value from Stance plus a share of the stride, so depth 0 gives back the
    // stance's legs. At 1.3, ThR is 22 + 46.8 = 68.8, KnR is -30 - 54.6 = -84.6 and HipX is 0.156.
    // The base numbers repeat those in Stance and have to change with them, or a shallow lunge no
    // longer grows out of the guard.
    return With(p, {{ThR, 22 + 36 * depth},
                    {KnR, -30 - 42 * depth},
                    {AnR, 8 + 6 * depth},
                    {ThL, -14 - 24 * depth},
                    {KnL, -14 + 8 * depth},
                    {AnL, 18 + 12 * depth},
                    {HipX, 0.12f * depth}});
}

// Replaces the six leg joints and leaves trunk and arms alone, so it can wrap a finished wind-up:
// the _up strikes pass their Torso and arm values through it. Leg values in the pose passed in are
// lost.
Pose Crouch(const Pose& p) {
    return With(p, {{ThR, 45}, {KnR, -72}, {AnR, 25}, {ThL, -5}, {KnL, -55}, {AnL, 50}});
}

// Wraps the hit pose of each style's _up strike. Following a Crouch, it takes KnR from -72 to -8,
// which is the upward push of the blow. AnR is not set and keeps the value passed in, 8 from the
// stance.
Pose Rise(const Pose& p) {
    return With(p, {{ThR, 14}, {KnR, -8}, {ThL, -22}, {KnL, -4}, {AnL, 30}});
}

// Unlike Crouch this also sets Torso, so a lean given to the inner pose is replaced by -18. Arm
// values survive, which the overhead _forward2 relies on to lift the weapon while it squats.
Pose Squat(const Pose& p) {
    return With(p, {{ThR, 52}, {KnR, -88}, {AnR, 34}, {ThL, 8}, {KnL, -80}, {AnL, 64}, {Torso, -18}});
}

// Lying on the back, head away from the opponent, arms flung out.
Pose Lying() {
    // Built from Pose{} and not from a stance, so every family lies the same way. _jump_hit ends
    // in this pose and _get_up starts in it; if the two stopped sharing it, the figure would jump
    // between the moves.
    return With(Pose{}, {{Hip, 90},
                         {HipX, -0.4f},
                         {Torso, 2},
                         {Head, -6},
                         {ShR, 170},
                         {ElR, 20},
                         {ShL, 25},
                         {ElL, 20},
                         {ThR, 8},
                         {KnR, -10},
                         {ThL, -4},
                         {KnL, -4},
                         {AnR, -20},
                         {AnL, -20}});
}

// Leaves loop and twoHanded at the defaults of MoveDef; strikes keep those, while BodyMoves sets
// both afterwards. Keys and events are stored in the order given, without sorting or checks, so
// each call has to list them in rising time.
MoveDef Move(const char* suffix, float duration, std::vector<KeyPose> keys,
             std::vector<EventDef> events = {}) {
    MoveDef move;
    move.suffix = suffix;
    move.duration = duration;
    move.keys = std::move(keys);
    move.events = std::move(events);
    return move;
}

// Each strike runs from the stance through a wind-up, a hit pose and a small follow-through back
// to the stance. The attack event lies between wind-up and hit pose: in _normal at 0.19 s, halfway
// from 0.14 to 0.24. Times are written for tempo 1 and stretched later. _normal and _up get their
// step from AddStrikeTiming, while the two forward strikes key their own.
std::vector<MoveDef> SlashStrikes(const Pose& st) {
    const Pose cut = With(st, {{ShR, 75},
                               {ElR, 10},
                               {WrR, -50},
                               {Torso, -14},
                               {Chest, -10},
                               {HipX, 0.06f},
                               {ThR, 34},
                               {KnR, -44},
                               {ShL, -10},
                               {ElL, 60}});
    const Pose rising =
        Rise(With(st, {{Torso, 8}, {Chest, 8}, {Head, 0}, {ShR, 175}, {ElR, 10}, {WrR, -100}}));
    // HipX goes from -0.06 in the wind-up to -0.12 here, so the body keeps drawing back through
    // the blow while ElR opens from 150 to 0.
    const Pose backhand = With(st, {{ShR, 100},
                                    {ElR, 0},
                                    {WrR, -100},
                                    {Chest, -10},
                                    {Torso, -8},
                                    {HipX, -0.12f},
                                    {ThR, 14},
                                    {KnR, -14},
                                    {ThL, -34},
                                    {KnL, -30},
                                    {ShL, 60},
                                    {ElL, 70}});
    // Lunge is the inner call, so trunk and arms are laid over its legs. No leg joint is set on
    // top, which leaves the stride at its full depth of 1.
    const Pose lungeCut =
        With(Lunge(st), {{Torso, -18}, {ShR, 90}, {ElR, 0}, {WrR, -90}, {ShL, -15}, {ElL, 50}});
    const Pose leapCut = With(
        Lunge(st, 1.3f), {{Torso, -25}, {Chest, -8}, {ShR, 60}, {ElR, 0}, {WrR, -60}, {ShL, 70}, {ElL, 10}});
    // In every style _forward1 keys a call once its movement has ended, here at 0.38 s after 0.3
    // s, and _forward2 keys none. A change to one style's event list should keep that difference.
    return {
        Move("_normal", 0.5f,
             {{0, st},
              {0.14f, With(st, {{ShR, 160}, {ElR, 60}, {WrR, -40}, {Chest, 8}, {Torso, 2}, {HipX, -0.03f}}),
               false, kSnap},
              {0.24f, cut},
              {0.34f, With(cut, {{ShR, 45}, {ElR, 20}, {WrR, -70}, {Torso, -16}})},
              {0.5f, st}},
             {{event::kAttack, 0.19f}}),
        Move("_up", 0.55f,
             {{0, st},
              {0.16f, Crouch(With(st, {{Torso, -20}, {ShR, -20}, {ElR, 20}, {WrR, 30}})), false, kSnap},
              {0.28f, rising},
              {0.4f, With(rising, {{ShR, 165}})},
              {0.55f, st}},
             {{event::kAttack, 0.22f}}),
        Move("_backward", 0.55f,
             {{0, st},
              {0.15f,
               With(st, {{ShR, 70},
                         {ElR, 150},
                         {WrR, 40},
                         {Chest, 14},
                         {HipX, -0.06f},
                         {ThR, 10},
                         {KnR, -20},
                         {ThL, -30},
                         {KnL, -20}}),
               false, kSnap},
              {0.27f, backhand},
              {0.38f, With(backhand, {{ShR, 90}})},
              {0.55f, st}},
             {{event::kAttack, 0.22f}}),
        Move(
            "_forward1", 0.6f,
            {{0, st},
             {0.12f, With(st, {{ShR, 110}, {ElR, 100}, {WrR, -20}, {ThR, 35}, {KnR, -45}, {HipX, 0.02f}}),
              false, kSnap},
             {0.28f, lungeCut},
             {0.42f, With(lungeCut, {{Torso, -14}, {ShR, 80}, {ElR, 10}})},
             {0.6f, st}},
            {{event::kMove, 0.04f}, {event::kAttack, 0.25f}, {event::kMoveEnd, 0.3f}, {event::kCall, 0.38f}}),
        Move("_forward2", 0.7f,
             {{0, st},
              {0.14f, With(st, {{ShR, 170}, {ElR, 40}, {WrR, -40}, {Chest, 10}, {ThR, 30}, {KnR, -40}}),
               false, kSnap},
              {0.32f, leapCut},
              {0.5f, With(leapCut, {{ShR, 55}})},
              {0.7f, st}},
             {{event::kMove, 0.04f}, {event::kAttack, 0.28f}, {event::kMoveEnd, 0.34f}}),
    };
}

// Has the same five suffixes as the other styles. AddStrikeTiming finds _normal and _up by name,
// so a style that named them differently would get no step and no call. The blow comes from the
// elbow: in _normal ElR opens from 95 to 2 while ShR rises from 20 to 88.
std::vector<MoveDef> ThrustStrikes(const Pose& st) {
    const Pose thrust = With(st, {{ShR, 88},
                                  {ElR, 2},
                                  {WrR, -80},
                                  {Torso, -12},
                                  {HipX, 0.08f},
                                  {ThR, 34},
                                  {KnR, -40},
                                  {ThL, -24},
                                  {KnL, -8}});
    const Pose high = Rise(With(st, {{ShR, 140}, {ElR, 10}, {WrR, -100}, {Torso, 6}, {Chest, 6}}));
    const Pose smash = With(
        st,
        {{ShR, 70}, {ElR, 5}, {WrR, -60}, {Torso, -16}, {Chest, -6}, {HipX, -0.1f}, {ThL, -32}, {KnL, -22}});
    const Pose lunge = With(Lunge(st), {{Torso, -16}, {ShR, 92}, {ElR, 0}, {WrR, -78}});
    // The deepest stride of all the strikes: at 1.35, HipX reaches 0.162 and ThL is -14 - 32.4 =
    // -46.4.
    const Pose longLunge = With(Lunge(st, 1.35f), {{Torso, -24}, {ShR, 95}, {ElR, 0}, {WrR, -75}});
    return {
        Move(
            "_normal", 0.55f,
            {{0, st},
             {0.16f, With(st, {{ShR, 20}, {ElR, 95}, {WrR, -100}, {HipX, -0.05f}, {Torso, 2}}), false, kSnap},
             {0.26f, thrust},
             {0.38f, With(thrust, {{ShR, 84}, {ElR, 8}})},
             {0.55f, st}},
            {{event::kAttack, 0.21f}}),
        Move("_up", 0.6f,
             {{0, st},
              {0.16f, Crouch(With(st, {{ShR, 20}, {ElR, 60}, {WrR, -130}, {Torso, -14}})), false, kSnap},
              {0.28f, high},
              {0.42f, With(high, {{ShR, 135}})},
              {0.6f, st}},
             {{event::kAttack, 0.23f}}),
        Move("_backward", 0.6f,
             {{0, st},
              {0.16f, With(st, {{ShR, 160}, {ElR, 50}, {WrR, -60}, {Chest, 10}, {HipX, -0.05f}}), false,
               kSnap},
              {0.3f, smash},
              {0.42f, With(smash, {{ShR, 65}})},
              {0.6f, st}},
             {{event::kAttack, 0.25f}}),
        Move("_forward1", 0.65f,
             {{0, st},
              {0.14f, With(st, {{ShR, 25}, {ElR, 100}, {WrR, -105}, {HipX, -0.03f}}), false, kSnap},
              {0.3f, lunge},
              {0.45f, With(lunge, {{ShR, 88}, {ElR, 6}})},
              {0.65f, st}},
             {{event::kMove, 0.05f}, {event::kAttack, 0.26f}, {event::kMoveEnd, 0.3f}, {event::kCall, 0.4f}}),
        Move("_forward2", 0.75f,
             {{0, st},
              {0.16f,
               With(st,
                    {{ShR, 15}, {ElR, 105}, {WrR, -100}, {Torso, 4}, {HipX, -0.06f}, {ThR, 30}, {KnR, -50}}),
               false, kSnap},
              {0.36f, longLunge},
              {0.52f, With(longLunge, {{ShR, 90}, {ElR, 6}})},
              {0.75f, st}},
             {{event::kMove, 0.05f}, {event::kAttack, 0.31f}, {event::kMoveEnd, 0.36f}}),
    };
}

// The _normal strike hits later than in the other styles, at 0.27 s before tempo, because the
// raise takes 0.2 s. ShR then drops from 185 to 65, that is 120 degrees in 0.12 s.
std::vector<MoveDef> OverheadStrikes(const Pose& st) {
    // Wind-up of three strikes: _normal uses it as it is, and both forward strikes alter it, so an
    // edit here reaches all of them. _forward1 turns HipX from -0.04 to 0.02 because its body is
    // already moving forward.
    const Pose raised = With(
        st,
        {{ShR, 185}, {ElR, 50}, {WrR, -10}, {Chest, 12}, {Torso, 4}, {HipX, -0.04f}, {ShL, 150}, {ElL, 60}});
    const Pose chop = With(st, {{ShR, 65},
                                {ElR, 0},
                                {WrR, -45},
                                {Torso, -22},
                                {Chest, -12},
                                {HipX, 0.06f},
                                {ThR, 36},
                                {KnR, -48},
                                {ShL, 20},
                                {ElL, 40}});
    const Pose upswing = Rise(With(st, {{ShR, 165}, {ElR, 20}, {WrR, -100}, {Torso, 8}, {Chest, 8}}));
    const Pose sweep = With(
        st,
        {{ShR, 95}, {ElR, 0}, {WrR, -90}, {Chest, -14}, {Torso, -10}, {HipX, -0.1f}, {ThL, -32}, {KnL, -22}});
    const Pose stepChop = With(Lunge(st), {{ShR, 60}, {ElR, 0}, {WrR, -45}, {Torso, -24}, {Chest, -12}});
    const Pose leapChop =
        With(Lunge(st, 1.3f), {{ShR, 55}, {ElR, 0}, {WrR, -40}, {Torso, -28}, {Chest, -12}});
    // _forward2 has one key more than the others: a squat at 0.12 s, the leap at 0.26 s and the
    // chop at 0.38 s. The leap key lifts HipY by 0.22 and passes true as its third value.
    // Throughout the moves, the keys whose pose sets HipY are the ones that pass true, so the two
    // have to be changed together.
    return {
        Move("_normal", 0.6f,
             {{0, st},
              {0.2f, raised, false, kSnap},
              {0.32f, chop},
              {0.44f, With(chop, {{ShR, 40}, {ElR, 5}, {WrR, -50}, {Torso, -24}})},
              {0.6f, st}},
             {{event::kAttack, 0.27f}}),
        Move("_up", 0.65f,
             {{0, st},
              {0.18f, Crouch(With(st, {{ShR, -30}, {ElR, 10}, {WrR, -40}, {Torso, -18}})), false, kSnap},
              {0.3f, upswing},
              {0.44f, With(upswing, {{ShR, 155}})},
              {0.65f, st}},
             {{event::kAttack, 0.25f}}),
        Move("_backward", 0.65f,
             {{0, st},
              {0.18f, With(st, {{ShR, 20}, {ElR, 40}, {WrR, 80}, {Chest, 15}, {Torso, 4}, {HipX, -0.05f}}),
               false, kSnap},
              {0.32f, sweep},
              {0.46f, With(sweep, {{ShR, 85}})},
              {0.65f, st}},
             {{event::kAttack, 0.27f}}),
        Move(
            "_forward1", 0.7f,
            {{0, st},
             {0.18f, With(raised, {{ThR, 32}, {KnR, -40}, {HipX, 0.02f}}), false, kSnap},
             {0.34f, stepChop},
             {0.5f, With(stepChop, {{ShR, 50}})},
             {0.7f, st}},
            {{event::kMove, 0.05f}, {event::kAttack, 0.3f}, {event::kMoveEnd, 0.32f}, {event::kCall, 0.45f}}),
        Move("_forward2", 0.72f,
             {{0, st},
              {0.12f, Squat(With(st, {{ShR, 120}, {ElR, 60}}))},
              {0.26f,
               With(raised, {{HipY, 0.22f}, {ThR, 70}, {KnR, -100}, {ThL, 20}, {KnL, -90}, {Chest, 14}}),
               true, kSnap},
              {0.38f, leapChop},
              {0.54f, With(leapChop, {{ShR, 48}})},
              {0.72f, st}},
             {{event::kMove, 0.05f}, {event::kAttack, 0.34f}, {event::kMoveEnd, 0.38f}}),
    };
}

// Suffix for suffix these are the shortest strikes before tempo, with every attack between 0.1 s
// and 0.2 s. The hit of _normal at 0.1 s leaves no room for a whole step before it, which is the
// case AddStrikeTiming has to clamp.
std::vector<MoveDef> JabStrikes(const Pose& st) {
    const Pose jab = With(
        st,
        {{ShR, 88}, {ElR, 4}, {WrR, -5}, {Torso, -10}, {Chest, -4}, {HipX, 0.04f}, {ShL, 10}, {ElL, 135}});
    const Pose uppercut = Rise(With(st, {{ShR, 128}, {ElR, 75}, {WrR, -20}, {Torso, 8}, {Chest, 6}}));
    // Here the ShL arm strikes and the ShR arm folds back to guard, the reverse of jab. In the
    // other styles _backward strikes with the ShR arm.
    const Pose cross = With(st, {{ShL, 90},
                                 {ElL, 4},
                                 {WrL, -5},
                                 {Torso, -14},
                                 {Chest, -10},
                                 {HipX, 0.06f},
                                 {ShR, 30},
                                 {ElR, 130},
                                 {ThL, -24},
                                 {KnL, -6},
                                 {AnL, 34}});
    // _forward1 throws two punches: the ShR arm lands at 0.12 s from this stride of 0.6, the ShL
    // arm at 0.3 s from one of 0.7. HipX grows from 0.072 to 0.084 between them, so the body keeps
    // going forward. The attack is keyed for the first punch and the call falls on the second.
    const Pose step = Lunge(st, 0.6f);
    const Pose superman = With(Lunge(st, 1.1f), {{Torso, -18}, {ShL, 85}, {ElL, 10}, {ShR, 20}, {ElR, 110}});
    return {
        Move("_normal", 0.42f,
             {{0, st},
              {0.06f, With(st, {{ShR, 20}, {ElR, 135}}), false, kSnap},
              {0.13f, jab},
              {0.22f, With(jab, {{ShR, 80}, {ElR, 20}, {Torso, -8}})},
              {0.42f, st}},
             {{event::kAttack, 0.1f}}),
        Move("_up", 0.46f,
             {{0, st},
              {0.1f, Crouch(With(st, {{ShR, 0}, {ElR, 95}, {Torso, -16}})), false, kSnap},
              {0.2f, uppercut},
              {0.3f, With(uppercut, {{ShR, 120}})},
              {0.46f, st}},
             {{event::kAttack, 0.16f}}),
        Move("_backward", 0.46f,
             {{0, st},
              {0.08f, With(st, {{ShL, 5}, {ElL, 140}, {Chest, 10}}), false, kSnap},
              {0.17f, cross},
              {0.27f, With(cross, {{ShL, 84}, {ElL, 14}})},
              {0.46f, st}},
             {{event::kAttack, 0.13f}}),
        Move("_forward1", 0.5f,
             {{0, st},
              {0.12f, With(step, {{ShR, 88}, {ElR, 4}, {WrR, -5}, {Torso, -10}})},
              {0.2f, With(step, {{Torso, -8}})},
              {0.3f, With(Lunge(st, 0.7f), {{ShL, 90}, {ElL, 4}, {Torso, -14}, {Chest, -8}})},
              {0.5f, st}},
             {{event::kMove, 0.03f}, {event::kAttack, 0.1f}, {event::kMoveEnd, 0.22f}, {event::kCall, 0.3f}}),
        Move("_forward2", 0.6f,
             {{0, st},
              {0.1f, With(st, {{ThR, 40}, {KnR, -65}, {ThL, 0}, {KnL, -60}, {AnL, 45}, {ShL, 0}, {ElL, 120}}),
               false, kSnap},
              {0.24f,
               With(st, {{HipY, 0.08f},
                         {ThR, 20},
                         {KnR, -30},
                         {ThL, -45},
                         {KnL, -40},
                         {Torso, -20},
                         {Chest, -8},
                         {ShL, 92},
                         {ElL, 2},
                         {ShR, -10},
                         {ElR, 60}}),
               true},
              {0.36f, superman},
              {0.6f, st}},
             {{event::kMove, 0.03f}, {event::kAttack, 0.2f}, {event::kMoveEnd, 0.28f}}),
    };
}

std::vector<MoveDef> Strikes(const FamilyDef& family, const Pose& st) {
    switch (family.style) {
        case Style::Slash:
            return SlashStrikes(st);
        case Style::Thrust:
            return ThrustStrikes(st);
        case Style::Overhead:
            return OverheadStrikes(st);
        case Style::Jab:
            return JabStrikes(st);
    }
    // A Style value without a case has no strikes, so BuildMoves then returns the body moves
    // alone.
    return {};
}

// One factor for duration, keys and events keeps the hit at the same point of the movement. With
// tempo 0.92 a 0.5 s strike lasts 0.46 s and its attack moves from 0.19 s to about 0.175 s. It
// multiplies in place, so a second call on the same move would stretch it again.
void ScaleTime(MoveDef& move, float tempo) {
    move.duration *= tempo;
    for (KeyPose& key : move.keys) key.time *= tempo;
    for (EventDef& e : move.events) e.time *= tempo;
}

// Moves shared by every family; the arms keep the family's guard unless the move says otherwise.
std::vector<MoveDef> BodyMoves(const Pose& st) {
    // Joins the parts of a jump: _jump1 ends in this pose and _jump2 starts and ends in it. The
    // parts have to go on sharing it, or the legs snap at the change of move.
    const Pose tuck = With(
        st,
        {{HipY, 0.06f}, {ThR, 82}, {KnR, -118}, {AnR, 0}, {ThL, 62}, {KnL, -112}, {AnL, 10}, {Torso, -12}});
    // Plays the same part for the jump kick: _kick_jump1 ends in it, and _kick_jump2 swings ThR to
    // 72 and back without leaving a gap where it repeats.
    const Pose flyKick = With(st, {{HipY, 0.04f},
                                   {Hip, 30},
                                   {Torso, -6},
                                   {ThR, 45},
                                   {KnR, -4},
                                   {AnR, -10},
                                   {ThL, 30},
                                   {KnL, -110},
                                   {AnL, 10}});
    // Sets both arms outright, so every family blocks with the same arms whatever its stance.
    // _block gets here within 0.08 s, then lets ShR and ShL drift by 3 degrees until 0.45 s so
    // that the held guard is not frozen.
    const Pose guard = With(st, {{ShR, 60},
                                 {ElR, 120},
                                 {WrR, -80},
                                 {ShL, 55},
                                 {ElL, 125},
                                 {WrL, -80},
                                 {Torso, 2},
                                 {Chest, 4},
                                 {Head, -4},
                                 {ThR, 30},
                                 {KnR, -45},
                                 {ThL, -18},
                                 {KnL, -25}});
    // The arm values are offsets from the stance, so each family flinches out of its own guard:
    // for Slash ShR goes from 30 to 15 and ElR from 95 to 65, for Overhead ElR goes from 120 to
    // 90. Fixed numbers would make the arms swing differently for every style.
    const Pose recoil = With(st, {{Torso, 14},
                                  {Chest, 10},
                                  {Head, 22},
                                  {HipX, -0.06f},
                                  {ShR, st[ShR] - 15},
                                  {ElR, st[ElR] - 30},
                                  {ShL, st[ShL] - 20},
                                  {ThR, 30},
                                  {KnR, -28},
                                  {ThL, -24},
                                  {KnL, -8}});
    // First pose of both _jump3 and _kick_jump3. From here Squat takes KnR from -50 to -88 before
    // the stance brings it back to -30, which absorbs the fall.
    const Pose landing = With(st, {{HipY, 0.02f}, {ThR, 40}, {KnR, -50}, {ThL, 20}, {KnL, -55}});
    const Pose lying = Lying();
    // Differs from lying in HipX alone, so a change to Lying also changes how _die2 ends.
    const Pose lyingBack = With(lying, {{HipX, -0.5f}});
    // Hip turns the opposite way from Lying, to -88 instead of 90. _die1 therefore falls through
    // Hip -50 with HipX going forward, and _die2 through Hip 48 with HipX going back.
    const Pose faceDown = With(Pose{}, {{Hip, -88},
                                        {HipX, 0.3f},
                                        {Head, -8},
                                        {ShR, 175},
                                        {ElR, 10},
                                        {ShL, 160},
                                        {ElL, 20},
                                        {KnR, -8},
                                        {ThL, -4},
                                        {KnL, -15},
                                        {AnR, 60},
                                        {AnL, 60}});
    // Times here are final, since BuildMoves applies tempo to the strikes alone: _kick_normal hits
    // at 0.17 s in every family. Both ends of _idle and of the walks are the plain stance, so they
    // can repeat or give way to another move without a jump. Keys built from Pose{} drop the guard
    // on purpose of the fall or the get-up, and those built from st keep it.
    std::vector<MoveDef> moves = {
        Move("_idle", 1,
             {{0, st},
              {0.5f, With(st, {{ThR, 26},
                               {KnR, -38},
                               {ThL, -10},
                               {KnL, -22},
                               {Chest, 4},
                               {Head, 2},
                               {ShR, st[ShR] + 4},
                               {ShL, st[ShL] + 5}})},
              {1, st}}),
        Move("_move_backward", 0.5f,
             {{0, st},
              {0.125f, With(st, {{ThR, 24}, {KnR, -30}, {ThL, -32}, {KnL, -8}, {AnL, 30}, {Torso, 0}})},
              {0.25f, With(st, {{ThR, 8}, {KnR, -70}, {AnR, 20}, {ThL, -14}, {KnL, -20}})},
              {0.375f, With(st, {{ThR, 26}, {KnR, -28}, {ThL, -26}, {KnL, -10}})},
              {0.5f, st}}),
        Move("_move_forward1", 0.5f,
             {{0, st},
              {0.125f, With(st, {{ThR, 40}, {KnR, -18}, {AnR, 0}, {ThL, -24}, {KnL, -6}, {AnL, 24}})},
              {0.25f, With(st, {{ThR, 14}, {KnR, -24}, {ThL, 12}, {KnL, -70}, {AnL, 10}})},
              {0.375f, With(st, {{ThR, 32}, {KnR, -22}, {ThL, -20}, {KnL, -10}})},
              {0.5f, st}}),
        Move("_move_forward2", 0.45f,
             {{0, st},
              {0.12f,
               With(st,
                    {{Torso, -22}, {Chest, -4}, {ThR, 55}, {KnR, -30}, {ThL, -40}, {KnL, -20}, {AnL, 30}})},
              {0.24f, With(st, {{Torso, -24}, {ThR, -20}, {KnR, -40}, {ThL, 40}, {KnL, -90}, {AnL, 10}})},
              {0.36f, With(st, {{Torso, -20}, {ThR, 45}, {KnR, -25}, {ThL, -35}, {KnL, -15}})},
              {0.45f, st}}),
        Move(
            "_jump1", 0.3f,
            {{0, st},
             {0.08f, Squat(st), false, kSnap},
             {0.18f,
              With(st, {{HipY, 0.06f}, {ThR, 8}, {KnR, -10}, {AnR, -30}, {ThL, -12}, {KnL, -14}, {AnL, -20}}),
              true},
             {0.3f, tuck, true}}),
        Move("_jump2", 0.5f,
             {{0, tuck, true},
              {0.25f, With(tuck, {{ThR, 88}, {KnR, -124}, {ThL, 68}, {KnL, -120}, {Torso, -14}}), true},
              {0.5f, tuck, true}}),
        Move("_jump3", 0.35f, {{0, landing, true}, {0.1f, Squat(st)}, {0.35f, st}}),
        Move("_kick_normal", 0.5f,
             {{0, st},
              {0.12f, With(st, {{ThR, 85}, {KnR, -110}, {AnR, 10}, {Hip, 8}, {Torso, 4}}), false, kSnap},
              {0.2f,
               With(st, {{ThR, 88}, {KnR, -4}, {AnR, -10}, {Hip, 16}, {Torso, 8}, {ThL, -20}, {KnL, -8}})},
              {0.32f, With(st, {{ThR, 80}, {KnR, -100}, {Hip, 8}})},
              {0.5f, st}},
             {{event::kAttack, 0.17f}}),
        Move(
            "_kick_forward", 0.6f,
            {{0, st},
             {0.14f,
              With(st, {{ThR, 95}, {KnR, -120}, {AnR, 20}, {Hip, 14}, {HipX, 0.06f}, {ThL, -10}, {KnL, -10}}),
              false, kSnap},
             {0.26f, With(st, {{ThR, 105},
                               {KnR, -2},
                               {AnR, -20},
                               {Hip, 30},
                               {Torso, 6},
                               {HipX, 0.1f},
                               {ThL, -26},
                               {KnL, -6},
                               {AnL, 30}})},
             {0.4f, With(st, {{ThR, 90}, {KnR, -110}, {Hip, 14}, {HipX, 0.1f}})},
             {0.6f, st}},
            {{event::kMove, 0.04f}, {event::kAttack, 0.24f}, {event::kMoveEnd, 0.26f}}),
        // A short hop: the launch is fast, so the take-off's length sets how high the kick flies.
        Move("_kick_jump1", 0.1f,
             {{0, st},
              {0.03f, Squat(st), false, kSnap},
              {0.07f, With(tuck, {{ThR, 95}, {KnR, -125}}), true},
              {0.1f, flyKick, true}}),
        Move(
            "_kick_jump2", 0.4f,
            {{0, flyKick, true}, {0.2f, With(flyKick, {{ThR, 72}, {Hip, 25}}), true}, {0.4f, flyKick, true}}),
        Move("_kick_jump3", 0.4f, {{0, landing, true}, {0.12f, Squat(st)}, {0.4f, st}}),
        Move("_jump_hit", 0.8f,
             {{0, st},
              {0.12f,
               With(st, {{HipY, 0.16f},
                         {Hip, 35},
                         {Torso, 10},
                         {Head, 24},
                         {HipX, -0.12f},
                         {ThR, 55},
                         {KnR, -40},
                         {ThL, 35},
                         {KnL, -50},
                         {ShR, 130},
                         {ElR, 30},
                         {ShL, 150},
                         {ElL, 20}}),
               true},
              {0.36f, With(lying, {{ThR, 30}, {KnR, -30}, {ThL, 20}, {KnL, -30}})},
              {0.48f, With(lying, {{Hip, 84}, {ThR, 18}, {KnR, -20}, {Head, 4}})},
              {0.8f, lying}},
             {{event::kMove, 0.04f}, {event::kMoveEnd, 0.4f}}),
        Move("_block", 0.55f,
             {{0, st}, {0.08f, guard}, {0.45f, With(guard, {{ShR, 63}, {ShL, 58}})}, {0.55f, st}}),
        Move("_hit", 0.35f, {{0, st}, {0.07f, recoil}, {0.35f, st}}),
        Move("_get_up", 0.8f,
             {{0, lying},
              {0.25f, With(Pose{}, {{Hip, 35},
                                    {HipX, -0.25f},
                                    {Torso, -25},
                                    {Chest, -5},
                                    {Head, -5},
                                    {ThR, 75},
                                    {KnR, -125},
                                    {AnR, 30},
                                    {ThL, 55},
                                    {KnL, -120},
                                    {AnL, 40},
                                    {ShL, -40},
                                    {ElL, 10},
                                    {ShR, 40},
                                    {ElR, 60}})},
              {0.5f, With(st, {{HipX, -0.1f},
                               {Torso, -30},
                               {ThR, 70},
                               {KnR, -100},
                               {AnR, 25},
                               {ThL, -20},
                               {KnL, -120},
                               {AnL, 50}})},
              {0.8f, st}}),
        Move("_die1", 1,
             {{0, st},
              {0.15f, With(st, {{Torso, 12}, {Chest, 8}, {Head, 26}, {HipX, -0.04f}})},
              {0.45f, With(Pose{}, {{ThR, 20},
                                    {KnR, -115},
                                    {AnR, 30},
                                    {ThL, -10},
                                    {KnL, -105},
                                    {AnL, 40},
                                    {Torso, -20},
                                    {Chest, -5},
                                    {Head, 10},
                                    {ShR, 20},
                                    {ElR, 15},
                                    {ShL, 10},
                                    {ElL, 15}})},
              {0.7f, With(Pose{}, {{Hip, -50},
                                   {HipX, 0.15f},
                                   {ThR, 55},
                                   {KnR, -100},
                                   {ThL, 40},
                                   {KnL, -95},
                                   {Torso, -10},
                                   {ShR, 80},
                                   {ElR, 20},
                                   {ShL, 70},
                                   {ElL, 20}})},
              {1, faceDown}}),
        Move("_die2", 1,
             {{0, st},
              {0.12f, With(st, {{Torso, 18},
                                {Chest, 10},
                                {Head, 26},
                                {HipX, -0.06f},
                                {ShR, st[ShR] - 20},
                                {ShL, st[ShL] - 30}})},
              {0.4f, With(Pose{}, {{Hip, 48},
                                   {HipX, -0.25f},
                                   {Torso, 6},
                                   {Head, 16},
                                   {ThR, 40},
                                   {KnR, -50},
                                   {ThL, 20},
                                   {KnL, -60},
                                   {ShR, 120},
                                   {ElR, 30},
                                   {ShL, 140},
                                   {ElL, 20}})},
              {0.6f, With(lyingBack, {{ThR, 35}, {KnR, -25}, {ThL, 25}, {KnL, -30}})},
              {0.72f, With(lyingBack, {{Hip, 84}, {ThR, 15}, {KnR, -15}})},
              {1, lyingBack}}),
    };
    // The flags are set by suffix after the list is built. A move renamed above but not here would
    // lose its loop or gain twoHanded without any error.
    for (MoveDef& move : moves) {
        const std::string& s = move.suffix;
        // Each of these three has the same first and last pose, which is what lets it wrap around
        // unseen; a new looping move needs that too.
        move.loop = s == "_idle" || s == "_jump2" || s == "_kick_jump2";
        // The four exceptions are the moves that throw the fighter down or bring him up again,
        // where the arms leave the guard.
        move.twoHanded = !(s == "_jump_hit" || s == "_get_up" || s == "_die1" || s == "_die2");
    }
    return moves;
}

// Standing strikes step in as they land, so a strike reaches an opponent pushed back by the one
// before; the plain strike keys a "call" just after it lands, where a chained follow-up starts.
struct StrikeTiming {
    const char* suffix;
    bool call;
};
// The forward strikes are absent because they already key a move and a move end; listing one would
// give it a second pair. _kick_normal comes from BodyMoves, so the table covers shared moves as
// well as strikes.
constexpr StrikeTiming kSteppingStrikes[] = {{"_normal", true}, {"_up", false}, {"_kick_normal", false}};
// A time in seconds that tempo does not touch, so slow and quick families step equally far.
constexpr float kStepSeconds = 0.15f;  // at walking speed: 0.6 units
// Counted from the attack event and not from the hit pose: for the sword the call comes at 0.19 +
// 0.08 = 0.27 s, while the hit pose is keyed at 0.24 s.
constexpr float kCallAfterHit = 0.08f;

float AttackTime(const MoveDef& move) {
    for (const EventDef& e : move.events)
        if (e.name == event::kAttack) return e.time;
    return 0;
}

// Expects times already scaled, and one call per move, since each call appends events. For the axe
// the hit is at 0.297 s, so the step runs from 0.147 s to 0.297 s and the call comes at 0.377 s.
// For the punch the hit is at 0.1 s and the start would be -0.05 s; it is held at 0.01 s, the step
// ends at 0.16 s and the call comes at 0.18 s.
void AddStrikeTiming(MoveDef& move) {
    for (const StrikeTiming& timing : kSteppingStrikes) {
        if (move.suffix != timing.suffix) continue;
        const float hit = AttackTime(move);
        // Quick strikes go on stepping after the window opens, so every strike steps as far.
        const float stepStart = std::max(0.01f, hit - kStepSeconds);
        move.events.push_back({event::kMove, stepStart});
        move.events.push_back({event::kMoveEnd, stepStart + kStepSeconds});
        if (timing.call) move.events.push_back({event::kCall, hit + kCallAfterHit});
        // The new events were appended behind the attack although the step starts before it, so
        // the list has to be put back in time order. Being stable, the sort keeps events of equal
        // time in the order they were added, with the attack ahead of a move end at the same
        // moment.
        std::stable_sort(move.events.begin(), move.events.end(),
                         [](const EventDef& a, const EventDef& b) { return a.time < b.time; });
    }
}

}  // namespace

const std::vector<FamilyDef>& Families() {
    static const std::vector<FamilyDef> families = {
        {"axe", Style::Overhead, 1.1f, 0, 0.24f, false}, {"blade", Style::Slash, 0.92f, 0, 0, true},
        {"dagger", Style::Jab, 1.0f, -70, 0, true},      {"fist", Style::Jab, 0.96f, 0, 0, true},
        {"mace", Style::Overhead, 1.02f, 0, 0, false},   {"spear", Style::Thrust, 1.05f, 0, 0.34f, false},
        {"sword", Style::Slash, 1.0f, 0, 0, false},      {"punch", Style::Jab, 1.0f, 0, 0, false},
    };
    return families;
}

// Returns the body moves first and the strikes after them, all built on the same stance so that
// any move can follow another that ends in the guard.
std::vector<MoveDef> BuildMoves(const FamilyDef& family) {
    const Pose st = Stance(family);
    std::vector<MoveDef> moves = BodyMoves(st);
    // The loop keeps the returned vector alive until it ends, so each strike can be changed in
    // place and then moved out.
    for (MoveDef& strike : Strikes(family, st)) {
        ScaleTime(strike, family.tempo);
        moves.push_back(std::move(strike));
    }
    // Runs last, over body moves and strikes together: the plain kick needs its step too, and an
    // earlier call would have let ScaleTime stretch the fixed step and call times.
    for (MoveDef& move : moves) AddStrikeTiming(move);
    return moves;
}

}  // namespace fightergen
