/*
 * Parses the shop's offer lists from content text and checks their values. `Load` hands the
 * resource's text to `Read`, which parses first, then checks both lists and collects the problems
 * in the result.
 */
#include "game/equipment/ShopOffers.h"

#include "game/core/ContentFile.h"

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
        // Tests for exact zeros, so an offer with -5 gems and 0 coins gets only the
        // negative-amount error, while 0 and 0 gets this one.
        if (offer.gems == 0 && offer.coins == 0) report.Error(at, "must hold some gems or coins");
    }
}

}  // namespace

ShopOffers::Result ShopOffers::Read(std::string_view file, std::string_view text) {
    Result result;
    ContentReport report{std::string(file), result.errors};
    // Text that fails to parse may leave the lists partly filled, and checking those would add
    // misleading errors. After a good parse both lists are checked, so one run reports the
    // problems of each.
    if (!ReadStrictContent(text, result.offers, report)) return result;
    CheckOffers(result.offers.gemOffers, "gemOffers", report);
    CheckOffers(result.offers.packOffers, "packOffers", report);
    return result;
}

ShopOffers::Result ShopOffers::Load() {
    return LoadContentFile<Result>(
        RESOURCE, [](std::string_view file, std::string_view text) { return Read(file, text); });
}

}  // namespace game
