// Switches a piece of a room's interface off while the camera shows one room, and on again when it leaves. This
// class only keeps the state and plays a particle system while the menu is off; locations derive from it to switch
// their own interface (overriding SetMenu and AfterLoad). At start it moves the room's back arrow under a chosen
// parent.
#pragma once

#include <string>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/mw_behaviour.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "engine/particles/particle_system.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHomeSetMenu : public Core::MWBehaviour {
public:
    std::string roomName;           // the room in which the menu is off; empty: room changes are not followed
    Ref<Engine::ParticleSystem> ps; // plays while the menu is off
    Ref<Core::MWRoomNavigator> backButton;
    Ref<Engine::Transform> buttonParent;

    bool IsDisabled() const { return isDisabled; }
    // True switches the menu on.
    virtual void SetMenu(bool value);
    // After the rooms were restored from a save.
    virtual void AfterLoad() {}
    // For scene bindings: any value but 0 switches the menu on.
    void SetMenuEvent(int value) { SetMenu(value != 0); }
    void SetButton(bool value);

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCHomeSetMenu);
    void OnRoomChanged(const Core::RoomInformations& info);
    void HandleAfterLoad() { AfterLoad(); }

    bool isDisabled = false;
};

} // namespace Mirrowen::Locations
