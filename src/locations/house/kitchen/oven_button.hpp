// The kitchen oven: food goes in, a tap shuts the door, the oven lights up and hums, and four seconds later every
// food inside is cooked and a cookie mould inside is told that its baking is done. Opening the door early stops it
// and cooks nothing. A room saved with the oven on cooks what is inside at once when it comes back. Times are
// seconds of game time.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
class MWClickableObject;
class MWSocket;
} // namespace Mirrowen::Core
namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWEClickObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCHomeOvenButton : public MWBehaviour {
public:
    // A lamp of the oven: shown while the oven is on, or while it is off when EnableWhenOn is false.
    struct OvenLight {
        Ref<Engine::SceneObject> Light;
        bool EnableWhenOn = true;
    };
    static constexpr float cookTime = 4; // from shutting the door to cooked

    std::vector<OvenLight> rOvenLights;
    // The door: a tap animation whose first frame is shut and whose last is open.
    Ref<Engine::SceneObject> rOvenDoor;
    Ref<Core::MWSocket> ovenSocket;
    Ref<Engine::AudioClip> ovenSound;         // the hum while on, looping
    Ref<Engine::AudioClip> ovenFinishedSound; // once when a cooking ends
    bool isOn = false;                        // stored with the room
    Ref<Engine::SceneObject> cookieMold;      // the mould whose state machine hears "OnTrigger" and "isTrue"
    Ref<Extensions::MWEInstantiateParticleSystem> heatParticle; // played when the oven turns on

    // True at the door's first frame, which is the shut one.
    bool isOpen() const;
    void TurnOn(float seconds);
    void TurnOff();

protected:
    void WhenStarted() override;

private:
    void OnDoorClosed(Ref<MWBehaviour> sender);
    void OnDoorOpened(Ref<MWBehaviour> sender);
    Engine::Routine ResumeCooking();
    Engine::Routine StartCooking(Ref<Core::MWDraggableObject> object, float seconds);

    std::vector<OvenLight> ovenLights;
    Ref<Core::MWClickableObject> ovenDoorClickable;
    Ref<Extensions::MWEClickObjectAnimation> ovenDoorAnimation;
    Ref<Core::MWAudioController> audioSource1, audioSource2;
};

} // namespace Mirrowen::Locations
