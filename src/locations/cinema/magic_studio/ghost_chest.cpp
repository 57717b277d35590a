/*
 * Runs a chest and the ghost it lets out and calls back. Each accepted tap on the chest locks it
 * for LockTime, flips isFaded and restarts Fade, which changes the picture's alpha and starts or
 * stops the ghost's hovering. The ghost bobs in a routine of its own, stopped when a finger takes
 * it and restarted when it is let go. A save ends all of this at once and puts the ghost back
 * under its parent.
 */
#include "locations/cinema/magic_studio/ghost_chest.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/require_order_and_layer_update.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

// --- The chest.

void MWCCinemaGhostChest::WhenCreated() {
    Instance = Ref<MWCCinemaGhostChest>(this);
    if (!clickAnim)
        clickAnim = Get<Extensions::MWEClickObjectAnimation>();
}

void MWCCinemaGhostChest::WhenStarted() {
    fadeOnce = true;
}

Ref<MWCCinemaGhostHovering> MWCCinemaGhostChest::Hovering() const {
    return ghost ? ghost->Get<MWCCinemaGhostHovering>() : Ref<MWCCinemaGhostHovering>{};
}

Ref<Engine::SpriteRenderer> MWCCinemaGhostChest::GhostPicture() const {
    return ghost ? ghost->Owner().GetInChildren<Engine::SpriteRenderer>(true) : Ref<Engine::SpriteRenderer>{};
}

// Shuts the chest in two ways, by the flag and by holding its box collider until CanChange
// releases it. LockTime, 2.7 s, outlasts the one second of FadeTime, so a fade normally ends
// before the next tap is taken.
void MWCCinemaGhostChest::Lock() {
    canChange = false;
    if (Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        deaf = Hold(Ref<Engine::Collider2D>(box));
    wake = After(*this, LockTime, &MWCCinemaGhostChest::CanChange);
}

void MWCCinemaGhostChest::CanChange() {
    canChange = true;
    deaf.Release();
}

// Needs a ghost that is not null; callers check. It is unparented first, so whatever held it no
// longer carries it along.
void MWCCinemaGhostChest::PutGhost(Vec3 at) {
    ghost->GetTransform().SetParent(nullptr);
    ghost->GetTransform().SetPosition(at);
}

void MWCCinemaGhostChest::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!canChange || !ghost)
        return;
    const bool fadeIn = !isFaded;
    Lock();
    if (fadeIn) {
        // The ghost switched itself off in its own WhenStarted, so it is switched on before Fade
        // sets it hovering.
        ghost->Owner().SetActive(true);
        // Must come before Fade: Hover bobs about the place where it finds the ghost.
        PutGhost(outPlace);
        PlayOnce(*this, ghostScream);
    } else {
        // A running Hover writes the position every frame and would pull the ghost away from
        // outPlace, so it is stopped before the move.
        if (Ref<MWCCinemaGhostHovering> h = Hovering())
            h->StopHover();
        PutGhost(outPlace);
    }
    fade.Restart(this, Fade(fadeIn));
    isFaded = fadeIn;
}

Routine MWCCinemaGhostChest::Fade(bool fadeIn) {
    const Ref<Engine::SpriteRenderer> picture = GhostPicture();
    const Color start = picture ? picture->GetColor() : Color::White();
    const float end = Engine::Time() + FadeTime;
    if (fadeIn) {
        if (Ref<MWCCinemaGhostHovering> h = Hovering())
            h->GhostHover();
        while (Engine::Time() <= end) {
            // Runs from 0 to 1 over FadeTime. A quarter of a second in, t is 0.25, and a picture
            // that began at alpha 0.2 stands at 0.2 + 0.8 * 0.25 = 0.4.
            const float t = std::clamp(Engine::Time() - end + FadeTime, 0.f, 1.f);
            if (picture)
                picture->SetColor({start.r, start.g, start.b, start.a + (1 - start.a) * t});
            co_await NextFrame();
        }
        // The last frame of the loop may fall short of t = 1, so full alpha is set outright.
        if (picture)
            picture->SetColor({start.r, start.g, start.b, 1});
        co_return;
    }
    while (Engine::Time() <= end) {
        // The seconds left serve directly as alpha, 0.3 s before the end giving 0.3. This fits a
        // FadeTime of 1; a longer one would need dividing by it.
        if (picture)
            picture->SetColor({1, 1, 1, std::max(end - Engine::Time(), 0.f)});
        co_await NextFrame();
    }
    if (picture)
        picture->SetColor({1, 1, 1, 0});
    isFaded = false;
    // A ghost caught and let go during the fade is hovering again, so it is stopped once more
    // before being moved to backup.
    if (Ref<MWCCinemaGhostHovering> h = Hovering())
        h->StopHover();
    if (ghost)
        ghost->GetTransform().SetPosition(backup);
    fadeOnce = true;
}

