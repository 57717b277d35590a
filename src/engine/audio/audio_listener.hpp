// The ears of the scene, usually on the camera. There is one: the one enabled last hears. Without any, sounds are
// heard from the world's origin.
#pragma once

#include "engine/object/component.hpp"

namespace Mirrowen::Engine {

class AudioListener : public Behaviour {
public:
    // The loudness of everything heard, 0..1.
    static float Volume();
    static void SetVolume(float volume);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace Mirrowen::Engine
