// The nap corner: mattresses that a child carries around or stacks on the shelf, pillows that go onto a mattress,
// and children who lie down on a mattress under its blanket. A child lying down keeps the mattress and its pillow
// where they are until she gets up; a mattress on the shelf is rolled up, and takes neither a pillow nor anything
// else until it is laid out again. A mattress that is being carried shows where it came from.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCharacterSocket : public MWBehaviour {
public:
    Ref<Engine::SceneObject> character, pilowsocket, blanket, cabinet;
    Core::RGameObject placeHolder;
    Vec3 returnPos{0, 0, 0};

    bool Occupied() const;

protected:
    void WhenStarted() override;
    void WhenLoaded() override { LieDown(Occupied()); }

private:
    void HandleDrag();
    void HandleUp();
    void CharSocket_OnReceivedObject() { LieDown(true); }
    void CharSocket_OnRemovedObject() { LieDown(false); }
    // A child on the mattress, or none: the blanket, the pillow place, the pillow and the mattress follow.
    void LieDown(bool lying);

    Ref<MWDraggableObject> thisObject, draggableObjectMatress, draggableObjectPilow;
    Ref<MWSocket> charSocket;
};

class MWCDaycareMatress : public MWBehaviour {
public:
    static constexpr const char* PillowPlace = "Sprites/Pillow_socket";
    static constexpr const char* TopPlace = "Sprites/MatressInStore_socket (1)";

    std::vector<Vec2> listOfPos; // the shelf's places, bottom first
    bool stored = true;

    int Count() const { return numOfMatresses; }
    const std::vector<Ref<MWDraggableObject>>& Stack() const { return listOfMat; }

protected:
    void WhenStarted() override;
    void WhenLoaded() override { Rebuild(); }

private:
    void HandleReceived(Ref<MWDraggableObject> mattress);
    void HandleRemoved(Ref<MWDraggableObject> mattress);
    // The stack as the shelf's socket holds it.
    void Rebuild();
    void Place(MWDraggableObject& mattress, int at) const;

    Required<MWSocket> socket{this};
    std::vector<Ref<MWDraggableObject>> listOfMat;
    int numOfMatresses = 0;
};

class MWCDaycarePilowSocket : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    void HandleReceived(Ref<MWDraggableObject> pillow);
    void HandleRemoved(Ref<MWDraggableObject> pillow);

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
