// The parachute jump. While the aeroplane flies, a doll carried out through the cockpit's doorway jumps: she wears
// her own parachute or is lent one from the spare packs, the camera goes up to the sky, the interface steps aside,
// the music changes, and birds and clouds go by while she swings under her canopy for ten seconds. Then she comes
// down over the entrance, floats to its floor, and everything is put back; a lent parachute goes back to the spare
// packs two seconds later. Going to the main menu or back to the cockpit during the jump ends it there and then.
#pragma once

#include <string>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/handles/ref_counter.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWRoom;
}
namespace Mirrowen::Extensions {
class MWEFire;
}
namespace Mirrowen::Menus {
class MWButtonListPopup;
}

namespace Mirrowen::Locations {

class MWCAirportBirdSpawner;
class MWCAirportSpawnRandom;
class MWCAirportSpeedLever;

class MWCAirportParachuteSky : public MWBehaviour {
public:
    Ref<Menus::MWButtonListPopup> charButton1, charButton2, charButton3; // closed at once as a jump begins
    Ref<MWCAirportSpawnRandom> cloudSpawner;
    Ref<Engine::Collider2D> birdCollider1, birdCollider2;
    Vec3 topOfEntrance{};             // where the doll comes down, when the entrance has no landing place
    Vec3 camPos{};                    // the camera during the jump; the doll hangs at its middle
    Ref<MWClickableObject> roomArrow; // pressed at the landing: the way to the entrance
    Ref<MWCAirportSpeedLever> leverScript;
    Ref<MWCAirportBirdSpawner> birdSpawner;
    Ref<Engine::SceneObject> parachutePool; // the spare packs, in its socket
    Ref<Engine::AudioClip> oldBgMusic, newBgMusic, landingSound;
    Ref<MWClickableObject> shortCircuitClickable; // pressed once the jump is under way
    Ref<Extensions::MWEFire> fireScript;          // put out as a jump begins
    Ref<Core::ScriptableHandle> hideUI;
    // The entrance's landing place, high over its floor; topOfEntrance stands in without it.
    std::string landingPlace = "/Entrance/Things/Sky drop";
    Vec3 landingCamera{};  // the camera at the landing: over the entrance
    float groundY = 1.13f; // the world y the doll floats down to
    float cloudStartY = 0; // the y the sky's clouds drift up from, in their parent's space
    Vec2 hangBelow{};      // how far under the camera's middle the doll's feet hang, her canopy above her

    bool hasNoParachute = false;
    Ref<Engine::SceneObject> parachuteist, parachute;
    Ref<MWDraggableObject> parachuteistDraggable, parachuteDraggable;
    Ref<Engine::SceneObject> dayRewards;

    // Idle until a doll jumps; nothing is taken in again until the clean-up after her landing is over.
    bool Idle() const { return phase == Phase::Idle; }

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    // A save during a jump ends it at once: the doll stands at the entrance and a lent parachute is back with the
    // spares, so that no save keeps her hanging in the sky.
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCAirportParachuteSky);
    enum class Phase { Idle, Jumping, Dropping, CleaningUp };

    void DraggableEntered(Ref<MWDraggableObject> draggable, Vec2 position);
    void SetCameraPos();
    Routine Land();
    void ResetAll();
    Routine ResetAllEnum();
    void ResetParachute();
    void ChangedRoom(const Core::RoomInformations& room);
    void Released();
    void SetMusic(const Ref<Engine::AudioClip>& clip, bool play);
    void PlaceCamera(Vec3 at);
    void SetDown();
    void FinishAtOnce();
    void StopJumpTweens();
    void HoldCamera(bool hold);
    bool HitBird(Engine::Collider2D& sensing, const Ref<Engine::Collider2D>& bird, MWDraggableObject& doll);

    Ref<MWSocket> socket, parachutePoolSocket, accessorySocket;
    Ref<MWAudioController> ac;
    Ref<Core::MWRoom> room;
    Core::RefCounter::Handle hideUIHandle;
    Held canopyCollider;
    Phase phase = Phase::Idle;
    std::string heldRoom; // the room whose slider stays still during the jump
    RoutineSlot jump;
};

// The cockpit's two jump lamps: red while something is held over the doorway, and a green one that the scene
// blinks.
class MWCAirportParachuteLights : public MWBehaviour {
public:
    Ref<MWSocket> parachuteSocket; // whose region the red lamp follows
    int index = 0;                 // the green lamp's blink steps so far

    void Green();
    void Red();

protected:
    void WhenStarted() override;

private:
    void Entered() { Show(redLight, true); }
    void Exited() { Show(redLight, false); }
    static void Show(const Ref<Engine::SceneObject>& light, bool shown);
    Routine BlinkGreen();
    Routine BlinkRed();

    Ref<Engine::SceneObject> greenLight, redLight;
    bool blink = false;
    RoutineSlot green, red;
};

} // namespace Mirrowen::Locations
