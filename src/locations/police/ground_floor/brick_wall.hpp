// The wall of nine bricks in front of the cell's escape route. Its places open one after another as bricks are put
// in, from the bottom; a poster may hang over it, and a tap brings the bricks tumbling down, the top one first, until
// the way behind shows again. Coming up from the basement into the ground floor brings the wall down too. After a
// fall a shut cell freezes what lies on its floor, as a closing door does.
#pragma once

#include <string>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "engine/object/event.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class EdgeCollider2D;
}

namespace Mirrowen::Locations {

class MWCPoliceCellDoor;

class MWCPoliceBricks : public MWBehaviour {
public:
    static constexpr int Slots = 9;

    std::vector<Ref<Engine::SceneObject>> bricksList; // each a socket for one brick, with a box that opens it
    Ref<MWClickableObject> clickable;                 // the wall's tap target
    Core::RGameObject goTo;                           // the way behind, shown while the wall is down
    Ref<MWSocket> socketPoster;
    Ref<Engine::EdgeCollider2D> coll;
    Core::RComponent cellDoorR;
    bool isFalling = false;
    bool isEmpty = true;
    Engine::Event<> OnEscapeRouteRevealed;

    void AfterLoad();
    void DiscardAll();
    void SocketsDefault();
    void OnRoomChange(const Core::RoomInformations& room);
    int Index() const { return index; }

protected:
    void WhenStarted() override;
    void WhenLoaded() override { AfterLoad(); }

private:
    MW_REFLECTED(MWCPoliceBricks);
    Routine Start();
    Routine BricksFall();
    void SocketPoster_OnReceivedObject();
    void SocketPoster_OnRemovedObject();
    void Sockets_OnReceivedObject();
    void Clickable_OnPointerDown();
    Ref<MWSocket> Slot(int i) const;
    Ref<Engine::BoxCollider2D> SlotBox(int i) const;
    Ref<MWDraggableObject> BrickIn(int i) const;
    void ShowWay(bool shown);
    void SetTapTarget(bool on);
    void CountBricks();

    Ref<MWCPoliceCellDoor> cellDoor;
    int index = 0;
    std::string prevName;
};

// A mark on the wall's bricks.
class MWCPoliceBricksDummy : public MWBehaviour {};

} // namespace Mirrowen::Locations
