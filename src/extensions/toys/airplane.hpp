// A toy aeroplane: a tap sends it once round an ellipse 8 wide and 3 high above its place, leaving to the left and
// upwards, turned along its way; after `numberOfFlips` turns of its vertical swing it comes back to its start and
// drops there. A press on it ends a flight and straightens it, and so does a save, which never finds it in the air.
// A tilted aeroplane, or one in a socket, ignores taps. Times are seconds of game time, distances world units.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Engine {
class BoxCollider2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {

class MWEAirplane : public Core::MWInteractive {
public:
    int numberOfFlips = 2; // sign changes of the vertical swing after which it may land: 2 is one loop
    Ref<Engine::AudioClip> planeSound;
    Ref<Engine::Transform> saveParent; // where it was before taking off
    float lastY = 0;                   // the vertical swing of the last frame
    Ref<Engine::BoxCollider2D> boxcoll;

    bool Flying() const { return flight.IsRunning(); }
    void HandleBeforeSave();

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void OnTapped(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEAirplane);
    Engine::Routine Fly();
    void Straighten();

    Ref<Core::MWDraggableObject> draggable;
    Engine::RoutineSlot flight;
};

} // namespace Mirrowen::Extensions
