// Keeps the shelf's buttons out of the start room: the shelf never opens there, so a button would do nothing when
// tapped. Its object's children are shown in every other room, and follow each change of room.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Menus {

class HiddenInStartRoom : public Engine::Behaviour {
protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(HiddenInStartRoom);
    void OnRoomChanged(const Core::RoomInformations& room);
    void Show(bool shown);
    bool subscribed = false;
};

} // namespace Mirrowen::Menus
