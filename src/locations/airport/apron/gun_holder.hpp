// A holder that owns one carried thing, the paint gun: the thing may be carried off and used, but as soon as the
// finger lets go it goes back into its holder, and it is put back there before every save.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportBindToSocket : public MWBehaviour {
public:
    Ref<MWDraggableObject> bindedItem;

    void HandleBindedItemRecovery() { Recover(false); }

protected:
    void WhenStarted() override;
    // A save finds it seated at once, not on its way home.
    void WhenSaving() override { Recover(true); }

private:
    void Recover(bool atOnce);
    Required<MWSocket> socket{this};
};

// Keeps the look of the aeroplane on the apron: its paint colour and which of its five stickers show.
class MWCAirportForwardPlanePimps : public MWBehaviour {
public:
    Ref<Engine::SpriteRenderer> paintablePlane;
    Ref<Engine::SceneObject> stickerSlots; // its children 0 to 4
    Color planeColor = Color::White();
    std::vector<bool> stickers = std::vector<bool>(5, false);

protected:
    void WhenSaving() override;
    void WhenLoaded() override;
};

} // namespace Mirrowen::Locations
