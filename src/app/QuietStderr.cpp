/*
 * Points the stderr descriptor itself at /dev/null and later back at a saved duplicate, which
 * silences C libraries as well as our own code.
 */
#include "app/QuietStderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace app {

QuietStderr::QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, STDERR_FILENO);
        close(null);
    }
}

QuietStderr::~QuietStderr() {
    // Text still buffered must go to /dev/null before the real stderr returns.
    std::fflush(stderr);
    if (saved_ >= 0) {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
}

}  // namespace app
