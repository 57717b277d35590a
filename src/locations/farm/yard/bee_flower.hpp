// A flower the bees visit. Pollinated, it wilts away while a fruit grows in its place; the fruit hangs in the
// flower's socket until a child picks it, and two seconds later the flower blooms again, a little turned. The fruit
// comes from the click spawner on the same object.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFlowerForBees : public MWBehaviour {
public:
    static constexpr float PollenDelay = 0.5f, WiltTime = 0.7f, RipenTime = 0.7f, RegrowDelay = 2, RegrowTime = 1.3f,
                           TurnTime = 0.3f, TurnStep = 4, Bud = 0.05f;

    Ref<Extensions::MWEInstantiateParticleSystem> partInst; // pollen
    Ref<Engine::SpriteRenderer> flower;                     // the blossom: the flower blooms while it is shown
    Ref<MWSocket> sock;                                     // where the fruit hangs
    bool hasBeenPollened = false;
    std::vector<Ref<MWDraggableObject>> spawnedItems; // fruits still growing

    bool Blooming() const;
    void StartPollenning();
    bool HasFruit() const;

protected:
    void WhenStarted() override;

private:
    void Spawn();
    void Spawned(Ref<MWDraggableObject> fruit);
    void Picked();
    Routine Ripen(Ref<MWDraggableObject> fruit);
    Routine Regrow();

    Ref<Core::MWClickSpawner> spawner;
    TimedCall pollen;
    TimedCall regrowing;
    RoutineSlot tempCor;
};

} // namespace Mirrowen::Locations
