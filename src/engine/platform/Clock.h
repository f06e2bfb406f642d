#pragma once

#include <compare>
#include <cstdint>
#include <memory>

namespace engine {

/// A local civil date and time to the second, as the player's wall clock shows it. The arithmetic
/// is proleptic Gregorian with no time zone or daylight-saving shift: every day has 86400 seconds.
struct DateTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< 1 to the month's length
    int hour = 0;   ///< 0 to 23
    int minute = 0;
    int second = 0;

    /// Ordered by year, then month, day, hour, minute, second (valid dates only).
    auto operator<=>(const DateTime&) const = default;

    /// Days in `month` (1 to 12) of `year`; 0 for a month out of range.
    static int DaysInMonth(int year, int month);
    /// Days from 1970-01-01 to the given date (negative before it). Days past the month's end
    /// carry into the next months, so the count is linear in `day`.
    static int64_t DaysFromCivil(int year, int month, int day);
    /// The date at midnight `days` days after 1970-01-01.
    static DateTime FromDays(int64_t days);
    /// The date and time `seconds` seconds after 1970-01-01 00:00:00.
    static DateTime FromSeconds(int64_t seconds);

    /// True when every field lies in its range (month 1-12, day within the month, hour 0-23 ...).
    bool IsValid() const;
    /// Days since 1970-01-01 of this date (the time of day plays no part).
    int64_t DayNumber() const { return DaysFromCivil(year, month, day); }
    /// Seconds since 1970-01-01 00:00:00; fields out of range carry linearly (61 seconds is a
    /// minute and a second), so `FromSeconds(ToSeconds())` normalises a date.
    int64_t ToSeconds() const;
    /// This moment moved by `seconds` (negative goes back), normalised.
    DateTime AddSeconds(int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }
};

/// Where the game reads the local date and time from. Game code asks `Clock::Current()`, so tests
/// and the simulator can put a `ManualClock` in its place.
class Clock {
  public:
    virtual ~Clock() = default;
    /// The current local date and time.
    virtual DateTime Now() const = 0;

    /// The process-wide clock (a `SystemClock` until replaced). Main thread only.
    static const Clock& Current();
    /// Replaces the process-wide clock; nullptr restores the system clock.
    static void SetCurrent(std::shared_ptr<Clock> clock);
};

/// The operating system's local time.
class SystemClock final : public Clock {
  public:
    DateTime Now() const override;
};

/// A clock that only moves when told to, for tests and the simulator.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(DateTime start = {}) : now_(start) {}
    DateTime Now() const override { return now_; }
    /// Jumps to `moment` (normalised when a field is out of range).
    void Set(DateTime moment) { now_ = DateTime::FromSeconds(moment.ToSeconds()); }
    /// Moves forward by `seconds` (negative moves back).
    void Advance(int64_t seconds) { now_ = now_.AddSeconds(seconds); }

  private:
    DateTime now_;
};

}  // namespace engine
