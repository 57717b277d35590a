// Small helpers that the waiting room's places put beside a socket or a spawner to change what happens to what
// arrives: take it away after a while, place or size it, keep only glasses, keep a tap target still while something
// glides in, or leave only the newest of what a spawner put out.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

// A delay of -1 or less: never.
class MWCAirportAfterReceiveDelete : public MWResponse {
public:
    float delay = -1;

protected:
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;

private:
    MW_REFLECTED(MWCAirportAfterReceiveDelete);
};

class MWCAirportReceiveDelete : public MWResponse {
public:
    float delay = -1;
    bool beforeReceive = false; // counts from the drop rather than from the end of the glide in

protected:
    void OnBeforeReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;

private:
    MW_REFLECTED(MWCAirportReceiveDelete);
};

class MWCAirportBeforeReceivePosition : public MWResponse {
public:
    Vec2 position; // from the socket

protected:
    void OnBeforeReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;

private:
    MW_REFLECTED(MWCAirportBeforeReceivePosition);
};

class MWCAirportScaleInSocket : public MWResponse {
public:
    Vec2 scale{1, 1};
    bool beforeReceive = false;

protected:
    void OnBeforeReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;
    void OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;

private:
    MW_REFLECTED(MWCAirportScaleInSocket);
};

class MWCAirportGlassesSocket : public MWResponse {
protected:
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;
};

// While something glides into the socket, the tap target on this object cannot be hit; a receive that something
// else refuses lets it go again as well.
class MWCAirportDisableOnReceiving : public MWBehaviour {
public:
    Ref<MWSocket> mySocket;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAirportDisableOnReceiving);
    void HandleBefore(Ref<MWDraggableObject> object);
    void HandleReceived();
    Routine LetGoUnlessTaken(Ref<MWDraggableObject> object);

    Ref<MWClickableObject> myClickable;
    Held still;
    RoutineSlot watch;
};

class MWCAirportDiscardLast : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    void HandleSpawned(Ref<MWDraggableObject> spawned);
};

} // namespace Mirrowen::Locations
