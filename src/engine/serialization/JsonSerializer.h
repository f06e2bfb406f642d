#pragma once

// The JSON object serializer. A record takes part by declaring, beside its definition, a visitor
// that names its fields in declaration order:
//
//   template <class V> void VisitFields(LevelInfor& r, V& v) { v("name", r.name); v("health", r.health); }
//
// Writing gives compact JSON with members in that order and enums as integers; lenient reading
// fills the fields it finds by name and ignores the rest; strict reading (for shipped content)
// reports every missing, ill-typed or unknown member with its path.

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/serialization/JsonPath.h"
#include "engine/serialization/PlainJson.h"

namespace engine::json {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

namespace detail {
struct NameProbe {
    template <class F>
    void operator()(const char*, F&) {}
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
}  // namespace detail

template <class T>
concept Reflected = requires(T& t, detail::NameProbe& probe) {
    VisitFields(t, probe);
};

/// Shortest decimal text that reads back as the same float, as a double ("0.1", not "0.100000001").
inline double FloatForJson(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double out = 0;
    std::from_chars(buffer, result.ptr, out);
    return out;
}

template <class T>
OrderedJson ToJson(const T& value);

namespace detail {
struct Writer {
    OrderedJson* object;
    template <class F>
    void operator()(const char* name, F& field) {
        (*object)[name] = ToJson(field);
    }
};
}  // namespace detail

template <class T>
OrderedJson ToJson(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatForJson(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (detail::IsVector<T>::value) {
        OrderedJson array = OrderedJson::array();
        for (const auto& element : value) array.push_back(ToJson(element));
        return array;
    } else {
        static_assert(Reflected<T>, "type has no VisitFields");
        OrderedJson object = OrderedJson::object();
        detail::Writer writer{&object};
        VisitFields(const_cast<T&>(value), writer);
        return object;
    }
}

/// Compact JSON text of a record, members in declaration order.
template <class T>
std::string Serialize(const T& value) {
    return ToJson(value).dump();
}

/// Parses text; on failure returns false and describes the fault in `error` (where it is, and a
/// short, printable excerpt of what was read). A number too large for a double ("1e400") is a
/// fault like any other, never an exception out of here.
inline bool Parse(std::string_view text, Json& out, std::string& error) {
    if (ParsePlainJson(text, out)) return true;
    try {
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const Json::exception& fault) {
        out = Json();
        error = "not valid JSON (" + Log::Excerpt(fault.what(), 160) + ")";
        return false;
    }
}

/// How strict reading treats members the record does not name.
enum class UnknownMembers { Ignore, Report };

/// Collects the faults of a strict read, each naming the path inside the document.
struct ReadErrors {
    std::vector<std::string> messages;
    UnknownMembers unknown = UnknownMembers::Report;
    bool Ok() const { return messages.empty(); }
    void Add(const std::string& path, const std::string& what) {
        messages.push_back("field '" + (path.empty() ? std::string("(root)") : path) + "' " + what);
    }
    void Add(const JsonPath& path, const std::string& what) { Add(path.Text(), what); }
};

template <class T>
void ReadStrict(const Json& j, T& out, ReadErrors& errors, const std::string& path = "");

namespace detail {
// An integer member that fits `Int` exactly; a larger one is refused, never wrapped.
template <class Int>
bool ReadInteger(const Json& j, Int& out) {
    if (j.is_number_unsigned()) {
        const auto value = j.get<unsigned long long>();
        if (value > static_cast<unsigned long long>(std::numeric_limits<Int>::max())) return false;
        out = static_cast<Int>(value);
        return true;
    }
    if (!j.is_number_integer()) return false;
    const auto value = j.get<long long>();
    if (!std::in_range<Int>(value)) return false;
    out = static_cast<Int>(value);
    return true;
}

struct StrictReader {
    const Json* object;
    ReadErrors* errors;
    const std::string* path;
    std::vector<std::string> seen;
    template <class F>
    void operator()(const char* name, F& field) {
        seen.emplace_back(name);
        std::string child = path->empty() ? std::string(name) : *path + "." + name;
        auto it = object->find(name);
        if (it == object->end()) {
            errors->Add(child, "is missing");
            return;
        }
        ReadStrict(*it, field, *errors, child);
    }
};

struct LenientReader {
    const Json* object;
    bool* ok;
    template <class F>
    void operator()(const char* name, F& field);
};
}  // namespace detail

template <class T>
void ReadStrict(const Json& j, T& out, ReadErrors& errors, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean())
            out = j.get<bool>();
        else
            errors.Add(path, "must be true or false");
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (detail::ReadInteger(j, raw))
            out = static_cast<T>(raw);
        else
            errors.Add(path, "must be an integer enumeration value");
    } else if constexpr (std::is_integral_v<T>) {
        if (!detail::ReadInteger(j, out)) errors.Add(path, "must be an integer in range");
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_number() && std::isfinite(j.get<double>()) &&
            std::abs(j.get<double>()) <= std::numeric_limits<T>::max())
            out = static_cast<T>(j.get<double>());
        else
            errors.Add(path, "must be a finite number");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string())
            out = j.get<std::string>();
        else
            errors.Add(path, "must be a string");
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.is_array()) {
            errors.Add(path, "must be an array");
            return;
        }
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            ReadStrict(j[i], out[i], errors, path + "[" + std::to_string(i) + "]");
    } else {
        static_assert(Reflected<T>, "type has no VisitFields");
        if (!j.is_object()) {
            errors.Add(path, "must be an object");
            return;
        }
        detail::StrictReader reader{&j, &errors, &path, {}};
        VisitFields(out, reader);
        if (errors.unknown == UnknownMembers::Report) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                bool known = false;
                for (const std::string& name : reader.seen) known = known || name == it.key();
                if (!known)
                    errors.Add(path.empty() ? it.key() : path + "." + it.key(), "is not a known field");
            }
        }
    }
}

