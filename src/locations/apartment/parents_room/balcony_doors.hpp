// The parents' room's sliding balcony doors: a tap slides both apart over two seconds, or together again, with a
// sound for each way; the balcony behind them takes things only while they stand open. A tap during a slide turns it
// back from where the doors are. After a load the doors stand at once where their state says.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCApartmentBalconyDoors : public MWBehaviour {
public:
    static constexpr float slideTime = 2, afterLoadDelay = 1;
    static constexpr Vec2 leftClosed{0.103f, -0.42f}, rightClosed{2.01f, -0.42f};
    static constexpr Vec2 leftOpen{-1.68f, -0.42f}, rightOpen{3.79f, -0.42f};

    Core::RComponent socketBoxCollider; // the balcony socket's 2D box collider
    Ref<Engine::SceneObject> leftDoor, rightDoor;
    Ref<Engine::AudioClip> openSound, closeSound;
    bool isOpen = false;

    void DoAfterLoad();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void Clickable_OnPointerDown();
    void SetCollider(bool enabled);

    Required<MWClickableObject> clickable{this};
    Ref<MWAudioController> openContr, closeContr;
    TimedCall afterLoad;
};

} // namespace Mirrowen::Locations
