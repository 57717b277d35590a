/*
 * Three separate components, each hooked to a socket's events at start. The first makes a burst
 * per received object and a routine to clear it away. The second passes every receive, removal and
 * discard through Switch, which works the items, the sound and the particles together. The third
 * runs a loop of random waits and sounds that a receive starts and a removal or discard ends.
 */
#include "locations/airport/waiting_room/socket_effects.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/shared/light_switch.hpp"
#include "locations/shared/popping_particles.hpp"
#include "locations/shared/sound_switch.hpp"

namespace Mirrowen::Locations {

// --- A burst where a thing lands.

void MWCAirportOnReceiveEffect::WhenStarted() {
    socket = Get<MWSocket>();
    // A socket on this object comes before one further down; with neither, the component turns
    // itself off.
    if (!socket)
        socket = GetInChildren<MWSocket>(false);
    if (!socket) {
        SetEnabled(false);
        return;
    }
    socket->OnReceivedObject.Add<&MWCAirportOnReceiveEffect::Received>(this);
}

std::size_t MWCAirportOnReceiveEffect::Live() const {
    std::size_t n = 0;
    // The list is tidied only at the next receive, so it may still hold emptied references or
    // bursts about to be destroyed; neither is counted.
    for (const Ref<Engine::SceneObject>& e : effects)
        n += e && !e->IsDestroyPending() ? 1 : 0;
    return n;
}

void MWCAirportOnReceiveEffect::Received(Ref<MWDraggableObject> object) {
    if (effect) {
        std::erase_if(effects, [](const Ref<Engine::SceneObject>& e) { return !e || e->IsDestroyPending(); });
        Engine::SceneObject* burst = Engine::SceneObject::Instantiate(*effect, &GetTransform());
        if (burst) {
            // The burst hangs under this object but starts where the received one is, upright
            // whatever the parent's rotation.
            burst->GetTransform().SetPosition(object->GetTransform().Position());
            burst->GetTransform().SetRotation(Engine::Quat::Identity());
            burst->SetActive(true);
            Ref<Engine::SceneObject> made(burst);
            effects.push_back(made);
            // This inner made is the effect component and hides the outer one, the burst itself,
            // which is what RemoveWhenDone receives. A plain particle system is the second choice,
            // and is started only if it is not already running.
            if (Ref<Extensions::MWEInstantiateParticleSystem> made =
                    burst->GetInChildren<Extensions::MWEInstantiateParticleSystem>(true))
                made->Play();
            else if (Ref<Engine::ParticleSystem> ps = burst->GetInChildren<Engine::ParticleSystem>(true))
                if (!ps->IsAlive())
                    ps->Play();
            // Each burst goes once its particles are over, so that they do not pile up.
            StartRoutine(*this, RemoveWhenDone(made));
        }
    }
    // Left until last because the burst takes its position from the object. It applies even when
    // there is no effect.
    if (destroyMe)
        object->DestroyMe();
}

Routine MWCAirportOnReceiveEffect::RemoveWhenDone(Ref<Engine::SceneObject> burst) {
    // A frame passes first, so that a system told to play just now is not judged in the same
    // frame.
    co_await NextFrame();
    // The wait also ends when the burst is already gone or has no particle system, hence the
    // second check before destroying it.
    co_await Until([burst] {
        if (!burst)
            return true;
        Ref<Engine::ParticleSystem> ps = burst->GetInChildren<Engine::ParticleSystem>(true);
        return !ps || !ps->IsAlive();
    });
    if (burst)
        Engine::Destroy(*burst);
}

// --- Things switched while the socket is filled.

void MWCAirportOnReceiveObject::WhenStarted() {
    socket = Get<MWSocket>();
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWCAirportOnReceiveObject::On>(this);
    socket->OnRemovedObject.Add<&MWCAirportOnReceiveObject::Off>(this);
    socket->OnDiscardObject.Add<&MWCAirportOnReceiveObject::Off>(this);
    // Something already in the socket tints the particles, whatever colorPs says.
    if (Ref<MWDraggableObject> held = socket->FirstChild())
        for (const Ref<Engine::SceneObject>& item : items)
            if (item)
                for (const Ref<Engine::ParticleSystem>& ps : SystemsOf(*item))
                    Tint(*ps, *held);
}

void MWCAirportOnReceiveObject::Off(Ref<MWDraggableObject> object) {
    // A discard comes as a removal and then as a discard, in one frame: it switches once.
    const std::uint64_t frame = Engine::Now().frameCount;
    // Both the object and the frame must match: another object in the same frame, or the same one
    // later, still switches. With negateCurrentValue a second pass would flip each collider
    // straight back.
    if (lastOff.Get() == object.Get() && lastOffFrame == frame)
        return;
    lastOff = object;
    lastOffFrame = frame;
    Switch(false, object);
}

void MWCAirportOnReceiveObject::Switch(bool on, const Ref<MWDraggableObject>& object) {
    // The flag silences whichever switch comes first, be it a receive or a removal. The items
    // themselves are switched even then, and the flag is dropped only after the loop, so that it
    // covers all of them.
    if (soundController && !disableFirstReceive)
        soundController->HandleSound(on);
    for (const Ref<Engine::SceneObject>& item : items) {
        if (!item)
            continue;
        if (disableObject) {
            item->SetActive(on);
        } else if (Ref<Engine::BoxCollider2D> box = item->Get<Engine::BoxCollider2D>()) {
            // Negating ignores on: a collider that begins enabled goes off at a receive and comes
            // back on at the removal.
            box->SetEnabled(negateCurrentValue ? !box->Enabled() : on);
        }
        if (!disableFirstReceive)
            Particles(*item, on, on ? object.Get() : nullptr);
    }
    disableFirstReceive = false;
}

// The particle systems an item's tap switch works.
std::vector<Ref<Engine::ParticleSystem>> MWCAirportOnReceiveObject::SystemsOf(Engine::SceneObject& item) {
    // The way leads from the item's switch to its targets, then to each target's effect and that
    // effect's system. A target missing a link is skipped, and an item without a switch gives an
    // empty list.
    std::vector<Ref<Engine::ParticleSystem>> found;
    Ref<MWCHomeOnClickObject> switcher = item.Get<MWCHomeOnClickObject>();
    if (!switcher)
        return found;
    for (const Ref<Engine::SceneObject>& target : switcher->gameobjects)
        if (Ref<Extensions::MWEInstantiateParticleSystem> effectOf =
                target ? target->Get<Extensions::MWEInstantiateParticleSystem>() : nullptr)
            if (Ref<Engine::ParticleSystem> ps = effectOf->ParticleSystem())
                found.push_back(ps);
    return found;
}

// A received thing whose own picture is see-through lends the particles its colour, keeping their alpha.
void MWCAirportOnReceiveObject::Tint(Engine::ParticleSystem& ps, const MWDraggableObject& from) {
    Ref<Engine::SpriteRenderer> picture = from.Get<Engine::SpriteRenderer>();
    // Only an alpha of exactly 0 counts as see-through; a visible picture leaves the particles as
    // they are.
    if (!picture || picture->GetColor().a != 0)
        return;
    const Color c = picture->GetColor();
    // A picture of (1, 0, 0, 0) over a start colour with alpha 0.5 gives (1, 0, 0, 0.5).
    ps.startColor = {c.r, c.g, c.b, ps.startColor.a};
}

void MWCAirportOnReceiveObject::Particles(Engine::SceneObject& item, bool on, const MWDraggableObject* from) {
    for (const Ref<Engine::ParticleSystem>& ps : SystemsOf(item)) {
        ps->emission = on;
        // Switching off never resets the colour, so the last tint stays until another received
        // object replaces it.
        if (on && colorPs && from)
            Tint(*ps, *from);
        if (Ref<MWCHomeOnClickParticle> popping = ps->Owner().Get<MWCHomeOnClickParticle>()) {
            if (on)
                popping->EnableListener(0);
            else
                popping->DisableListener(ps->Duration());
        }
    }
}

// --- Sounds now and then while the socket is filled.

void MWCAirportReceiveSound::WhenStarted() {
    if (!socket || sounds.empty())
        return;
    socket->OnReceivedObject.Add<&MWCAirportReceiveSound::Received>(this);
    socket->OnRemovedObject.Add<&MWCAirportReceiveSound::EndSound>(this);
    socket->OnDiscardObject.Add<&MWCAirportReceiveSound::EndSound>(this);
}

void MWCAirportReceiveSound::Received() {
    // Looked at only on a receive: check becoming active later does not end a loop already
    // running.
    if (!check || !check->ActiveInHierarchy())
        StartSound();
}

void MWCAirportReceiveSound::StartSound() {
    // Each call adds a loop of its own, and EndSound ends them all together.
    StartRoutine(*this, Loop());
}

void MWCAirportReceiveSound::EndSound() {
    // This stops every routine of the component, so a new one added here would end with the sounds
    // too.
    StopAllRoutines();
}

Routine MWCAirportReceiveSound::Loop() {
    Engine::Random& random = Engine::GameRandom();
    for (;;) {
        // The wait comes first, so a receive is not answered at once; with the default delays the
        // first sound follows after 2 to 4 seconds.
        co_await Seconds(random.Range(delays.x, delays.y));
        // The list is open to change during the wait, and an empty one would leave no valid index
        // to draw.
        if (sounds.empty())
            co_return;
        const Ref<Engine::AudioClip>& clip =
            sounds[static_cast<std::size_t>(random.Range(0, static_cast<int>(sounds.size())))];
        // x is the near distance and y the far one, 1 and 8 by default; the far one can be set
        // only if a controller was obtained.
        if (Ref<MWAudioController> ac = PlayOnce(*this, clip, {.at = this, .distance = distance.x}))
            ac->SetMaxDistance(distance.y);
    }
}

MW_COMPONENT(MWCAirportOnReceiveEffect, MWBehaviour, effect, destroyMe);
MW_COMPONENT(MWCAirportOnReceiveObject, MWBehaviour, items, disableObject, colorPs, soundController, negateCurrentValue,
             disableFirstReceive);
MW_COMPONENT(MWCAirportReceiveSound, MWBehaviour, socket, delays, distance, sounds, check);

} // namespace Mirrowen::Locations
