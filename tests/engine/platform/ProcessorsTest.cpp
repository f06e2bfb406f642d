#include "engine/platform/Processors.h"

#include <gtest/gtest.h>
#include <sched.h>

namespace engine {
namespace {

// A process held to fewer processors than the machine has (taskset, a container) counts those.
TEST(ProcessorsTest, TheCountFollowsTheProcessorsThisThreadMayRunOn) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    const size_t all = UsableProcessors();
    EXPECT_EQ(all, static_cast<size_t>(CPU_COUNT(&before)));
    int first = 0;
    while (!CPU_ISSET(first, &before)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(UsableProcessors(), 1u);
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(UsableProcessors(), all);
}

}  // namespace
}  // namespace engine
