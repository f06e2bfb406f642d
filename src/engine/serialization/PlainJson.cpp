/*
 * Reads the common, simple subset of JSON in one forward pass and declines everything else. A
 * false result means "not handled here", not "invalid": Parse then hands the same text to the
 * general parser, which decides and words the error. The reading methods share the cursor p_, each
 * starting on the first character of its item and leaving the cursor just past it. After a false,
 * neither the cursor nor the partial value is used again.
 */
#include "engine/serialization/PlainJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace engine::json {

using Json = nlohmann::json;

namespace {

// Deeper documents are left to the general parser, which keeps its own stack.
constexpr int kMaxDepth = 200;

class QuickParser {
  public:
    // Only pointers into the text are kept, so it must outlive the parser.
    explicit QuickParser(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool Document(Json& out) {
        if (!Value(out, 0)) return false;
        SkipSpace();
        // Anything but white space after the value, as in "1 2", declines the whole text.
        return p_ == end_;
    }

  private:
    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool Value(Json& out, int depth) {
        SkipSpace();
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                // The outermost container has depth 1, so 200 nested levels are read and the 201st
                // is declined. The limit bounds the recursion between Value, Object and Array.
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"': {
                std::string text;
                if (!String(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't':
                return Word("true", out, Json(true));
            case 'f':
                return Word("false", out, Json(false));
            case 'n':
                return Word("null", out, Json(nullptr));
            default:
                return Number(out);
        }
    }

    bool Word(std::string_view word, Json& out, Json value) {
        // The length is compared first, so the view never reaches past the end. "truex" matches
        // here with the x left over, which the caller then refuses as neither a separator nor the
        // end.
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        out = std::move(value);
        return true;
    }

    bool Object(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;
        out = Json::object();
        // Members go straight into the object's own map, so nested values are built in place
        // instead of being copied in.
        auto& members = *out.get_ptr<Json::object_t*>();
        SkipSpace();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        while (true) {
            SkipSpace();
            std::string key;
            // This also catches a trailing comma: after {"a":1, a closing brace is not a quote.
            if (p_ == end_ || *p_ != '"' || !String(key)) return false;
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            // A repeated key keeps its last value.
            Json& slot = members[std::move(key)];
            slot = Json();
            if (!Value(slot, depth)) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == '}') {
                ++p_;
                return true;
            }
            if (*p_ != ',') return false;
            ++p_;
        }
    }

    bool Array(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;
        out = Json::array();
        auto& elements = *out.get_ptr<Json::array_t*>();
        SkipSpace();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        while (true) {
            // The reference from emplace_back stays valid during the call, because nested values
            // grow their own arrays and not this one. In "[1,]" the bracket after the comma
            // reaches Number, which declines it.
            if (!Value(elements.emplace_back(), depth)) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == ']') {
                ++p_;
                return true;
            }
            if (*p_ != ',') return false;
            ++p_;
        }
    }

    // Plain text only: an escape, a control byte or any byte past ASCII is left to the general parser.
    bool String(std::string& out) {
        // Steps over the opening quote, which callers have already checked.
        const char* start = ++p_;
        while (p_ != end_) {
            // Unsigned, so that bytes from 0x80 up compare as large values where char is signed.
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out.assign(start, p_);
                ++p_;
                return true;
            }
            if (c == '\\' || c < 0x20 || c >= 0x80) return false;
            ++p_;
        }
        return false;
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // Checks the JSON grammar by hand before converting, since from_chars alone would accept forms
    // JSON forbids, such as "1." with no digit after the point.
    bool Number(Json& out) {
        const char* start = p_;
        if (p_ != end_ && *p_ == '-') ++p_;
        if (p_ == end_ || !Digit(*p_)) return false;
        // A leading zero stands alone: "012" yields 0 and leaves "12", which the caller refuses.
        if (*p_ == '0')
            ++p_;
        else
            while (p_ != end_ && Digit(*p_)) ++p_;
        bool integer = true;
        if (p_ != end_ && *p_ == '.') {
            integer = false;
            ++p_;
            if (p_ == end_ || !Digit(*p_)) return false;
            while (p_ != end_ && Digit(*p_)) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            integer = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !Digit(*p_)) return false;
            while (p_ != end_ && Digit(*p_)) ++p_;
        }
        if (integer) {
            // Negative integers are stored as signed and the others as unsigned, so values up to
            // 18446744073709551615 keep every digit. ReadInteger tells the two kinds apart when it
            // checks ranges.
            if (*start == '-') {
                std::int64_t value = 0;
                const auto [end, fault] = std::from_chars(start, p_, value);
                if (fault == std::errc() && end == p_) {
                    out = Json(static_cast<Json::number_integer_t>(value));
                    return true;
                }
            } else {
                std::uint64_t value = 0;
                const auto [end, fault] = std::from_chars(start, p_, value);
                if (fault == std::errc() && end == p_) {
                    out = Json(static_cast<Json::number_unsigned_t>(value));
                    return true;
                }
            }
            // Too long for a 64-bit integer: the general parser reads it as a real number.
            return false;
        }
        // Reached only with a fraction or an exponent, so "1.0" and "1e2" become real numbers even
        // though their values are whole.
        double value = 0;
        const auto [end, fault] = std::from_chars(start, p_, value);
        // Out of range, or too small to be held without losing digits: left to the general parser.
        if (fault != std::errc() || end != p_ || !std::isfinite(value) ||
            (value != 0 && std::abs(value) < std::numeric_limits<double>::min()))
            return false;
        out = Json(static_cast<Json::number_float_t>(value));
        return true;
    }

    const char* p_;
    const char* end_;
};

}  // namespace

bool ParsePlainJson(std::string_view text, Json& out) {
    // Parsed into a local, so the caller's value is untouched when the text is declined halfway.
    Json parsed;
    if (!QuickParser(text).Document(parsed)) return false;
    out = std::move(parsed);
    return true;
}

}  // namespace engine::json
