// A frame the tester sizes by typing its width and height, to judge how a banner of that size covers the screen.
#pragma once

#include <string_view>

#include "diagnostics/behaviour.hpp"
#include "engine/object/component.hpp"

namespace Mirrowen::Engine {
class RectTransform;
class TextField;
} // namespace Mirrowen::Engine

namespace Mirrowen::Diagnostics {

// A typed whole number; 0 when the text is none.
int WholeNumberOf(std::string_view text);

class CallBanner : public Engine::Behaviour {
public:
    static inline Ref<CallBanner> instance; // the last one made

    Ref<Engine::TextField> widthField, heightField;
    Ref<Engine::RectTransform> frameTransform;

    // The typed width, or height, becomes the frame's; an empty field changes nothing.
    void WidthScale();
    void HeightScale();
    // Shows a hidden object, hides a shown one.
    static void CallMyBanner(Engine::SceneObject& banner);

protected:
    void WhenCreated() override { instance = Ref<CallBanner>(this); }
    void WhenStarted() override;
};

} // namespace Mirrowen::Diagnostics
