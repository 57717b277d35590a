// The yard's swing seat: it swings for as long as something sits on it, with its creak looping; a doll on it holds
// nothing in its hands meanwhile. Angles are degrees about the screen axis, times seconds of game time.
#pragma once

#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core
namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

// The angle, moving from start to end the shorter way, with `left` of `duration` seconds still to go.
float SwingAngle(float start, float end, float left, float duration);

class MWCHomeSwingSeat : public MWBehaviour {
public:
    Ref<Engine::Transform> myObject; // the part that swings
    Ref<MWSocket> mySocket;          // the seat
    float myAngle = 30;              // degrees to either side
    float myDuration = 1;            // seconds from one side to the other
    Ref<Engine::AudioClip> sound;    // looped while it swings

    Ref<Extensions::MWECharacterController> Character() const { return character; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCHomeSwingSeat);
    Engine::Routine YStart();
    void MySocket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void MySocket_OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void ReceiveCharacter(Ref<MWDraggableObject> draggable);
    void RemoveCharacter();
    void HandleBecomeVisible(Ref<MWBehaviour> sender);
    Engine::Routine Rotate(int direction, float currentDuration);

    Ref<Core::MWAudioController> soundController;
    Ref<Extensions::MWECharacterController> character;
};

} // namespace Mirrowen::Locations
