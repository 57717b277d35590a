// A toy helicopter flown by a remote. Let go anywhere but in a socket, it shows its four-button pad at a fixed place
// on the screen; pressing a button makes it take off, holding one flies it inside the room and the view (sliding the
// camera along at the view's edges), and a touch anywhere but on the pad switches it off and lets it fall. Before
// every save and load it is switched off and laid down, so a saved room never holds a flying helicopter.
//
// It sits on the helicopter's own object next to the draggable that it flies (`toy`); `controller` is the pad, kept
// as a child of the helicopter while it is hidden. Distances are world units, angles degrees, times seconds.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_component.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Engine {
class BoxCollider2D;
class ParticleSystem;
struct Collision2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {

class MWEObjectAnimation;
class MWEToyController;

class MWEHelicopter : public Core::MWInteractive {
public:
    enum class HorizontalControl : int { Direction = 0, Rotation = 1 }; // left and right move it or tilt it
    enum class UpwardsControl : int { Absolute = 0, Relative = 1 };     // up raises it, or pushes it along its up axis
    enum class DownwardsControl : int { Direction = 0, Land = 1 };      // down lowers it, or lands it slowly

    Core::RComponent toy;                     // the helicopter's draggable
    Core::RComponent controller;              // the pad's MWEToyController
    Ref<Engine::SpriteRenderer> myMainSrite;  // the still picture, hidden while the rotor frames run
    Ref<Engine::SceneObject> trailGameObject; // optional; its first particle system is the trail
    Ref<Engine::SceneObject> landGameObject;  // optional; its first particle system is the landing dust
    float roomLimitIncrement = 0.1f;          // margin to the room's edges and the view's top and bottom
    float cameraLimitIncrement = 1;           // margin to the view's edges; the lowest height of the relative climb
    Ref<Engine::AudioClip> loopSound;         // the engine, looped while flying
    Ref<Engine::AudioClip> startSound;        // once at take-off
    Ref<Engine::AudioClip> endSound;          // once when switched off while the engine runs
    float movingSpeed = 0.05f;                // per hold event, sideways and along its own up axis
    float rotationSpeed = 100;                // degrees a second of tilt
    float landingLimiter = -1;                // the fastest fall while landing, as a (negative) vertical velocity
    HorizontalControl horizontalControl = HorizontalControl::Direction;
    UpwardsControl upwardsControl = UpwardsControl::Absolute;
    DownwardsControl downwardsControl = DownwardsControl::Direction;
    Engine::Event<> OnHelicopterTurnOn; // each time the pad is shown

    // Shows the pad and listens for touches elsewhere; nothing in a socket. Switching on does not make it fly.
    void TurnOn();
    // Hides the pad and stops flying; after a touch elsewhere, a save or a load it is laid down as well.
    void TurnOff();

    bool Flying() const { return flying; }
    bool Landing() const { return landing; }
    Ref<MWEToyController> Controller() const { return myController; }

    // The pad's buttons; each takes the button and the finger's position, and ignores both.
    void HandleButtonUp(Ref<MWBehaviour>, Vec2);
    void HandleButtonDown(Ref<MWBehaviour>, Vec2);
    void HandleButtonLeft(Ref<MWBehaviour>, Vec2);
    void HandleButtonRight(Ref<MWBehaviour>, Vec2);
    void HandleButtonUpClick(Ref<MWBehaviour>, Vec2);
    void HandleButtonDownClick(Ref<MWBehaviour>, Vec2);
    void HandleButtonLeftClick(Ref<MWBehaviour>, Vec2);
    void HandleButtonRightClick(Ref<MWBehaviour>, Vec2);
    // Every touch in the scene while it is switched on, at its world position.
    void HandlePointerDown(Vec2 position);
    void HandleRoomChanged(const Core::RoomInformations& room);

    void WhenSaving() override;
    void WhenLoading() override;
    void WhenLoaded() override;

protected:
    void WhenStarted() override;
    void EachPhysicsStep() override;
    void WhenCollisionEnter(const Engine::Collision2D& collision) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEHelicopter);
    Engine::Routine StartUp();
    Engine::Routine Upright();
    void Fly();
    void StopLanding(bool withEffects);
    template <bool Subscribe>
    void BindPad();
    void ShowPad(bool shown);
    Engine::Rect View() const;
    Vec2 HalfSize() const; // half the width and height of the box collider's bounds

    Ref<Core::MWDraggableObject> myToy;
    Ref<MWEToyController> myController;
    Ref<MWEObjectAnimation> anim;
    Ref<Engine::BoxCollider2D> boxCollider;
    Ref<Core::MWAudioController> soundController;
    Ref<Engine::ParticleSystem> trailPS, landPS;
    bool flying = false, beforeSave = false, load = false, dropDown = false, landing = false;
    bool padBound = false;  // the pad's buttons are bound, and saves and loads reach it
    bool listening = false; // HandlePointerDown is bound to the camera manager
    bool roomBound = false; // HandleRoomChanged is
};

} // namespace Mirrowen::Extensions
