/*
 * Plays a throw as a timed walk through the frames. OnPointerDown starts Throw, which sets
 * isPlaying and switches the collider off, steps the picture and the rock's socket together, and
 * calls Fling at the throwing frame. Rest ends each completed throw and also runs at start, so an
 * isPlaying saved as true does not block later presses.
 */
#include "extensions/toys/catapult.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/sounds.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

void MWECatapult::ShowFrame(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(animations.size()) && animations[static_cast<std::size_t>(index)])
        animations[static_cast<std::size_t>(index)]->SetActive(shown);
}

// An index past the end of socketPos, or an empty entry, leaves the socket where it was, so the
// list may be shorter than the frames.
void MWECatapult::MoveRock(int index) {
    if (rockPos && index >= 0 && index < static_cast<int>(socketPos.size()) &&
        socketPos[static_cast<std::size_t>(index)])
        rockPos->GetTransform().SetPosition(socketPos[static_cast<std::size_t>(index)]->Position());
}

void MWECatapult::SetTouchable(bool on) {
    if (const Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        box->SetEnabled(on);
}

// Ready: the first frame, the rock's socket in the arm's cup, touchable. A save or a restart during a throw lands here.
void MWECatapult::Rest() {
    for (const Ref<Engine::SceneObject>& frame : animations)
        if (frame)
            frame->SetActive(false);
    ShowFrame(0, true);
    MoveRock(0);
    SetTouchable(true);
    isPlaying = false;
}

void MWECatapult::WhenStarted() {
    Rest();
}

void MWECatapult::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isPlaying)
        return;
    PlayOnce(*this, catapultSound, {.at = this});
    Engine::StartRoutine(*this, Throw());
}

void MWECatapult::Fling() {
    if (!rockPos)
        return;
    // The first draggable child is the one thrown, and the loop ends with it; an empty socket
    // flings nothing.
    for (const Engine::Transform* child : rockPos->GetTransform().Children())
        if (const Ref<Core::MWDraggableObject> rock = child->Owner().Get<Core::MWDraggableObject>()) {
            rockPos->Discard(*rock);
            rock->BeginDrop();
            // Both parts are positive, so the rock flies to the right and up, whichever way the
            // catapult faces. The push comes after the rock has left the socket and begun its
            // drop.
            const Vec2 impulse{static_cast<float>(Engine::GameRandom().Range(20, 40)),
                               static_cast<float>(Engine::GameRandom().Range(10, 20))};
            if (const Ref<Core::MWPhysics> physics = rock->Physics())
                if (const Ref<Engine::Rigidbody2D> body = physics->Rigidbody2D())
                    body->AddForce(impulse, Engine::ForceMode2D::Impulse);
            return;
        }
}

// With three frames and a frameSpeed of 0.1, frame 1 shows for 0.1 s, then frame 2 for 0.1 s, and
// Rest brings back frame 0. The index is raised before it is compared, so throwingState has to be
// at least 1 for the rock to fly.
Engine::Routine MWECatapult::Throw() {
    isPlaying = true;
    SetTouchable(false);
    int index = 0;
    for (;;) {
        ShowFrame(index, false);
        if (index + 1 >= static_cast<int>(animations.size()))
            break;
        ++index;
        ShowFrame(index, true);
        MoveRock(index);
        if (index == throwingState)
            Fling();
        co_await Engine::Seconds(frameSpeed);
    }
    Rest();
}

MW_COMPONENT(MWECatapult, Core::MWInteractive, animations, socketPos, throwingState, frameSpeed, rockPos, catapultSound,
             isPlaying);

} // namespace Mirrowen::Extensions
