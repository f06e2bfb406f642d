#pragma once

// The date texts of the progress store ("Time day", "Time reward", "day buy vip"). They are
// written in one fixed pattern, whatever the machine's locale: "MM/dd/yyyy HH:mm:ss".

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Clock.h"

namespace game {

class DateText {
  public:
    /// "06/15/2024 15:04:05" for 15 June 2024, 15:04:05 (24-hour clock, zero-padded).
    static std::string Write(const engine::DateTime& moment);

    /// Reads a stored date text. Every '-' is first taken as '/' and every '_' as ':', so
    /// "06-15-2024 15_04_05" reads as the text above. Besides the written pattern it accepts
    /// one- or two-digit month, day, hour, minute and second, year-first dates ("2024/6/15"), a
    /// missing seconds or time part, and a 12-hour time with "AM"/"PM" (texts kept by older
    /// builds). Nothing when the text is no valid date.
    static std::optional<engine::DateTime> Read(std::string_view text);
};

}  // namespace game
