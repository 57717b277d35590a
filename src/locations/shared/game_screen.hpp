// What a game that opens over a room does to the room while it is open: it holds the camera still in the middle
// of the room, and hides the interface overlays, giving back afterwards only those it hid itself.
#pragma once

#include <string_view>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWUserInterface;
}

namespace Mirrowen::Locations {

// The camera goes to the middle of its current room, which stops sliding.
void LockCameraInRoom();
// The named room slides again; the camera manager aims at the middle of its current room (the camera stays).
void UnlockCameraOf(std::string_view roomName);

class HiddenOverlays {
public:
    // Hides every overlay shown now: its canvas when it has one, else its object.
    void Hide();
    // Shows again those Hide hid; an overlay hidden before stays hidden.
    void Show();
    const std::vector<Ref<Core::MWUserInterface>>& Hidden() const { return hidden; }

private:
    std::vector<Ref<Core::MWUserInterface>> hidden;
};

} // namespace Mirrowen::Locations
