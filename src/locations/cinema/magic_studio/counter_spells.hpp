// The studio's two counter-spells for the potions: the lightning wand, whose tap brings back every doll a potion
// hid and fills the potion shelves again, and the curtain lever, whose pull brings the dolls back behind a sweep of
// the curtains and rests three seconds.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Core {
class MWClickSpawner;
}

namespace Mirrowen::Extensions {
class MWEPotion;
}

namespace Mirrowen::Locations {

class MWCCinemaLightningSpell : public Core::MWInteractive {
public:
    Ref<Extensions::MWEPotion> potion1, potion2, potion3;
    Ref<Core::MWClickSpawner> spawner1, spawner2, spawner3;

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
};

class MWCCinemaPullTheLever : public Core::MWInteractive {
public:
    Ref<Engine::Animator> curtains;
    Ref<Extensions::MWEPotion> potion1, potion2, potion3;
    bool isDown = false;

    bool CanPlay() const { return canPlay; }

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    void CloseCurtains();
    void Rested() { canPlay = true; }

    Ref<Engine::Animator> animator;
    bool canPlay = true;
    TimedCall closing, resting;
};

} // namespace Mirrowen::Locations
