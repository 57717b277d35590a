// The bathroom's toilet. A tap on the lid lifts it, frame by frame, or lets it down; with the lid up a doll sits on
// the seat (the lid stays put while she sits, and now and then the toilet makes its sound), and getting up always
// flushes. Letting the lid down on someone sitting throws her off, standing. The flush button flushes. A toilet
// brush held over the seat goes into the bowl behind the rim and scrubs up and down.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Locations {

class MWCToilet : public MWBehaviour {
public:
    static constexpr const char* BrushName = "toiletbrush";
    static constexpr float FrameTime = 0.1f;

    Ref<Engine::Animator> rbutton;              // the flush button's animator
    std::vector<Ref<Engine::SceneObject>> seat; // the lid's frames, from down to up
    Ref<Engine::AudioClip> upSound, downSound, flushSound, sound;
    Ref<MWSocket> toiletSocket, sitSocket; // the bowl and the seat
    Ref<MWClickableObject> button, seatButton;
    float minY = 0, maxY = 0; // a brush in the bowl stays between these world heights
    int sortingOffset = 0;    // how many orders behind the seat the brush is drawn
    bool isClosed = false;

    void HandleSeatClick();
    void PlayFlush();
    void PlaySound();
    bool Moving() const { return lid.IsRunning(); }
    bool Sounding() const { return sitting.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCToilet);
    Routine YStart();
    Routine YSetSeat(bool open);
    Routine YSitting(int every);
    void ShowFrame(int k, bool shown);
    void HandleRecieve(Ref<MWDraggableObject> draggable);
    void HandleSit();
    void HandleRemove();
    void HandleHold(Ref<MWDraggableObject> draggable, Vec2 position);
    void HandleExit(Ref<MWDraggableObject> draggable, Vec2 position);

    Ref<Engine::Animator> anim;
    RoutineSlot lid, sitting;
};

} // namespace Mirrowen::Locations
