// A cell's barred door, which opens only with a key. Its lock takes nothing but the station's two keys; a key put in
// vanishes into it (each frame of the door shows it in the lock), and only then can the closed door be tapped open.
// While the door opens and stands open the key is stuck; tapping the open door shut frees it again. The door is a
// tap animation on the same object: its first frame the closed door, its last the open one. Closing freezes what
// lies on the cell's floor and makes the floor passable; opening makes it solid. A poster place beside a ground-floor
// cell takes no poster while the door is shut. The brick wall reads isOpened and calls DisableColl after its fall.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWPlacementCollider;
}
namespace Mirrowen::Engine {
class EdgeCollider2D;
}

namespace Mirrowen::Locations {

class MWCPoliceCellDoor : public MWBehaviour {
public:
    // The closed, middle and open frames; the first child of each is the key in the lock, and the closed frame's
    // box is its tap area.
    Ref<Engine::SceneObject> state0, state1, state2;
    Ref<Core::MWPlacementCollider> coll; // the cell's floor, with an edge collider
    bool isOpened = false;
    Ref<MWSocket> posterSocket;
    Core::RoomInformations room;
    Ref<MWSocket> socket; // the lock
    int count = 0;        // things on the floor when a closing began

    void LoadCollider();   // the floor passable
    void EnableCollider(); // the floor solid
    bool IgnoreDraggables(Ref<MWDraggableObject> draggable, Vec2);
    bool IgnorePoster(Ref<MWDraggableObject>, Vec2) { return true; }
    // Freezes what lies on the floor, as a closing does.
    void DisableColl();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCPoliceCellDoor);
    void SocketReceive(Ref<MWDraggableObject> key);
    void Socket_OnRemovedObject(Ref<MWDraggableObject> key);
    void Clickable();
    void Draggable_OnPointerDown(Ref<MWBehaviour> sender);
    void Anim_onStartAnimReached();
    void Anim_onEndAnimReached();
    Routine KeyInHole(Ref<MWDraggableObject> key);
    Routine DisableCollider();
    void BlockPoster(bool blocked);
    void SetFloorTrigger(bool trigger);
    void ShowKey(const Ref<Engine::SceneObject>& frame, bool shown);
    void SetTapArea(bool on);

    Required<Extensions::MWEClickObjectAnimation> anim{this};
    Required<MWClickableObject> clickable{this};
    Ref<Engine::BoxCollider2D> doorBxcl;
    TimedCall floorTimer;
};

} // namespace Mirrowen::Locations
