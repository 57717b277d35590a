// The grandparents' toilets. The first has a lid that opens and closes by a tap, and a seat, a rubbish place and a
// brush holder that only take things while the lid is open and exclude one another: a doll on the seat keeps the
// brush and the rubbish out, the brush in its holder keeps the seat and the rubbish free. Closing the lid drops
// whatever they hold. The second toilet's lid goes up and down at a press, unless someone sits on it.
#pragma once

#include <string>

#include "core/objects/r_component.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCGrandparentsToilet : public MWInteractive {
public:
    Core::RComponent rSittingSocket, rTrashSocket, rBrushSocket;
    std::string brushAnimation;

    bool IsOpen() const { return open; }

protected:
    void WhenStarted() override;

private:
    Routine StartUp();
    void LidOpened();
    void LidClosed();
    void SatDown();
    void StoodUp(Ref<MWDraggableObject> character);
    void BrushIn();
    void BrushOut();

    Ref<MWSocket> sittingSocket, trashSocket, brushSocket;
    Ref<Engine::Animator> brushAnimator;
    Ref<Extensions::MWEClickObjectAnimation> toiletLidAnimation;
    bool open = false;
    RoutineSlot starting;
};

class MWCGrandparentsToiletCap : public MWInteractive {
public:
    Ref<MWSocket> sittingSocket;
    std::string open, close;
    Ref<Engine::AudioClip> openSound, closeSound;

    bool IsOpen() const { return isOpen; }

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    bool isOpen = false;
};

} // namespace Mirrowen::Locations
