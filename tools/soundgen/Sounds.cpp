/*
 * Builds the game's sound effects and its two looping music tracks by laying tones and noise
 * sweeps onto a Synth handed in by the caller. Each layer is given its own start time and length,
 * so a sound is a stack of overlapping layers rather than a sequence. Small helpers for whooshes,
 * thuds, arpeggios and drums are shared between sounds. The sound functions keep no state and are
 * reachable from outside only through the table returned by Recipes(), which pairs each with its
 * name and settings.
 */
#include "Sounds.h"

#include <cmath>

namespace soundgen {

namespace {

// Equal temperament around note 69 at 440 Hz: 12 steps double the pitch, so 57 gives 220 Hz and 60
// about 261.6 Hz.
double Note(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// --- Strikes: a band of noise sweeping down (the air), with a weapon's own body or ring. ---

struct Whoosh {
    // body and ring are the starting pitches of optional layers; 0 leaves that layer out.
    double length, from, to, q, body, ring;
};

void MakeWhoosh(Synth& s, const Whoosh& w) {
    s.Noise(0, w.length, w.from, w.to, w.q, 1.0, w.length * 0.35, w.length * 0.3);
    // The body starts 0.02 s late but keeps the full length, so it outlasts the noise: the
    // hammer's 0.38 s strike ends at 0.40 s, exactly the length in its recipe.
    if (w.body > 0) s.Tone(0.02, w.length, w.body, w.body * 0.55, 0.5, w.length * 0.3, w.length * 0.35);
    // The ring enters 30 % in and fills the remaining 70 %, ending together with the noise: for
    // the sword, from 0.09 s to 0.30 s.
    if (w.ring > 0)
        s.Tone(w.length * 0.3, w.length * 0.7, w.ring, w.ring * 0.98, 0.12, 0.005, 0.08, Wave::Triangle);
}

void Hammer(Synth& s) {
    MakeWhoosh(s, {0.38, 420, 110, 1.2, 95, 0});
}
void Blade(Synth& s) {
    MakeWhoosh(s, {0.24, 3200, 900, 2.5, 0, 0});
}
void Dagger(Synth& s) {
    MakeWhoosh(s, {0.15, 3600, 1800, 3.0, 0, 0});
}
void Sword(Synth& s) {
    MakeWhoosh(s, {0.30, 2200, 650, 2.0, 0, 2350});
}
void Spear(Synth& s) {
    MakeWhoosh(s, {0.28, 1300, 480, 1.6, 160, 0});
}

// --- Impacts. ---

void Thud(Synth& s, double at, double from, double to, double length, double amplitude) {
    // A falling tone carries the weight, and a shorter, quieter burst of noise marks the contact.
    // Both scale with length and amplitude, so a hit of 0.26 s gets 0.104 s of noise.
    s.Tone(at, length, from, to, amplitude, 0.002, length * 0.3);
    s.Noise(at, length * 0.4, 1400, 300, 0.9, amplitude * 0.8, 0.001, length * 0.12);
}

void GetHit(Synth& s) {
    Thud(s, 0, 140, 55, 0.26, 1.0);
}

void Block(Synth& s) {
    // Inharmonic partials ring like struck metal.
    for (double f : {820.0, 1290.0, 2110.0, 2870.0})
        s.Tone(0, 0.35, f, f * 0.995, 0.3, 0.001, 0.07, Wave::Sine);
    s.Noise(0, 0.05, 3000, 2000, 1.5, 0.8, 0.0005, 0.01);
}

void Critical(Synth& s) {
    Thud(s, 0, 170, 50, 0.32, 1.0);
    s.Noise(0, 0.12, 3500, 1500, 1.2, 0.9, 0.001, 0.03);
    // The ring ends at 0.02 + 0.45 = 0.47 s, just inside the recipe's 0.48 s.
    s.Tone(0.02, 0.45, 1568, 1480, 0.25, 0.003, 0.12, Wave::Triangle);
}

void Died(Synth& s) {
    Thud(s, 0, 100, 38, 0.5, 1.0);
    Thud(s, 0.18, 80, 35, 0.4, 0.6);  // the body settling
    s.Noise(0, 0.7, 500, 120, 0.7, 0.5, 0.01, 0.2);
}

void JumpUp(Synth& s) {
    s.Tone(0, 0.18, 280, 720, 0.7, 0.01, 0.08, Wave::Triangle);
    s.Noise(0, 0.12, 900, 2400, 1.0, 0.4, 0.01, 0.05);
}

void JumpDown(Synth& s) {
    Thud(s, 0, 160, 65, 0.16, 0.9);
}

void Move(Synth& s) {
    s.Noise(0, 0.09, 700, 350, 0.9, 1.0, 0.004, 0.025);
}

// --- Interface. ---

void BtnClick(Synth& s) {
    s.Tone(0, 0.05, 1500, 1100, 0.8, 0.001, 0.012, Wave::Triangle);
    s.Noise(0, 0.015, 3000, 3000, 1.0, 0.3, 0.0005, 0.004);
}

// Notes start step apart whatever their length, so they ring into each other. The whole lasts
// (count - 1) * step + length: for UpgradeItem 3 * 0.08 + 0.35 = 0.59 s, against 0.6 s in its
// recipe. Each note is doubled more quietly an octave up.
void Arpeggio(Synth& s, std::initializer_list<int> notes, double step, double length, double amplitude) {
    double at = 0;
    for (int n : notes) {
        s.Tone(at, length, Note(n), Note(n), amplitude, 0.004, length * 0.35, Wave::Triangle);
        s.Tone(at, length, Note(n + 12), Note(n + 12), amplitude * 0.3, 0.004, length * 0.2);
        at += step;
    }
}

void UpgradeItem(Synth& s) {
    Arpeggio(s, {72, 76, 79, 84}, 0.08, 0.35, 0.6);
}
void PopupClaim(Synth& s) {
    Arpeggio(s, {79, 84, 88, 91, 96}, 0.06, 0.3, 0.45);
}

void Win(Synth& s) {
    Arpeggio(s, {60, 64, 67, 72}, 0.14, 0.5, 0.6);
    // The held chord enters at 4 * 0.14 = 0.56 s, one step after the last arpeggio note starts.
    // Changing the step means moving this start too.
    for (int n : {60, 64, 67, 72}) s.Tone(0.56, 1.1, Note(n), Note(n), 0.3, 0.02, 0.5, Wave::Saw);
}

void Lose(Synth& s) {
    double at = 0;
    for (int n : {67, 63, 60, 55}) {
        // Each note sags by 1.5 %, about a quarter of a semitone.
        s.Tone(at, 0.6, Note(n), Note(n) * 0.985, 0.55, 0.01, 0.3, Wave::Triangle);
        at += 0.25;
    }
    // The C minor chord enters at 0.75 s, together with the fourth falling note.
    for (int n : {48, 55, 60, 63}) s.Tone(0.75, 1.0, Note(n), Note(n), 0.2, 0.05, 0.45);
}

// --- Fight music: 120 beats a minute, ten bars of A minor, 20 s, looping. ---

constexpr double kBeat = 0.5;

void Kick(Synth& s, double at) {
    s.Tone(at, 0.3, 120, 42, 0.9, 0.002, 0.09);
    s.Noise(at, 0.02, 2000, 1000, 1.0, 0.3, 0.0005, 0.005);
}

void Snare(Synth& s, double at) {
    s.Noise(at, 0.2, 1900, 1500, 0.8, 0.55, 0.001, 0.06);
    s.Tone(at, 0.12, 200, 170, 0.3, 0.001, 0.04);
}

void FightMusic(Synth& s) {
    struct Chord {
        int root;
        bool minor;
    };
    // One chord per bar, so the loop below must match the number of entries. Ten bars of 2 s fill
    // the recipe's 20 s. The closing E major bars lead back to A minor when the track loops.
    const Chord bars[] = {{57, true}, {57, true},  {53, false}, {48, false}, {55, false},
                          {57, true}, {53, false}, {50, true},  {52, false}, {52, false}};
    for (int bar = 0; bar < 10; ++bar) {
        const double start = bar * 4 * kBeat;
        const Chord c = bars[bar];
        const int third = c.root + (c.minor ? 3 : 4), fifth = c.root + 7;
        for (int beat = 0; beat < 4; ++beat) {
            const double at = start + beat * kBeat;
            if (beat % 2 == 0)
                Kick(s, at);
            else
                Snare(s, at);
            for (int half = 0; half < 2; ++half)
                s.Noise(at + half * kBeat / 2, 0.05, 3600, 3600, 1.5, half ? 0.12 : 0.18, 0.001, 0.012);
        }
        // Every second bar gets an extra kick 1.25 s in, halfway between the kick on its third
        // beat and the snare on its fourth.
        if (bar % 2 == 1) Kick(s, start + 2.5 * kBeat);
        // Bass on eighths, the fifth on the off-beats of the last beat.
        for (int eighth = 0; eighth < 8; ++eighth) {
            // Only the last eighth takes the fifth. Over A minor the bass plays 45 seven times,
            // then 52.
            const int n = (eighth == 7 ? fifth : c.root) - 12;
            s.Tone(start + eighth * kBeat / 2, 0.24, Note(n), Note(n), 0.32, 0.004, 0.09, Wave::Saw);
        }
        // A soft pad under everything.
        for (int n : {c.root, third, fifth})
            s.Tone(start, 4 * kBeat, Note(n), Note(n), 0.06, 0.25, 0, Wave::Triangle);
        // A quiet arpeggio from the fourth bar on, for some lift.
        if (bar >= 3 && bar <= 8) {
            // Up and back down the chord, twice a bar: 69, 72, 76, 72 over A minor. The last bar
            // goes without, like the first three, so the loop restarts on the same thinner
            // texture.
            const int tones[] = {c.root + 12, third + 12, fifth + 12, third + 12};
            for (int k = 0; k < 8; ++k)
                s.Tone(start + k * kBeat / 2, 0.2, Note(tones[k % 4]), Note(tones[k % 4]), 0.07, 0.005, 0.06,
                       Wave::Square);
        }
    }
}

// --- Menu music: 96 beats a minute, eight calm bars of C major, 20 s, looping. ---

constexpr double kMenuBeat = 0.625;

void MenuMusic(Synth& s) {
    struct Chord {
        int root;
        bool minor;
    };
    const Chord bars[] = {{48, false}, {57, true}, {53, false}, {55, false},
                          {48, false}, {57, true}, {50, true},  {55, false}};
    // A plucked tune over the chords: one note per beat, a rest where the entry is 0.
    const int tune[8][4] = {{72, 76, 79, 76}, {76, 72, 69, 0}, {69, 72, 77, 76}, {74, 0, 71, 74},
                            {72, 76, 79, 81}, {79, 76, 72, 0}, {74, 77, 81, 77}, {79, 74, 71, 0}};
    // Eight bars of 4 * 0.625 = 2.5 s fill the recipe's 20 s; the chords and the tune both need
    // one row per bar.
    for (int bar = 0; bar < 8; ++bar) {
        const double start = bar * 4 * kMenuBeat;
        const Chord c = bars[bar];
        const int third = c.root + (c.minor ? 3 : 4), fifth = c.root + 7;
        for (int n : {c.root, third, fifth, c.root + 12})
            s.Tone(start, 4 * kMenuBeat, Note(n), Note(n), 0.07, 0.4, 0, Wave::Triangle);
        for (int beat = 0; beat < 4; ++beat) {
            const double at = start + beat * kMenuBeat;
            if (beat % 2 == 0) s.Tone(at, 0.5, Note(c.root - 12), Note(c.root - 12), 0.3, 0.01, 0.25);
            s.Noise(at + kMenuBeat / 2, 0.04, 5000, 5000, 1.5, 0.06, 0.001, 0.01);
            // The test is what makes a rest: Note(0) is a real pitch of about 8 Hz, not silence.
            if (tune[bar][beat] != 0)
                s.Tone(at, 0.55, Note(tune[bar][beat]), Note(tune[bar][beat]), 0.16, 0.005, 0.22);
        }
    }
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<SoundRecipe>& Recipes() {
    // The first number has to cover the end of the sound's last layer: Win's chord stops at 0.56 +
    // 1.1 = 1.66 s, within 1.7. For the two music tracks it equals bars times bar length exactly,
    // so a change of tempo or bar count must be carried over here.
    static const std::vector<SoundRecipe> recipes = {
        {"HammerAtk", 0.40, 0.8, false, Hammer},
        {"BladeAtk", 0.26, 0.75, false, Blade},
        {"DaggerAtk", 0.17, 0.7, false, Dagger},
        {"SwordAtk", 0.32, 0.75, false, Sword},
        {"SpearAtk", 0.30, 0.75, false, Spear},
        {"GetHit", 0.28, 0.85, false, GetHit},
        {"Block", 0.36, 0.7, false, Block},
        {"Critical", 0.48, 0.9, false, Critical},
        {"Died", 0.72, 0.85, false, Died},
        {"JumpUp", 0.2, 0.6, false, JumpUp},
        {"JumpDown", 0.18, 0.7, false, JumpDown},
        {"Move", 0.1, 0.45, false, Move},
        {"BtnClick", 0.06, 0.6, false, BtnClick},
        {"UpgradeItem", 0.6, 0.7, false, UpgradeItem},
        {"PopupClaim", 0.56, 0.65, false, PopupClaim},
        {"Win", 1.7, 0.75, false, Win},
        {"Lose", 1.8, 0.7, false, Lose},
        {"FightMusic", 20.0, 0.6, true, FightMusic},
        {"MenuMusic", 20.0, 0.5, true, MenuMusic},
    };
    return recipes;
}

}  // namespace soundgen
