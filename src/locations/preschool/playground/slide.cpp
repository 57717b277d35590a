/*
 * Carries the character found under a socket to the foot of the slide on a timer, then makes it
 * stand. An arrival starts the routine and a removal stops it; a character that becomes visible
 * again skips the rest of the ride. The rider is looked up anew at each step instead of being
 * stored, so the routine ends by itself when nobody is there.
 */
#include "locations/preschool/playground/slide.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

void MWCPreschoolSlideDown::WhenStarted() {
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWCPreschoolSlideDown::HandleRecieveSocket>(this);
    socket->OnRemovedObject.Add<&MWCPreschoolSlideDown::HandleRemovedSocket>(this);
}

Ref<MWECharacterController> MWCPreschoolSlideDown::Rider() const {
    return socket ? socket->Owner().GetInChildren<MWECharacterController>() : nullptr;
}

// Without endPos the foot is the socket's own place, so the socket must be set by then; the
// handlers that lead here are hooked up only if it is.
Vec3 MWCPreschoolSlideDown::Foot() const {
    return endPos ? endPos->GetTransform().Position() : socket->GetTransform().Position();
}

void MWCPreschoolSlideDown::HandleRecieveSocket(Ref<MWDraggableObject> dhObject) {
    // HandleRemovedSocket takes this subscription back; otherwise a child that had left would
    // still be sent to the foot on becoming visible.
    if (const Ref<MWECharacterController> doll = dhObject->Get<MWECharacterController>())
        doll->OnBecameVisible.Add<&MWCPreschoolSlideDown::HandleOnVisible>(this);
    tempCoroutine.Restart(this, SlideAnimation());
}

void MWCPreschoolSlideDown::HandleRemovedSocket(Ref<MWDraggableObject> dhObject) {
    tempCoroutine.Stop();
    if (const Ref<MWECharacterController> doll = dhObject->Get<MWECharacterController>())
        doll->OnBecameVisible.Remove<&MWCPreschoolSlideDown::HandleOnVisible>(this);
}

// Back from the shelf, the child stands at the foot and leaves the slide.
void MWCPreschoolSlideDown::HandleOnVisible(Ref<MWBehaviour> sender) {
    // Stopped first, so that the routine cannot move the child again after it has been put at the
    // foot.
    tempCoroutine.Stop();
    if (const Ref<MWECharacterController> doll = sender->Get<MWECharacterController>()) {
        doll->GetTransform().SetPosition(Foot());
        doll->ChangeToStanding();
    }
    socket->DiscardAll();
}

Routine MWCPreschoolSlideDown::SlideAnimation() {
    co_await Seconds(waitTime);
    if (sound)
        PlayOnce(*this, sound);
    const Vec3 begin = socket->GetTransform().Position();
    const Vec3 end = Foot();
    const float endTime = Engine::Time() + slideTime;
    while (Engine::Time() < endTime) {
        const Ref<MWECharacterController> doll = Rider();
        if (!doll)
            co_return;
        // With 0.75 of the 1.5 seconds left the share is 1 - 0.5 = 0.5.
        doll->GetTransform().SetPosition(Engine::Slerp(begin, end, 1 - (endTime - Engine::Time()) / slideTime));
        co_await NextFrame();
    }
    if (const Ref<MWECharacterController> doll = Rider()) {
        // The last pass of the loop comes before endTime and so falls short of the foot; this sets
        // the exact place.
        doll->GetTransform().SetPosition(end);
        doll->ChangeToStanding();
    }
}

// A child on the way down is saved at the foot.
void MWCPreschoolSlideDown::WhenSaving() {
    // The slot is already running during the opening wait, so a child still at the top is saved at
    // the foot too.
    if (!tempCoroutine.IsRunning())
        return;
    if (const Ref<MWECharacterController> doll = Rider())
        doll->GetTransform().SetPosition(Foot());
}

MW_COMPONENT(MWCPreschoolSlideDown, MWBehaviour, socket, endPos, sound);

} // namespace Mirrowen::Locations
