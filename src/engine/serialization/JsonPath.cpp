/*
 * Builds a path's text by recursing up to the root first, then appending each step on the way back
 * down.
 */
#include "engine/serialization/JsonPath.h"

namespace engine::json {

std::string JsonPath::Text() const {
    std::string text;
    AppendTo(text);
    return text;
}

void JsonPath::AppendTo(std::string& text) const {
    if (parent_ == nullptr) return;
    parent_->AppendTo(text);
    if (element_) {
        text += "[" + std::to_string(index_) + "]";
    } else {
        // No dot precedes the outermost member.
        if (!text.empty()) text += '.';
        text += name_;
    }
}

}  // namespace engine::json
