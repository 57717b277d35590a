// Text on a canvas: what it says and how it is set. Shaping and drawing belong to the renderer, which also installs
// the measurer that gives the text its preferred size.
#pragma once

#include <string>

#include "engine/ui/graphic.hpp"

namespace Mirrowen::Engine {

enum class Alignment : std::int32_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    std::string text;
    Ref<Object> font;
    int fontSize = 14; // canvas units
    Alignment alignment = Alignment::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;

    // The size the set text needs, in canvas units; negative until a measurer is installed.
    Vec2 PreferredSize() const override;

    using Measurer = Vec2 (*)(const Text& text);
    static void SetMeasurer(Measurer measurer);
};

} // namespace Mirrowen::Engine
