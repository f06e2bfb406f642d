#pragma once

// Every file the generator writes, as paths relative to the assets folder and their texts.

#include <string>
#include <vector>

namespace fightergen {

struct ContentFile {
    std::string path;  ///< relative to assets/, e.g. "Skeletons/player.json"
    std::string text;
};

/// The skeletons of all looks, the state machines of all families and the notes beside them.
std::vector<ContentFile> BuildContent();

}  // namespace fightergen
