// The seeder that rides on the tractor's back. A seed bag dropped on it, or held over it for half a second, pours
// into its hopper: the bag shrinks away into it and its picture shows on the seeder's front. The seeder sows from it,
// hole after hole, until another bag is loaded; while the tractor is pressed the seeder shows in every dug, empty
// hole of the bag's kind what will grow there.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWESeedBag;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCNewSeeder : public MWBehaviour {
public:
    static constexpr float addSeedTime = 0.5f;
    static constexpr float ShrinkTime = 0.9f, FlyTime = 0.8f;

    Ref<Engine::SpriteRenderer> seedBagImage;
    Ref<Extensions::MWEInstantiateParticleSystem> seedParticle;
    bool attached = false;
    Ref<Extensions::MWESeedBag> currentSeedBag;
    Ref<Core::MWClickSpawner> flowersSpawner;
    Ref<MWDraggableObject> exampleDraggable;

    void PreviewPlants(bool show);
    void PlayParticle();
    void AddPlant(Ref<MWSocket> holeSocket);
    bool IsLoading() const { return loading.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void Entered();
    void Exited();
    void Held(Ref<MWDraggableObject> draggable, Vec2);
    void Dropped(Ref<MWDraggableObject> draggable, Vec2 = {});
    Routine Load(Ref<MWDraggableObject> bag);

    Ref<MWSocket> socket;
    float draggableEnterTime = -1;
    RoutineSlot loading;
};

} // namespace Mirrowen::Locations
