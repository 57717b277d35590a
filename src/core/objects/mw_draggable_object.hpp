// Something the finger can pick up, carry and put down: toys, food, clothes, characters, pets. The camera manager
// drives it through IInput. A press lifts it (or, on an object that listens for taps, waits to tell a tap from a
// drag); while held it grows, turns and follows the finger inside the camera's view, senses the sockets, hover
// regions and input objects under it every frame and raises their enter, hold and leave events; on release it goes
// into the socket it is over when that socket takes it, is thrown when flicked upwards, or settles on the surface
// below and falls, landing with a small hop of its sprites. Positions are world units, angles degrees, times
// seconds of game time unless said.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/carried_object.hpp"
#include "core/objects/require_order_and_layer_update.hpp"
#include "core/physics/draggable.hpp"
#include "core/pools/returns_to_place.hpp"
#include "core/sensitive/object_interogation.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/time/routine.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Engine {
class StateMachine;
}

namespace Mirrowen::Core {

class MWPlacementCollider;
class MWPhysics;
class MWSprites;
class ISensitive;
class MWRoomNavigator;

class MWDraggableObject : public IRequireOrderAndLayerUpdate,
                          public IInput,
                          public ICarriedObject,
                          public IDraggable,
                          public IReturnsToPlace,
                          public ITakenOutOfPlay {
public:
    struct Pointer {
        Ref<Engine::AudioClip> sound;
        float volume = 0;
    };
    enum class CheckSensitiveFrom : std::int32_t { ObjectBottom = 0, MousePos = 1 };

    // --- Settings.
    Vec2 draggableOffset{0, 0.2f}; // extra lift above the finger while held; (0, 0) for characters and pets
    float draggableScale = 25;     // percent the sprites grow while held
    float draggableRotation = 0;
    float defaultRotation = 0;
    CheckSensitiveFrom checkSensitiveFrom = CheckSensitiveFrom::ObjectBottom;
    // Refit the drag collider to the sprites after the lift and reset animations and before a socket places it.
    bool recalcCollider = false;
    GeneralDropSoundClipsType dropSound = GeneralDropSoundClipsType::Default;
    float dropPitch = 1;
    Pointer pointerDown; // played at the lift instead of the drop sound
    Pointer pointerHold; // kept for behaviours that copy a draggable; never played
    Pointer pointerUp;   // played at a release
    std::vector<MWSocketTag> socketTags;
    std::vector<MWHoverTag> hoverTags;
    float startXPos = 0, startYPos = 0; // taken at creation when both are 0
    int startSocket = 0;                // identifier of the start socket, -1 for none; taken at creation when 0
    bool lockPosition = false;          // the held object stays put; sensing goes on
    float dropSoundVolume = 0;          // loudness of landing bounces: 1 at the lift, 0.3 less per contact
    bool canBeDestroyed = true;         // a trash can takes it without a tag for it
    ObjectInterogation<Ref<MWSocket>> socketIgnoreInterogations;
    // No automatic room change, when held over an arrow, to a room for which a predicate is true.
    ObjectInterogation<const RoomInformations&> roomIgnoreInterogations;
    short bonusOrderWhenHeld = 0;
    bool ignoreBounce = false; // no hop on landing outside a socket; the sound still plays

    // --- Events; the sender is the draggable unless a Simulate operation raised them.
    DelegatePosition OnPointerDown, OnPointerHold, OnPointerUp, OnPointerDrag;
    Delegate OnEndRotation, OnEndResetRotation;
    DelegatePosition OnTapped;
    DelegateSocket OnOverSocketEnter, OnOverSocketDrag, OnOverSocketHold, OnOverSocketExit, OnOverSocketUp,
        OnOverSocketRecieve, OnBeforeSocketReceieve, OnRemovedFromSocket;
    DelegateHovering OnOverHoverEnter, OnOverHoverExit, OnOverHoverHold, OnOverHoverDrag, OnOverHoverUp;
    DelegateCollision OnGroundDroped;
    DelegateCollider OnGroundPlaced;
    Delegate OnAir; // every physics step while it falls

    // While set, trigger surfaces do not catch the falling object.
    bool IgnoreTriggerWhenNotDroppedOnGround = false;

    // --- IInput.
    void PointerDown(Vec2 pos) override;
    void PointerUp(Vec2 pos) override;
    bool PointerHold(Vec2 pos, int index) override;
    void PointerDrag(Vec2 pos, Vec2 delta) override;

    // --- State.
    // The input under the carried thing now; none once that component is gone.
    IInput* CurrentInput() const {
        return currentInputHolder ? dynamic_cast<IInput*>(currentInputHolder.Get()) : nullptr;
    }
    // The running fall routine; setting it only ever clears it, whatever is given.
    Engine::RoutineHandle FallingCorutine() const { return fallingCorutine; }
    void SetFallingCorutine(Engine::RoutineHandle) { fallingCorutine = {}; }
    bool IsFalling() const { return fallingCorutine.IsRunning(); }
    Ref<MWPhysics> Physics() const override;
    Ref<MWSprites> Sprites() const override;
    Ref<MWPlacementCollider> CurrentPlacementParent() const { return currentPlacementParent; }
    void SetCurrentPlacementParent(Ref<MWPlacementCollider> p) { currentPlacementParent = p; }
    Ref<MWSocket> CurrentSocketParent() const { return _currentSocketParent; }
    void SetCurrentSocketParent(Ref<MWSocket> s) { _currentSocketParent = s; }
    const std::optional<MWSocketTag>& CurrentSocketTag() const { return _currentSocketTagParent; }
    Ref<MWHovering> CurrentHoverObject() const { return currentHoverObject; }
    // What stands on the ground for this object: the object itself, or, while it sits in a socket that another
    // draggable carries (a doll's hand or head), that draggable, and so on up.
    MWDraggableObject& StandingHolder();
    bool IsVisibleByCamera() const;
    bool IsMoving() const { return isMoving; }
    float TimeHoverSocket();
    void SetTimeHoverSocket(float t);
    float TapDelay() const { return tapDelay; }
    void SetTapDelay(float d) { tapDelay = d; }
    bool IgnoreDropOverDragables() const override { return ignoreDropOverDragables; }
    float ExpectedHeight() const override { return expectedHeight; }
    Vec2 PointerOffset() const { return pointerOffset; }
    void SetPointerOffset(Vec2 o) { pointerOffset = o; }
    Vec2 MouseDelta() const { return mouseDelta; }

    // --- Queries. The trash-can tag is made anew on every call.
    std::optional<MWSocketTag> ContainsSocketTag(const SensitiveType& socketType) const override;
    bool HasSocketTag(const SensitiveType& socketType) const override;
    // Sets the tag to this thing's own entry of its name, keeping the name's string; false when it has none.
    bool RefreshSocketTag(MWSocketTag& tag) const;
    const MWHoverTag* FindHoverTag(const SensitiveType& hoverType) const;
    bool ContainsHoverTag(const SensitiveType& hoverType) const override { return FindHoverTag(hoverType); }
    const MWSocketTag* ContainsTagType(const std::string& name) const;
    bool HaveASocketParent() const override;
    bool DoNotHaveASocketParent() const { return !_currentSocketParent; }
    void ResetHoverTime() { SetTimeHoverSocket(0); }
    void TriggerRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket);
    void ResetTransScaleAndRotationToDefault();
    // The region filter of the hold: its own regions, sockets it has no tag for or that veto it, hover regions
    // it has no tag for.
    bool ShouldIgnoreSensitive(ISensitive& region);
    bool ShouldIgnoreHover(MWHovering& hover) const { return !FindHoverTag(hover.hoverTag); }
    // Whether the region has a parent and that parent is an ancestor of the input: the two belong to one thing.
    static bool CommonParent(ISensitive& region, IRequireOrderAndLayerUpdate& input);

