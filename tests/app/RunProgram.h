#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace app::testing {

/// Runs the built program as a player would, with a progress folder of its own; returns its
/// stdout, and its exit status in `status` (when null, a non-zero status fails the test).
inline std::string RunProgram(const std::string& arguments, const std::string& dataFolder,
                              int* status = nullptr) {
    const std::string command = "CLASHBORN_DATA_DIR='" + dataFolder +
                                "' '" CLASHBORN_BINARY_DIR "/clashborn' " + arguments + " 2>/dev/null";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        size_t read = 0;
        while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            output.append(buffer.data(), read);
        const int code = pclose(pipe);
        if (status != nullptr)
            *status = code;
        else
            EXPECT_EQ(code, 0) << command;
    }
    return output;
}

}  // namespace app::testing
