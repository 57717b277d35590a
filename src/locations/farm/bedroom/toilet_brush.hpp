// The toilet brush's holder: a toilet brush held over it drops into it and scrubs up and down inside, with a
// scrubbing sound, until it is lifted out. A tap on the holder's switch lets the holder ignore the brush.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFarmHouseToiletBrush : public MWBehaviour {
public:
    static constexpr int HeldOrder = 32001;
    static constexpr int BelowSocket = 3;

    Ref<Engine::AudioClip> loopSound;
    float minY = 0, maxY = 1; // world y the brush moves between
    Ref<MWClickableObject> click;
    bool isOn = false; // the holder ignores the brush
    bool isOver = false, alreadyCalled = false;

    bool Scrubbing() const;

protected:
    void WhenStarted() override;

private:
    static bool IsBrush(const MWDraggableObject& draggable);
    void Click_OnPointerDown();
    void Sock_OnDraggableHoldOverMe(Ref<MWDraggableObject> draggable, Vec2);
    void Sock_OnDraggableExitOverMe(Ref<MWDraggableObject> draggable, Vec2);

    Ref<MWSocket> sock;
    Ref<MWAudioController> ac;
};

} // namespace Mirrowen::Locations
