#pragma once

// Lists as JSON texts for the key/value store. A list is kept as an object whose single member
// "Items" holds the array (`{"Items":[1,1,1]}`), the shape every stored list text has.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/JsonSerializer.h"

namespace game {

class JsonHelper {
  public:
    /// Compact JSON text of `array` inside the wrapper; enumerations are written as integers.
    template <class T>
    static std::string ToJson(const std::vector<T>& array) {
        return engine::json::Serialize(Wrapper<T>{array});
    }

    /// The list held by a wrapper text, or nothing when the text is not JSON, has no "Items"
    /// array, or an element is not a T (each element must carry all its fields).
    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view json) {
        engine::json::Json parsed;
        std::string error;
        if (!engine::json::Parse(json, parsed, error) || !parsed.is_object()) return std::nullopt;
        auto items = parsed.find("Items");
        if (items == parsed.end() || !items->is_array()) return std::nullopt;
        // Element by element, so lists of bool read like any other.
        std::vector<T> out;
        out.reserve(items->size());
        engine::json::ReadErrors errors;
        errors.unknown = engine::json::UnknownMembers::Ignore;
        for (const engine::json::Json& element : *items) {
            T value{};
            engine::json::ReadStrict(element, value, errors);
            if (!errors.Ok()) return std::nullopt;
            out.push_back(std::move(value));
        }
        return out;
    }

  private:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        template <class V>
        friend void VisitFields(Wrapper& r, V& v) {
            v("Items", r.Items);
        }
    };
};

}  // namespace game
