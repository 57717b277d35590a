// The belt loader that the paint machine's car screen sends to the aeroplane's hold. Its right arrow runs the belt
// down: pieces of luggage come out of the hold one by one, ride down and drop off the lower end. Its left arrow runs
// it up: what is on the belt rides up and goes back into the hold past the upper end. Each arrow starts and stops
// its own run, and stops the other. A save finds the belt empty: what rode on it is back in the hold.
#pragma once

#include <cstdint>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportConveyorCar : public MWBehaviour {
public:
    Vec3 spawnHere;                                 // where a piece from the hold comes onto the belt
    float rotation = 0;                             // the slope, in degrees, that every piece on the belt takes
    Vec3 goLeft{-1, 0.5f, 0}, goRight{1, -0.5f, 0}; // world units a second up and down the belt
    float minPosY = 0, maxPosY = 3;                 // the belt's ends
    Ref<Engine::SceneObject> arrowLightR, arrowLightL;
    Ref<MWClickableObject> arrowR, arrowL;
    Ref<MWSocket> socket;     // the belt
    Ref<MWSocket> poolSocket; // the hold
    Ref<Engine::AudioClip> movingBaggagesSound;
    bool holdingL = false, holdingR = false;

    void PressedRight();
    void PressedLeft();

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void SocketReceive(Ref<MWDraggableObject> piece);
    void SpawnLuggage();
    void ReturnLuggageInPool(MWDraggableObject& piece);
    Routine RunDown();
    Routine RunUp();
    void Lights();

    float spawnTime = 1;
    std::int64_t countedFrom = 0; // the tick from which the next piece's time counts
    OwnSound belt;
    RoutineSlot run;
};

} // namespace Mirrowen::Locations
