// The restaurant's gong. A mallet dragged onto it is taken from the finger, swings into place and strikes twice; it
// follows the finger again when the strokes end, when it is let go, or when the finger moves well away from where it
// was when the mallet came.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStreetGong : public MWBehaviour {
public:
    Vec2 malletPosition;       // where the mallet is held while it strikes
    float initialRotation = 0; // its angle while it strikes
    float hitScale = 0.7f;     // its height at the moment of the stroke
    Ref<Engine::AudioClip> gongSound;
    float oScale = 1, oRotation = 0; // the mallet's height and angle when it came
    Ref<MWDraggableObject> draggable;

    void StopStuff();
    // The shortest signed turn from one angle to another, in degrees.
    static float ShortestTurn(float from, float to);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetGong);
    void DraggableEnter(Ref<MWDraggableObject> item, Vec2 position);
    void DraggableDrag(Ref<MWDraggableObject> item, Vec2 position);
    void DraggableDrop(Ref<MWDraggableObject> item, Vec2);
    Routine PlayAnimation(Ref<MWDraggableObject> mallet);
    void SetHeight(float y);

    Required<MWSocket> socket{this};
    RoutineSlot striking;
    Vec2 fingerAtStart; // where the finger was when the mallet came over the gong
};

} // namespace Mirrowen::Locations