namespace detail {
// A list of numbers (std::vector<bool> hands out no references to its elements).
template <class T>
struct IsNumberList : std::false_type {};
template <class T, class A>
struct IsNumberList<std::vector<T, A>>
    : std::bool_constant<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>> {};
}  // namespace detail

/// `ReadStrict` at `path`, whose text is made only when the value is refused (a loader reads
/// thousands of values and finds fault with none).
template <class T>
bool ReadStrictAt(const Json& j, T& out, ReadErrors& errors, const JsonPath& path) {
    ReadErrors scratch;
    scratch.unknown = errors.unknown;
    if constexpr (detail::IsNumberList<T>::value) {
        // Element by element, so no element's path is written either.
        if (j.is_array()) {
            out.resize(j.size());
            for (size_t i = 0; i < j.size() && scratch.Ok(); ++i) ReadStrict(j[i], out[i], scratch);
            if (scratch.Ok()) return true;
        }
    } else {
        ReadStrict(j, out, scratch);
        if (scratch.Ok()) return true;
    }
    const size_t before = errors.messages.size();
    ReadStrict(j, out, errors, path.Text());
    return errors.messages.size() == before;
}

/// Lenient read: fills the fields present by name, leaves the others as they are, ignores unknown
/// members. Returns false when a present member had the wrong type (that field is left unchanged).
template <class T>
bool FromJson(const Json& j, T& out) {
    ReadErrors errors;
    errors.unknown = UnknownMembers::Ignore;
    if constexpr (Reflected<T>) {
        if (!j.is_object()) return false;
        bool ok = true;
        detail::LenientReader reader{&j, &ok};
        VisitFields(out, reader);
        return ok;
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.is_array()) return false;
        T elements(j.size());
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) ok = FromJson(j[i], elements[i]) && ok;
        out = std::move(elements);
        return ok;
    } else {
        T copy = out;
        ReadStrict(j, copy, errors);
        if (!errors.Ok()) return false;
        out = std::move(copy);
        return true;
    }
}

template <class F>
void detail::LenientReader::operator()(const char* name, F& field) {
    auto it = object->find(name);
    if (it != object->end() && !FromJson(*it, field)) *ok = false;
}

/// Lenient read from text; false when the text is not JSON or a member has the wrong type.
template <class T>
bool Deserialize(std::string_view text, T& out) {
    Json j;
    std::string error;
    return Parse(text, j, error) && FromJson(j, out);
}

}  // namespace engine::json
