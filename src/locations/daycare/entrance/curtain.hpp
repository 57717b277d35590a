// The curtain over the entrance's window. It starts down; a tap pulls it up with a swish and shrinks the part of the
// window that takes taps to the rolled-up curtain, the next tap lets it down again.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDaycareCurtain : public MWBehaviour {
public:
    // Where the curtain stands and what of it takes taps: rolled up, then let down.
    static constexpr float UpY = 7.77f, DownY = 5.29f, Seconds = 0.1f;
    static constexpr Vec2 UpSize{3.713959f, 0.6851187f}, UpOffset{13.31181f, 6.45f};
    static constexpr Vec2 DownSize{3.713959f, 2.933025f}, DownOffset{13.31181f, 5.332375f};

    Ref<Engine::SceneObject> curtain;
    Ref<Engine::BoxCollider2D> down, up;
    Ref<Engine::AudioClip> curtainSoundUp, curtainSoundDown;

    bool IsDown() const { return curtainDown; }

protected:
    void WhenStarted() override;

private:
    void Clicable_OnPointerDown();

    Required<MWClickableObject> clicable{this};
    Ref<MWAudioController> upSound, downSound;
    bool curtainDown = true;
};

} // namespace Mirrowen::Locations
