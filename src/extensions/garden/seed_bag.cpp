/*
 * Pressing the bag collects the seed holes of all scenes and shows in the fitting ones how the
 * plant will look. Holding it picks the closest valid hole on each call and starts the Pour
 * routine, which reads that choice anew after each wait and so follows the bag from hole to hole.
 * Releasing or disabling the bag stops the routine and sets the bag upright.
 */
#include "extensions/garden/seed_bag.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/log/log.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/elapsed.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/garden/seed_hole.hpp"

namespace Mirrowen::Extensions {

namespace {

constexpr float BagPourPause = 0.35f;
constexpr float BagTiltTime = 0.5f;
constexpr float BagPourAngle = 45;

// Copies place, rotation and flips but not the sprite, which the caller sets.
void CopyLayout(Engine::SpriteRenderer& to, const Engine::SpriteRenderer& from) {
    to.GetTransform().SetLocalPosition(from.GetTransform().LocalPosition());
    to.GetTransform().SetLocalRotation(from.GetTransform().LocalRotation());
    to.SetFlipX(from.FlipX());
    to.SetFlipY(from.FlipY());
}

} // namespace

// Pour relies on this check to end: as soon as the hole has a plant it is no longer valid and
// seeding stops.
bool MWESeedBag::IsValid(const Ref<MWESeedHole>& hole) {
    return hole && hole->isPlowed && !hole->hasPlant;
}

void MWESeedBag::WhenCreated() {
    if (!_draggable)
        _draggable = Get<MWDraggableObject>();
    if (_draggable) {
        _draggable->OnPointerDown.Add<&MWESeedBag::OnPressed>(this);
        _draggable->OnPointerHold.Add<&MWESeedBag::OnHeld>(this);
        _draggable->OnPointerUp.Add<&MWESeedBag::OnReleased>(this);
    }
    // The bag's own sample plant shows the last growth sprite, the same one the hole previews use.
    if (plantSetup && !growSprites.empty())
        plantSetup->SetSprite(growSprites.back());
    for (Ref<Engine::SpriteRenderer>& r : flowersSetup)
        if (r)
            r->SetSprite(flowerSprite);
}

void MWESeedBag::WhenDisabled() {
    Stop();
}

void MWESeedBag::OnPressed() {
    ShowPreview();
}

void MWESeedBag::OnReleased() {
    Stop();
    HidePreview();
}

// Shows or hides the preview by the hole's present state, so it can be called again whenever that
// may have changed.
void MWESeedBag::ShowPreviewIn(MWESeedHole& hole) const {
    Ref<MWSocket> socket = hole.Get<MWSocket>();
    const bool wanted = socket && socket->socketTag.name == seedBagSocketTag.socketTag.name && hole.isPlowed &&
                        !hole.hasPlant && !hole.isReceivingSeeds;
    if (!hole.plantPreview)
        return;
    if (!wanted) {
        hole.plantPreview->Owner().SetActive(false);
        return;
    }
    hole.plantPreview->Owner().SetActive(true);
    hole.plantPreview->SetSprite(growSprites.empty() ? nullptr : growSprites.back());
    for (std::size_t i = 0; i < hole.flowersPreview.size(); ++i) {
        Ref<Engine::SpriteRenderer> slot = hole.flowersPreview[i];
        if (!slot)
            continue;
        slot->SetSprite(flowerSprite);
        // Slots beyond the bag's own flowers still get the sprite but keep their layout: with five
        // slots and three flowers set up, the last two stay where the hole has them.
        if (i < flowersSetup.size() && flowersSetup[i])
            CopyLayout(*slot, *flowersSetup[i]);
    }
}

void MWESeedBag::ShowPreview() {
    // The list is built afresh at each press, so holes that came or went since the last one are
    // accounted for.
    allSeedHoles.clear();
    Engine::World::Current().ForEachScene([&](const Engine::Scene& scene) {
        for (Engine::SceneObject* root : scene.Roots())
            for (Ref<MWESeedHole>& h : root->GetAllInChildren<MWESeedHole>())
                allSeedHoles.push_back(h);
    });
    previewsFound = true;
    for (Ref<MWESeedHole>& h : allSeedHoles)
        ShowPreviewIn(*h);
}

void MWESeedBag::HidePreview() {
    // Tells a list that was never gathered from one that is merely empty.
    if (!previewsFound) {
        Engine::Log(Engine::LogLevel::Warning, "HidePreview: allSeedHoles is null", this);
        return;
    }
    for (Ref<MWESeedHole>& h : allSeedHoles)
        if (h && h->plantPreview)
            h->plantPreview->Owner().SetActive(false);
}

// Returns the valid hole nearest to the bag among those its drag collider touches, or none when
// the bag has no such collider.
Ref<MWESeedHole> MWESeedBag::ClosestHole() const {
    Ref<Core::MWPhysics> physics = _draggable ? _draggable->Physics() : nullptr;
    Ref<Engine::Collider2D> own = physics ? physics->DraggableCollider() : nullptr;
    if (!own)
        return {};
    static std::array<Ref<Engine::Collider2D>, 32> hits;
    const int count = Engine::Physics2D::OverlapCollider(*own, hits, Core::MWCameraManager::InteractiveLayer());
    const Vec2 at = WorldPosition();
    Ref<MWESeedHole> best;
    float bestDistance = 0;
    for (int i = count; i-- > 0;) {
        // The buffer is static and outlives the call; moving each entry out leaves no references
        // to colliders behind.
        Ref<Engine::Collider2D> c = std::exchange(hits[static_cast<std::size_t>(i)], {});
        if (!c)
            continue;
        Ref<MWESeedHole> hole = c->Owner().GetInParent<MWESeedHole>(true);
        // Holes more than 0.15 to the right of the bag don't count: with the bag at x = 2, a hole
        // at 2.1 is taken and one at 2.2 is not.
        if (!IsValid(hole) || hole->WorldPositionX() > at.x + 0.15f)
            continue;
        float distance = 0;
        // A collider that contains the bag's position counts as distance 0; on a tie the hole met
        // first in this backward walk stays.
        if (!c->OverlapPoint(at)) {
            const Vec2 p = c->ClosestPoint(at);
            distance = std::hypot(p.x - at.x, p.y - at.y);
        }
        if (!best || distance < bestDistance) {
            best = hole;
            bestDistance = distance;
        }
    }
    return best;
}

void MWESeedBag::OnHeld() {
    Ref<MWESeedHole> closest = ClosestHole();
    // The hole being left had its preview hidden while it was the target; if it is still free, the
    // preview comes back.
    if (IsValid(_seedHole) && _seedHole != closest)
        ShowPreviewIn(*_seedHole);
    _seedHole = closest;
    if (_seedHole && _seedHole->plantPreview)
        _seedHole->plantPreview->Owner().SetActive(false);
    // Hold calls keep coming while the routine runs; restarting it each time would begin its
    // opening pause again.
    if (_seedHole && !_pourRoutine.IsRunning())
        _pourRoutine.Restart(this, Pour());
}

float MWESeedBag::SpriteRotation() const {
    Ref<MWSprites> sprites = _draggable ? _draggable->Sprites() : nullptr;
    return sprites ? sprites->LocalRotation() : 0;
}

void MWESeedBag::SetSpriteRotation(float degrees) {
    if (Ref<MWSprites> sprites = _draggable ? _draggable->Sprites() : nullptr)
        sprites->SetLocalRotation(degrees);
}

void MWESeedBag::StartSeedStream() {
    Ref<Engine::ParticleSystem> ps = seedParticle ? seedParticle->ParticleSystem() : nullptr;
    // A stream already running keeps its settings and isn't restarted.
    if (!ps || ps->IsPlaying())
        return;
    // The seed falls straight down, and stays where it fell when the bag moves on.
    ps->GetTransform().SetRotation(Engine::Quat::Euler({0, 0, 180}));
    ps->space = Engine::ParticleSpace::World;
    // Takes over the bag's current sorting order, so the seeds are drawn on the bag's level.
    if (_draggable)
        if (Ref<Engine::ParticleSystemRenderer> r = ps->Get<Engine::ParticleSystemRenderer>())
            r->SetSortingOrder(_draggable->SortingOrder());
    ps->Play();
}

void MWESeedBag::StopSeedStream() {
    if (seedParticle)
        seedParticle->Stop();
}

void MWESeedBag::Stop() {
    // Stopping the routine cuts it off at its current wait, so its own closing steps don't run;
    // rotation and stream must be put right here.
    SetSpriteRotation(0);
    StopSeedStream();
    _pourRoutine.Stop();
}

// Each tilt counts its first frame whole, in ticks, so that it stands at its angle on the frame its half second is
// up and goes on the frame after.
Routine MWESeedBag::Pour() {
    // Turns the bag for the time elapsed and reports whether the tilt is complete; halfway
    // through, from 0 to 45, it stands at 22.5 degrees.
    const auto tilt = [this](const Engine::Elapsed& tilting, float from, float to) {
        SetSpriteRotation(Engine::LerpAngle(from, to, tilting.Of(BagTiltTime)));
        return tilting.Reached(BagTiltTime);
    };
    // A bag that only passes over a hole doesn't tip until this pause is over.
    co_await Seconds(BagPourPause);
    for (;;) {
        // The tilt starts from the present angle, not from 0, because a new hole can interrupt the
        // bag on its way back up.
        const float from = SpriteRotation();
        const Engine::Elapsed tilting;
        for (bool tilted = false; IsValid(_seedHole) && !tilted;) {
            tilted = tilt(tilting, from, BagPourAngle);
            co_await NextFrame();
        }
        StartSeedStream();
        // Plants one seed every 0.35 seconds for as long as the current hole is valid. OnHeld may
        // swap the hole during the pause, and the next seed then goes to the new one without the
        // bag rising in between.
        while (IsValid(_seedHole)) {
            PlayOnce(*this, seedingSound, {.at = this});
            _seedHole->PlantSeed(*this);
            co_await Seconds(BagPourPause);
        }
        StopSeedStream();
        const float back = SpriteRotation();
        const Engine::Elapsed tiltingBack;
        bool again = false;
        for (bool upright = false; !upright;) {
            upright = tilt(tiltingBack, back, 0);
            co_await NextFrame();
            // A valid hole that turns up while the bag rises breaks off the movement, and the
            // outer loop tips it again without the opening pause.
            if (IsValid(_seedHole)) {
                again = true;
                break;
            }
        }
        // With no new hole the routine ends, and the next hold call over a valid one starts it
        // afresh, pause included.
        if (!again) {
            SetSpriteRotation(0);
            StopSeedStream();
            co_return;
        }
    }
}

MW_REGISTER(MWESeedBag, MWBehaviour) {
    using B = MWESeedBag;
    MW_FIELDS(B, flowerSprite, growSprites, plantSetup, flowersSetup, exampleDraggable, seedBagSocketTag, seedingSound,
              seedParticle, _draggable);
    // Registered by name, as operations, besides the direct calls from the press and release
    // handlers.
    type.Operation<&B::ShowPreview>("ShowPreview");
    type.Operation<&B::HidePreview>("HidePreview");
}

} // namespace Mirrowen::Extensions
