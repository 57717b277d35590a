// Shows a part of the interface only outside the start room (the shelf's buttons: the shelf never opens there, so
// they would do nothing), or only in it (the grown-ups' corner of the main menu). Its object's children are shown
// or hidden at start and at each change of room.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Menus {

class StartRoomVisibility : public Engine::Behaviour {
public:
    bool showInStartRoom = false; // else shown everywhere but there

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(StartRoomVisibility);
    void OnRoomChanged(const Core::RoomInformations& room);
    void Show(bool shown);
    bool subscribed = false;
};

} // namespace Mirrowen::Menus
