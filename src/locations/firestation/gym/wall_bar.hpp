// The bar on the gym's wall bars: a finger drags it down or up from one stop to the next.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationGymBarMoving : public MWBehaviour {
public:
    std::vector<Ref<Engine::Transform>> barPositions;
    Ref<Engine::SpriteRenderer> leftLock, rightLock;
    Ref<Engine::AudioClip> sound;

    // The stop that holds the bar, -1 for none.
    int Stop() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationGymBarMoving);
    void HandleOnPointerDown(Vec2 position);
    void HandleOnPointerUp();
    void HandleOnPointerDrag(Vec2 position);
    void PlaySound();
    void MoveTo(std::size_t stop, float pointerY);

    Ref<MWClickableObject> clickBar;
    Ref<MWAudioController> aud;
    float tapMousePositionY = 0;
};

} // namespace Mirrowen::Locations
