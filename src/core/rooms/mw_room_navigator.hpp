// The tappable arrow that leads to another room. A tap punches the arrow and changes room 0.2 s later; a carried
// object held over the arrow changes room too, unless the arrow refuses that. The arrow alternates between its two
// frames every 0.5 s and takes no second tap for 2 s after a change. A navigator may lead back to the last room the
// player was in, at the camera position remembered there.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {

class MWRoomNavigator : public MWClickableObject {
public:
    // Game time before which no memory clean-up runs again, shared by every navigator: one per second at most.
    static inline float lastGarbageCollect = 0;

    std::vector<Ref<Engine::Sprite>> arrowSprites; // the arrow's two frames
    float delay = 0;                               // seconds between a tap's change and the camera moving
    RoomInformations goToRoom;
    Ref<Engine::SpriteRenderer> spriteRenderer; // found on the object when not set
    // Where the camera stands in the destination, as a fraction of its width; negative keeps the remembered x.
    float startLocation = 0;
    bool keepRelativeCameraPosition = false;  // enter at the same relative position as in the current room
    bool ignoreAutomaticRoomChange = false;   // a carried object held over the arrow does not change rooms
    bool ignoreRoomChangeByDraggable = false; // ChangeRoom ignores calls made for a carried object
    bool navigateToLastRoom = false;

    void ChangeRoom(bool useDelay, bool isCalledByDraggable);
    void HandlePointerClick(Ref<MWBehaviour> sender, Vec2 position);

    void EnableArrow1();
    void EnableArrow2();
    void EnableCollider();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWRoomNavigator);
    void SetCollider(bool enabled);
    Engine::Routine ChangeAfterPunch();
    Engine::RoutineSlot pendingChange_;
};

} // namespace Mirrowen::Core
