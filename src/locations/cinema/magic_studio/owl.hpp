// The owl on its perch: a tap makes it flap its wings and hoot one of its two calls; it rests a moment before the
// next.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Locations {

class MWCCinemaOwl : public Core::MWInteractive {
public:
    Ref<Engine::AudioClip> onClick1, onClick2, wingsClapping;

    void StopAnim();
    bool CanPlay() const { return canPlay; }

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    Ref<Engine::Animator> animator;
    bool canPlay = true;
    TimedCall rest;
};

} // namespace Mirrowen::Locations
