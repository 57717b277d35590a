// A sign of which pets may go somewhere. On a socket it keeps out the pets of kinds it does not allow (and, on a
// socket with room for a set number of things, everything once that number is passed); on a carried thing it keeps
// the thing out of the sockets of pets of kinds it does not allow. Things that are not pets, and sockets that do not
// belong to a pet, it leaves alone.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEPetController;
}

namespace Mirrowen::Locations {

class MWCAllowPet : public MWBehaviour {
public:
    bool dog = false, cat = false, bird = false, hamster = false, lizard = false, sloth = false, bunny = false;

    bool IgnoreSocket(Ref<MWSocket> socket);
    bool IgnorePet(const Extensions::MWEPetController& pet) const;
    bool IgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenStarted() override;

private:
    Ref<MWSocket> socket;
    Ref<MWDraggableObject> draggable;
};

} // namespace Mirrowen::Locations
