/*
 * Turns each valve of the hydrant by itself and lets water, sound and puddle follow. A tap finds
 * its part by the sender and restarts that part's turn; the finished turn starts the puddle's fade
 * in a slot of its own, so the fade goes on after the turn has ended. The second class fills a
 * socket at the start.
 */
#include "locations/firestation/exterior/hydrant.hpp"

#include <algorithm>
#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCFireStationHydrant::WhenStarted() {
    // The slots share their index with parts, so parts must not grow or change order after this.
    turning = std::vector<RoutineSlot>(parts.size());
    drying = std::vector<RoutineSlot>(parts.size());
    if (!loopSound)
        return; // without its water the hydrant does not answer
    for (std::size_t j = 0; j < parts.size(); ++j) {
        FireHydrantPart& part = parts[j];
        part.id = static_cast<int>(j);
        if (!part.click)
            continue;
        part.aud = BorrowSound(*this, loopSound, {.keep = true, .at = part.click.Get()});
        if (part.aud)
            part.aud->SetLoop(true);
        part.click->OnPointerUp.Add<&MWCFireStationHydrant::Tapped>(this);
    }
}

void MWCFireStationHydrant::Tapped(Ref<MWBehaviour> sender) {
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].click && Ref<MWBehaviour>(parts[i].click) == sender) {
            // A tap in mid-turn drops that turn and sends the valve back from the angle it has
            // reached.
            turning[i].Restart(this, YMove(i));
            return;
        }
}

Routine MWCFireStationHydrant::YMove(std::size_t i) {
    // This reference lives across the waits below, so parts must not be resized during a turn.
    // Tapped passes only parts with a click, which is why click goes unchecked.
    FireHydrantPart& part = parts[i];
    part.isOn = !part.isOn;
    Engine::Transform& valve = part.click->GetTransform();
    const float start = valve.LocalEulerAngles().z;
    const float target = part.isOn ? part.rotate : 0;
    // Brings the turn to the shorter way round: from 350 to 90 the difference -260 becomes 100,
    // and from 90 to 0 it ends as -90.
    float d = std::fmod(target - start, 360.f);
    if (d < 0)
        d += 360;
    if (d > 180)
        d -= 360;
    if (part.isOn) {
        if (part.aud)
            part.aud->Play();
    } else {
        if (part.aud)
            part.aud->Stop();
        if (part.particle)
            if (Ref<Engine::ParticleSystem> jet = part.particle->ParticleSystem())
                jet->Stop();
    }
    float t = 0;
    while (true) {
        // A turn takes 0.2 s; min stops a long frame from overshooting.
        t = std::min(1.f, t + 5 * Engine::Now().deltaTime);
        valve.SetLocalEulerAngles({0, 0, start + d * t});
        if (t >= 1)
            break;
        co_await NextFrame();
    }
    drying[i].Restart(this, YPuddle(i, part.isOn));
    // The jet waits for the valve to be fully open, while the sound began with the turn.
    if (part.isOn && part.particle)
        part.particle->Play();
}

Routine MWCFireStationHydrant::YPuddle(std::size_t i, bool on) {
    const Ref<Engine::SpriteRenderer> puddle = parts[i].puddle;
    if (!puddle)
        co_return;
    const Color c = puddle->GetColor();
    // Fades from the present strength, so a puddle caught half spread does not jump; the fade
    // takes about 1.4 s from any strength.
    const float a0 = c.a, target = on ? 1.f : 0.f;
    float t = 0;
    while (t < 1) {
        co_await NextFrame();
        t = std::min(1.f, t + 0.7f * Engine::Now().deltaTime);
        if (!puddle)
            co_return;
        puddle->SetColor({c.r, c.g, c.b, a0 + (target - a0) * t});
    }
}

MW_STRUCT(FireHydrantPart, id, click, rotate, isOn, particle, puddle);
MW_COMPONENT(MWCFireStationHydrant, MWBehaviour, parts, loopSound);

void MWCStartInSocket::WhenStarted() {
    const std::vector<Ref<MWDraggableObject>> held = socket->DraggablesList();
    // Things the socket already holds are passed over, as are those whose tag does not fit.
    for (const Ref<MWDraggableObject>& o : obj)
        if (o && o->ContainsSocketTag(socket->socketTag) && std::find(held.begin(), held.end(), o) == held.end())
            socket->Receive(*o);
}

MW_COMPONENT(MWCStartInSocket, MWBehaviour, obj);

} // namespace Mirrowen::Locations
