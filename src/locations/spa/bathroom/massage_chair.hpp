// The foot-massage chair: whoever sits in it takes their shoes off, the seat and the footrest go to the height of a
// teenager or a child (a grown-up sits as the chair stands), the switch lights up and the massage hums until they
// leave. Parked in the bottom menu they wear their shoes, and a save writes them with their shoes on.
#pragma once

#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

class MWCSpaFootMassage : public MWBehaviour {
public:
    static constexpr float moveTime = 0.3f, afterStart = 0.5f;

    Ref<Engine::SceneObject> seat;
    Vec3 seatPositions, socketPositions; // local heights: x at rest, y for a teenager, z for a child or a baby
    Ref<Engine::SceneObject> onButton, offButton;
    Ref<Engine::AudioClip> switchOnSound, switchOffSound, onLoop;
    Ref<Extensions::MWECharacterController> charInSocket;

    void HandleAfterLoad();

protected:
    void WhenStarted() override;
    void WhenSaving() override { Shoes(true); }
    void WhenSaved() override { Shoes(false); }
    void WhenLoaded() override { HandleAfterLoad(); }

private:
    void HandleReceived(Ref<MWDraggableObject> object);
    void HandleRemoved(Ref<MWDraggableObject> object);
    void HandleInvisible() { Shoes(true); }
    void HandleVisible() { Shoes(false); }
    void SetHeights(float seatY, float socketY);
    void Listen(bool on);
    void Shoes(bool on);
    void Switch(bool on);

    Required<MWSocket> socket{this};
    Ref<MWAudioController> loopContr, switchOnContr, switchOffContr;
    TimedCall afterStart_;
};

} // namespace Mirrowen::Locations
