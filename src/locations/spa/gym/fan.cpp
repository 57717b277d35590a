/*
 * Keeps the sound, the particles and the endless turn in step with isOn, which a tap flips. As
 * isOn is a registered field, a fan can start out running, and WhenStarted then brings the rest in
 * line with it.
 */
#include "locations/spa/gym/fan.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/spa/gym/chest_press.hpp"

namespace Mirrowen::Locations {

void MWCSpaFan::WhenStarted() {
    particle = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    clickable->OnPointerDown.Add<&MWCSpaFan::HandleTap>(this);
    audContr = GymSound(*this, loop);
    if (isOn) {
        if (audContr) {
            audContr->Stop();
            audContr->Play();
        }
        Run(particle, false);
        Run(particle, true);
        // Clears any turn already on the object, so that Spin does not add a second one.
        Engine::Tween::Stop(Owner());
        Spin();
    }
}

void MWCSpaFan::Spin() {
    Engine::Tween::TurnBy(Owner(), {0, 0, -1}, 1).Local().Ease(Engine::Ease::Linear).Loop();
}

// The branches read isOn as it was before the tap; it flips only at the end.
void MWCSpaFan::HandleTap() {
    if (!isOn) {
        if (audContr)
            audContr->Play();
        Run(particle, true);
        Spin();
    } else {
        if (audContr)
            audContr->Stop();
        Run(particle, false);
        // The turn has to stop before the angle is set, or its next step would overwrite the
        // straight position.
        Engine::Tween::Stop(Owner());
        GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
    isOn = !isOn;
}

MW_COMPONENT(MWCSpaFan, MWBehaviour, loop, isOn);

} // namespace Mirrowen::Locations
