// A bed with pillows: a sleep socket with two lying places, seats along its edge and a pillow socket with two pillow
// places. While somebody lies in it the blanket is spread over them, and each pillow flattens and shifts under the
// head at its place. The bed keeps nothing itself: what lies in its sockets is saved with the room.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWIdentifier;
}

namespace Mirrowen::Extensions {

class MWEMultipleSocketTarget;
class MWEPillow;

class MWEBed : public MWBehaviour {
public:
    Ref<MWSocket> sleepSocket;
    Ref<MWEMultipleSocketTarget> target1, target2;
    std::vector<Ref<MWSocket>> sitSockets;
    Ref<MWSocket> pillowSocket;
    Ref<MWEMultipleSocketTarget> pillowTarget1, pillowTarget2;
    Vec2 pillowOffset;
    Ref<Core::MWIdentifier> blanket;

    // Somebody lies in the sleep socket.
    bool InBed() const;
    Ref<MWEPillow> Pillow1() const { return pillow1; }
    Ref<MWEPillow> Pillow2() const { return pillow2; }
    void UpdateBed();

protected:
    void WhenStarted() override;
    void Init();

    Ref<MWEPillow> pillow1, pillow2;

private:
    MW_REFLECTED(MWEBed);
    void HandleSocket() { UpdateBed(); }
    void HandleRecievePillow1(Ref<MWDraggableObject> draggable);
    void HandleRemovePillow1();

    Ref<Engine::Collider2D> colliderr;
    Held shut; // the sleep socket takes nobody more while somebody lies in it
};

// The same bed for rooms with many beds: the pillows follow a doll that is about to lie down, and the sleep socket
// stays open for a second sleeper.
class MWEBedOptimized : public MWBehaviour {
public:
    Ref<MWSocket> sleepSocket;
    Ref<MWEMultipleSocketTarget> target1, target2;
    std::vector<Ref<MWSocket>> sitSockets;
    Ref<MWSocket> pillowSocket;
    Ref<MWEMultipleSocketTarget> pillowTarget1, pillowTarget2;
    Vec2 pillowOffset;
    Core::RGameObject blanket;

    // The number of things in the sleep socket.
    int InBed() const;
    Ref<MWEPillow> Pillow1() const { return pillow1; }
    Ref<MWEPillow> Pillow2() const { return pillow2; }
    void UpdateBed() { UpdateBed(nullptr); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEBedOptimized);
    // arriving: a sleeper the socket is about to lay at its place, counted there already.
    void UpdateBed(const Ref<MWDraggableObject>& arriving);
    void HandleBeforeReceived(Ref<MWDraggableObject> draggable) { UpdateBed(draggable); }
    void HandleSocket() { UpdateBed(nullptr); }
    void HandleRecievePillow1(Ref<MWDraggableObject> draggable);
    void HandleRemovePillow1();

    Ref<MWEPillow> pillow1, pillow2;
};

} // namespace Mirrowen::Extensions
