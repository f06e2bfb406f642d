#include "engine/platform/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// No shipped resource comes near this; a larger file is damaged or not ours.
constexpr std::uintmax_t kMaxResourceBytes = 16u * 1024u * 1024u;

std::string& OverrideRoot() {
    static std::string root;
    return root;
}

}  // namespace

std::string Resources::Root() {
    if (!OverrideRoot().empty()) return OverrideRoot();
    if (const char* env = std::getenv("CLASHBORN_ASSETS"); env != nullptr && *env != '\0') return env;
    return CLASHBORN_SOURCE_ASSETS;
}

void Resources::SetRoot(std::string root) {
    OverrideRoot() = std::move(root);
}

std::string Resources::PathOf(std::string_view resourcePath) {
    std::filesystem::path path = std::filesystem::path(Root()) / std::filesystem::path(resourcePath);
    if (!path.has_extension()) path += ".json";
    return path.string();
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) {
    const std::string path = PathOf(resourcePath);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        Log::Error("resource '" + std::string(resourcePath) + "' not found at " + path);
        return std::nullopt;
    }
    if (size > kMaxResourceBytes) {
        Log::Error("resource " + path + " is larger than 16 MiB; refused");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) {
        Log::Error("resource " + path + " could not be read");
        return std::nullopt;
    }
    return text.str();
}

}  // namespace engine
