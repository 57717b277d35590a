// A region that receives carried objects: a hand, a seat, a bed, a shelf, an oven, a trash can. It takes an object
// only when the object carries a tag for the socket's tag, keeps what it received in receive order, parents each
// item under itself or under one of its targets at the tag's anchor, turned and mirrored as the tag says, and
// raises events before and after receiving, removing and discarding. A received item may glide to its place over a
// few frames (the enter animation), and seated characters can be spread evenly across a wide socket.
#pragma once

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/physics/draggable.hpp"
#include "core/sensitive/i_sensitive.hpp"
#include "core/sensitive/sensitive_targets.hpp"
#include "core/sockets/i_response.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {

class MWAudioController;
class MWPhysics;

class MWSocket : public ISensitive, public ISocketReceiver, public IResponse {
public:
    using GetPosition = std::function<Vec2(Vec2)>;

    MWSocket() : ISensitive(SensitiveTarget::Socket) {}

    // A handler vetoes a receive by taking the object out of the list (RemoveOnBeforeRecieveObject).
    DelegateDraggable OnBeforeReceivedObject;
    // When the object is placed: at once, or when its enter animation ends.
    DelegateDraggable OnReceivedObject;
    DelegateDraggable OnRemovedObject;
    DelegateDraggable OnDiscardObject;
    DelegateDraggable OnBeforeDiscardObject;
    DelegatePositionedDraggable OnDraggableEnterOverMe;
    DelegatePositionedDraggable OnDraggableHoldOverMe;
    DelegatePositionedDraggable OnDraggableDragOverMe;
    DelegatePositionedDraggable OnDraggableExitOverMe;
    DelegatePositionedDraggable OnDraggableDropOverMe;
    // Turns the computed local position of an item into the one used.
    GetPosition OvverideDraggableLocalPosition;

    // Every live socket.
    static inline std::unordered_set<MWSocket*> sockets;
    // Drops a destroyed object's entries in the tables of things received, its enter animation stopped, their nodes
    // kept for the next thing received: a socket whose things are used up and made anew (a shelf refilled) keeps
    // nothing of those that are gone, and its next one asks nothing of the heap.
    static void Forget(const MWDraggableObject& draggable);

    SensitiveType socketTag;
    int maxAcceptedItems = 1; // negative: unlimited
    bool DiscardLastItem = false;
    bool MoveToAnimation = true;
    float MoveToAnimationSpeed = 6; // of the whole move, per second
    bool IgnoreBounce = false;
    bool animateRotation = false;
    bool GoToAnchorX = false;
    bool GoToAnchorY = false;
    bool CalcFromBase = false; // the anchor y places the item's lowest collider point instead of its pivot
    bool RemoveIfDraggableIsBigger = false;
    bool MakeShureIsInsideCollider = false;
    bool RecieveIfMiddleInside = false;
    // The collider is off after every receive and on again after a removal.
    bool ignoreWhenFull = false;
    bool UpAnimation = false;
    bool animateScale = false; // the item shrinks to nothing as it enters
    float UpDistance = 2;
    int objectsSplits = 1; // places across the socket, 1 to 10
    Ref<Engine::AudioClip> recieveClip;
    float recieveVolume = 1;
    // Every predicate must answer true for a receive; none set counts as yes.
    std::vector<std::function<bool(MWSocket&, MWDraggableObject&)>> CanReceive;

    bool Receive(MWDraggableObject& draggable, const MWSocketTag* tagData, bool playSound,
                 Ref<MWSensitiveTargetBase> sensitiveTarget, bool disableAnimation);
    bool Receive(MWDraggableObject& draggable);
    bool Receive(MWDraggableObject& draggable, bool playSound, bool disableAnimation = false);
    bool Receive(MWDraggableObject& draggable, const MWSocketTag& tagData);
    // Room and size only: neither tags nor vetoes.
    bool CanRecieve(MWDraggableObject& draggable);
    bool IsFitting(Engine::Bounds bounds);
    bool IsFitting(Engine::Bounds bounds, Engine::Bounds myBounds);

