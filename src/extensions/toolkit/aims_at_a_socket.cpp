/*
 * A pointer hold searches a circle for a socket of the wanted tag and compares it with the one
 * found by the previous hold. The same socket again turns the picture further, a different one
 * leaves the old and enters the new, and release leaves whatever is current. currentSocket carries
 * that state between holds, startLerp the easing and defaultRotation the angle to return to.
 * Turning back is a routine over several frames, so entering an empty socket has to stop it.
 */
#include "extensions/toolkit/aims_at_a_socket.hpp"

#include <algorithm>
#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/raycast_pools.hpp"
#include "core/utilities/render_utilities.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Extensions {

using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

namespace {
// Degrees per radian: multiply to get degrees, divide to go back to radians.
constexpr float Degrees = 57.29577951308232f;
}

void MWELookTo::WhenStarted() {
    FillInteractiveObject(draggable);
    if (sound)
        soundAc = Core::PrepareSound(*this, sound, {.loop = true});
}

bool MWELookTo::Aims(const MWSocket& socket) const {
    return socket.socketTag.name == socketTag.name;
}

// Reach is measured from centre, while what hides the socket is judged at pointer. The filter
// returns true to skip a region; one that is no socket can pass it, and if that is the one found,
// the cast at the end makes it no candidate.
Ref<MWSocket> MWELookTo::FindCandidate(Vec2 centre, Vec2 pointer) {
    Core::RaycastPools::ColliderArray* hits = nullptr;
    auto borrowed = Core::RaycastPools::Collider2DPool().Get(hits);
    const int n = Engine::Physics2D::OverlapCircle(centre, radius.y, *hits, Core::MWCameraManager::InteractiveLayer());
    Ref<Core::ISensitive> found = Core::ISensitive::GetSensitive(*hits, n, [this](Core::ISensitive& region) {
        if (draggable->ShouldIgnoreSensitive(region))
            return true;
        auto* socket = dynamic_cast<MWSocket*>(&region);
        return socket && !Aims(*socket);
    });
    if (!found)
        return {};
    // Something drawn in front of the socket at the finger hides it, unless it belongs to the socket's own thing.
    if (Ref<Core::MWPhysics> physics = draggable->Physics()) {
        std::vector<Ref<Core::IRequireOrderAndLayerUpdate>> under = physics->IsOverIInputs(pointer);
        if (!under.empty() && under.front()) {
            Core::IRequireOrderAndLayerUpdate& front = *under.front();
            Ref<Engine::SortingGroup> mine = front.Get<Engine::SortingGroup>();
            Ref<Engine::SortingGroup> theirs = found->Get<Engine::SortingGroup>();
            auto* frontDraggable = dynamic_cast<Core::MWDraggableObject*>(&front);
            // A draggable already sitting in a socket hides nothing, and without a sorting group
            // on both sides there is no order to compare, so the candidate stands.
            const bool seated = frontDraggable && frontDraggable->CurrentSocketParent();
            if (mine && theirs && Core::RenderUtilities::IsAInFront(*mine, *theirs) &&
                !front.GetTransform().IsChildOf(&found->GetTransform()) && !seated) {
                Engine::Transform* parent = found->GetTransform().Parent();
                if (!parent || !front.GetTransform().IsChildOf(parent))
                    return {};
            }
        }
    }
    const Vec2 at = found->WorldPosition();
    // With radius {0.5, 3} a socket 0.3 away gives no candidate, one 2 away does.
    if (std::hypot(at.x - centre.x, at.y - centre.y) < radius.x)
        return {};
    return Ref<MWSocket>(dynamic_cast<MWSocket*>(found.Get()));
}

void MWELookTo::OnPointerHold(Ref<Core::MWBehaviour>, Vec2 position) {
    if (!draggable)
        return;
    const Vec2 centre =
        circleCastTarget ? Vec2{circleCastTarget->Position().x, circleCastTarget->Position().y} : WorldPosition();
    Ref<MWSocket> candidate = FindCandidate(centre, position);
    if (candidate && candidate == currentSocket) {
        Stay(*candidate);
        return;
    }
    // Exit goes first because it starts the turn back, which Enter stops when the new socket is
    // empty; swapped, the turn back would run on against the new aim.
    if (currentSocket)
        Exit(*currentSocket);
    if (candidate)
        Enter(*candidate);
    currentSocket = candidate;
}

void MWELookTo::Enter(MWSocket& socket) {
    if (!Aims(socket) || socket.Count() > 0)
        return;
    if (Ref<Core::MWSprites> sprites = draggable->Sprites())
        defaultRotation = sprites->LocalRotation();
    startLerp = 0;
    turnBack.Stop();
}

