// Nobody bathes in shoes: a doll this place receives drops what her sockets of the listed tags hold, and those
// sockets are held shut until she leaves. Saves write them open, and whoever is still here after a load is stripped
// again.
#pragma once

#include <vector>

#include "core/tags/mw_tags_definitions.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHomeDiscard : public MWBehaviour {
public:
    std::vector<Core::SensitiveType> sockets;

protected:
    void WhenStarted() override;
    void WhenLoaded() override { StripEveryone(); }

private:
    void HandleReceived(Ref<MWDraggableObject> object) { Strip(*object); }
    void Strip(MWDraggableObject& object);
    void StripEveryone();
    // Opens every socket it shut.
    void GiveBack() { draggableSockets.clear(); }

    Required<MWSocket> socket{this};
    struct Shut {
        Ref<MWSocket> socket;
        Held collider;
    };
    std::vector<Shut> draggableSockets; // emptied and held shut
};

} // namespace Mirrowen::Locations
