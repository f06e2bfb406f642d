// The program's arguments: the input split at zero bytes.
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "fuzz/FuzzText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    std::vector<std::string> arguments;
    size_t start = 0;
    // `<=` lets empty input give one empty argument, and "a" with a zero byte after it give "a"
    // and "". The min turns npos into the text's end.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\0', start), text.size());
        arguments.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    app::ParseCommandLine(arguments);
    return 0;
}
