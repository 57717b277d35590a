// The camera that follows the daycare's rewards: when a day's toy of the calendar or a hidden gift comes out, the
// camera goes to the middle of the room where it shows, so that the child sees it. In a hamster room, the camera is
// held at the room's middle.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Features {
class MWGiftItem;
class MWDayGiftItem;
} // namespace Mirrowen::Features

namespace Mirrowen::Locations {

class MWCDaycareDailyGiftCamera : public MWBehaviour {
protected:
    void WhenCreated() override;

private:
    void Instance_onRoomChanged(const Core::RoomInformations& room);
    void Gift_Alocated(Ref<Engine::SceneObject> item, bool silent);

    Ref<Features::MWDayGiftItem> gift;
};

class MWCDaycareGiftCamera : public MWBehaviour {
public:
    Ref<Features::MWGiftItem> giftItem;

protected:
    void WhenCreated() override;

private:
    void Instance_onRoomChanged(const Core::RoomInformations& room);
    void GiftUnlocked(Ref<Features::MWGiftItem> gift, bool byPlayer);
};

} // namespace Mirrowen::Locations
