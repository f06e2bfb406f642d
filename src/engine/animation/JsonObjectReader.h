#pragma once

// Strict reading of one JSON object of shipped content: required and optional members (leaves
// read with json::ReadStrict), and every member nobody asked for reported as unknown. Beside it,
// what the content loaders share: parsing a file and logging its faults, and the path and name
// texts of their messages.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/JsonSerializer.h"

namespace engine {

using json::JsonPath;

/// `text` in single quotes, as messages name content.
std::string QuotedName(std::string_view text);

class JsonObjectReader {
  public:
    /// Reports `path` as "must be an object" when `j` is not one; later reads then find nothing.
    /// Member names given to the reader must outlive it (they are literals).
    JsonObjectReader(const json::Json& j, JsonPath path, json::ReadErrors& errors);
    /// The reader keeps a pointer to `j`, so a temporary would leave it dangling.
    JsonObjectReader(json::Json&& j, JsonPath path, json::ReadErrors& errors) = delete;
    /// Reports the members that no Required/Optional/Member call named.
    ~JsonObjectReader();
    JsonObjectReader(const JsonObjectReader&) = delete;
    JsonObjectReader& operator=(const JsonObjectReader&) = delete;

    /// Reads member `name` into `out`; a missing or ill-typed member is reported. True when read.
    template <class T>
    bool Required(const char* name, T& out) {
        const json::Json* member = Member(name);
        if (member == nullptr) {
            if (object_ != nullptr) errors_.Add(PathOf(name), "is missing");
            return false;
        }
        return ReadLeaf(*member, out, PathOf(name));
    }
    /// Reads member `name` into `out` when present (an ill-typed one is reported); absent leaves `out`.
    template <class T>
    bool Optional(const char* name, T& out) {
        const json::Json* member = Member(name);
        return member != nullptr && ReadLeaf(*member, out, PathOf(name));
    }
    /// Reads the required member "name" into `out`: it must not be empty nor `reserved` (when given),
    /// nor repeat the `name` of an item in `earlier`; each fault is reported. True when sound.
    template <class T>
    bool UniqueName(const std::vector<T>& earlier, std::string& out, std::string_view reserved = {}) {
        if (!Required("name", out)) return false;
        if (out.empty() || (!reserved.empty() && out == reserved)) {
            errors_.Add(PathOf("name"), reserved.empty()
                                            ? std::string("must not be empty")
                                            : "must not be empty or \"" + std::string(reserved) + "\"");
            return false;
        }
        for (const T& item : earlier) {
            if (item.name == out) {
                errors_.Add(PathOf("name"), "repeats the name " + QuotedName(out));
                return false;
            }
        }
        return true;
    }
    /// The member, or null when absent; marks it as known.
    const json::Json* Member(const char* name);
    /// The member when it is an array; reports it when present but not an array. Null otherwise.
    const json::Json* Array(const char* name, bool required);
    /// The path of member `name`, for messages.
    JsonPath PathOf(std::string_view name) const { return path_.Member(name); }
    json::ReadErrors& Errors() { return errors_; }

  private:
    template <class T>
    bool ReadLeaf(const json::Json& member, T& out, const JsonPath& path) {
        return json::ReadStrictAt(member, out, errors_, path);
    }

    const json::Json* object_ = nullptr;
    JsonPath path_;
    json::ReadErrors& errors_;
    std::vector<std::string_view> known_;
};

/// Parses `text` and, when it parses, hands the root to `read`, which reports into `faults`. True
/// when nothing was reported; otherwise each fault is logged as an error "<kind> <file>: <fault>".
/// `lines`, when given, is cleared and then receives those logged lines.
bool ReadContent(std::string_view text, std::string_view kind, std::string_view file,
                 json::ReadErrors& faults, const std::function<void(const json::Json&)>& read,
                 std::vector<std::string>* lines);

}  // namespace engine
