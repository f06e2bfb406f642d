/*
 * Reads JSON strictly by noting each member name asked for and, when the reader is destroyed,
 * reporting the members left over. Faults gather in one shared list instead of stopping at the
 * first, and ReadContent logs them and reduces them to success or failure.
 */
#include "engine/animation/JsonObjectReader.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

JsonObjectReader::JsonObjectReader(const json::Json& j, JsonPath path, json::ReadErrors& errors)
    : path_(path), errors_(errors) {
    if (j.is_object())
        object_ = &j;
    else
        errors_.Add(path_, "must be an object");
}

JsonObjectReader::~JsonObjectReader() {
    // A non-object was already reported by the constructor. The error list must still be alive
    // here, since this is where unknown members are added.
    if (object_ == nullptr) return;
    for (auto it = object_->begin(); it != object_->end(); ++it) {
        if (std::find(known_.begin(), known_.end(), it.key()) == known_.end())
            errors_.Add(PathOf(it.key()), "is not a known field");
    }
}

const json::Json* JsonObjectReader::Member(const char* name) {
    if (object_ == nullptr) return nullptr;
    // Noted before the lookup and kept as a view of the caller's text, not a copy.
    known_.emplace_back(name);
    auto it = object_->find(name);
    return it == object_->end() ? nullptr : &*it;
}

const json::Json* JsonObjectReader::Array(const char* name, bool required) {
    const json::Json* member = Member(name);
    if (member == nullptr) {
        // The object_ test keeps a non-object from also being reported as lacking each required
        // array.
        if (required && object_ != nullptr) errors_.Add(PathOf(name), "is missing");
        return nullptr;
    }
    if (!member->is_array()) {
        errors_.Add(PathOf(name), "must be an array");
        return nullptr;
    }
    return member;
}

std::string QuotedName(std::string_view text) {
    return "'" + std::string(text) + "'";
}

bool ReadContent(std::string_view text, std::string_view kind, std::string_view file,
                 json::ReadErrors& faults, const std::function<void(const json::Json&)>& read,
                 std::vector<std::string>* lines) {
    json::Json root;
    std::string parseError;
    // Readers made inside the callback must be destroyed before it returns, or their
    // unknown-member faults would miss the check below.
    if (json::Parse(text, root, parseError))
        read(root);
    else
        faults.Add("", parseError);
    if (lines != nullptr) lines->clear();
    // Faults already in the list before the call count too, and make the result false.
    if (faults.Ok()) return true;
    for (const std::string& message : faults.messages) {
        const std::string line = std::string(kind) + " " + std::string(file) + ": " + message;
        Log::Error(line);
        if (lines != nullptr) lines->push_back(line);
    }
    return false;
}

}  // namespace engine
