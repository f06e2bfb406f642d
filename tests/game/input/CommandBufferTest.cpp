/*
 * Feeds commands to a buffer and calls its countdown once per simulated frame. A buffer collects
 * commands until its window runs out, then reports that it is ready, and a reset prepares it for
 * the next sequence.
 */
#include "game/input/CommandBuffer.h"

#include <gtest/gtest.h>

namespace {

using game::Command;
using game::CommandBuffer;

constexpr float kFrame = 1.0f / 60.0f;

// Frames from the first buffered command until the buffer is ready to play.
int FramesUntilReady(CommandBuffer& buffer, float frame) {
    buffer.Add(Command::Attack);
    // The limit ends the loop if the buffer never gets ready; the -1 then makes the wait negative
    // and fails the lower bound.
    for (int frames = 1; frames < 1000; ++frames)
        if (buffer.Countdown(frame)) return frames;
    return -1;
}

TEST(CommandBufferTest, ReadyOneFrameAfterTheWindowRunsOut) {
    for (float frame : {kFrame, 1.0f / 30.0f, 0.1f}) {
        CommandBuffer buffer;
        // With 0.1 s frames and a 0.4 s window, ready on call 5 or 6 gives 0.4 or 0.5 s, and both
        // pass.
        const float waited = (FramesUntilReady(buffer, frame) - 1) * frame;
        EXPECT_GE(waited, buffer.timeInCombo - 1e-4f) << "frame " << frame;
        EXPECT_LE(waited, buffer.timeInCombo + frame + 1e-4f) << "frame " << frame;
    }
}

TEST(CommandBufferTest, CommandsInsideTheWindowJoinOneSequence) {
    CommandBuffer buffer;
    buffer.Add(Command::Forward);
    int frame = 1;
    for (; !buffer.Countdown(kFrame); ++frame)
        if (frame == 23) buffer.Add(Command::Attack);  // 22 frames later: still inside 0.4 s
    EXPECT_EQ(buffer.coms, (std::vector<Command>{Command::Forward, Command::Attack}));
    buffer.Reset();
    EXPECT_TRUE(buffer.empty());
    EXPECT_FLOAT_EQ(buffer.timeInComboCount, buffer.timeInCombo);
}

// An empty buffer uses up no time, so the first command gets the full window however late it
// comes.
TEST(CommandBufferTest, CountdownWaitsForTheFirstCommand) {
    CommandBuffer buffer;
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(buffer.Countdown(kFrame));
    EXPECT_FLOAT_EQ(buffer.timeInComboCount, buffer.timeInCombo);
}

}  // namespace
