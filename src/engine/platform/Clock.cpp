/*
 * Converts between civil dates and a linear count of days or seconds from 1970, and supplies the
 * local time through a replaceable clock. FromSeconds and ToSeconds both pass through the day
 * count, which lets fields out of range carry. Inside the day arithmetic years start in March, and
 * the results are turned back into January years.
 */
#include "engine/platform/Clock.h"

#include <ctime>

namespace engine {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Division rounding toward negative infinity, so dates before 1970 split into days correctly.
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
    // C++ division truncates toward zero, so one comes off when a remainder is left and the signs
    // differ: FloorDiv(-1, 86400) is 0 - 1 = -1.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool IsLeapYear(int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::shared_ptr<Clock>& CurrentClock() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The days-from-civil count over 400-year eras that start on 1 March, so the leap day is last.
int64_t DateTime::DaysFromCivil(int year, int month, int day) {
    // Months out of range carry into the year: month 13 of 2023 becomes month 1 of 2024.
    int64_t y = int64_t{year} + FloorDiv(int64_t{month} - 1, 12);
    const int64_t m = int64_t{month} - 1 - FloorDiv(int64_t{month} - 1, 12) * 12 + 1;
    // January and February belong to the March year that began the year before.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yearOfEra = y - era * 400;
    // The fraction gives the days before the month, counted from March: for April, (153 * 1 + 2) /
    // 5 = 31.
    const int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + int64_t{day} - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days, and the last term moves day 0 to 1970-01-01: that date gives 4 *
    // 146097 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

DateTime DateTime::FromDays(int64_t days) {
    const int64_t z = days + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing by 365. On an era's last day, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would reach 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yearOfEra + era * 400 + (month <= 2);
    DateTime date;
    date.year = static_cast<int>(year);
    date.month = static_cast<int>(month);
    date.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    return date;
}

DateTime DateTime::FromSeconds(int64_t seconds) {
    const int64_t days = FloorDiv(seconds, kSecondsPerDay);
    // Never negative, thanks to the floor: second -1 is day -1 with 86399 seconds, so 1969-12-31
    // 23:59:59.
    const int64_t inDay = seconds - days * kSecondsPerDay;
    DateTime moment = FromDays(days);
    moment.hour = static_cast<int>(inDay / 3600);
    moment.minute = static_cast<int>(inDay / 60 % 60);
    moment.second = static_cast<int>(inDay % 60);
    return moment;
}

bool DateTime::IsValid() const {
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) && hour >= 0 &&
           hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

int64_t DateTime::ToSeconds() const {
    return DayNumber() * kSecondsPerDay + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
}

const Clock& Clock::Current() {
    // SetCurrent may destroy the clock behind this reference, so fetch it anew instead of keeping
    // it.
    return *CurrentClock();
}

void Clock::SetCurrent(std::shared_ptr<Clock> clock) {
    CurrentClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

DateTime SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // If the conversion to local time fails, the raw count is split directly, which gives UTC.
    if (localtime_r(&now, &local) == nullptr) return DateTime::FromSeconds(now);
    DateTime moment;
    moment.year = local.tm_year + 1900;
    moment.month = local.tm_mon + 1;
    moment.day = local.tm_mday;
    moment.hour = local.tm_hour;
    moment.minute = local.tm_min;
    moment.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as :59
    return moment;
}

}  // namespace engine
