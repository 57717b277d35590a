// Doors and curtains of furniture and rooms: cupboards, ovens, lifts, car doors, windows. A door plays its
// animator's "open1" and "close1" states; taps toggle it (after clickNum taps to open), and it raises onOpening
// and onClosing. Two leaves can be driven by one controller, and a tap can be passed on to another door first.
// Times are seconds of game time.
#pragma once

#include <string>
#include <vector>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/clicking/mw_interactive.hpp"
#include "core/objects/r_component.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {
class MWAudioController;
}

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;
using Engine::Vec2;

class MWEClickObjectAnimation;

class MWEDoor : public MWBehaviour {
public:
    // The box collider when closed (entry 0) and open (entry 1).
    std::vector<Vec2> size{2}, offset{2};
    bool isControlled = false; // taps are ignored: other code or a controlling door drives it
    bool doubleOpen = false;   // as a controller, a tap on either leaf moves both
    Ref<MWEDoor> door1, door2; // both set: this component controls a double door
    Ref<MWEDoor> openWhenThis; // receives each tap on this door first
    Ref<Engine::AudioClip> clickSound, openSound, closeSound;
    int clickNum = 1; // taps needed to open
    int curClick = 0; // taps counted towards clickNum
    bool open = false;
    Delegate onOpening, onClosing;

    bool isOpen() const { return open; }
    // Code-driven moves: no event, the tap count stays.
    void Open(bool sound);
    void Close(bool sound);
    // One tap's step; ignored while the current state plays.
    void NextState();
    void HandleClick(Ref<MWBehaviour> sender, Vec2 position);
    void ResetCollider();
    // Seconds of the state playing now.
    float CloseTime();
    Ref<Core::MWClickableObject> Click();
    Ref<Engine::Animator> Anim();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEDoor);
    bool IsController() const { return door1 && door2; }
    void Leaf1Clicked(Ref<MWBehaviour> sender, Vec2 position);
    void Leaf2Clicked(Ref<MWBehaviour> sender, Vec2 position);

    Ref<Core::MWClickableObject> _cl;
    Ref<Engine::Animator> _anim;
    bool looked = false;
};

// Makes its object's box collider reachable only while a door is open (the inside of a cupboard).
class MWEOnDoorOpens : public MWBehaviour {
public:
    Core::RComponent door;
    Ref<MWEDoor> currDoor;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEOnDoorOpens);
    void Opening(Ref<MWBehaviour> sender);
    void Closing(Ref<MWBehaviour> sender);
};

// A handle or button that opens a door played by a frame animation, or by a state machine's event.
class MWEClickableOpensDoor : public MWBehaviour {
public:
    Ref<Engine::SceneObject> doorToOpen;
    bool justOpen = false;     // taps stop acting once the door is fully open
    int animationMaxIndex = 0; // the frame that counts as fully open
    bool isFSM = false;
    std::string fsmEventToSend;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEClickableOpensDoor);
    void Pressed(Ref<MWBehaviour> sender, Vec2 position);

    Ref<MWEClickObjectAnimation> clickAnimation;
    Ref<Core::MWClickableObject> clickable;
    Ref<Engine::StateMachine> fsm;
};

// An edge behind a door that stops carried things which fall against it, a moment after they touch it, so that they
// stay inside. A second touch within that moment takes over from the first.
class MWEFixEdgeColliderBehindDoor : public MWBehaviour {
protected:
    void WhenCollisionEnter(const Engine::Collision2D& collision) override;

private:
    MW_REFLECTED(MWEFixEdgeColliderBehindDoor);
    Engine::Routine Stop(Ref<Core::MWDraggableObject> draggable);
};

// A curtain that a tap gathers (x scale to minScale) or spreads (to maxScale) over animationDuration, with a
// looping sound while it moves. Taps during a move are ignored.
class MWECurtainOpener : public Core::MWInteractive {
public:
    Ref<Engine::AudioClip> _curtainAnimationSound;
    float _maxScale = 1;    // x scale when closed
    float _minScale = 0.1f; // x scale when open
    float _animationDuration = 0.5f;
    bool _isCurtainOpened = false;

    float MaxScale() const { return _maxScale; }
    float MinScale() const { return _minScale; }
    bool IsAnimationInProgress() const { return _isAnimationInProgress; }
    void SetIsAnimationInProgress(bool v) { _isAnimationInProgress = v; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWECurtainOpener);
    Engine::Routine Animate();

    Ref<Core::MWAudioController> _curtainAudioController;
    float _initialYScale = 1;
    bool _isAnimationInProgress = false;
};

// The older curtain that follows horizontal drags by fixed steps; kept for rooms that still use it.
class MWECurtainSliding : public Core::MWInteractive {
public:
    bool isLeft = true; // drawn towards smaller x
    Vec2 lastMousePosition;
    float speed = 0.05f;
    float minFloat = 0.2f, maxFloat = 1;
    float yScale = 1;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWECurtainSliding);
};

} // namespace Mirrowen::Extensions
