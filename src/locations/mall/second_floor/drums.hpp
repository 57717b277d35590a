// The drum kit: a doll on its stool lets go of what she holds and gets the sticks in her hands, and the drums play,
// with notes flying, while she sits there. Taken off, her hands are free again and the kit falls quiet. After a load
// the kit looks at its stool again.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWCMallSoundManager;
class MWECharacterController;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCMallDrums : public MWBehaviour {
public:
    Core::RComponent socket; // the stool
    Ref<Extensions::MWCMallSoundManager> soundManager;
    Ref<Extensions::MWEInstantiateParticleSystem> ps; // the notes
    Ref<Engine::Transform> leftStick, rightStick;
    Vec3 rightStickPosition; // from the doll's right hand
    Vec3 leftStickPosition;  // from her left hand: the right one's mirrored

    // Sticks shown, sound and notes on; or all off.
    void SetDrums(bool value);

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCMallDrums);
    void Setup();
    void Socket_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void SocketTarget_OnRemovedObject(Ref<MWDraggableObject> draggable);
    void SetSticksToHands(Extensions::MWECharacterController& drummer);

    std::vector<Held> hands; // the drummer's hand and accessory sockets, shut while she plays
};

} // namespace Mirrowen::Locations
