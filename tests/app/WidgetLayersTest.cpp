#include "app/WidgetLayers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/equipment/PreviewFighterView.h"
#include "support/CaseNames.h"

namespace app {
namespace {

// Keeps the names of the sprites and texts drawn, in order.
class Names : public engine::UiDrawTarget {
  public:
    void DrawImage(const engine::CanvasRect&, const engine::CanvasRect&, std::string_view sprite,
                   const engine::UiColour&) override {
        drawn.emplace_back(sprite);
    }
    void DrawText(const engine::CanvasRect&, std::string_view text, float, const engine::UiColour&,
                  engine::Text::Alignment) override {
        drawn.emplace_back(text);
    }
    void PushClip(const engine::CanvasRect&) override {}
    void PopClip() override {}
    std::vector<std::string> drawn;
};

struct PassCase {
    const char* name;
    WidgetLayers::Pass pass;
    std::vector<std::string> drawn;
};

class WidgetLayersTest : public ::testing::TestWithParam<PassCase> {};

// A shop-like walk: a panel, the preview's stage on it, the buy question's panel over the stage
// with its caption (which lies over the question's panel, not over the stage), then a list far
// from the stage. The back layer keeps what lies under and beside the preview; the front layer
// holds the preview and everything drawn over it, however indirectly; over a fight one pass holds
// everything, in order.
TEST_P(WidgetLayersTest, APreviewSplitsTheWidgetsAtWhatIsDrawnOverIt) {
    engine::Scene scene;
    engine::GameObject& fighter = scene.CreateGameObject("Fighter");
    engine::GameObject& stage = scene.CreateGameObject("Stage");
    stage.AddComponent<game::PreviewFighterView>().fighter = &fighter;
    engine::Renderer renderer;
    renderer.BeginFrame(engine::Hex(0));
    Names names;
    WidgetLayers layers(names, renderer);
    layers.Begin(GetParam().pass, scene);

    layers.DrawImage({0, 0, 1920, 800}, {0, 0, 1920, 800}, "panel", {});
    layers.AfterWidget(stage, {200, 200, 300, 400});
    layers.DrawImage({450, 300, 900, 300}, {450, 300, 900, 300}, "question", {});
    layers.DrawText({1000, 350, 300, 60}, "Buy it?", 40, {}, engine::Text::Alignment::Centre);
    layers.DrawImage({100, 900, 1700, 150}, {100, 900, 1700, 150}, "list", {});
    EXPECT_EQ(names.drawn, GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Passes, WidgetLayersTest,
    ::testing::Values(PassCase{"back", WidgetLayers::Pass::Back, {"panel", "list"}},
                      PassCase{"front", WidgetLayers::Pass::Front, {"question", "Buy it?"}},
                      PassCase{
                          "over a fight", WidgetLayers::Pass::All, {"panel", "question", "Buy it?", "list"}}),
    testnames::IndexAnd([](const PassCase& c) { return c.name; }));

// Without a preview shown (none there, or its fighter switched off) every widget is the back layer.
TEST(WidgetLayersTest, WithNoPreviewShownTheFrontLayerIsEmpty) {
    engine::Scene scene;
    engine::GameObject& fighter = scene.CreateGameObject("Fighter");
    engine::GameObject& stage = scene.CreateGameObject("Stage");
    stage.AddComponent<game::PreviewFighterView>().fighter = &fighter;
    fighter.SetActive(false);
    engine::Renderer renderer;
    renderer.BeginFrame(engine::Hex(0));
    for (WidgetLayers::Pass pass : {WidgetLayers::Pass::Back, WidgetLayers::Pass::Front}) {
        Names names;
        WidgetLayers layers(names, renderer);
        layers.Begin(pass, scene);
        layers.AfterWidget(stage, {200, 200, 300, 400});
        layers.DrawImage({450, 300, 900, 300}, {450, 300, 900, 300}, "question", {});
        EXPECT_EQ(names.drawn.size(), pass == WidgetLayers::Pass::Back ? 1u : 0u);
    }
}

}  // namespace
}  // namespace app
