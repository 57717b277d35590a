// The hallway's jar of sweets: a tap hands one out, and the heap of sweets in the jar is gone while none is left. The
// stack of paper cups by the water cooler does the same with its cups.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
} // namespace Mirrowen::Core

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBeautyContestClickSpawnerEmptySprite : public MWBehaviour {
public:
    Ref<Core::MWClickSpawner> spawner;
    Ref<Engine::SpriteRenderer> spriteToDisable; // shown while the spawner has something to give

protected:
    void WhenStarted() override;

private:
    void HandleRanOutOfItems();
    void HandleHaveItemsAgain();
};

class MWCBeautyContestClickSpawnerPaperCup : public MWCBeautyContestClickSpawnerEmptySprite {};

} // namespace Mirrowen::Locations
