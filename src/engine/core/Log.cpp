#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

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

std::string Log::Excerpt(std::string_view text, size_t maxBytes) {
    size_t length = text.size();
    const bool cut = length > maxBytes;
    if (cut) {
        length = maxBytes;
        // Not inside a UTF-8 sequence: back up over continuation bytes.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    }
    std::string out(text.substr(0, length));
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) c = '?';
    }
    if (cut) out += "...";
    return out;
}

void Log::Write(std::string_view prefix, std::string_view message) {
    std::string line(prefix);
    line += Excerpt(message, kMaxLineBytes);
    // Content is read on several threads at start-up; each line is written whole.
    static std::mutex mutex;
    const std::lock_guard<std::mutex> hold(mutex);
    if (Echo()) std::fprintf(stderr, "%s\n", line.c_str());
    auto& lines = Record();
    if (lines.size() >= kMaxRecordedLines) lines.erase(lines.begin());
    lines.push_back(std::move(line));
}

}  // namespace engine