    // --- Release and the socket's side of a receive.
    // The pending tap is given up: the next hold lifts at once.
    void IgnoreThisTap() { tapStart = LongPast; }
    // The next release does not glide the object back.
    void IgnoreSamePositionCheck() { pointerDownPosition = {9999, 9999}; }
    void PreReceivedBySocket(Ref<MWSocket> socket, const MWSocketTag* tagData);
    void ReceivedBySocket(Ref<MWSocket> socket, const MWSocketTag* tagData, bool playSound);
    // Lets the object fall from where it is.
    void BeginDrop() override;
    // Lets the object fall from where it is to the feet of the one that let it go (a doll), through the surfaces
    // drawn behind that one: it lands on the floor in front of it, where a finger reaches it.
    void DropInFrontOf(MWDraggableObject& holder);
    // Ends a fall in progress where the object is: for things that fasten themselves somewhere as they are let go
    // or take over their own movement.
    void StopFalling();

    // --- Falling.
    // Prepares the fall through the surfaces between this object's bottom (start) and over's bottom (end).
    bool IgnoreHeightInterval(float start, float end, MWDraggableObject& over);
    void IgnoreTo(float endY, MWDraggableObject* over);
    // Back to the start position, and with toSocket into the start socket.
    void ResetToInitialPosition(bool toSocket) override;

