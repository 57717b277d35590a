// A washing machine, pressed like a button: with laundry in the drum and the door shut it starts, hums, turns its
// drum, uses up the detergent in its tray and stops by itself after washingTime seconds with a finishing sound; a
// second press stops it at once. The tray's two compartments (powder and softener) are filled by tipping a bottle
// of MWEWashingPowder over it; their fill is the x scale of a mark. The two kinds of machine differ only in their
// door: the family house's is a tapped frame animation, the grandparents' an animated door.
#pragma once

#include <functional>

#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEClickObjectAnimation;
class MWEDoor;

class MWEWashingMachineBase : public MWInteractive {
public:
    Ref<MWSocket> washingSocket;               // the drum
    Ref<Engine::SceneObject> washingAnimation; // shown only while it washes
    Ref<MWClickableObject> washingDoor;
    Ref<Engine::AudioClip> buttonPush, washingSound, finishSound;
    float washingTime = 20;
    Ref<Engine::SpriteRenderer> lightSpriteRenderer;
    std::vector<Ref<Engine::Sprite>> lightTextures;
    Ref<MWSocket> traySocket;
    Ref<Engine::Transform> trayPowder, traySoftener;
    Vec2 powderMinMax{0.2f, 1}, softenerMinMax{0.2f, 1};
    float washingConsume = 0.01f;
    bool isOn = false;
    std::function<void()> OnWashingMachineOn;

    bool powderIsFull() const;
    bool softenerIsFull() const;
    // A press of the button, by a finger or by code.
    void PressButton();
    void StopWashing();

protected:
    void WhenStarted() override;
    virtual bool DoorClosed() const = 0;
    virtual void BindDoor() = 0;
    virtual void WhenSwitched(bool on) = 0;
    void HandleDoorOpened();
    virtual void ReactToDoor() = 0;

private:
    void HandleButton() { PressButton(); }
    void HandleTrayHold(Ref<MWDraggableObject> draggable, Vec2 position);
    void Switch(bool finishedByTimer);
    void PlayAtMachine(const Ref<Engine::AudioClip>& clip);
    Routine Consume();

    int lightIndex = 0;
    Ref<MWClickableObject> button;
    Ref<MWAudioController> ac;
    TimedCall washing; // the end of a running wash
    bool consuming = false;
};

class MWEHomeWashingMachine : public MWEWashingMachineBase {
public:
    Ref<Engine::BoxCollider2D> washDoorClosedCollider;

protected:
    bool DoorClosed() const override;
    void BindDoor() override;
    void WhenSwitched(bool on) override;
    void ReactToDoor() override;

private:
    Ref<MWEClickObjectAnimation> washDoor;
};

class MWEWashingMachineGrandparents : public MWEWashingMachineBase {
protected:
    bool DoorClosed() const override;
    void BindDoor() override;
    void WhenSwitched(bool on) override;
    void ReactToDoor() override;

private:
    Ref<MWEDoor> washDoor;
};

} // namespace Mirrowen::Extensions
