// The stove top with its pan. Anything put on the stove switches it on and taking anything off switches it off; a
// tap switches it too. Food in the pan is cooked, with a sizzle, `cookDelay` seconds later; a teapot on the lit stove
// steams and whistles. Times are seconds.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
class MWSocket;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

// Marks a pan and gives its socket for food.
class MWCHomeStovePan : public MWBehaviour {
public:
    Ref<Core::MWSocket> socket;
};

class MWCHomeStove : public MWBehaviour {
public:
    float cookDelay = 3;
    Ref<Core::MWSocket> rStoveSocket;
    Ref<Engine::SceneObject> onState; // shown while on
    Ref<Engine::AudioClip> turnOnSound, teapotWhistleSound, panCookingSound;
    bool isOn = false;
    Ref<MWCHomeStovePan> pan;

    void SetState(bool on);

protected:
    void WhenStarted() override;

private:
    void HandleOnPointerDown(Ref<MWBehaviour> sender, Vec2 position);
    void HandleOnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void HandleOnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void PanSocket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void PanSocket_OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void ListenToPan(bool listen);
    void Switch(bool on, bool click);
    void Teapots(bool on);
    void PlayPanCookingSound();
    void StopPanCookingSound();
    Engine::Routine YCook();

    std::vector<Ref<MWDraggableObject>> receivedDraggables;
    Ref<Core::MWSocket> stoveSocket;
    Ref<Core::MWAudioController> teapotAudioController, panCookingAudioController;
};

} // namespace Mirrowen::Locations
