// The drawer of the headmaster's desk: a tap slides it open or shut. What lies in it can be reached only while it is
// open, and a tall thing put in sinks until its top is level with the drawer's rim.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class BoxCollider2D;
class PolygonCollider2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCSchoolDrawer : public MWBehaviour {
public:
    static constexpr float SlideTime = 0.3f, OpenOffsetY = 0.08f, ShutOffsetY = 10;

    Ref<Engine::AudioClip> open, close;
    Vec2 limits;                               // the drawer's local x: shut, open
    Ref<Engine::BoxCollider2D> socketCollider; // the inner socket's area, on the socket's own object
    float upperLimit = 0;                      // world y that nothing in the drawer sticks out above
    bool isOpen = false;
    bool disableDraggableColliders = false; // what lies in a shut drawer cannot be picked up

    bool IsSliding() const { return sliding.Holding(); }

protected:
    void WhenStarted() override;

private:
    void Clickable_OnPointerDown();
    void ToggleDrawer();
    void UpdateDrawer();
    Routine SettleContents();
    void DrawerSocket_OnReceivedObject(Ref<MWDraggableObject> draggable);

    Required<MWClickableObject> clickable{this};
    Ref<Engine::PolygonCollider2D> poly2d;
    Ref<MWSocket> drawerSocket;
    Held sliding;
    RoutineSlot settle;
    std::vector<Held> untouchable; // the colliders of what lies in the shut drawer
};

} // namespace Mirrowen::Locations
