#include "game/equipment/ShopOffers.h"

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/serialization/JsonSerializer.h"
#include "game/core/ContentReport.h"

namespace game {

namespace {

void CheckOffers(const std::vector<ShopOffer>& offers, const std::string& path, ContentReport& report) {
    if (offers.empty()) report.Error(path, "must hold at least one offer");
    for (size_t i = 0; i < offers.size(); ++i) {
        const ShopOffer& offer = offers[i];
        const std::string at = ElementPath(path, i);
        if (offer.name.empty()) report.Error(FieldPath(at, "name"), "must not be empty");
        if (offer.price.empty()) report.Error(FieldPath(at, "price"), "must not be empty");
        if (offer.gems < 0) report.Error(FieldPath(at, "gems"), "must not be negative");
        if (offer.coins < 0) report.Error(FieldPath(at, "coins"), "must not be negative");
        if (offer.gems == 0 && offer.coins == 0) report.Error(at, "must hold some gems or coins");
    }
}

}  // namespace

ShopOffers::Result ShopOffers::Read(std::string_view file, std::string_view text) {
    Result result;
    ContentReport report{std::string(file), result.errors};
    engine::json::Json json;
    std::string error;
    if (!engine::json::Parse(text, json, error)) {
        report.FileError(error);
        return result;
    }
    engine::json::ReadErrors readErrors;
    engine::json::ReadStrict(json, result.offers, readErrors);
    for (const std::string& message : readErrors.messages) report.AddReadFault(message);
    CheckOffers(result.offers.gemOffers, "gemOffers", report);
    CheckOffers(result.offers.packOffers, "packOffers", report);
    return result;
}

ShopOffers::Result ShopOffers::Load() {
    const std::string file = std::string(RESOURCE) + ".json";
    Result result;
    if (std::optional<std::string> text = engine::Resources::LoadText(RESOURCE))
        result = Read(file, *text);
    else
        result.errors.push_back(file + ": cannot be read");
    for (const std::string& message : result.errors) engine::Log::Error(message);
    return result;
}

}  // namespace game