void MWELookTo::Stay(MWSocket& socket) {
    Ref<MWEDataHolder> holder = Get<MWEDataHolder>();
    const bool full = socket.Count() > 0;
    // An occupied socket is aimed at only with ignoreSocketChilds, or with a data holder on this
    // object whose bools is set.
    if (!Aims(socket) || (full && !ignoreSocketChilds && !(holder && holder->bools)))
        return;
    Ref<Core::MWSprites> sprites = draggable->Sprites();
    if (!sprites)
        return;
    if (soundAc && !soundAc->IsPlaying())
        soundAc->Play();
    // Reaches 1 after a quarter of a second of aiming and scales the turn below, so the picture
    // starts off slowly.
    startLerp = std::min(1.f, startLerp + Engine::DeltaTime() * 4);
    Vec2 d = socket.WorldPosition() - sprites->WorldPosition();
    const float length = std::hypot(d.x, d.y);
    // A socket right on the picture has no direction; the zero vector makes the angle 0.
    d = length <= 1e-5f ? Vec2{0, 0} : Vec2{d.x / length, d.y / length};
    const float a = std::atan2(d.y, d.x) * Degrees;
    // Sine folds the left half onto the right, so only the height above the horizontal is clamped:
    // with limits -45 and 45, a = 150 gives 30 and a = 100 gives 45. min and max keep std::clamp
    // valid when the limits come swapped.
    const float lo = std::sin(clampRotation.x / Degrees), hi = std::sin(clampRotation.y / Degrees);
    float g = std::asin(std::clamp(std::sin(a / Degrees), std::min(lo, hi), std::max(lo, hi))) * Degrees;
    Engine::Vec3 scale = sprites->GetTransform().LocalScale();
    // Mirroring reverses the sense of the tilt, so it is negated: 30 becomes 330, which points a
    // mirrored picture at 150.
    if (a > 90 || a < -90) {
        scale.x = -std::abs(scale.x);
        g = 360 - g;
    } else {
        scale.x = std::abs(scale.x);
    }
    sprites->GetTransform().SetLocalScale(scale);
    SetEffect(true);
    const float current = sprites->WorldRotation();
    // Takes the short way round: from 10 to 330 the raw 320 becomes -40.
    float delta = std::fmod(g - current, 360.f);
    if (delta > 180)
        delta -= 360;
    if (delta < -180)
        delta += 360;
    const float k = std::clamp(startLerp * animateSpeed * Engine::DeltaTime(), 0.f, 1.f);
    sprites->SetWorldRotation(current + delta * k);
}

void MWELookTo::Exit(MWSocket& socket) {
    if (soundAc && soundAc->IsPlaying())
        soundAc->Stop();
    if (!Aims(socket))
        return;
    Ref<Core::MWSprites> sprites = draggable->Sprites();
    if (!sprites)
        return;
    Engine::Vec3 scale = sprites->GetTransform().LocalScale();
    scale.x = std::abs(scale.x);
    sprites->GetTransform().SetLocalScale(scale);
    SetEffect(false);
    turnBack.Restart(this, YTurnBack(sprites->LocalRotation(), defaultRotation));
}

// Takes a tenth of a second along the shorter arc: from 350 to 10 the difference of -340 becomes
// 20. It ends early once the draggable sits in a socket, leaving the rotation as it is then.
Engine::Routine MWELookTo::YTurnBack(float from, float to) {
    float delta = std::fmod(to - from, 360.f);
    if (delta < 0)
        delta += 360;
    if (delta > 180)
        delta -= 360;
    float t = 0;
    while (t < 1 && draggable && !draggable->CurrentSocketParent()) {
        t = std::clamp(t + Engine::DeltaTime() * 10, 0.f, 1.f);
        if (Ref<Core::MWSprites> sprites = draggable->Sprites())
            sprites->SetLocalRotation(from + delta * t);
        co_await Engine::NextFrame();
    }
}

// Stay calls this on each hold it aims, so Play is skipped while the effect already runs.
void MWELookTo::SetEffect(bool on) {
    Ref<Engine::ParticleSystem> ps = partInst ? partInst->ParticleSystem() : nullptr;
    if (!ps)
        return;
    if (on && !ps->IsPlaying())
        ps->Play();
    else if (!on)
        ps->Stop();
}

void MWELookTo::OnPointerUp(Ref<Core::MWBehaviour>, Vec2) {
    if (soundAc)
        soundAc->Stop();
    SetEffect(false);
    // Set before Exit, which reads the local rotation as the start of the turn back; the other way
    // round it would start from the aiming angle.
    if (draggable)
        if (Ref<Core::MWSprites> sprites = draggable->Sprites())
            sprites->SetLocalRotation(pointerUpRotation);
    if (currentSocket) {
        Exit(*currentSocket);
        currentSocket = nullptr;
    }
}

MW_REGISTER(MWELookTo, Core::MWInteractive) {
    using T = MWELookTo;
    MW_FIELDS(T, animateSpeed, sound, partInst, pointerUpRotation, clampRotation, socketTag)
    MW_FIELDS(T, circleCastTarget, radius, ignoreSocketChilds)
}

} // namespace Mirrowen::Extensions
