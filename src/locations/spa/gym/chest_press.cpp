/*
 * Ties the arms, the sound, the particles and the weights to the two events of the machine's
 * socket. Each part is optional and tested before use. GymSound and Run also serve the exercise
 * bike and the fan.
 */
#include "locations/spa/gym/chest_press.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

// Gives null when there is no clip, so callers test the result. The sound is only prepared here,
// placed at the parent or, without one, at the machine itself; the caller starts it.
Ref<MWAudioController> GymSound(const MWBehaviour& machine, const Ref<Engine::AudioClip>& loop) {
    if (!loop)
        return nullptr;
    const Engine::Transform* parent = machine.GetTransform().Parent();
    const Engine::Component* at = parent ? static_cast<const Engine::Component*>(parent) : &machine;
    Ref<MWAudioController> c = BorrowSound(machine, loop, {.keep = true, .at = at});
    if (c)
        c->SetLoop(true);
    return c;
}

void Run(const Ref<Extensions::MWEInstantiateParticleSystem>& part, bool on) {
    if (!part)
        return;
    if (on)
        part->Play();
    else
        part->Stop();
}

void MWCSpaChestMachine::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCSpaChestMachine::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCSpaChestMachine::HandleRemoved>(this);
    audContr = GymSound(*this, loop);
}

void MWCSpaChestMachine::HandleReceived() {
    if (anim)
        anim->PlayTheAnimation();
    if (audContr)
        audContr->Play();
    Run(part, true);
    // Only the local height is driven, so the zeros for x and z do not pull the stack aside. From
    // rest it climbs from 1.85 to 3.54 in 0.75 s, then goes back and forth until HandleRemoved
    // stops it.
    if (weights)
        Engine::Tween::Move(*weights, {0, topY, 0}, upTime)
            .Axes(Engine::Axes::Y)
            .Local()
            .Ease(Engine::Ease::Linear)
            .PingPong();
}

void MWCSpaChestMachine::HandleRemoved() {
    if (anim) {
        anim->StopAnimation(true);
        anim->ResetAnimation(true);
    }
    if (audContr)
        audContr->Stop();
    if (weights) {
        // The back-and-forth move has no end of its own, so it must be stopped before the drop or
        // it would go on working against it.
        Engine::Tween::Stop(*weights);
        Engine::Tween::Move(*weights, {0, restY, 0}, downTime).Axes(Engine::Axes::Y).Local().Ease(Engine::Ease::Linear);
    }
    Run(part, false);
}

MW_COMPONENT(MWCSpaChestMachine, MWBehaviour, anim, weights, loop, part);

} // namespace Mirrowen::Locations
