// fightergen: writes the fighters' skeletons (bones, vector-shape skins, animations) and the weapon
// families' shared animations and animation state machines into the folder given as the only
// argument (usually assets/).

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "Content.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fightergen <assets folder>\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::vector<fightergen::ContentFile> files;
    try {
        files = fightergen::BuildContent();
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << "\n";
        return 1;
    }
    for (const fightergen::ContentFile& file : files) {
        const std::filesystem::path path = root / file.path;
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << file.text;
        if (!out.flush()) {
            std::cerr << "fightergen: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
