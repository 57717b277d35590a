// The chopping block: a big log laid on it opens the place above it for the axe, and the axe brought there swings
// down and splits the log into three pieces. An axe put on the block sticks in it. Taking the axe away during the
// swing stops it and leaves the log whole.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCLogAndAxeSocket : public MWBehaviour {
public:
    static constexpr float SwingDelay = 0.2f, SwingTime = 1.3f, BackDelay = 1.55f, BackTime = 0.2f, RaisedAngle = 320;

    Ref<MWSocket> axeSocket;      // where the axe is swung; open only while a log lies on the block
    Ref<MWSocket> logorAxeSocket; // the block
    Ref<Core::MWClickSpawner> logSpawner1, logSpawner2, logSpawner3;
    Ref<Extensions::MWEInstantiateParticleSystem> puffPart, splinterPart;
    float resetPosForAxe = 0;
    Vec2 axePosInLogSock, axePosInAxeSock;
    Ref<Engine::AudioClip> chopSound;

    bool LogOrAxe_SocketValidateDraggable(Ref<MWDraggableObject> draggable, Vec2 position);
    bool Axe_SocketValidateDraggable(Ref<MWDraggableObject> draggable, Vec2 position);
    bool IsChopping() const { return swing.IsRunning(); }
    // The splinters and the chop, for a scene that calls it by name.
    void PlaySound();

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenSaving() override;

private:
    static bool IsAxe(const MWDraggableObject& d);
    void BlockReceived(Ref<MWDraggableObject> draggable);
    void BlockRemoved(Ref<MWDraggableObject> draggable);
    void AxeEntered(Ref<MWDraggableObject> draggable, Vec2);
    void AxeRemoved(Ref<MWDraggableObject> draggable);
    void DestroyingLog(Ref<MWDraggableObject> axe);
    void ShowStuck(MWDraggableObject& axe, bool stuck);
    Routine Swing(Ref<MWDraggableObject> axe);

    Ref<MWDraggableObject> swinging;
    RoutineSlot swing;
    Held logHeld;
};

} // namespace Mirrowen::Locations
