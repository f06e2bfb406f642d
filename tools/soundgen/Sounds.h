#pragma once

#include <string>
#include <vector>

#include "Synth.h"

namespace soundgen {

/// How one of the game's sounds is made: its file name (without ".wav"), length, loudness and
/// the function that writes it into a Synth.
struct SoundRecipe {
    std::string name;
    double seconds = 0;
    /// Loudest sample after scaling, 0..1.
    double peak = 0.8;
    /// A loop: sound past the end continues at the start.
    bool loop = false;
    void (*make)(Synth&) = nullptr;
};

/// Every sound the game ships, effects, then stingers, then music.
const std::vector<SoundRecipe>& Recipes();

}  // namespace soundgen
