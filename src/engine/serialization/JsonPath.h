#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::json {

/// Where a value sits in a document, for messages: "bones[2].name", "" at the root. The text is
/// made only when a fault is reported, so a reader that finds nothing wrong builds none. A path
/// points at its parent and at the member name it was given: it must not outlive either (the
/// readers' own frames and the literal names they ask for).
class JsonPath {
  public:
    /// The document's root.
    JsonPath() = default;
    /// The member `name` of the object at this path.
    JsonPath Member(std::string_view name) const { return JsonPath(this, name, 0, false); }
    /// The element `index` of the array at this path.
    JsonPath Element(size_t index) const { return JsonPath(this, {}, index, true); }
    /// The path as messages write it.
    std::string Text() const;

  private:
    JsonPath(const JsonPath* parent, std::string_view name, size_t index, bool element)
        : parent_(parent), name_(name), index_(index), element_(element) {}
    void AppendTo(std::string& text) const;

    const JsonPath* parent_ = nullptr;  // null at the root
    std::string_view name_;             // a member's
    size_t index_ = 0;                  // an element's
    bool element_ = false;
};

}  // namespace engine::json
