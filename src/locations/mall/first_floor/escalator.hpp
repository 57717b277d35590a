// The escalator between the first and the second floor. A doll put on a step rides: the step carries her from the
// boarding point of the floor in view to that floor's hand-over point, the camera follows through the floor's arrow,
// the step comes out at the other floor's hand-over point and carries her on to its boarding point, where she steps
// off. The escalator hums while any step carries someone. A save never keeps a ride: riders step off where they are
// and the steps wait at the boarding point of the floor the ride began on.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWRoomNavigator;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {
class MWCMallSoundManager;
class MWECharacterController;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCMallEscalator : public MWBehaviour {
public:
    // One end of the escalator.
    struct Room {
        Core::RoomInformations room;
        Ref<Engine::Transform> start;    // where riders board and step off
        Ref<Engine::Transform> teleport; // where a step leaves this floor, or comes into it
        Core::RComponent rNavigator;     // the arrow that takes the camera on from here
        // The arrow of the ride under way, shared by every escalator; none between rides.
        static inline Ref<Core::MWRoomNavigator> lastNavigator;

        Ref<Core::MWRoomNavigator> navigator() const;
        bool IsSet() const { return !room.RoomName.empty(); }
    };

    std::vector<Ref<MWSocket>> sockets; // the steps
    int sortingOrderBot = 0;            // a step's order on the first floor
    int sortingOrderTop = 0;            // ... and on the second
    float speed = 0.015f;               // of one leg of a ride, per frame
    float moveAwayX = 0;                // how far along x a rider steps off
    Room bottom, top;
    std::vector<Ref<Extensions::MWCMallSoundManager>> soundManagers;
    bool hasSaveListener = false; // a ride is under way, so a save puts riders and steps at rest

    void Play(Ref<MWSocket> socket, Ref<Extensions::MWECharacterController> character);
    // Ends the step's ride, if any, and puts the step at the boarding point of the floor in view.
    void Stop(Ref<MWSocket> socket);
    bool IsAllSocketEmpty() const;
    bool IsRiding(const Ref<MWSocket>& socket) const;

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    void WhenSaving() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCMallEscalator);
    struct Ride {
        Ref<MWSocket> socket;
        Engine::RoutineHandle routine;
    };

    void Socket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void Socket_OnRemovedObject(Ref<MWBehaviour> sender);
    void MWCameraManager_Instance_onRoomChanged(const Core::RoomInformations& info);
    void SetSocketPosition(MWSocket& socket, const Core::RoomInformations& room, bool inverse);
    void RemoveAll(MWSocket& socket);
    void PlaySoundManagers();
    void StopSoundManagers();
    Routine Move(Ref<MWSocket> socket, Ref<MWDraggableObject> character, Vec2 start, Vec2 teleportFrom, Vec2 teleportTo,
                 Vec2 destination, Ref<Core::MWRoomNavigator> navigator);
    // Forgets the step's ride; the last ride to end takes the save hook and the shared arrow with it.
    void EndRide(const Ref<MWSocket>& socket, bool stopRoutine);

    std::vector<Ride> rides;
};

} // namespace Mirrowen::Locations