void MWCCinemaGhostChest::WhenSaving() {
    if (clickAnim && clickAnim->index > 0)
        clickAnim->PlayAnimation(true);
    // Stopped before the picture and place are set below, so that no later step of the fade
    // overwrites them.
    fade.Stop();
    wake.Cancel();
    // Called by hand because the timer that would have done it has just been cancelled; otherwise
    // the chest would stay shut.
    CanChange();
    isFaded = false;
    fadeOnce = true;
    if (!ghost)
        return;
    if (Ref<Engine::SpriteRenderer> picture = GhostPicture())
        picture->SetColor({1, 1, 1, 0});
    PutGhost(backup);
    // A hidden ghost is switched off and hears no save of its own: the chest puts it away.
    if (Ref<MWCCinemaGhostHovering> h = Hovering()) {
        h->StopHover();
        h->PutAway();
    }
}

MW_REGISTER(MWCCinemaGhostChest, Core::MWInteractive) {
    MW_FIELDS(MWCCinemaGhostChest, ghost, ghostScream, backup, outPlace, clickAnim, isFaded, canChange, fadeOnce);
    type.Operation<&MWCCinemaGhostChest::CanChange>("CanChange");
}

// --- The ghost.

void MWCCinemaGhostHovering::WhenCreated() {
    draggable = Get<MWDraggableObject>();
    // Taken at creation, while the ghost still has its parent: hovering and the chest both detach
    // it later.
    home = Ref<Engine::Transform>(GetTransform().Parent());
}

// Hidden until the chest lets it out, which sets it hovering: it stays in its place in the room meanwhile, so that
// a load finds it there.
void MWCCinemaGhostHovering::WhenStarted() {
    MakeKinematic();
    hover = false;
    Owner().SetActive(false);
}

void MWCCinemaGhostHovering::MakeKinematic() {
    if (Ref<Engine::Rigidbody2D> body = Get<Engine::Rigidbody2D>())
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
}

// Restart replaces a bobbing already under way, so there is one at a time.
void MWCCinemaGhostHovering::GhostHover() {
    hovering.Restart(this, Hover());
}

void MWCCinemaGhostHovering::StopHover() {
    hover = false;
    hovering.Stop();
}

Routine MWCCinemaGhostHovering::Hover() {
    if (draggable && draggable->IsFalling())
        draggable->StopFalling();
    hover = true;
    // The middle of the movement is fixed once here; each frame is reckoned from it, so the ghost
    // does not drift.
    const Vec3 f = GetTransform().Position();
    float k = 0.5f;
    while (hover) {
        // Looked at every frame, since a fall may begin after the hovering has.
        if (draggable && draggable->IsFalling())
            draggable->StopFalling();
        GetTransform().SetParent(nullptr);
        // The height swings between 0.5 above f.y and 1.5 below it. As k starts at 0.5 and
        // sin(0.5) is about 0.48, the first step is only 0.02 down and the ghost does not jump.
        GetTransform().SetPosition({f.x, f.y + std::sin(k) - 0.5f, 0});
        if (draggable)
            draggable->UpdateSorting(32000, Core::SpriteLayer::S_INTERACTIVE);
        // Scaled by the frame's length, so a full bob takes about 3.14 s at any frame rate.
        k += 2 * Engine::DeltaTime();
        co_await NextFrame();
    }
}

void MWCCinemaGhostHovering::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Without this, Hover would go on writing its own position against the finger.
    StopHover();
}

void MWCCinemaGhostHovering::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    // A fresh Hover takes the place where the ghost was let go as its new middle.
    GhostHover();
    GetTransform().SetParent(nullptr);
    MakeKinematic();
}

void MWCCinemaGhostHovering::WhenSaving() {
    PutAway();
}

void MWCCinemaGhostHovering::PutAway() {
    // parentForGhost goes before home; with neither set, the ghost's parent is left as it is.
    if (Ref<Engine::Transform> parent = parentForGhost ? parentForGhost : home)
        GetTransform().SetParent(parent.Get());
}

MW_COMPONENT(MWCCinemaGhostHovering, Core::MWInteractive, hover, parentForGhost);

} // namespace Mirrowen::Locations
