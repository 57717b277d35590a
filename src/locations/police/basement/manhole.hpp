// The manhole in the basement's ceiling and its lever. Pulling the lever slides the two halves of the cover apart
// and lets the ladder down; a doll put on the ladder climbs up and is set down in the room above, and the camera
// follows her there. Pushing the lever back pulls the ladder up and shuts the cover. A brick lying in either of the
// two brick places locks the lever, unless the brick is tucked away out of sight.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "engine/object/event.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCPoliceManHole : public MWBehaviour {
public:
    Core::RGameObject left, right; // the cover's halves, moved along their local x
    Core::RGameObject bricksGo;    // whose brick places are watched
    Core::RComponent ledderSocket; // the ladder's socket
    Core::RGameObject brickSocket, brickSocket1;
    Core::RComponent rledder; // the ladder's frame animation
    Core::RGameObject charUp, charRoomPos;
    Core::RoomInformations room; // where a climb ends
    Core::RGameObject arrow;     // shown while the ladder is down
    Core::RGameObject holeOutside;
    Core::RGameObject goToBasement; // shown while the cover is open
    Ref<Engine::AudioClip> closeSound, openSound, ledderSound;
    Engine::Event<> OnLadderActivated; // the ladder has come down

    bool IsOpen() const { return onOff; }

protected:
    void WhenStarted() override;
    void EachFrame() override;

private:
    MW_REFLECTED(MWCPoliceManHole);
    Routine Start();
    Routine Wait();
    Routine GoToEntranceRoom(Ref<MWDraggableObject> character);
    Routine EnableLever(Ref<MWDraggableObject> draggable);
    void LeverAnim_onEndAnimReached();
    void LeverAnim_onStartAnimReached();
    void Ledder_onEndAnimReached();
    void LedderSocket_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void Socket_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void Socket_OnRemovedObject();
    void SetLever(bool on);
    bool BricksAway() const;
    Ref<MWSocket> LadderSocket() const;
    void ShowHole(bool closed);

    Ref<Extensions::MWEClickObjectAnimation> leverAnim;
    Ref<MWClickableObject> leverClick;
    Ref<Extensions::MWEObjectAnimation> ledder;
    Ref<MWAudioController> ac, ac2, ac3;
    bool onOff = false;
    bool started = false;
};

} // namespace Mirrowen::Locations
