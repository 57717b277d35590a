// The little aeroplane behind the airport's windows: now and then, while the camera is in a room it can be seen
// from, it takes off or lands. The control room parks it around its own manoeuvres; a request made while it flies
// waits until its flight is over, and then the control room's manoeuvre is flown.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportControlRoomPlaneManager;

class MWCAirportBgAirplane : public MWBehaviour {
public:
    // The scene's aeroplane outside, for the control room's monitor when the scene does not name it.
    static inline Ref<MWCAirportBgAirplane> Instance;

    Ref<MWCAirportControlRoomPlaneManager> bigPlane; // the scene's monitor when not set
    Vec2 landingPos, flyingPos;                      // the ends of the first leg
    Vec2 landingPos2, flyingPos2;                    // the ends of the second; landingPos2 is where it is parked
    float minWait = 5, maxWait = 10;
    float animationTime = 2, animationTime2 = 2;
    bool restrictFlight = false; // the control room's manoeuvre waits: no new flight
    bool isInFlight = false;
    std::vector<Core::RoomInformations> allowedRooms;

    // Parked: no flight, at the second leg's low end.
    void Reset();
    // Parked, free again, and flying again when the camera is in one of its rooms.
    void Restart();

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAirportBgAirplane);
    void RoomChanged(const Core::RoomInformations& info);
    bool Allowed(const std::string& room) const;
    Routine Flights();
    void StopLook();

    RoutineSlot flights;
    int look = -1; // the child shown in the running flight
};

} // namespace Mirrowen::Locations
