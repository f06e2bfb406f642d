/*
 * Checks the registry that turns layer names into indices, collision pairs and bit masks. Each
 * test starts from a fresh registry that holds just "Default" at index 0. Unknown names and
 * indices are refused with a logged message, and the calls report them as -1, false or a missing
 * bit.
 */
#include "engine/physics/PhysicsLayers.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

using engine::Log;
using engine::PhysicsLayers;

class PhysicsLayersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    PhysicsLayers layers;
};

TEST_F(PhysicsLayersTest, NamesMapToStableIndicesAndUnknownNamesAreReported) {
    EXPECT_EQ(layers.Index("Default"), 0);
    int attacker = layers.Add("Attacker");
    EXPECT_EQ(attacker, 1);
    // Adding a known name again gives back its index and takes no new slot.
    EXPECT_EQ(layers.Add("Attacker"), attacker);
    EXPECT_EQ(layers.Name(attacker), "Attacker");
    EXPECT_EQ(layers.Index("Atacker"), -1);
    EXPECT_TRUE(Log::Contains("unknown layer \"Atacker\""));
}

TEST_F(PhysicsLayersTest, AThirtyThirdLayerIsRefused) {
    // Starts at 1 because "Default" holds 0; indices 1 to 31 then fill all 32 places.
    for (int i = 1; i < PhysicsLayers::kMaxLayers; ++i) EXPECT_EQ(layers.Add("L" + std::to_string(i)), i);
    EXPECT_EQ(layers.Add("one too many"), -1);
    EXPECT_TRUE(Log::Contains("all 32 layers are taken"));
    EXPECT_EQ(layers.Bit(31), 0x80000000u);
}

TEST_F(PhysicsLayersTest, TheMatrixIsSymmetricAndRefusesUnregisteredLayers) {
    int a = layers.Add("A");
    int b = layers.Add("B");
    EXPECT_TRUE(layers.Collides(a, b));
    EXPECT_TRUE(layers.SetCollision(a, b, false));
    EXPECT_FALSE(layers.Collides(a, b));
    EXPECT_FALSE(layers.Collides(b, a));
    EXPECT_TRUE(layers.Collides(a, a));
    // Only 0, 1 and 2 are registered here.
    EXPECT_FALSE(layers.SetCollision(a, 7, false));
    EXPECT_TRUE(Log::Contains("layer index 7 is not a registered layer"));
}

TEST_F(PhysicsLayersTest, MaskOfNamesSkipsUnknownNames) {
    int a = layers.Add("A");
    int b = layers.Add("B");
    // A is 1 and B is 2, so the mask is 2 | 4 = 6.
    EXPECT_EQ(layers.MaskOf({"A", "nope", "B"}), layers.Bit(a) | layers.Bit(b));
    EXPECT_TRUE(Log::Contains("unknown layer \"nope\""));
    EXPECT_EQ(layers.MaskOf({}), 0u);
}

}  // namespace
