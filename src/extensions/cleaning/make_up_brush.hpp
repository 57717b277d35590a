// A make-up brush: its tip rested on a palette cup for a fifth of a second takes the cup's colour, and drawn over a
// doll's eyes it paints the doll's make-up in that colour. Sent back to its pool it comes back clean, with no colour.
#pragma once

#include "core/tags/mw_socket_tag.hpp"
#include "engine/physics/layers.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEBrush : public MWInteractive {
public:
    Engine::LayerMask rayCastFilter{~0u}; // what the tip's point test sees
    Vec2 offset;                          // the tip, from the brush's place
    Engine::Color chosenColor{0, 0, 0, 1};
    Core::MWSocketTag colorsSocketTag; // the palette cups
    Core::MWSocketTag eyeSocketTag;    // the doll's make-up socket
    Ref<Engine::SpriteRenderer> brushHead;
    Ref<Engine::AudioClip> getColor, addColor;

    // Colours are the same when their squared distance as four numbers is below 1e-10.
    static bool SameColor(Engine::Color a, Engine::Color b);

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;
    void OnPointerHold(Ref<MWBehaviour>, Vec2) override;
    void OnOverSocketDrag(Ref<MWBehaviour>, Ref<MWSocket>) override;

private:
    MW_REFLECTED(MWEBrush);
    void GetColor();
    void Pooled();
    void Tint();

    Ref<MWSocket> foundSocket, lastFoundSocket;
    Vec3 lastMousePos;
    bool hasBeenCalled = false;
    TimedCall takingColor; // the colour taken from the cup under the tip
};

} // namespace Mirrowen::Extensions
