// Reward icons that fly from the point of a win to the counter of their currency: the manager spawns them one after
// another at a steady rate, each follows a curve that first runs sideways and then bends to the counter, and vanishes
// on arrival. Times are seconds of game time.
#pragma once

#include <vector>

#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "menus/behaviour.hpp"

namespace Mirrowen::Menus {

using Engine::Transform;

// One flying icon; a template the manager copies.
class UISatellite : public Engine::Behaviour {
public:
    // Starts the flight along a smooth curve through the points; the icon's object goes on arrival.
    void Init(std::vector<Vec3> path, float animationTime);

protected:
    void WhenFocused(bool focused) override;

private:
    MW_REFLECTED(UISatellite);
    std::vector<Vec3> _path;
    float _animationTime = 0;
};

class UISatelliteManager : public Engine::Behaviour {
public:
    struct TargetStruct {
        Ref<UISatellite> Satellite; // the icon template
        Ref<Transform> Target;      // the counter it flies to
    };
    static inline Ref<UISatelliteManager> Instance;

    std::vector<TargetStruct> targets;
    float spawnTime = 0.1f;    // default seconds between two icons
    float animationTime = 1.f; // default seconds of one flight

    bool IsSpawning() const { return isSpawning; }
    // Negative frequency or duration: the manager's defaults; no parent: the manager itself.
    void SpawnSatellites(UISatellite& satellite, int amount, Vec3 start, Vec3 end, Transform* parentTarget,
                         float spawnFrequency, float animationDuration);
    // The end is the counter of that template in `targets`; nothing when it has none. No parent: the canvas that
    // holds the counter.
    void SpawnSatellites(UISatellite& satellite, int amount, Vec3 start, Transform* parentTarget, float spawnFrequency,
                         float animationDuration);

protected:
    void WhenStarted() override { Instance = Ref<UISatelliteManager>(this); }
    void WhenFocused(bool) override { Instance = Ref<UISatelliteManager>(this); }

private:
    MW_REFLECTED(UISatelliteManager);
    Engine::Routine Spawn(Ref<UISatellite> satellite, int amount, std::vector<Vec3> path, Ref<Transform> parent,
                          float frequency, float duration);
    bool isSpawning = false;
};

} // namespace Mirrowen::Menus
