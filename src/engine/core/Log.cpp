#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

// Older lines are dropped past this count so a long run cannot grow the record without bound.
constexpr size_t kMaxRecordedLines = 4096;

std::vector<std::string>& Record() {
    static std::vector<std::string> lines;
    return lines;
}

bool& Echo() {
    static bool echo = true;
    return echo;
}

}  // namespace

void Log::Info(std::string_view message) {
    Write("info: ", message);
}
void Log::Warning(std::string_view message) {
    Write("warning: ", message);
}
void Log::Error(std::string_view message) {
    Write("error: ", message);
}

const std::vector<std::string>& Log::Lines() {
    return Record();
}

bool Log::Contains(std::string_view fragment) {
    for (const std::string& line : Record()) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

void Log::Clear() {
    Record().clear();
}

void Log::SetEcho(bool echo) {
    Echo() = echo;
}

void Log::Write(std::string_view prefix, std::string_view message) {
    std::string line;
    line.reserve(prefix.size() + message.size());
    line.append(prefix).append(message);
    if (Echo()) std::fprintf(stderr, "%s\n", line.c_str());
    auto& lines = Record();
    if (lines.size() >= kMaxRecordedLines) lines.erase(lines.begin());
    lines.push_back(std::move(line));
}

}  // namespace engine
