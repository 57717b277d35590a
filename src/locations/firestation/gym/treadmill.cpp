/*
 * Ties the sound, icon, particles and bobbing of the belt to the socket's received and removed
 * events.
 */
#include "locations/firestation/gym/treadmill.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {

void Show(Engine::SpriteRenderer* r, bool shown) {
    if (r)
        r->SetEnabled(shown);
}

Ref<MWAudioController> Looping(const MWBehaviour& host, Ref<Engine::AudioClip> clip) {
    Ref<MWAudioController> c = BorrowSound(host, clip, {.keep = true, .at = &host});
    if (c)
        c->SetLoop(true);
    return c;
}

} // namespace

void MWCFireStationThreadMill::WhenStarted() {
    ac = Looping(*this, sound);
    // Both handlers are added before the runner is put back below, because that second arrival is
    // meant to reach them.
    socket->OnReceivedObject.Add<&MWCFireStationThreadMill::Socket_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCFireStationThreadMill::Socket_OnRemovedObject>(this);
    // Someone the room brought back onto the belt gets it running.
    if (const Ref<MWDraggableObject> runner = socket->FirstChild()) {
        socket->Remove(*runner);
        socket->Receive(*runner, true);
    }
}

void MWCFireStationThreadMill::Socket_OnReceivedObject() {
    running = true;
    // Without a Particle the icon and the sound stay off as well; only the running flag and the
    // bobbing remain.
    if (Particle) {
        Show(IconOn.Get(), true);
        Particle->Play();
        if (ac)
            ac->Play();
    }
    Engine::Transform& belt = socket->GetTransform();
    // An earlier tween is stopped first so that two do not move the belt together.
    Engine::Tween::Stop(belt.Owner());
    Engine::Tween::MoveBy(belt.Owner(), {0, 0.05f, 0}, 0.18f).Local().Ease(Engine::Ease::Linear).PingPong();
}

void MWCFireStationThreadMill::Socket_OnRemovedObject() {
    running = false;
    Show(IconOn.Get(), false);
    if (Particle)
        Particle->Stop();
    Engine::Transform& belt = socket->GetTransform();
    Engine::Tween::Stop(belt.Owner());
    // The tween can stop in mid-bob, and MoveBy counts from the current place. Left at 0.03, the
    // belt would next bob between 0.03 and 0.08; the reset to the origin prevents that drift.
    socket->SetLocalPosition({0, 0});
    if (ac)
        ac->Stop();
}

MW_COMPONENT(MWCFireStationThreadMill, MWBehaviour, IconOn, Particle, sound);

} // namespace Mirrowen::Locations
