// The sphinx's jaw: a tap swings it open over a second, and half way the diamond hidden in its mouth drops out; the
// next tap swings it shut, and half way the mouth's place hides again with whatever still lies in it. A save sets
// the jaw where it was swinging to.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumSphinxMouth : public MWInteractive {
public:
    static constexpr float SwingTime = 1;

    Ref<MWSocket> jewelSocket;          // the place inside the mouth
    Ref<MWDraggableObject> lastDiamond; // the diamond hidden there
    Ref<Engine::AudioClip> mothOpenSound;
    float rotate = 30; // degrees the jaw turns down when open
    bool isOpened = false;

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void WhenSaving() override;

private:
    Routine Swing();
    // What happens half way through a swing.
    void HalfWay();
    float OpenAngle() const { return isOpened ? -rotate : 0.f; }

    RoutineSlot swinging;
    bool halfWayDone = false;
    Held shut; // the jaw's touch area, off while it swings
};

} // namespace Mirrowen::Locations
