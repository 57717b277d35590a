// The safe on the wall: it opens after a few knocks on its door, and one more knock shuts it again.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Locations {

class MWCCinemaSafe : public MWInteractive {
public:
    int clickNr = 3; // knocks that open it
    Ref<Engine::Animator> anim;
    Ref<Engine::BoxCollider2D> doorBoxCollider; // what lies inside is reached only while this is off
    Ref<Engine::AudioClip> openSound, closeSound;
    bool isOpen = false;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 at) override;

private:
    MW_REFLECTED(MWCCinemaSafe);
    void Set(bool open);
    int currentClicks = 1;
};

// The picture on the wall: a tap sets it dancing for a moment, with its tune.
class MWCCinemaPictureOnTheWall : public MWInteractive {
public:
    static constexpr float PlaySeconds = 2.1f;

    Ref<Engine::AudioClip> sound;

    bool Playing() const { return !canPlay; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 at) override;

private:
    MW_REFLECTED(MWCCinemaPictureOnTheWall);
    void Rest();
    Ref<Engine::Animator> animator;
    bool canPlay = true;
};

} // namespace Mirrowen::Locations
