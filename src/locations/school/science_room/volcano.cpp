/*
 * Carries one pour from the socket's events through to silence. A draggable that passes the name
 * test is locked over the socket and starts rObjectAnim; the end of that animation sets off the
 * lava, the rumble and the PlayBubbles routine that winds things down. Meanwhile drag holds the
 * bottle, so that the finger's drift or its release can free it through LetGo.
 */
#include "locations/school/science_room/volcano.hpp"

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/school/school_sound.hpp"

namespace Mirrowen::Locations {

void MWCSchoolVolcano::WhenStarted() {
    socket->draggableIgnoreInterogations.Add<&MWCSchoolVolcano::IgnoreInterogation>(this);
    socket->OnDraggableEnterOverMe.Add<&MWCSchoolVolcano::Socket_OnDraggableEnterOverMe>(this);
    socket->OnDraggableHoldOverMe.Add<&MWCSchoolVolcano::Socket_OnDraggableHoldOverMe>(this);
    if (rObjectAnim)
        rObjectAnim->onEndAnimReached.Add<&MWCSchoolVolcano::AnimEndReached>(this);
    errupt = SchoolSound(*this, volcanoLoop, true);
}

// True means ignore: the name lacks the allowed text, upper and lower case told apart.
bool MWCSchoolVolcano::IgnoreInterogation(Ref<MWDraggableObject> draggable, Vec2) {
    return draggable->Owner().Name().find(allowDraggableWithName) == std::string::npos;
}

bool MWCSchoolVolcano::Bursting() const {
    if (!lavaBurst)
        return false;
    const Ref<Engine::ParticleSystem> ps = lavaBurst->ParticleSystem();
    return ps && ps->IsPlaying();
}

void MWCSchoolVolcano::Socket_OnDraggableEnterOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (Bursting())
        return;
    PlayOnce(*this, pouring, {.at = this});
    if (rObjectAnim)
        rObjectAnim->PlayTheAnimation();
    draggable->lockPosition = true;
    const Vec3 crater = socket->GetTransform().Position();
    draggable->GetTransform().SetPosition({crater.x, crater.y, 0});
    draggable->SetLocalRotation(Tilt);
    // The handler comes off before it goes on again, so a bottle that enters twice has just one,
    // and the release of an earlier bottle no longer calls here.
    if (drag)
        drag->OnPointerUp.Remove<&MWCSchoolVolcano::Drag_OnPointerUp>(this);
    drag = draggable;
    drag->OnPointerUp.Add<&MWCSchoolVolcano::Drag_OnPointerUp>(this);
}

// Pulled away from the crater, the bottle stands up and follows the finger again.
void MWCSchoolVolcano::Socket_OnDraggableHoldOverMe(Ref<MWDraggableObject> draggable, Vec2 position) {
    const Vec2 at = draggable->WorldPosition();
    // Each axis is measured alone, so the limit is a square: a finger 1 right and 1 up, about 1.41
    // away, keeps pouring, while 1.3 to one side lets go.
    if (std::abs(position.x - at.x) > LetGoDistance || std::abs(position.y - at.y) > LetGoDistance)
        LetGo(*draggable);
}

void MWCSchoolVolcano::Drag_OnPointerUp() {
    if (drag)
        LetGo(*drag);
}

// Frees the bottle only. rObjectAnim is left running, so a pour cut short can still end in an
// eruption.
void MWCSchoolVolcano::LetGo(MWDraggableObject& draggable) {
    draggable.SetLocalRotation(0);
    draggable.lockPosition = false;
    if (drag) {
        drag->OnPointerUp.Remove<&MWCSchoolVolcano::Drag_OnPointerUp>(this);
        drag = {};
    }
}

void MWCSchoolVolcano::AnimEndReached() {
    if (!lavaBurst || Bursting())
        return;
    lavaBurst->Play();
    if (errupt)
        errupt->Play();
    bubbles.Restart(this, PlayBubbles());
}

Routine MWCSchoolVolcano::PlayBubbles() {
    // Counted from the burst, the bubbles come at 9 seconds; the rumble stops and the pour's
    // pictures reset at 9 + 1 = 10.
    co_await Seconds(BubblesAfter);
    if (lavaBubbles)
        lavaBubbles->Play();
    co_await Seconds(QuietAfterBubbles);
    if (errupt)
        errupt->Stop();
    if (rObjectAnim)
        rObjectAnim->ResetAnimation(true);
}

bool MWCSchoolVolcano::Rumbling() const {
    return errupt && const_cast<MWAudioController&>(*errupt).IsPlaying();
}

void MWCSchoolVolcano::WhenSaving() {
    if (lavaBurst)
        lavaBurst->Stop();
    if (lavaBubbles)
        lavaBubbles->Stop();
    if (rObjectAnim)
        rObjectAnim->ResetAnimation(true);
    // A routine left waiting would still start the bubbles after the save.
    bubbles.Stop();
    // With the routine that would have quieted it gone, the rumble stops here too, or it would go on for ever.
    if (errupt && errupt->IsPlaying())
        errupt->Stop();
}

void MWCSchoolVolcano::WhenLoaded() {
    if (errupt && errupt->IsPlaying())
        errupt->Stop();
}

MW_COMPONENT(MWCSchoolVolcano, MWBehaviour, rObjectAnim, allowDraggableWithName, lavaBurst, lavaBubbles, pouring,
             volcanoLoop);

} // namespace Mirrowen::Locations
