// Lets each thing that the constant spawner on its object puts out fall and roll under the physics, once its
// appearing animation has brought it to full size. A thing that never reaches full size stays where it appeared.
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWCSetSpawnedDraggableDynamic : public MWBehaviour {
public:
    Ref<Core::MWConstantSpawner> constantSpawner;

private:
    MW_REFLECTED(MWCSetSpawnedDraggableDynamic);

    void WhenStarted() override {
        if (Fill(constantSpawner))
            constantSpawner->OnDraggableSpawned.Add<&MWCSetSpawnedDraggableDynamic::Spawned>(this);
    }

    void Spawned(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
        if (draggable)
            Engine::StartRoutine(*this, Release(draggable));
    }

    static bool FullSize(const Ref<MWDraggableObject>& d) {
        if (!d)
            return false;
        const Engine::Vec2 s = d->Scale();
        return (s.x - 1) * (s.x - 1) + (s.y - 1) * (s.y - 1) < 9.9999994e-11f;
    }

    Engine::Routine Release(Ref<MWDraggableObject> draggable) {
        co_await Engine::EndOfFrame();
        while (draggable && !FullSize(draggable))
            co_await Engine::NextFrame();
        co_await Engine::EndOfFrame();
        if (draggable && draggable->Physics())
            draggable->Physics()->SetKinematic(false);
    }
};
MW_COMPONENT(MWCSetSpawnedDraggableDynamic, MWBehaviour, constantSpawner);

} // namespace Mirrowen::Extensions
