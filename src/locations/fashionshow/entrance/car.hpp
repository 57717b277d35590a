// The entrance's car and van. A tap on the car's side window winds it down or up; the window's picture and the
// driver's seat follow the car door, the seat sensing a doll only while the door is open. The van empties the hands
// of everyone put into it.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCFashionShowCarWindow : public MWBehaviour {
public:
    Ref<Engine::Sprite> closedDoor, openedDoor;
    Ref<Engine::AudioClip> windowSound;
    Ref<Engine::BoxCollider2D> driverSocket;

    void EndWindowAnim();
    bool IsDown() const { return isDown; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFashionShowCarWindow);
    void Clickable_OnPointerDown();
    void DoorState_onEndAnimReached();
    void DoorState_onStartAnimReached();
    void FollowDoor(bool open);

    Ref<MWClickableObject> clickable;
    Ref<Extensions::MWEClickObjectAnimation> doorState;
    Ref<Engine::BoxCollider2D> bxcl2d;
    Ref<Engine::SpriteRenderer> sp;
    bool isDown = false;
    bool onCd = false;
    Ref<MWAudioController> sound;
};

class MWCFashionShowDiscardWhenInVan : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFashionShowDiscardWhenInVan);
    void Socket_OnReceivedObject(Ref<MWDraggableObject> object);
    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
