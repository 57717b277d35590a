// A blue machine that sends food to its partner. Its chamber sits behind a door drawn as a row of frames; the door
// opens and shuts at a tap, and shutting it (with autoStart) or a press on its button starts the machine: both doors
// shut, the top lights come on one by one, the food is squashed and shot up (down with an animation) and lands in the
// partner's chamber, whose bottom lights blink. Taking the food out puts both machines' lights out and hands back
// every touch the start took. A wire tied to the machine, while broken, keeps it from starting and opens the panel
// over the wire instead.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBakeryWire;

class MWCBakeryBlueMachine : public MWBehaviour {
public:
    static constexpr float DOOR_FRAME_TIME = 0.1f, LIGHT_TIME = 0.1f, SQUASH_TIME = 0.3f, SHOT_TIME = 0.1f,
                           BLINK_TIME = 0.2f;
    static constexpr int BLINKS = 5;

    Ref<Engine::AudioClip> openDoor, closeDoor, elevatorSound, clickAnimationSound;
    std::vector<Ref<Engine::SpriteRenderer>> topLights, botLighs;
    Ref<Extensions::MWEObjectAnimation> anim; // with it the food goes down, without it up
    Ref<MWCBakeryWire> wire;
    Core::RComponent rBlueMachine; // the partner that receives
    bool isOpen = false;
    Ref<MWSocket> sock; // the chamber
    Ref<MWClickableObject> door;
    Ref<Extensions::MWEClickObjectAnimation> wiresDoor;
    bool autoStart = true;

    void ReceiveItem(Ref<MWDraggableObject> draggable);
    void DiscardItems();
    void SetLightsOff();
    void StartClosing();
    void StartMachine();
    void StartLightAnimation();
    bool Busy() const { return upperLightCoroutine.IsRunning() || transfer.IsRunning(); }
    bool Blinking() const { return botLightCoroutine.IsRunning(); }
    bool DoorSwinging() const { return swinging; }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCBakeryBlueMachine);
    Routine StartUp();
    void Click_OnPointerDown();
    void Door_OnPointerDown();
    void Sock_OnRemovedObject(Ref<MWDraggableObject> removed);
    Routine OpeningDoor();
    Routine ClosingDoor();
    Routine TopLightAnimation();
    Routine ScalingAnim(Ref<MWCBakeryBlueMachine> partner);
    Routine BotLightAnimation();
    Ref<MWCBakeryBlueMachine> Partner() const;
    std::vector<Ref<MWDraggableObject>> ItemsInChamber() const;
    void SetChamberOpen(bool open);
    void SetDoorParts(bool on);
    void SetButton(bool on);
    void SetFoodTouchable(bool on);
    void HandOver(MWCBakeryBlueMachine& partner, const std::vector<Ref<MWDraggableObject>>& items, bool blink);
    void GiveBackTouches();

    Ref<MWClickableObject> click; // the button
    RoutineSlot botLightCoroutine, upperLightCoroutine, doorAnimation, transfer, startUp;
    // The food of a light-up or transfer under way and its scale before the squash.
    struct Sent {
        Ref<MWDraggableObject> item;
        Vec3 scale;
    };
    std::vector<Sent> sending;
    bool handingOver = false;
    bool swinging = false; // a door routine runs: set at its start, cleared at its end, before the machine starts
};

} // namespace Mirrowen::Locations