    bool Remove(MWDraggableObject& draggable);
    // Remove without resetting the object and without OnRemovedObject; while saving.
    bool ForceRemove(MWDraggableObject& draggable);
    // Removes the object and lets it fall, whether or not the socket held it.
    void Discard(MWDraggableObject& draggable);
    void RemoveAll();
    void DiscardAll();
    // Takes the object out of the list only: the veto of a before-receive handler.
    void RemoveOnBeforeRecieveObject(MWDraggableObject& draggable);

    Ref<MWDraggableObject> GetDraggableAtIndex(int index) const;
    bool HasTag(const SensitiveType& tag) const { return tag.name == socketTag.name; }
    void RemoveNulls();
    // Spreads the items of an unlimited socket with several places across it.
    void SortCharacters();
    Engine::Routine YSortItems();

    int Count() const { return static_cast<int>(socketDraggablesList.size()); }
    Ref<MWDraggableObject> FirstChild() const { return GetDraggableAtIndex(0); }
    const std::vector<Ref<MWDraggableObject>>& DraggablesList() const { return socketDraggablesList; }
    bool Contains(const MWDraggableObject& d) const;
    // A socket carried by a draggable, such as a character's hand.
    Ref<MWDraggableObject> DraggableParent() const;
    Ref<Engine::Collider2D> Collider();
    bool AcceptMultipleObjects() const { return maxAcceptedItems < 0; }
    Ref<MWAudioController> AudioController() const { return audioController; }
    bool IsPlayingSoundThisReceive() const { return isPlayingSoundThisReceive; }
    bool Initialized() const { return initialized; }
    bool SortRunning() const { return sortCorutine.IsRunning(); }

    // The region operations raise the socket's matching event after the region's own.
    void DragOverRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) override;
    void HoldOverRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) override;
    void DropOverRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) override;
    void EnterRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) override;
    void LeaveRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) override;

    // What the physics and the surfaces ask of a socket.
    const SensitiveType& SocketTag() const override { return socketTag; }
    bool IsFitting(const MWPhysics& physics) override;
    bool Receive(IDraggable& draggable, const MWSocketTag& tag) override;
    void Discard(IDraggable& draggable) override;
    DelegateDraggable& BeforeReceivedEvent() override { return OnBeforeReceivedObject; }
    bool AnchorX() const override { return GoToAnchorX; }
    bool AnchorY() const override { return GoToAnchorY; }
    bool AnchorFromBase() const override { return CalcFromBase; }

protected:
    bool SortsWhatItHolds() const override { return true; }
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void PlayReceiveSound(MWDraggableObject& draggable, const MWSocketTag* tag);

private:
    MW_REFLECTED(MWSocket);
    void StartStep();
    // Clothes and beds take their items at once and without a hop.
    void FilterMoveToAnimationWithTags();
    void TakeInChildren(Engine::Transform& t, Ref<MWSensitiveTargetBase> target);
    bool RemoveFromList(MWDraggableObject& draggable, bool reset);
    void UpdateSorting();
    // Ends the object's enter animation, if one runs, with its drag collider back on.
    static void StopEnterAnimation(MWDraggableObject& draggable);
    // Seats at once, received and touchable, every object still on its way in: a save must not keep an object
    // half-way in with the collider that the way in turns off, as nothing would turn it on after a load.
    void FinishEnterAnimations();
    Engine::Routine YSocketEnterAnimation(Ref<MWDraggableObject> draggable, Vec2 offset, float rotation, bool playSound,
                                          MWSocketTag tagData);
    static int GetClosest(const std::vector<float>& positions, float pos);

    bool isPlayingSoundThisReceive = false;
    Ref<MWAudioController> audioController;
    std::vector<Ref<MWDraggableObject>> socketDraggablesList;
    bool started = false;
    bool initialized = false;
    Engine::RoutineSlot sortCorutine;
    // One entry per object any socket received, holding its enter animation.
    static inline std::unordered_map<Engine::ObjectId, Engine::RoutineHandle> socketEnterAnimations;
    // Where each running enter animation ends, so that it can be finished early.
    struct EnterGoal {
        Vec2 place;
        float rotation = 0;
        MWSocketTag tag;
    };
    static inline std::unordered_map<Engine::ObjectId, EnterGoal> enterGoals;
};

// Lets into its socket only the objects whose identifiers it lists.
class MWObjectsSocket : public MWBehaviour {
public:
    std::vector<MWIdentifierHolder> IDList;
    bool ShouldIgnore(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWObjectsSocket);
    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Core
