// The gift store's door: it opens when a doll is carried up to it and closes once the last doll has been carried
// away. Each movement plays to its end before the next may start, so quick back-and-forth carrying never cuts an
// opening or a closing short.
#pragma once

#include "extensions/location_kit/detect_character.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWCMallAnim;
}

namespace Mirrowen::Locations {

class MWCBrisko1DetectCharacter : public Extensions::MWCMallDetectCharacter {
public:
    Ref<Extensions::MWCMallAnim> animManager; // the door: its interactive state opens it, its default state shuts it
    bool isOnCd = false;                      // a movement is playing

    bool OpenWaiting() const { return opening; }
    bool CloseWaiting() const { return closing; }

protected:
    void Socket_OnDraggableDragOverMe(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable,
                                      Vec2 position) override;
    void Socket_OnDraggableExitOverMe(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable,
                                      Vec2 position) override;

private:
    MW_REFLECTED(MWCBrisko1DetectCharacter);
    Routine IEOpen();
    Routine IEClose();
    Routine IEResetCd(float delay);
    // Starts a movement of the door and the pause that lets it play out.
    void Move(bool open);

    bool opening = false, closing = false;
};

} // namespace Mirrowen::Locations