    // --- Raising the events as if from another sender.
    static void SimulateOnPointerDown(MWDraggableObject& d, Ref<MWBehaviour> sender, Vec2 pos);
    static void SimulateOnPointerHold(MWDraggableObject& d, Ref<MWBehaviour> sender, Vec2 pos);
    static void SimulateOnPointerUp(MWDraggableObject& d, Ref<MWBehaviour> sender, Vec2 pos);
    static void SimulateOnPointerDrag(MWDraggableObject& d, Ref<MWBehaviour> sender, Vec2 pos);
    static void SimulateOnTapped(MWDraggableObject& d, Ref<MWBehaviour> sender, Vec2 pos);
    static void SimulateOnEndRotation(MWDraggableObject& d, Ref<MWBehaviour> sender);
    static void SimulateOnEndResetRotation(MWDraggableObject& d, Ref<MWBehaviour> sender);
    static void SimulateOnAir(MWDraggableObject& d, Ref<MWBehaviour> sender);
    // Raised with the draggable itself as sender.
    static void SimulateOnOverSocketEnter(MWDraggableObject& d, Ref<MWBehaviour> sender, Ref<MWSocket> socket);
    static void SimulateOnOverSocketDrag(MWDraggableObject& d, Ref<MWBehaviour> sender, Ref<MWSocket> socket);
    static void SimulateOnOverSocketHold(MWDraggableObject& d, Ref<MWBehaviour> sender, Ref<MWSocket> socket);
    static void SimulateOnOverSocketExit(MWDraggableObject& d, Ref<MWBehaviour> sender, Ref<MWSocket> socket);
    static void SimulateOnOverSocketUp(MWDraggableObject& d, Ref<MWBehaviour> sender, Ref<MWSocket> socket);
    static void SimulateOnOverSocketRecieve(MWDraggableObject& d, Ref<MWBehaviour> sender, Ref<MWSocket> socket);
    static void SimulateOnRemovedFromSocket(MWDraggableObject& d, Ref<MWBehaviour> sender, Ref<MWSocket> socket);
    static void SimulateOnOverHoverEnter(MWDraggableObject& d, Ref<MWBehaviour> sender, Ref<MWHovering> hover);
    static void SimulateOnOverHoverExit(MWDraggableObject& d, Ref<MWBehaviour> sender, Ref<MWHovering> hover);
    static void SimulateOnOverHoverHold(MWDraggableObject& d, Ref<MWBehaviour> sender, Ref<MWHovering> hover);
    static void SimulateOnOverHoverDrag(MWDraggableObject& d, Ref<MWBehaviour> sender, Ref<MWHovering> hover);
    static void SimulateOnOverHoverUp(MWDraggableObject& d, Ref<MWBehaviour> sender, Ref<MWHovering> hover);
    static void SimulateOnGroundDroped(MWDraggableObject& d, Ref<MWBehaviour> sender, const Engine::Collision2D& c);
    static void SimulateOnGroundPlaced(MWDraggableObject& d, Ref<MWBehaviour> sender, Ref<Engine::Collider2D> c);

