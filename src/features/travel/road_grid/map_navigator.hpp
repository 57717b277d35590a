// The road-grid map's one input handler: the finger pans the camera over the ground, and a press on a map item (the
// car) is handed to it; the camera springs back inside soft bounds and never passes the hard ones.
#pragma once

#include "engine/physics/physics_3d.hpp"
#include "engine/render/camera.hpp"
#include "features/behaviour.hpp"
#include "features/travel/road_grid/map_car.hpp"

namespace Mirrowen::Features {

class MapNavigator : public Core::MWBehaviour {
public:
    static Ref<MapNavigator> instance;
    float speed = 0;
    Ref<MapCar> car;
    Ref<Engine::Camera> cam; // the main camera when none is given
    Vec3 startPos;
    Vec3 rayHit;
    Ref<MapItem> currentItem;
    float camDragSpeed = 0.1f;
    float camFollowSpeed = 0.85f;
    float camReturnSpeed = 0.9f;
    Vec2 minX, minZ, maxX, maxZ; // x: the soft bound, y: the hard one
    Vec3 camNewPos;
    Vec3 mouseDownPosition;
    bool mouseDown = false;
    Ref<Engine::Transform> lastTargetBuilding;
    Vec3 lastClickPoint{-9999, 0, 0};
    float camDragEdgePercent = 0.5f;
    Ref<Engine::Slider> panStartDistance;
    Ref<Engine::Text> panStartText;
    // The widget that stands for the map itself under the finger (it keeps the touches from what lies under the
    // map); any other widget is the interface.
    Ref<Engine::SceneObject> touchArea;

    // The nearest hit under a viewport point: the ground, and the map's items unless groundOnly.
    Engine::RaycastHit GetHitFromPort(Vec2 position, bool groundOnly) const;
    void SetFarCameraPos(Vec3 newPos);
    void SetNearCameraPos();
    void MouseUp();
    void PanStartDistance();

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;

private:
    MW_REFLECTED(MapNavigator);
    void MouseDown();
    void MouseHold();
    void GetPathFromMouseUp();
    bool OverInterface() const;
    Vec2 Viewport() const;
    // The finger that presses, while it is down.
    int finger_ = -1;
    Vec2 pointer_; // its place this frame, in pixels
};

} // namespace Mirrowen::Features
