// The location's rooms table and its start room. Rooms sit side by side on one horizontal strip; each is known by
// its name, and every record of a room elsewhere (a room's tag, a navigator's destination) stands for the table's
// entry of the same name, whose limits and remembered camera x are the live ones.
#pragma once

#include <string>
#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/singletons/manager_singleton.hpp"

namespace Mirrowen::Core {

class MWRoom;

class MWGeneralGameManager : public ManagerSingleton<MWGeneralGameManager> {
public:
    struct RoomInformations {
        std::string RoomName;
        bool DisableSliderInThisRoom = false; // neither finger slide nor edge scroll moves the camera
        float leftLimit = 0, rightLimit = 0;  // world x of the room's edges
        float navigator = 0;                  // the camera x last used here, so a room is shown again where it was left
        Ref<MWRoom> room;                     // bound by the room itself at its creation
    };

    RoomInformations startRoom;
    std::vector<RoomInformations> rooms; // the first entry is the start room

    int Order() const override { return 20; }
    void HandleAwake() override;
    // Opens the game in the middle of its start room; a reset made before sounds once, now.
    void HandleStart() override;
    void HandleDisable() override;

    bool IsStartRoom(const RoomInformations* room) const;
    // The first entry with that name, or null.
    RoomInformations* ReturnReferencedRoom(const RoomInformations* info);
    RoomInformations* ReturnReferencedRoom(std::string_view name);

private:
    void OnBeforeReset(Ref<MWBehaviour> sender);
};

using RoomInformations = MWGeneralGameManager::RoomInformations;

} // namespace Mirrowen::Core
