// The owner's trash can: its lid opens when something is carried over it and closes half a second after the thing
// went away or in; a tap opens it for a second.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBakeryTrashOwner : public MWBehaviour {
public:
    static constexpr float CLOSE_AFTER_CARRY = 0.5f, CLOSE_AFTER_TAP = 1;

    Ref<MWSocket> trashCanSocket;
    Ref<MWClickableObject> trashCanClickable;
    Ref<Engine::AudioClip> openedSound, closedSound;
    Ref<Engine::SpriteRenderer> closedState, opennedState;
    bool isOpened = false;

    void CloseCap();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryTrashOwner);
    void CarriedOver();
    void CarriedAway();
    void Received();
    void Tapped();
    void Lid(bool open);
    void CloseAfter(float seconds);
    void CancelClosing();

    std::vector<TimedCall> closing; // a tap that shuts the lid leaves these running
};

} // namespace Mirrowen::Locations
