// The parents' room's baby walker: a tap rolls it to the end of the room it stands farther from (the left one when
// both are as far), and a finger can push it along the floor between its limits, rolling with a sound while the
// finger moves sideways.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCApartmentBabyWalker : public MWBehaviour {
public:
    static constexpr float rollTime = 0.5f;

    float maxX = 0, minX = 0;          // world x limits while pushed
    float leftMaxX = 0, rightMaxX = 0; // local x of the two ends a tap rolls it to; both 0: no roll
    float clampY = 0;                  // world y while pushed
    Ref<Engine::AudioClip> sound;      // rolling, looped

protected:
    void WhenStarted() override;

private:
    void ClickablePointerDown(Vec2 position);
    void ClickablePointerHold(Vec2 position);
    void Clickable_OnPointerDrag(Vec2 position);
    void ClickablePointerUp();

    Required<MWClickableObject> clickable{this};
    Ref<Engine::SceneObject> walkerGO;
    Ref<MWAudioController> aud;
    Vec3 walkerPos;
    Vec2 dragPos;
    float distance = 0; // walker x minus finger x at the press
};

} // namespace Mirrowen::Locations
