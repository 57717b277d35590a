// A thing that rocks when tapped: a first swing away from the finger, then smaller swings back and forth that end at
// rest. Angles are degrees about the screen axis, times seconds of game time.
#pragma once

#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

class MWCHomeOnClickForce : public Core::MWInteractive {
public:
    Ref<Engine::Transform> rotateThis; // the part that rocks; this object when unset
    Ref<MWSocket> mySocket;            // something put on it stops the rocking
    float myDuration = 1;              // seconds of the first swing; the later ones take twice as long
    float myAngle = 15;                // degrees of the first swing
    int myBounceCount = 4;             // swings of one rocking, at least 1
    bool setCollider = true;           // its own collider is off while it rocks or holds something

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCHomeOnClickForce);
    Engine::Routine YStart();
    void MySocket_OnBeforeReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void MySocket_OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void ThisSetCollider(bool value);
    Engine::Routine MyMove(int n, float currentAngle, float currentDuration, int direction);
};

} // namespace Mirrowen::Locations
