#pragma once

// Strict reading of one JSON object of shipped content: required and optional members (leaves
// read with json::ReadStrict), and every member nobody asked for reported as unknown.

#include <string>
#include <vector>

#include "engine/serialization/JsonSerializer.h"

namespace engine {

class JsonObjectReader {
  public:
    /// Reports `path` as "must be an object" when `j` is not one; later reads then find nothing.
    JsonObjectReader(const json::Json& j, std::string path, json::ReadErrors& errors);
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
    /// The member, or null when absent; marks it as known.
    const json::Json* Member(const char* name);
    /// The member when it is an array; reports it when present but not an array. Null otherwise.
    const json::Json* Array(const char* name, bool required);
    /// "path.name", the JSON path of a member for messages.
    std::string PathOf(const char* name) const;
    json::ReadErrors& Errors() { return errors_; }

  private:
    template <class T>
    bool ReadLeaf(const json::Json& member, T& out, const std::string& path) {
        const size_t before = errors_.messages.size();
        json::ReadStrict(member, out, errors_, path);
        return errors_.messages.size() == before;
    }

    const json::Json* object_ = nullptr;
    std::string path_;
    json::ReadErrors& errors_;
    std::vector<std::string> known_;
};

}  // namespace engine
