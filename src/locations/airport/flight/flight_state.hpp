// The aeroplane's flight as the cabin lives it. Every take-off and landing started at the cockpit's lever comes
// here: the cabin's door is shut and stays shut while the aeroplane moves, the cabin's ground and air arrows and
// backdrops change over, the cabin window's scenery and clouds move, the pilot speaks as the aeroplane comes down,
// and the cockpit and the cabin change their background sound between the ground's and the sky's. The flag itself
// is the lever's; this keeps nothing of its own and saves nothing.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportMovingBG;
class MWCAirportSpawnRandom;

class MWCAirportPlaneStateSynchManager : public MWBehaviour {
public:
    static inline Ref<MWCAirportPlaneStateSynchManager> Instance;

    Core::RComponent RAirplaneDoor;  // the cabin's door: it answers BlockDoor(seconds)
    Core::RComponent movingBGScript; // the cabin window's scenery
    Core::RComponent cloudScript;    // the cabin window's clouds
    Core::RGameObject onGroundArrow, groundBg1, groundBg2, inAirArrow;
    Ref<Engine::AudioClip> landingSound, pilotLandingAnnouncement;
    Ref<Engine::Transform> soundTarget;
    Ref<Engine::AudioClip> cockpitOnGroundAmbient, cockpitInAirAmbient;
    Ref<Engine::AudioClip> airplaneOnGroundAmbient, airplaneInAirAmbient;
    Core::RoomInformations cockpitRoomTag, airplaneRoomTag;
    float cloudStartX = 0; // the x the cabin's clouds drift in from, in their parent's space

    Ref<Engine::Component> airplaneDoor;
    Ref<MWCAirportMovingBG> theRealMovingBGScript;
    Ref<MWCAirportSpawnRandom> theRealCloudScript;
    Ref<Engine::SceneObject> theRealOnGroundArrow, theRealGroundBg1, theRealGroundBg2, theRealInAirArrow;

    // One manoeuvre as the cabin follows it; run as a routine of this keeper.
    Routine TakeActionButWait(bool takeOff);
    void TakeAction(bool takeOff);

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAirportPlaneStateSynchManager);
    Routine Begin();
    void Resolve();
    void ShowArrows(bool inAir);
    void ChangeAmbient(bool inAir);
};

} // namespace Mirrowen::Locations
