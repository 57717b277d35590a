// The ferris wheel's photo booth: the fetch button brings the photos of all carts to the screen, the arrows page
// through them, and the print button puts out the one shown, which leaves the booth's list (the cart keeps it
// until the wheel throws it away, so a later fetch brings it back).
#pragma once

#include <vector>

#include "locations/park/surf_ride/photo_booth.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1WheelRoomPhotoBooth : public MWCBrisko1SurfUpPhotoBooth {
public:
    Ref<MWClickableObject> getCapturesTrigger;
    Ref<MWClickableObject> buttonToLeft;
    Ref<MWClickableObject> buttonToRight;
    std::vector<Ref<Engine::Sprite>> captures;
    int i = 0;

    void SetListeners(bool value) override;
    void Spawner_OnDraggableSpawned(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;

private:
    void Fetch();
    void Right();
    void Left();
    void ShowCurrent();
};

// A tap places the game camera (optionally letting go of whatever fingers hold first).
class MWCBrisko1CameraOnClick : public MWInteractive {
public:
    static constexpr float CameraDepth = -32000;

    Vec2 goToPosition{};
    bool dropObjects = false;

    void GoToPosition();

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
};

} // namespace Mirrowen::Locations
