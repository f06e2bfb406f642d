#pragma once

// What "the same JSON document" means when two readers must agree (the quick reader of plain
// JSON and nlohmann's parser): equal values of equal types, real numbers bit for bit and members
// in the same order. Shared by the reader's tests and its fuzz target.

#include <cstring>
#include <nlohmann/json.hpp>

namespace testsupport {

/// For `nlohmann::json` and `nlohmann::ordered_json` alike.
template <class Json>
bool SameJson(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_number_float()) {
        const double x = a.template get<double>(), y = b.template get<double>();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    if (a.is_object() || a.is_array()) {
        if (a.size() != b.size()) return false;
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if ((a.is_object() && i.key() != j.key()) || !SameJson(*i, *j)) return false;
        return true;
    }
    return a == b;
}

}  // namespace testsupport
