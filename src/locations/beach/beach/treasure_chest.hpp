// The treasure chest. A tap opens its lid or shuts it; what lies inside shows and can be taken out only while it is
// open, and nothing can be put in while it is shut.
#pragma once

#include "extensions/animation/frame_animation.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCTreasureChest : public MWBehaviour {
public:
    static constexpr float OPEN_OFFSET_Y = 0.1139594f, SHUT_OFFSET_Y = 100;

    // Shuts the lid when it is open.
    void ForceCloseTreasureChest();
    bool IsOpen() const;

protected:
    void WhenStarted() override;

private:
    void HandleTap();
    void HandleOnEndAnimationReached() { UpdateColliders(true); }
    void HandleOnStartAnimationReached() { UpdateColliders(false); }
    void UpdateColliders(bool open);
    void UpdateLootColliders(bool open);

    Required<MWDraggableObject> draggable{this};
    Required<Extensions::MWEObjectAnimation> anim{this}; // the lid: first frame shut, last open
    Ref<MWSocket> socket;                                // the inside
    bool isClosed = true;
};

} // namespace Mirrowen::Locations
