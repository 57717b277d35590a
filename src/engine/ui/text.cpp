/*
 * Registers the alignment names and the text's fields, and passes PreferredSize on to one
 * measurer.
 */
#include "engine/ui/text.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

MW_ENUM(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
        LowerRight);
MW_COMPONENT(Text, Graphic, text, font, fontSize, alignment, lineSpacing, wrap);

namespace {
// Shared by all texts; null until SetMeasurer gives one.
Text::Measurer textMeasurer = nullptr;
} // namespace

void Text::SetMeasurer(Measurer measurer) {
    textMeasurer = measurer;
}

Vec2 Text::PreferredSize() const {
    return textMeasurer ? textMeasurer(*this) : Vec2(-1, -1);
}

} // namespace Mirrowen::Engine
