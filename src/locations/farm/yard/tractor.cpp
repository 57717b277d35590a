/*
 * Lets one dragged vehicle do three kinds of field work, depending on the attachment in its
 * socket. Fitted and Unfitted add and remove listeners on the tractor's own draggable, so Dig, Sow
 * and Water run just while their tool is on. Dig and Sow act once as a socket is entered, whereas
 * Water runs on the hold event and searches for holes afresh each time. Engine sound and smoke
 * follow the press and release whatever is fitted, and the seeder, when there is one, is asked for
 * its previews at the same moments.
 */
#include "locations/farm/yard/tractor.hpp"

#include <array>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/garden/seed_hole.hpp"
#include "locations/farm/yard/tractor_seeder.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr const char* PloughName = "Plow";
constexpr const char* SprayerName = "water_spray";
constexpr float LiftedGrowth = 5; // percent, in place of the usual lift

// One buffer serves all tractors and is filled again for each trigger shape, so its contents mean
// something only between an overlap query and the loop that reads it. A shape can report up to 128
// colliders.
std::array<Ref<Engine::Collider2D>, 128>& SprayHits() {
    static std::array<Ref<Engine::Collider2D>, 128> hits;
    return hits;
}

} // namespace

bool MWCFarmHouseTractor::EngineRunning() const {
    return _acTractorLoop && _acTractorLoop->IsPlaying();
}

bool MWCFarmHouseTractor::WaterRunning() const {
    return _fillSoundController && _fillSoundController->IsPlaying();
}

void MWCFarmHouseTractor::WhenStarted() {
    _pouring = false;
    if (fillSound) {
        _fillSoundController = BorrowSound(*this, fillSound, {.keep = true});
        if (_fillSoundController)
            _fillSoundController->SetLoop(true);
    }
    if (instpart)
        _ps = instpart->ParticleSystem();
    _acTractorLoop = BorrowSound(*this, tractorLoop, {.keep = true, .at = this});
    if (_acTractorLoop) {
        _acTractorLoop->SetLoop(true);
        _acTractorLoop->SetLockZToCamera(true);
        _acTractorLoop->SetVolume(EngineVolume);
    }
    // The draggable has to be found before the socket's saved attachments are gone through,
    // because Hook adds its listeners to it.
    _tractorDraggable = Get<MWDraggableObject>();
    if (_tractorDraggable) {
        _tractorDraggable->OnPointerDown.Add<&MWCFarmHouseTractor::DriveStart>(this);
        _tractorDraggable->OnPointerUp.Add<&MWCFarmHouseTractor::HandlePointerUp>(this);
        _tractorDraggable->draggableScale = LiftedGrowth;
    }
    _tractorSocket = GetInChildren<MWSocket>(true);
    if (_tractorSocket) {
        _tractorSocket->OnReceivedObject.Add<&MWCFarmHouseTractor::Fitted>(this);
        _tractorSocket->OnRemovedObject.Add<&MWCFarmHouseTractor::Unfitted>(this);
        // An attachment the tractor was saved with is fitted again.
        for (const Ref<MWDraggableObject>& fitted : _tractorSocket->DraggablesList())
            if (fitted)
                Hook(*fitted, false);
    }
}

void MWCFarmHouseTractor::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (_newSeeder)
        _newSeeder->PreviewPlants(true);
}

void MWCFarmHouseTractor::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (_newSeeder)
        _newSeeder->PreviewPlants(false);
}

void MWCFarmHouseTractor::DriveStart() {
    if (smokePart)
        smokePart->Play();
    if (_acTractorLoop && !_acTractorLoop->IsPlaying())
        _acTractorLoop->Play();
}

void MWCFarmHouseTractor::HandlePointerUp() {
    if (_acTractorLoop)
        _acTractorLoop->Stop();
    if (smokePart)
        smokePart->Stop();
}

void MWCFarmHouseTractor::Fitted(Ref<MWDraggableObject> attachment) {
    Hook(*attachment, true);
}

// Chooses the work by the attachment: a seeder is known by its component, plough and sprayer by
// their exact object names, so a renamed tool would fit but do nothing. Whatever is added here
// must be removed under the same test in Unfitted, or the tractor would go on working with a tool
// it no longer carries. At start withSound is false, so a saved attachment goes on silently.
void MWCFarmHouseTractor::Hook(MWDraggableObject& attachment, bool withSound) {
    MWDraggableObject& drag = *_tractorDraggable;
    const auto play = [&](const Ref<Engine::AudioClip>& clip) {
        if (withSound)
            PlayOnce(*this, clip);
    };
    if (Ref<MWCNewSeeder> seeder = attachment.Get<MWCNewSeeder>()) {
        _newSeeder = seeder;
        seeder->attached = true;
        drag.OnOverSocketEnter.Add<&MWCFarmHouseTractor::Sow>(this);
        play(seedNozzle);
    } else if (attachment.Owner().Name() == PloughName) {
        drag.OnOverSocketEnter.Add<&MWCFarmHouseTractor::Dig>(this);
        play(plowNozzle);
    } else if (attachment.Owner().Name() == SprayerName) {
        drag.OnPointerHold.Add<&MWCFarmHouseTractor::Water>(this);
        drag.OnPointerUp.Add<&MWCFarmHouseTractor::StopWater>(this);
        play(waterNozzle);
    }
}

