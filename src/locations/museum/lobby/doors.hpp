// One of the lobby's pair of doors: a tap swings it open frame by frame, a tenth of a second a frame, and the next
// tap swings it shut; a tap half way turns it back from the frame it reached. While it stands fully open, what lies
// behind its partner door can be touched.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumRightDoorFix : public MWInteractive {
public:
    static constexpr float FrameTime = 0.1f;

    Ref<MWCMuseumRightDoorFix> otherDoor;
    std::vector<Ref<Engine::SceneObject>> doorGameobjects; // the frames, shut first, open last
    bool isOpen = false;
    int curr = 0; // the frame shown

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    Routine Open();
    Routine Close();
    void ShowFrame(int frame, bool shown);
    void Step(int by);
    // The colliders below the partner door, but for its own.
    void SetBehindPartner(bool enabled);

    RoutineSlot swinging;
};

} // namespace Mirrowen::Locations
