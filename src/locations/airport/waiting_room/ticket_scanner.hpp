// The boarding gate's ticket scanner. A ticket dropped into its slot is fed in, lifted into the machine, swept twice
// by the laser with a scanning sound, and then a result screen slides out with one of five destinations, which the
// monitor over the gate shows too; the ticket comes back down and can be taken out, which clears both screens. A
// ticket taken out before the scan is over ends it, and the machine stands as before. While the camera is in the
// room, arrows on the floor light up one after another towards the scanner and a golden ticket blinks.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportWaitingRoomTicketScanner : public MWResponse {
public:
    static constexpr int Destinations = 5;

    Ref<Engine::SceneObject> RscanLaser;
    float botCoordinate = 0, topCoordinate = 0;   // world y of the laser's turning points
    Ref<Engine::SceneObject> RticketResultScreen; // its children: the destinations
    float screenTopCoord = 0, screenBotCoord = 0; // world y of the result screen shown and hidden
    std::vector<Ref<Engine::SceneObject>> arrows;
    Ref<Engine::SceneObject> goldenTicket;
    Ref<Engine::SceneObject> Rmonitor; // over the gate; its children: the same destinations
    Ref<Engine::AudioClip> scanSound, printSound;
    Core::RoomInformations room;

    bool animating = false;
    bool notYetReceived = true; // idle: no scan since the last ticket was taken out
    int lastCountry = 0;

    bool Scanning() const { return scan.IsRunning(); }

protected:
    void WhenStarted() override;
    void OnBeforeReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> ticket) override;
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> ticket) override;
    void OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> ticket) override;

private:
    MW_REFLECTED(MWCAirportWaitingRoomTicketScanner);
    Routine Scan(Ref<MWDraggableObject> ticket);
    Routine ArrowChase();
    void RoomChanged(const Core::RoomInformations& info);
    void ShowDestination(const Ref<Engine::SceneObject>& screen, int index, bool shown);

    Required<MWSocket> socket{this};
    Vec3 socketHome;      // where the socket's object stands between scans
    bool feeding = false; // the scanner's own discard of the ticket it takes in
    RoutineSlot scan, chase;
};

} // namespace Mirrowen::Locations
