// The lamp of a kitchen machine: it shows "right" for a moment when the machine has something to work on, "wrong"
// when it is empty or its bottle is full. Times are seconds.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine
namespace Mirrowen::Core {
class MWSocket;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCHomeMachineLight : public Core::MWInteractive {
public:
    struct Buttons {
        Ref<Engine::Sprite> right, wrong;
    };
    struct Sounds {
        Ref<Engine::AudioClip> right, wrong;
    };
    Ref<Engine::SpriteRenderer> spriteRenderer;
    Ref<Core::MWSocket> checkSocket;
    float lightLifetime = 1;
    Buttons buttons;
    Sounds sounds;
    bool isBlocked = false;

    void HideLight();

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
};

} // namespace Mirrowen::Locations
