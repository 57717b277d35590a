// The manager through which every finger reaches the game, and which moves the camera between and within rooms.
//
// Each frame it reads the touches: a finger that goes down on an interactive object drives that object's IInput
// (PointerDown, then PointerDrag on moved frames and PointerHold every frame, then PointerUp); a finger on empty
// space, or one whose object hands it back, slides the camera, or at the bottom strip (world y 0 and below) scrolls
// the bottom menu. Touches over the interface and touches before the game has started reach no object. Carried
// objects scroll the camera at the screen's edges. Positions handed to objects and to the pointer events are world
// units, except onPointerStay's and the slide's, which are screen pixels (y up).
//
// Room changes raise onRoomChanged, place the camera (onCameraMoved when its x changed), then call
// onRoomAfterChanged. Changing to the start room first lets go of everything held.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/runtime/game_services.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/sound/room_mute.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/event.hpp"

namespace Mirrowen::Engine {
class Camera;
class Transform;
struct Touch;
} // namespace Mirrowen::Engine

namespace Mirrowen::Core {

class MWCameraBounds;

class MWCameraManager : public ManagerSingleton<MWCameraManager>, public ICameraRooms, public IRoomMuteCamera {
public:
    // A finger that holds an object. The object is a live component that implements IInput.
    struct InputData {
        Ref<Engine::Component> holder;
        IInput* input = nullptr;
        Vec2 LastPosition; // world position at the finger's last down or hold
        // Null once the component is gone.
        IInput* Input() const { return holder.Get() ? input : nullptr; }
    };
    struct HeldFinger {
        int fingerId;
        InputData data;
    };

    using ClickDelegate = Engine::Event<Vec2>;
    using SlideDelegate = Engine::Event<Vec2>;
    using MoveDelegate = Engine::Event<float>;
    using RoomDelegate = Engine::Event<const RoomInformations&>;

    Engine::LayerMask interactiveLayer; // where objects can be picked
    float scrollSpeed = 0;              // strength of the edge scroll
    // The slide's inertia in screen pixels per frame, signed.
    float LerpDelta = 0;
    // The scene's interactive layer, for the queries of the objects beneath the camera manager; the engine's
    // interactive layer while no camera manager is awake.
    static Engine::LayerMask InteractiveLayer();

    ClickDelegate onPointerDown;          // world position, for every finger that goes down
    ClickDelegate onPointerUp;            // world position, for every finger that lifts
    ClickDelegate onPointerStay;          // screen position, every frame of a held finger
    ClickDelegate onPointerDownUnderMenu; // world position: a finger on empty space above the bottom strip
    SlideDelegate onUnderMoved;           // negated screen movement of a finger on the bottom strip
    RoomDelegate onRoomChanged;           // before the camera is placed in the new room
    MoveDelegate onCameraMoved;           // the camera's new world x
    RoomDelegate onRoomAfterChanged;      // once the camera stands in the new room

    int Order() const override { return 10; }
    void HandleAwake() override;
    void HandleStart() override;
    void HandleUpdate() override;
    void HandleDisable() override;

    // The topmost pickable object whose touch area (a trigger collider) lies within 0.1 of the point, or null:
    // the one whose picture at the point is drawn in front (sorting layer, then order, then what is drawn last);
    // one with pictures, none of which reach the point, ranks behind those that show there (a touch area that
    // draws nothing counts as shown). A thing held by another is taken before its holder, and one at sorting
    // order 12345 wins over all others.
    static Engine::Behaviour* GetObjectAtPosition(Vec2 position, Engine::LayerMask layerMask);

    // Gives the finger (-1: the mouse pointer) a new held object: the old one gets PointerUp, the new PointerDown.
    template <class T>
    void SetDraggable(int pointerId, T& toSet) {
        SetHeld(pointerId, toSet, static_cast<IInput&>(toSet));
    }
    // Moves the finger that holds current over to toSet, placed at position; with no toSet the finger lets go.
    template <class T>
    void SetDraggable(IInput* current, T* toSet, Vec2 position) {
        HandOver(current, toSet, toSet ? static_cast<IInput*>(toSet) : nullptr, position);
    }
    // The finger that holds obj lets go of it, unless it rests in a socket.
    void DropDraggable(Engine::Component& obj);
    // Every finger lets go; both finger tables end empty.
    void DropAllObjects() override;
    // Before a save or a load of the rooms: every finger lets go, and things thrown and still in the air, in no room
    // yet, are put down where they would land.
    void LetGoOfEverything();
    // The room the camera shows, for the room mute.
    Engine::Ref<Engine::Behaviour> CurrentMutableRoom() override;

    std::span<const HeldFinger> InputsWithObjects() const { return inputsWithObjects; }
    std::vector<int>& InputsWithoutObjects() { return inputsWithoutObjects; }
    std::size_t GetNumberOfInputs() const { return inputsWithObjects.size(); }
    // Whether the mouse pointer is over an interactive collider.
    bool IsPointerOverInteractiveObj() const;

    // Rooms and the camera.
    RoomInformations* CurrentRoom() const;
    // startLocation is the fraction of the room's width to stand at (0 left edge, 1 right edge); negative keeps the
    // remembered x, and -0.1 does nothing when already in that room. A delay in seconds replaces any pending change.
    void GoToRoom(const RoomInformations* roomInfo, float startLocation, float delay);
    bool GoToRoom(std::string_view room, float startLocation, float delay);
    void SendRoomChangedEvent() override;
    void ShowFirstRoomNow() override;
    void SetToDefaultPosition(RoomInformations& roomInfo, float position);
    // Moves the camera against a screen movement (pixels); once per rendered frame at most.
    void Slide(Vec2 positionDelta, float speedMul);
    // Scrolls toward a screen edge that a carried object is near; once per rendered frame at most.
    bool Scroll(Vec2 pos);
    void UpdateCrop();
    void HitCamera();
    void SetCameraXPosition(float x) { cameraXPosition = x; }
    float CameraXPositionTarget() const { return cameraXPosition; } // where the camera is sliding to

    Engine::Camera* GameCamera() const;
    Engine::Transform* CameraTransform() const;
    MWCameraBounds* CameraBounds() const;
    float HalfCameraWidth() const;

private:
    void PutDownThingsInTheAir(const std::vector<Ref<Engine::Component>>& dropped);
    InputData* Find(int fingerId);
    void PointerDown(Vec2 w, int fingerId);
    void PointerHold(Vec2 w, Vec2 dw, Vec2 ds, int fingerId, bool moved, int index);
    void PointerUp(Vec2 w, int fingerId);
    void SetHeld(int pointerId, Engine::Component& toSet, IInput& input);
    void HandOver(IInput* current, MWBehaviour* toSet, IInput* input, Vec2 position);
    bool TryGetWorldPosition(int pointerId, Vec2& out) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 ScreenToWorldMovement(Vec2 delta) const;
    void SlidePass();
    void DelayedStep(MWGameManager::TimedEventsDispatcher::TimedEvent&);
    void EnterRoom(RoomInformations& room, float startLocation);
    float ClampToRoom(const RoomInformations& room, float x) const;
    void NoteCameraMoved(float x);
    MWGeneralGameManager* General() const;

    std::vector<HeldFinger> inputsWithObjects;
    std::vector<int> inputsWithoutObjects;
    float lastCameraPositionX = 0;
    float cameraXPosition = 0;
    int currentRoom = -1;    // index into the rooms table
    std::string delayedRoom; // by name: the record handed in may not outlive the wait
    float delayedRoomLocation = 0;
    std::uint64_t slideFrame = ~0ull, scrollFrame = ~0ull;
};

} // namespace Mirrowen::Core
