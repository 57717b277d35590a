// A seat that empties a doll's hands (or takes her hat, mask, glasses, gloves or accessory) as she sits down, and
// keeps those places shut while she sits: the pilot's seat takes no cup, the scanner's belt no hat.
#pragma once

#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

class MWCAirportDiscardSockets : public Core::MWInteractive {
public:
    bool hat = false;
    bool mask = false;
    bool glasses = false;
    bool leftHand = false;
    bool rightHand = false;
    bool leftGlove = false;
    bool rightGlove = false;
    bool accessory = false;
    Ref<Extensions::MWECharacterController> mwc; // the doll last received, none for anything else
    Ref<MWSocket> socket;                        // the socket on this object

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAirportDiscardSockets);
    void Received(Ref<MWDraggableObject> draggable);
    void Removed(Ref<MWDraggableObject> draggable);
    // The doll's places that the flags name, in the order they are emptied.
    std::vector<Ref<MWSocket>> Chosen(Extensions::MWECharacterController& doll) const;

    std::vector<Held> shut; // the emptied places' colliders, off while the doll sits here
};

// Narrows what a socket takes by the carried thing's name: the name, in lower case, must hold one of the entries.
class MWCAirportFakeSocketTag : public MWBehaviour {
public:
    std::string Tooltip = "Make sure to only use lower case names in the 'names' array!";
    std::vector<std::string> names; // lower-case parts of the names taken
    Ref<MWSocket> socket;

protected:
    void WhenStarted() override;

private:
    void BeforeReceived(Ref<MWDraggableObject> draggable);
};

// Marks a socket that takes things out of a doll's hands; it does nothing itself.
class MWCAirportOnReceiveDiscardFromHands : public MWBehaviour {};

} // namespace Mirrowen::Locations
