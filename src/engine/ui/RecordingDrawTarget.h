/*
 * Stores draw calls as entries in one list, in call order, so that they can be read back
 * afterwards. Strings are copied out of the views passed in, so an entry does not depend on the
 * caller's text. Clip pushes and pops are plain entries too: they are not applied to the rects of
 * later draws.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/UiDrawTarget.h"

namespace engine {

/// A headless draw target that keeps every command, for tests, benchmarks and the simulator.
class RecordingDrawTarget : public UiDrawTarget {
  public:
    // The methods below fill these fields by position, so their order matters there.
    struct Command {
        enum class Kind { Image, Text, PushClip, PopClip };
        Kind kind = Kind::Image;
        CanvasRect rect{};
        // Texts and clip pushes repeat rect here.
        CanvasRect visible{};  // images: the part drawn
        std::string content;   // images: the sprite; texts: the string
        UiColour colour{};
        float fontSize = 0;
        Text::Alignment alignment = Text::Alignment::Left;
    };

    void DrawImage(const CanvasRect& rect, const CanvasRect& visible, std::string_view sprite,
                   const UiColour& colour) override {
        commands.push_back({Command::Kind::Image, rect, visible, std::string(sprite), colour, 0, {}});
    }
    void DrawText(const CanvasRect& rect, std::string_view text, float fontSize, const UiColour& colour,
                  Text::Alignment alignment) override {
        commands.push_back({Command::Kind::Text, rect, rect, std::string(text), colour, fontSize, alignment});
    }
    void PushClip(const CanvasRect& rect) override {
        commands.push_back({Command::Kind::PushClip, rect, rect, {}, {}, 0, {}});
    }
    void PopClip() override { commands.push_back({Command::Kind::PopClip, {}, {}, {}, {}, 0, {}}); }

    std::vector<Command> commands;
};

}  // namespace engine
