// What a patient carries and wears, while she lies in a place that wants her bare. Each of the two companions sits on
// the place's socket and chooses, by eight flags, which of the doll's body sockets it deals with:
// - MWCHideSocket lifts the chosen things 100 units out of view while the doll lies here and puts them back when she
//   leaves, when she is parked on the bottom shelf (where she is shown whole) and around every save;
// - MWCDiscardSockets drops the chosen things to the floor when the doll arrives and keeps those body sockets shut
//   until she leaves.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

// The choice of body sockets, visited always in this order: the settings both companions share.
class MWCBodySocketChoice : public MWInteractive {
public:
    bool leftHand = false, rightHand = false, leftGlove = false, rightGlove = false;
    bool accessory = false, mask = false, glasses = false, hat = false;

    // The chosen body sockets of a doll that it has.
    std::vector<Ref<MWSocket>> ChosenSockets(const Extensions::MWECharacterController& character) const;

protected:
    static Ref<Extensions::MWECharacterController> CharacterOf(const Ref<MWDraggableObject>& draggable);

    Ref<MWSocket> socket;
    bool added = false;
};

class MWCHideSocket : public MWCBodySocketChoice {
public:
    void HideAll(Ref<MWDraggableObject> draggable);
    // Lifts (hide) or lowers the chosen things; without a character, the one that lies first in the socket.
    void SetVisible(bool hide, Ref<Extensions::MWECharacterController> character);
    void SetVisible() { SetVisible(false, {}); }
    void RemoveEvent(Ref<MWDraggableObject> draggable);
    void SetRenderer() {}

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoading() override;
    void WhenDestroyed() override;

private:
    void HandleVisible() { Later(true); }
    void HandleInvisible() { Later(false); }
    void HandleDraggable(Ref<MWBehaviour> sender);
    void HandleRecieve(Ref<MWDraggableObject> draggable) { HideAll(draggable); }
    void HandleRemove(Ref<MWDraggableObject> draggable) { RemoveEvent(draggable); }
    // Hides or shows after the end of the second frame from now.
    void Later(bool hide);
    Routine AfterTwoFrames(bool hide);
    // Hides the things of the doll lying first here, unless she is on the shelf.
    void HideFirst();

    RoutineSlot waiting;
};

class MWCDiscardSockets : public MWCBodySocketChoice {
public:
    void Discard(Ref<MWDraggableObject> draggable);
    void RemoveEvent(Ref<MWDraggableObject> draggable);
    // The body sockets' filter while the doll lies here: they take nothing.
    bool IgnoreAll(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void HandleRecieve(Ref<MWDraggableObject> draggable) { Discard(draggable); }
    void HandleRemove(Ref<MWDraggableObject> draggable) { RemoveEvent(draggable); }
};

} // namespace Mirrowen::Locations
