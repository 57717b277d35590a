// The police car's doors. A door swaps its window's picture as it opens and shuts. While a door stands open, the
// seats behind it take dolls: the near seat first, the far one only while the near one is taken, and the near one
// takes nobody new while the far one is taken; the part of the car's body that covers those seats stops catching
// touches until the door shuts again.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCPoliceCarDoor : public MWBehaviour {
public:
    Ref<Extensions::MWEClickObjectAnimation> anim; // found at start
    Ref<Engine::SceneObject> window_up, window_down;

    void Anim_onEndAnimReached();
    void Anim_onStartAnimReached();

protected:
    void WhenStarted() override;
};

class MWCPoliceCarDoors : public MWBehaviour {
public:
    static constexpr const char* BACK_DOOR = "Police_backDoor";

    Ref<Engine::SceneObject> sitSockets; // its first four children: the front pair, then the back pair
    Ref<Engine::BoxCollider2D> sitLeft, sitRight;
    Ref<Engine::PolygonCollider2D> clickableLeft, clickableRight;

    void DoorOpened(Ref<MWBehaviour> sender);
    void DoorClosed(Ref<MWBehaviour> sender);
    bool IgnoreFrontSockets(Ref<MWDraggableObject>, Vec2) const { return Empty(0); }
    bool IgnoreFrontSockets2(Ref<MWDraggableObject>, Vec2) const { return !Empty(1); }
    bool IgnoreBackSockets(Ref<MWDraggableObject>, Vec2) const { return Empty(2); }
    bool IgnoreBackSockets2(Ref<MWDraggableObject>, Vec2) const { return !Empty(3); }
    Ref<MWSocket> Seat(int child) const;

protected:
    void WhenStarted() override;

private:
    bool Empty(int child) const;
    void Open(bool back, bool open);
};

} // namespace Mirrowen::Locations
