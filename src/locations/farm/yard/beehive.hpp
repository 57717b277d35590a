// The beehive. Tapped, it sends its bees out, one after another, to a flower in bloom; they hover round it, pollinate
// it and fly home, and the first one back brings the hive's honey place a portion of honey. While they are out the
// hive does not answer. Each child of the hive is one bee.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class StateMachine;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCFlowerForBees;

class MWCBees : public MWInteractive {
public:
    static constexpr float BeeSpacing = 0.3f, HomeFlight = 1.3f, HopReach = 0.3f;
    static constexpr int Hops = 4, PollinatingHop = 2;

    std::vector<Ref<MWCFlowerForBees>> flowers;
    Ref<Engine::Transform> beginPos;
    Ref<Engine::AudioClip> buzzSound;
    Ref<Engine::StateMachine> honeyPlace;
    bool isOnCooldown = false, getHoneyCooldown = false;
    int beesNumberOut = 0;

    bool Buzzing() const;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    bool AnyInBloom() const;
    void ShowBees(bool shown);
    Routine Dispatch();
    Routine Fly(Ref<Engine::Transform> bee, Ref<MWCFlowerForBees> flower);
    Routine FlyTo(Ref<Engine::Transform> bee, Vec3 to, float seconds);

    Ref<MWAudioController> ac;
    RoutineSlot dispatch;
};

} // namespace Mirrowen::Locations
