/*
 * Carries one manoeuvre through the cabin as a timed routine. Resolve turns the stored references
 * into live objects, Begin sets the arrows and backdrops to match the lever after loading, and
 * TakeActionButWait then steps through door, arrows, scenery, sound and clouds. The direction
 * comes in as an argument, and the lever is asked just for its state at start and for the length
 * of the block. Each target is checked before use, so a missing one drops its own step and the
 * rest go on.
 */
#include "locations/airport/flight/flight_state.hpp"

#include "core/rooms/mw_room.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "locations/airport/flight/plane_lookup.hpp"
#include "locations/airport/flight/speed_lever.hpp"
#include "locations/airport/flight/window_scenery.hpp"

namespace Mirrowen::Locations {

namespace {
// Goes through the monitor when there is one, so its kept lever is used; otherwise the lever is
// searched for directly.
Ref<MWCAirportSpeedLever> Lever() {
    if (Ref<MWCAirportControlRoomPlaneManager> monitor = MWCAirportControlRoomPlaneManager::Instance)
        return monitor->plane();
    return MWCAirportSpeedLever::Find();
}
void Show(const Ref<Engine::SceneObject>& o, bool shown) {
    if (o)
        o->SetActive(shown);
}
} // namespace

void MWCAirportPlaneStateSynchManager::WhenCreated() {
    if (Instance && Instance.Get() != this) {
        // A second keeper removes its whole object and leaves Instance with the first.
        Engine::Destroy(Owner());
        return;
    }
    Instance = Ref<MWCAirportPlaneStateSynchManager>(this);
}

void MWCAirportPlaneStateSynchManager::WhenStarted() {
    Engine::StartRoutine(*this, Begin());
}

void MWCAirportPlaneStateSynchManager::Resolve() {
    airplaneDoor = RAirplaneDoor.GetTarget<Engine::Component>();
    theRealMovingBGScript = movingBGScript.GetTarget<MWCAirportMovingBG>();
    theRealCloudScript = cloudScript.GetTarget<MWCAirportSpawnRandom>();
    theRealOnGroundArrow = onGroundArrow.Target();
    theRealGroundBg1 = groundBg1.Target();
    theRealGroundBg2 = groundBg2.Target();
    theRealInAirArrow = inAirArrow.Target();
}

Routine MWCAirportPlaneStateSynchManager::Begin() {
    Resolve();
    // The lever's flag is read after this wait, not at start. With no lever the cabin is shown on
    // the ground.
    co_await Seconds(2);
    const Ref<MWCAirportSpeedLever> lever = Lever();
    ShowArrows(lever && lever->inAir);
}

void MWCAirportPlaneStateSynchManager::ShowArrows(bool inAir) {
    Show(theRealOnGroundArrow, !inAir);
    Show(theRealGroundBg1, !inAir);
    Show(theRealGroundBg2, !inAir);
    Show(theRealInAirArrow, inAir);
}

void MWCAirportPlaneStateSynchManager::TakeAction(bool takeOff) {
    Engine::StartRoutine(*this, TakeActionButWait(takeOff));
}

Routine MWCAirportPlaneStateSynchManager::TakeActionButWait(bool takeOff) {
    // References of a room restored from a save find their targets again; take them as they stand now.
    if (!airplaneDoor || !theRealMovingBGScript || !theRealCloudScript)
        Resolve();
    const Ref<MWCAirportSpeedLever> lever = Lever();
    // Sent by name, so this code need not know the door's type. The door stays blocked as long as
    // the lever's manoeuvre lasts, or 4 seconds when no lever is found.
    if (airplaneDoor)
        airplaneDoor->Owner().SendMessage("BlockDoor", lever ? lever->timeToMovePlane : 4.f);
    co_await NextFrame();
    // Follows takeOff and not the lever's inAir, so it does not matter which of the two routines
    // has got further.
    ShowArrows(takeOff);
    if (takeOff) {
        if (theRealMovingBGScript)
            theRealMovingBGScript->TakeOff();
        // After a take-off the scenery moves first, and the sky's sound and the clouds follow a
        // second later.
        co_await Seconds(1);
        ChangeAmbient(true);
        if (theRealCloudScript)
            theRealCloudScript->StartSpawnPublic(7.5f, "x", cloudStartX);
        co_return;
    }
    // The plain pointer is taken after one wait and used up before the next, so it is never held
    // while the routine sleeps.
    const Engine::Component* at = soundTarget.Get();
    for (const Ref<Engine::AudioClip>& clip : {landingSound, pilotLandingAnnouncement})
        if (Ref<MWAudioController> played = PlayOnce(*this, clip, {.at = at}))
            played->SetMaxDistance(30);
    co_await Seconds(0.5f);
    if (theRealMovingBGScript)
        theRealMovingBGScript->Land();
    // On landing the scenery starts half a second after the voices, and the ground's sound comes
    // at 1.5 seconds, together with the end of the clouds.
    co_await Seconds(1);
    ChangeAmbient(false);
    if (theRealCloudScript)
        theRealCloudScript->StopRandomSpawning(1, "x");
}

void MWCAirportPlaneStateSynchManager::ChangeAmbient(bool inAir) {
    const Ref<Engine::AudioClip> cockpit = inAir ? cockpitInAirAmbient : cockpitOnGroundAmbient;
    const Ref<Engine::AudioClip> cabin = inAir ? airplaneInAirAmbient : airplaneOnGroundAmbient;
    // Goes through every room in the list and picks by name. If both tags held the same name, the
    // cockpit's clip would win.
    for (const Ref<Core::MWRoom>& room : Core::MWRoom::rooms) {
        if (!room)
            continue;
        const std::string& name = room->RoomTag.RoomName;
        Ref<Engine::AudioClip> clip;
        if (name == cockpitRoomTag.RoomName)
            clip = cockpit;
        else if (name == airplaneRoomTag.RoomName)
            clip = cabin;
        else
            continue;
        // The clip is changed in two places: in the room's own sound data, and in the source,
        // which is restarted with it. Changing one alone would leave the two at odds.
        auto& music = room->backgroundAudioInterpolation.soundData;
        if (!music.empty())
            music[0].clip = clip;
        if (Ref<Engine::AudioSource> source = room->sourceOne ? room->sourceOne : room->Get<Engine::AudioSource>()) {
            source->SetClip(clip);
            source->Play();
        }
    }
}

MW_REGISTER(MWCAirportPlaneStateSynchManager, MWBehaviour) {
    MW_FIELDS(MWCAirportPlaneStateSynchManager, RAirplaneDoor, movingBGScript, cloudScript, onGroundArrow, groundBg1,
              groundBg2, inAirArrow, landingSound, pilotLandingAnnouncement, soundTarget, cockpitOnGroundAmbient,
              cockpitInAirAmbient, airplaneOnGroundAmbient, airplaneInAirAmbient, cockpitRoomTag, airplaneRoomTag,
              cloudStartX)
    type.Operation<&MWCAirportPlaneStateSynchManager::TakeAction>("TakeAction");
}

} // namespace Mirrowen::Locations
