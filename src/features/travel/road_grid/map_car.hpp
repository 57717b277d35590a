// The car of the road-grid map: dragged, it follows the finger along the roads by the map's path finding; in tap
// mode it drives to where the map was tapped. Its pictures show the side it is seen from as it moves.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics_3d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "features/behaviour.hpp"
#include "features/travel/road_grid/map_builder.hpp"

namespace Mirrowen::Features {

// A thing on the map that answers the finger: world points of the press, the hold and the release.
class MapItem : public Core::MWBehaviour {
public:
    virtual void MouseDown(Vec3 /*pos*/, Vec3 /*gPos*/) {}
    virtual void MouseUp(Vec3 /*pos*/) {}
    virtual void MouseHold(Vec3 /*pos*/) {}

private:
    MW_REFLECTED(MapItem);
};

class MapCar : public MapItem {
public:
    enum class CarDirection : std::uint8_t { Vertical = 0, Horizontal = 1 };

    Ref<Engine::SpriteRenderer> backRenderer;     // seen from behind, driving along z
    Ref<Engine::SpriteRenderer> backwardRenderer; // facing -x
    CarDirection carDirection = CarDirection::Horizontal;
    Ref<Engine::SpriteRenderer> forwardRenderer; // facing +x
    Ref<Engine::SpriteRenderer> frontRenderer;   // seen from the front
    float lerpSpeed = 1;
    Ref<GenerateMap> map;
    std::vector<Ref<Engine::Transform>> wheels;
    Vec3 cameraDelta;
    std::shared_ptr<PathLine> currentPath;
    Vec3 deltaLerped;
    bool follow = false;
    Vec3 lastPos;
    Vec3 offset;
    Ref<Engine::Rigidbody> rigidbody;
    Ref<Engine::Transform> target;
    bool followPath = false;
    bool getCamFocus = false;
    bool navigateByClick = false;
    bool navigateCamReturn = false;
    bool blockFollow = false;
    Vec3 lastCarPosition;
    float targetCarDistance = 0;
    float targetMinDistance = 2;
    Vec3 mousePosOnMap;
    int targetIndex = 0;
    float carSpeed = 20;
    bool following = false;
    Ref<Engine::Toggle> navigateWithClick, navigateReturnCam, followTheCar;
    Ref<Engine::Slider> carStartDistance;
    Ref<Engine::Text> carStartText;

    void MouseDown(Vec3 pos, Vec3 gPos) override;
    void MouseUp(Vec3 pos) override;
    void MouseHold(Vec3 pos) override;
    std::shared_ptr<PathLine> GetClosestPointFromAll(Vec3& point) const;
    std::shared_ptr<PathLine> GetClosestPointFromEnds(Vec3& point, const std::shared_ptr<PathLine>& path) const;
    void FollowPath();
    vMapNode* GetValidNode(vMapNode* node) const;
    void TurnCar();
    void TurnCar(Vec3 oldPos, Vec3 newPos);
    void NavigateByClick();
    void NavigateReturn();
    void FollowTheCar();
    void CarStartDistance();
    // The camera follows the car, or the path's target.
    void FollowWithCamera();

protected:
    void WhenStarted() override;
    void EachFrame() override { FollowPath(); }
    void LateInFrame() override { FollowWithCamera(); }

private:
    MW_REFLECTED(MapCar);
    // A point of the map at a height over its ground.
    Vec3 OnMap(Vec3 world, float height) const;
    void Show(const Ref<Engine::SpriteRenderer>& r, bool shown) const;
    void ShowObject(const Ref<Engine::SpriteRenderer>& r, bool shown) const;
    void ParkTarget();
};

} // namespace Mirrowen::Features
