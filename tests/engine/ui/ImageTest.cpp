/*
 * Checks how images limit their fill and colour values, how a fill cuts a rectangle, and how
 * components are recognised as graphics. The lookup Graphic::Of is compared with dynamic_cast, on
 * a few engine types and then on a large number of generated ones, with a second round that
 * repeats the questions. The last test shows that plain images and texts ask for no frame or
 * contact calls, while a type derived from Image still gets its updates.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "UiTestCanvas.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Text.h"

namespace {

using engine::CanvasRect;
using engine::Image;

TEST(Image, FillAmountIsClampedAndNonFiniteRefused) {
    uitest::UiTestCanvas ui;
    Image& bar = ui.Widget("bar", {0, 0, 100, 10}).AddComponent<Image>();
    const struct {
        float input;
        float expected;
    } cases[] = {{0.25f, 0.25f}, {-0.5f, 0}, {1.5f, 1}, {0, 0}, {1, 1}};
    for (const auto& c : cases) {
        bar.SetFillAmount(c.input);
        EXPECT_FLOAT_EQ(bar.fillAmount(), c.expected) << c.input;
    }
    // A distinct valid value is set first, so the check can tell a refused NaN, which leaves 0.4,
    // from one replaced by 0 or 1. Comparisons with NaN are false, so clamping alone need not
    // catch it.
    bar.SetFillAmount(0.4f);
    bar.SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.4f);
    EXPECT_TRUE(engine::Log::Contains("image 'bar': non-finite fill amount refused"));
}

TEST(Image, FillCutsTheRectFromItsOrigin) {
    using M = Image::FillMethod;
    using O = Image::FillOrigin;
    // The rectangle runs from x 100 to 500 and y 200 to 240, with y growing downwards. A quarter
    // of the width is 100, so filling from the right starts at 500 - 100 = 400; a quarter of the
    // height is 10, so filling from the bottom starts at 240 - 10 = 230.
    const CanvasRect rect{100, 200, 400, 40};
    const struct {
        M method;
        O origin;
        CanvasRect expected;
    } cases[] = {
        {M::Horizontal, O::Start, {100, 200, 100, 40}},  // from the left
        {M::Horizontal, O::End, {400, 200, 100, 40}},    // from the right
        {M::Vertical, O::Start, {100, 230, 400, 10}},    // from the bottom
        {M::Vertical, O::End, {100, 200, 400, 10}},      // from the top
    };
    uitest::UiTestCanvas ui;
    // The widget's own size plays no part, because FilledRect works on the rectangle passed in.
    Image& image = ui.Widget("bar", {0, 0, 1, 1}).AddComponent<Image>();
    image.SetFillAmount(0.25f);
    for (const auto& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        EXPECT_EQ(image.FilledRect(rect), c.expected);
    }
}

TEST(Graphic, ColourChannelsAreClamped) {
    uitest::UiTestCanvas ui;
    Image& image = ui.Widget("i", {0, 0, 1, 1}).AddComponent<Image>();
    image.SetColour({2, -1, 0.5f, 0.25f});
    EXPECT_EQ(image.colour(), (engine::UiColour{1, 0, 0.5f, 0.25f}));
    // A NaN leaves the old alpha of 0.25 in place, whereas finite values out of range are moved to
    // the nearest limit.
    image.SetAlpha(std::nanf(""));
    EXPECT_FLOAT_EQ(image.colour().a, 0.25f);
    image.SetAlpha(3);
    EXPECT_EQ(image.colour(), (engine::UiColour{1, 0, 0.5f, 1}));
    image.SetAlpha(-1);
    EXPECT_EQ(image.colour(), (engine::UiColour{1, 0, 0.5f, 0}));
}

TEST(Graphic, OfAnswersAsACastDoesForEveryTypeAskedAgain) {
    uitest::UiTestCanvas ui;
    engine::GameObject& widget = ui.Widget("w", {0, 0, 1, 1});
    // The clip player is the one part that is no graphic, so both a null and a non-null answer are
    // covered.
    engine::Component* parts[] = {&widget.AddComponent<engine::ClipPlayer>(), &widget.AddComponent<Image>(),
                                  &widget.AddComponent<engine::Text>()};
    // Twice round, so the second answers come from what the first remembered.
    for (int round = 0; round < 2; ++round) {
        for (engine::Component* part : parts) {
            EXPECT_EQ(engine::Graphic::Of(*part), dynamic_cast<engine::Graphic*>(part))
                << "round " << round << ", " << typeid(*part).name();
        }
    }
    // The loop would also pass if both sides were wrong in the same way, so one answer of each
    // kind is stated outright.
    EXPECT_EQ(engine::Graphic::Of(*parts[0]), nullptr);
    EXPECT_NE(engine::Graphic::Of(*parts[2]), nullptr);
}

// Types of their own, some of them graphics, to fill the table `Graphic::Of` remembers types in.
template <int N>
class PlainProbe : public engine::ComponentOf<PlainProbe<N>> {};
// Every N makes a separate class with its own type identity, which is what lets a template stand
// in for many component types.
template <int N>
class ImageProbe : public Image {
  public:
    // Copies through the probe's own type, so that a clone stays an ImageProbe of the same N.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ImageProbe>(*this); }
};

// Adds all plain probes first and then all image probes, by folding over the number sequence. The
// widget owns the components; the returned pointers are just for looking at them.
template <int... N>
std::vector<engine::Component*> AddProbes(engine::GameObject& widget, std::integer_sequence<int, N...>) {
    std::vector<engine::Component*> parts;
    (parts.push_back(&widget.AddComponent<PlainProbe<N>>()), ...);
    (parts.push_back(&widget.AddComponent<ImageProbe<N>>()), ...);
    return parts;
}

TEST(Graphic, OfAnswersAsACastDoesForMoreTypesThanItRemembers) {
    uitest::UiTestCanvas ui;
    engine::GameObject& widget = ui.Widget("w", {0, 0, 1, 1});
    // 80 numbers give 160 distinct types, half of them graphics. The second round asks about all
    // of them again after the table has seen every type.
    const std::vector<engine::Component*> parts = AddProbes(widget, std::make_integer_sequence<int, 80>());
    for (int round = 0; round < 2; ++round)
        for (engine::Component* part : parts)
            ASSERT_EQ(engine::Graphic::Of(*part), dynamic_cast<engine::Graphic*>(part))
                << "round " << round << ", " << typeid(*part).name();
}

/// A widget built on an image that does something every frame.
class Blinking : public Image {
  public:
    int updates = 0;
    // Overriding Update is what sets this type apart from a plain image; the counter shows how
    // often the scene calls it.
    void Update() override { ++updates; }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Blinking>(*this); }
};

TEST(Image, FramesAndContactsPassImagesAndTextsOverButNotATypeBuiltOnThem) {
    uitest::UiTestCanvas ui;
    engine::GameObject& widget = ui.Widget("w", {0, 0, 1, 1});
    const Image& image = widget.AddComponent<Image>();
    const engine::Text& text = widget.AddComponent<engine::Text>();
    // Zero passes means that the scene has no per-frame work to do for these components.
    EXPECT_EQ(image.FramePasses(), 0u);
    EXPECT_EQ(text.FramePasses(), 0u);
    EXPECT_EQ(image.ContactCallbacks(), 0u);
    EXPECT_EQ(text.ContactCallbacks(), 0u);
    Blinking& blinking = widget.AddComponent<Blinking>();
    for (int i = 0; i < 3; ++i) ui.scene.Frame(1 / 60.f);
    // Three frames give exactly three updates, so the derived type is neither passed over like its
    // base nor called twice in a frame.
    EXPECT_EQ(blinking.updates, 3);
}

}  // namespace
