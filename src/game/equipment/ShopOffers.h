#pragma once

// The offers of the shop's gem and pack pages ("equipment/ShopOffers.json"): what each one
// holds and the price label it shows. Loaded and checked at start like the other content.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ShopOffer {
    std::string name;   ///< title of the offer's panel
    int32_t gems = 0;   ///< gems it holds
    int32_t coins = 0;  ///< coins it holds
    std::string price;  ///< price label, as the store would show it
};

template <class V>
void VisitFields(ShopOffer& r, V& v) {
    v("name", r.name);
    v("gems", r.gems);
    v("coins", r.coins);
    v("price", r.price);
}

struct ShopOffers {
    static constexpr std::string_view RESOURCE = "equipment/ShopOffers";

    std::vector<ShopOffer> gemOffers;
    std::vector<ShopOffer> packOffers;

    /// The outcome of a load: the offers and every problem found (empty when sound).
    struct Result;
    /// Reads the shipped offers through `engine::Resources`; each problem is also logged.
    static Result Load();
    /// Reads and checks offer text; `file` names it in messages.
    static Result Read(std::string_view file, std::string_view text);
};

template <class V>
void VisitFields(ShopOffers& r, V& v) {
    v("gemOffers", r.gemOffers);
    v("packOffers", r.packOffers);
}

struct ShopOffers::Result {
    ShopOffers offers;
    std::vector<std::string> errors;
    bool Ok() const { return errors.empty(); }
};

}  // namespace game
