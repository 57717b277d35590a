// A note on the music room's big stave: a tap sounds it and it blushes red, then fades back to black; it can be
// tapped again once it is black.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
}

namespace Mirrowen::Locations {

class MWCSchoolPlayNote : public MWBehaviour {
public:
    static constexpr float FadeStep = 0.01f; // of the red, each frame

    Ref<Engine::AudioClip> sound;

    bool IsFading() const { return fading.Holding(); }

protected:
    void WhenStarted() override;

private:
    void Clickable_OnPointerDown();
    Routine ChangeColorBack();

    Required<MWClickableObject> clickable{this};
    Required<Engine::SpriteRenderer> sprite{this};
    Ref<MWAudioController> note;
    Held fading;
    RoutineSlot fade;
};

} // namespace Mirrowen::Locations
