// The windows of the vehicles' doors. A pane in a door slides down and up when tapped, and shows the door open or
// shut as the door itself stands; power windows slide every pane of a vehicle at the press of either button.
#pragma once

#include <vector>

#include "engine/tween/tween.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

// What the two kinds of pane share: the door they sit in and their sliding picture.
class DoorPane : public MWBehaviour {
public:
    Ref<Engine::Sprite> closedDoor, openedDoor;
    Ref<Engine::AudioClip> windowSound;
    bool isDown = false;

    void EndWindowAnim();

protected:
    void WhenStarted() override;
    // A slide under way ends where it was going before a save, so that the pane is never saved half-way and gated.
    void WhenSaving() override;
    void Slide(float to);
    virtual void Released() {}

    Ref<Engine::BoxCollider2D> box;

private:
    void DoorClosed();
    void DoorOpened();
    virtual void Tapped() {}

    Ref<Extensions::MWEClickObjectAnimation> door;
    Ref<Engine::SpriteRenderer> sprite;
    Ref<MWAudioController> ac;
    Engine::Tween sliding;
};

// A pane that slides down into the door, gated while it slides.
class MWCFireStationWindow : public DoorPane {
public:
    bool onCd = false;

private:
    void Tapped() override;
    void Released() override { onCd = false; }
};

// A pane that slides below its frame, deaf to taps while it slides.
class MWCFireStationCarWindow : public DoorPane {
private:
    void Tapped() override;
    void Released() override;
    Held deaf;
};

class MWCCarWindow : public MWBehaviour {
public:
    Ref<MWClickableObject> click1, click2;
    std::vector<Ref<Engine::Transform>> windows; // each frame's first child is its pane
    float upPos = 0, downPos = -0.8f;
    float speed = 1;
    bool isDown = false;
    Ref<Engine::AudioClip> soundUp, soundDown;

protected:
    void WhenStarted() override;

private:
    void Pressed();
    Routine Move();
    void Place(float y);
    void Buttons(bool on);

    RoutineSlot moving;
};

} // namespace Mirrowen::Locations
