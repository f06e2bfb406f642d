#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Shipped content, read by path from the assets folder. A resource path has no extension
/// ("CampaignLevel/Level1" is the file "CampaignLevel/Level1.json"); a path that already names an
/// extension is used as it is.
class Resources {
  public:
    /// The assets folder: `CLASHBORN_ASSETS` when set, else the source tree's assets/.
    static std::string Root();
    /// Replaces the assets folder for this process (tests of broken content); empty restores the default.
    static void SetRoot(std::string root);
    /// Full file path of a resource path.
    static std::string PathOf(std::string_view resourcePath);
    /// The resource's text, or nothing (with a log line) when it is missing, unreadable or over 16 MiB.
    static std::optional<std::string> LoadText(std::string_view resourcePath);
};

}  // namespace engine
