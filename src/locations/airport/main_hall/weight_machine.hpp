// The check-in scale with its belt. A thing put on the scale is weighed: anything but a suitcase shows the ok picture
// for two seconds and stays where it is; a suitcase shows the not-ok picture, lies down, rides the belt through the
// flap door and is handed to the baggage room's chute. Leaving by the arrow, or a save, delivers a riding suitcase
// at once.
#pragma once

#include "core/objects/r_component.hpp"
#include "engine/tween/tween.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}
namespace Mirrowen::Core {
class MWRoomNavigator;
}
namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCAirportWeightMachine : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound; // the belt, looping while a suitcase rides
    Ref<Engine::Sprite> okSprite, notOkSprite;
    Ref<Core::MWRoomNavigator> arrowClickable; // the arrow out of the hall
    Core::RComponent socketSecurityRoom;       // the baggage room's socket that takes the suitcases, or its number
    Vec3 goToPos{0, 0, 0};                     // world position of the belt's end, behind the flap door

    // The suitcase riding the belt, none otherwise.
    Ref<MWDraggableObject> draggableObject;

    static constexpr const char* moveName = "MoveLuggage";

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void SocketReceive(Ref<MWDraggableObject> item);
    void ClickedOnArrow();
    void TPToOtherRoom();
    Ref<MWSocket> Chute() const;
    void NullifyPicture();
    void SetSorting(MWDraggableObject& item, int order);
    Routine AfterSocketReceive(Ref<MWDraggableObject> suitcase);

    Ref<Engine::SpriteRenderer> monitor;
    Ref<Extensions::MWEObjectAnimation> doorAnim, doorAnimReversed;
    Ref<MWSocket> socket;
    Ref<MWAudioController> aud;
    int draggableSorting = 0;
    Held scaleShut, suitcaseUntouchable;
    Engine::Tween ride;
    RoutineSlot riding;
    TimedCall clearMonitor;
};

} // namespace Mirrowen::Locations
