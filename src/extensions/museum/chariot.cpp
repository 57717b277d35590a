/*
 * Moves the chariot with a single routine, Roll, started when it is put down outside a socket on a
 * polygon surface. Frame by frame Roll checks the track, steps to the right, starts the sound and
 * turns the wheel pictures. A press or a save cuts it off from outside, so those paths also stop
 * the sound themselves. The fields curr and soundIsOn carry the state between these methods.
 */
#include "extensions/museum/chariot.hpp"

#include <algorithm>
#include <array>

#include "core/objects/mw_draggable_object.hpp"
#include "engine/math/scalar.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/type_info.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Extensions {

namespace {
// Whether something that pushes things away sits on the object or below it.
bool Repels(const Engine::SceneObject& o) {
    // Looked up by name once, at the first call, and kept; without such a type nothing counts as
    // repelling.
    static const Engine::TypeInfo* repel = Engine::TypeRegistry::Get().Find("MWERepelObject");
    if (!repel)
        return false;
    for (Engine::Component* c : o.Components())
        if (!c->IsDestroyed() && c->Type().IsA(*repel))
            return true;
    for (const Engine::Transform* child : o.GetTransform().Children())
        if (Repels(child->Owner()))
            return true;
    return false;
}
} // namespace

void MWEChariot::WhenStarted() {
    ac = BorrowSound(*this, movingSound, {.at = this});
    if (ac) {
        ac->SetLoop(true);
        ac->SetLockZToCamera(true);
        ac->Stop();
    }
    // This is a registered field and may come in as true; left so, Roll would not call Play.
    soundIsOn = false;
}

void MWEChariot::WhenEnabled() {
    // There is no sound yet when enabling comes before WhenStarted.
    if (ac) {
        ac->Stop();
        soundIsOn = false;
    }
}

void MWEChariot::StopSound() {
    if (ac)
        ac->Stop();
    soundIsOn = false;
}

void MWEChariot::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // A stopped Roll does not reach its own StopSound, hence the call below.
    StopAllRoutines();
    StopSound();
}

void MWEChariot::OnGroundPlaced(Ref<MWBehaviour>, Ref<Engine::Collider2D> surface) {
    const Ref<Core::MWDraggableObject> d = GetObject<Core::MWDraggableObject>();
    if (d && d->CurrentSocketParent())
        return;
    if (const Ref<Engine::PolygonCollider2D> track = surface ? surface->Get<Engine::PolygonCollider2D>() : nullptr)
        roll = Engine::StartRoutine(*this, Roll(track));
}

void MWEChariot::ShowFrame(int index, bool shown) {
    // An index outside the children is ignored, so a curr that no longer fits the frames does no
    // harm here.
    if (!animationTransf || index < 0 || index >= animationTransf->ChildCount())
        return;
    if (const Ref<Engine::SpriteRenderer> r = animationTransf->Child(index)->Owner().Get<Engine::SpriteRenderer>())
        r->SetEnabled(shown);
}

Engine::Routine MWEChariot::Roll(Ref<Engine::PolygonCollider2D> surface) {
    double nextFrame = Engine::Now().time + animSpeed;
    std::array<Ref<Engine::Collider2D>, 16> ahead;
    int aheadCount = 0;
    if (front) {
        const Engine::Vec3 f = front->Position();
        aheadCount = Engine::Physics2D::OverlapPoint({f.x, f.y}, ahead,
                                                     Engine::LayerMask{1u << Engine::NameToLayer("L_INTERACTIVE")});
    }
    const bool surfaceRepels = Repels(surface->Owner());
    // Tests one unit to the right of the chariot, so it halts before the edge instead of on it.
    // The surface is tested again after each wait, as it may be gone by then.
    while (surface && surface->OverlapPoint(WorldPosition() + Vec2{1, 0})) {
        for (int i = 0; i < aheadCount; ++i)
            if (ahead[static_cast<std::size_t>(i)] && Repels(ahead[static_cast<std::size_t>(i)]->Owner())) {
                StopSound();
                co_return;
            }
        // A frame of 0.02 s moves it 3 * 0.04 = 0.12 units. From 0.5 s upwards the clamp holds the
        // step at 3, so a long stall cannot throw it further.
        SetWorldPositionX(WorldPositionX() + Speed * Engine::Clamp01(2 * Engine::DeltaTime()));
        if (!soundIsOn && ac) {
            ac->Play();
            soundIsOn = true;
        }
        if (Engine::Now().time > nextFrame && animationTransf && animationTransf->ChildCount() > 0) {
            ShowFrame(curr, false);
            curr = (curr + 1) % animationTransf->ChildCount();
            // Counted from now, not from the missed time, so a slow frame is not followed by a
            // burst of pictures. With four frames, curr goes from 3 back to 0.
            nextFrame = Engine::Now().time + animSpeed;
            ShowFrame(curr, true);
        }
        // On a surface that itself repels, the chariot makes this one step and stops.
        if (surfaceRepels)
            break;
        co_await Engine::NextFrame();
    }
    StopSound();
}

// A save finds a started chariot standing, on its first frame.
void MWEChariot::WhenSaving() {
    if (!HasStarted())
        return;
    StopSound();
    StopAllRoutines();
    // The old frame is hidden before curr is reset; afterwards its index would be lost and two
    // frames would show.
    ShowFrame(curr, false);
    curr = 0;
    ShowFrame(0, true);
}

MW_COMPONENT(MWEChariot, Core::MWInteractive, movingSound, front, animSpeed, animationTransf, curr, soundIsOn);

} // namespace Mirrowen::Extensions
