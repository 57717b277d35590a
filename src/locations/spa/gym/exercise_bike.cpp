/*
 * Both socket events lead to Ride, so starting and stopping act on the same parts. The sound is
 * borrowed once at the start and used again for each rider.
 */
#include "locations/spa/gym/exercise_bike.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/spa/gym/chest_press.hpp"

namespace Mirrowen::Locations {

void MWCSpaExerciseBike::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCSpaExerciseBike::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCSpaExerciseBike::HandleRemoved>(this);
    audContr = GymSound(*this, loop);
}

void MWCSpaExerciseBike::Ride(bool on) {
    // Both animators change state in the same pass, so they start and stop together; either may be
    // missing.
    for (const Ref<Engine::Animator>& a : {animThreads, animPedals})
        if (a)
            a->Play(on ? "Start" : "Default");
    if (audContr) {
        if (on)
            audContr->Play();
        else
            audContr->Stop();
    }
    Run(part, on);
}

MW_COMPONENT(MWCSpaExerciseBike, MWBehaviour, animThreads, animPedals, loop, part);

} // namespace Mirrowen::Locations
