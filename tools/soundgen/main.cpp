// Writes the game's sounds, synthesized from the recipes in Sounds.cpp, as WAV files into a folder
// (by default assets/sounds/ of the source tree). The output is the same on every run.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Sounds.h"
#include "engine/audio/WavFile.h"

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : CLASHBORN_SOURCE_ASSETS "/sounds";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const soundgen::SoundRecipe& recipe : soundgen::Recipes()) {
        soundgen::Synth synth(recipe.seconds, recipe.loop);
        recipe.make(synth);
        const std::string bytes =
            engine::WavFile::EncodeMono16(synth.Render(recipe.peak), soundgen::Synth::kRate);
        const std::filesystem::path path = folder / (recipe.name + ".wav");
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "soundgen: could not write %s\n", path.c_str());
            return 1;
        }
    }
    std::printf("soundgen: wrote %zu sounds to %s\n", soundgen::Recipes().size(), folder.c_str());
    return 0;
}