    // --- What the physics, the pool manager and DestroyMe ask.
    Ref<MWDraggableObject> AsDraggable() override { return Ref<MWDraggableObject>(this); }
    MWBehaviour& AsBehaviour() override { return *this; }
    Engine::Transform* SpritesTransform() override;
    bool Touchable() const override;
    void SetTouchable(bool touchable) override;
    void AfterPopBack() override;
    void ReleaseBeforeDestroy() override;

protected:
    void WhenCreated() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void WhenTriggerEnter(Engine::Collider2D& other) override { OnTrigger(other); }
    void WhenTriggerStay(Engine::Collider2D& other) override { OnTrigger(other); }
    void WhenCollisionEnter(const Engine::Collision2D& c) override;
    void WhenCollisionStay(const Engine::Collision2D& c) override;

private:
    MW_REFLECTED(MWDraggableObject);
    static constexpr float ChangeRoomTime = 1.0f;
    // A press time that has always passed, even in the first moments of a run: a tap given up stays given up.
    static constexpr float LongPast = -1e9f;
    static constexpr float DefaultYDragOffset = 0.2f;
    static constexpr float DefaultDraggableScale = 25;
    static constexpr float moveUpBounceTime = 0.15f;
    static constexpr float moveDownBounceTime = 0.075f;
    static constexpr float bounceMultiplier = 0.75f;
    static constexpr float jumpForce = 0.2f;
    static constexpr float jumpForceSocket = 0.1f;
    static constexpr float bounceSoundDelay = 0.1f;
    static constexpr float bounceTimeDelta = 0.5f;
    static constexpr float bounceTreshold = 0.02f;

    void Lift(Vec2 pos);
    void PlayPickUpSound();
    void Sense(Vec2 q, Vec2 target);
    float GetObjectBottom();
    bool ShouldIgnoreSocket(MWSocket& socket);
    bool ShouldIgnoreInput(ISensitive& region, IRequireOrderAndLayerUpdate& input);
    void CheckNavigator(MWPhysics& physics, Vec2 q, Vec2 target);
    bool InBottomMenu() const;
    bool IsCharacter() const;
    void SendToMachine(const char* event);
    void RefitDragCollider();
    void RestartFalling();
    void OnTrigger(Engine::Collider2D& c);
    Ref<MWAudioController> DoBounce(bool playSound, float soundDelay, MWSocket* socket, bool droppedFromDistance);
    void RestoreIgnoredCollidersFromInterval();
    void RestorePassedFeet();
    // Collides again with the things a fall was let through, and forgets them.
    void CollideAgainWith(std::vector<Ref<Engine::Collider2D>>& passed);
    void StandOnFloor(bool withEdgeRadius);
    // The draggable that carries a socket under this object that it has a tag for and was not taken into (a crown
    // over a doll's wig): it was let go over that one.
    MWDraggableObject* RefusedBy();
    void KeepInsideRooms(MWPhysics& physics);
    Engine::Routine YScaleAndRotate();
    Engine::Routine YResetScaleAndRotation();
    Engine::Routine YResetOffsetPosition();
    Engine::Routine YFalling();

    Engine::Tween _tween1, _tween2;
    Vec2 pointerDownPosition, pointerUpPosition, mouseDelta, lastWorldPosition, startPositionWhenPointerIsDown,
        positionWhenPointerIsUp, pointerOffset;
    float offsetAnimationProgress = 0;
    float ignoredHeightOverDragables = -9999;
    float expectedHeight = 0;
    bool isOnCollision = true;
    bool isMoving = false;
    bool ignoreDropOverDragables = false;
    mutable Ref<MWPhysics> _physics;
    mutable Ref<MWSprites> _sprites;
    std::vector<Ref<Engine::Collider2D>> collidersListOverDragables;
    // The feet of the draggable a fall goes down in front of, and of what it holds, passed like the surfaces behind
    // it.
    std::vector<Ref<Engine::Collider2D>> passedFeet;
    Ref<MWPlacementCollider> currentPlacementParent;
    Ref<MWSocket> _currentSocketParent;
    std::optional<MWSocketTag> _currentSocketTagParent;
    // The storage of the last tag sensed, kept while the thing is over no socket, so that carrying it in and out of
    // a socket's region allocates nothing.
    MWSocketTag _spareSocketTag;
    Engine::RoutineHandle fallingCorutine;
    float timeOverNavigator = 0;
    Ref<MWRoomNavigator> lastNavigator;
    Ref<ISensitive> currentSensitive;
    Ref<Engine::Component> currentInputHolder;
    float tapStart = 0;
    float tapDelay = 0.25f;
    float tapTimerInMenu = 0;
    Ref<MWHovering> currentHoverObject;
    float bounceDelta = -1000;
    Vec2 dropPos, landPos;
    Ref<Engine::StateMachine> fsm;
    Engine::RoutineHandle scaleAndRotateCorutine;
    Engine::RoutineHandle resetScaleAndRotateCorutine;
    // Reused by every hold frame, so that carrying allocates nothing.
    std::vector<Ref<IRequireOrderAndLayerUpdate>> inputsUnder;
};

} // namespace Mirrowen::Core