void MWCFarmHouseTractor::Unfitted(Ref<MWDraggableObject> attachment) {
    MWDraggableObject& drag = *_tractorDraggable;
    if (Ref<MWCNewSeeder> seeder = attachment->Get<MWCNewSeeder>()) {
        drag.OnOverSocketEnter.Remove<&MWCFarmHouseTractor::Sow>(this);
        seeder->attached = false;
        // Should another seeder have been hooked since, that one is kept.
        if (_newSeeder == seeder)
            _newSeeder = {};
    } else if (attachment->Owner().Name() == PloughName) {
        drag.OnOverSocketEnter.Remove<&MWCFarmHouseTractor::Dig>(this);
    } else if (attachment->Owner().Name() == SprayerName) {
        drag.OnPointerHold.Remove<&MWCFarmHouseTractor::Water>(this);
        drag.OnPointerUp.Remove<&MWCFarmHouseTractor::StopWater>(this);
    }
}

void MWCFarmHouseTractor::Dig(Ref<MWSocket> socket) {
    Ref<Extensions::MWESeedHole> hole = socket->Get<Extensions::MWESeedHole>();
    if (!hole)
        return;
    hole->ShowSeedHole();
    PlayOnce(*this, soundWhenPlowing);
}

void MWCFarmHouseTractor::Sow(Ref<MWSocket> socket) {
    Ref<Extensions::MWESeedHole> hole = socket->Get<Extensions::MWESeedHole>();
    if (!hole || !_newSeeder || !_newSeeder->currentSeedBag)
        return;
    // With a bag loaded the particles play over any seed hole, even an undug or planted one; the
    // seed itself needs a dug, empty hole.
    _newSeeder->PlayParticle();
    if (hole->isPlowed && !hole->hasPlant)
        _newSeeder->AddPlant(socket);
}

// Gathers the holes under the sprayer, then grows them. _pouring makes sound and jet start once
// instead of on every call: if four calls in a row find 0, 2, 1 and 0 holes, the first does
// nothing, the second starts both, the third leaves them running and the fourth stops them.
void MWCFarmHouseTractor::Water() {
    if (!_tractorSocket)
        return;
    Engine::Transform& socketTransform = _tractorSocket->GetTransform();
    // The socket's first child is taken as the sprayer; with no child, the socket's own object is
    // searched instead.
    Engine::SceneObject& sprayer =
        socketTransform.ChildCount() > 0 ? socketTransform.Child(0)->Owner() : _tractorSocket->Owner();
    Ref<Core::MWPhysics> physics = sprayer.Get<Core::MWPhysics>();
    // Where the sprayer has an MWPhysics, its answer stands even if it is empty. With no body at
    // all no hole is found, and the water stops.
    Ref<Engine::Rigidbody2D> body = physics ? physics->Rigidbody2D() : sprayer.Get<Engine::Rigidbody2D>();
    if (body) {
        auto& hits = SprayHits();
        // The water reaches as far as the sprayer's trigger shapes.
        for (const Ref<Engine::Collider2D>& shape : body->Owner().GetAll<Engine::Collider2D>()) {
            if (!shape || !shape->IsTrigger())
                continue;
            const int n = Engine::Physics2D::OverlapCollider(*shape, hits);
            for (int i = 0; i < n; ++i) {
                // Taking the reference out leaves the slot empty, so the shared buffer holds on to
                // no collider after the loop.
                Ref<Engine::Collider2D> c = std::exchange(hits[static_cast<std::size_t>(i)], {});
                if (c)
                    if (Ref<Extensions::MWESeedHole> hole = c->Owner().Get<Extensions::MWESeedHole>())
                        _wateredHoles.push_back(hole);
            }
        }
    }
    if (_wateredHoles.empty()) {
        StopWater();
    } else {
        if (!_pouring) {
            if (_fillSoundController)
                _fillSoundController->Play(FillSoundDelay);
            if (_ps)
                _ps->Play();
            _pouring = true;
        }
        for (const Ref<Extensions::MWESeedHole>& hole : _wateredHoles)
            if (hole)
                hole->Grow();
    }
    // Otherwise the holes of this call would grow again in the next one, even with the sprayer
    // moved on.
    _wateredHoles.clear();
}

// Runs on release and also on each hold that finds no hole, so it has to do nothing when no water
// is running.
void MWCFarmHouseTractor::StopWater() {
    if (!_pouring)
        return;
    if (_ps)
        _ps->Stop();
    if (_fillSoundController)
        _fillSoundController->Stop();
    _pouring = false;
}

MW_COMPONENT(MWCFarmHouseTractor, MWInteractive, fillSound, instpart, plowNozzle, waterNozzle, seedNozzle, tractorLoop,
             soundWhenPlowing, smokePart);

} // namespace Mirrowen::Locations
