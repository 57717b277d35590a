// The buildings of the road-grid map as flat pictures standing in it: tilted toward the camera every frame, their
// pictures stacked in drawing order, and twenty of them laid out in the map's 5 × 4 island pattern.
#pragma once

#include "engine/render/camera.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class LookAtCamera : public Engine::Behaviour {
public:
    bool hasChildren = false; // turn every object below, else its own
    bool lookAtCamera = true;
    float directionInfluence = 1; // the share of the full turn, 0 to 1
    Ref<Engine::Camera> camera;   // the main camera when none is given

    void SetView(Engine::Transform& t) const;

protected:
    void WhenStarted() override;
    void EachFrame() override;

private:
    MW_REFLECTED(LookAtCamera);
};

class MapBuilding : public Engine::Behaviour {
public:
    int sortingOrder = 0; // given to the first picture, counting up

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MapBuilding);
};

class MapBuildings : public Engine::Behaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MapBuildings);
};

} // namespace Mirrowen::Features
