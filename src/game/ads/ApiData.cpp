/*
 * Turns the ads settings text into a struct and checks its values. `Load` fetches the text and
 * hands it to `Read`, which parses it and then runs the small checks; each adds its message to the
 * shared error list and lets the rest go on. Data comes back even after a problem, so a caller
 * must look at `errors`, not at the result, to learn of one.
 */
#include "game/ads/ApiData.h"

#include <cctype>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/core/ContentFile.h"
#include "game/core/ContentReport.h"

namespace game {
namespace {

bool IsWebAddress(const std::string& text) {
    const bool scheme = text.rfind("https://", 0) == 0 || text.rfind("http://", 0) == 0;
    // Rejects control characters, spaces and DEL; the unsigned cast keeps bytes from 0x80 up from
    // comparing as negative where char is signed.
    for (const char c : text)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return scheme;
}

void CheckLink(const std::string& value, const std::string& path, ContentReport& report) {
    if (!IsWebAddress(value)) report.Error(path, "must be an http:// or https:// address without spaces");
}

void CheckId(const std::string& value, const std::string& path, ContentReport& report) {
    if (value.empty()) report.Error(path, "must not be empty");
}

void CheckSeconds(float value, float low, float high, const std::string& path, ContentReport& report) {
    // NaN makes both comparisons false, so only the finite test catches it; the bounds themselves
    // pass.
    if (!std::isfinite(value) || value < low || value > high)
        report.Error(path, "must be " + FormatNumber(low) + " to " + FormatNumber(high) + " seconds");
}

}  // namespace

ApiData ApiData::Read(std::string_view file, std::string_view text, std::vector<std::string>& errors) {
    ApiData data;
    ContentReport report{std::string(file), errors};
    // A failed parse ends here, since the checks below could report fields the text never filled.
    if (!ReadStrictContent(text, data, report)) return data;

    CheckLink(data.GameLinkPrefix, "GameLinkPrefix", report);
    CheckLink(data.DesktopInfor.StoreLink, "DesktopInfor.StoreLink", report);
    CheckId(data.BannerUnitId, "BannerUnitId", report);
    CheckId(data.FullUnitId, "FullUnitId", report);
    CheckId(data.DesktopInfor.Admob.AdmobVideoId, "DesktopInfor.Admob.AdmobVideoId", report);
    CheckId(data.DesktopInfor.VideoAdsId, "DesktopInfor.VideoAdsId", report);
    // The length decides first and a digit can only lower the result, so an empty id fails
    // although the loop never runs.
    bool hex = data.TestDeviceId.size() == 32;
    for (const char c : data.TestDeviceId) hex = hex && std::isxdigit(static_cast<unsigned char>(c)) != 0;
    if (!hex) report.Error("TestDeviceId", "must be 32 hexadecimal digits");
    CheckSeconds(data.Local.videoSeconds, 1, 30, "Local.videoSeconds", report);
    CheckSeconds(data.Local.loadSeconds, 0, 10, "Local.loadSeconds", report);
    if (data.Local.tips.empty()) report.Error("Local.tips", "must hold at least one tip");
    for (size_t i = 0; i < data.Local.tips.size(); ++i)
        if (data.Local.tips[i].empty()) report.Error(ElementPath("Local.tips", i), "must not be empty");
    return data;
}

ApiData ApiData::Load(std::vector<std::string>& errors) {
    const std::string file = std::string(RESOURCE) + ".json";
    // The caller's list may already hold errors: with two there, logging starts at index 2 and
    // repeats neither.
    const size_t before = errors.size();
    ApiData data;
    if (std::optional<std::string> text = engine::Resources::LoadText(RESOURCE))
        data = Read(file, *text, errors);
    else
        errors.push_back(file + ": cannot be read");
    for (size_t i = before; i < errors.size(); ++i) engine::Log::Error(errors[i]);
    return data;
}

}  // namespace game
