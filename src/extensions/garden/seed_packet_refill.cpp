// Puts a full packet's seeds back into every seed packet that the spawner on its object hands out, so a packet used
// up and returned to its pool comes out whole again.
#include "core/objects/mw_draggable_object.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/garden/seed_packet.hpp"

namespace Mirrowen::Extensions {

class MWCSeedRespawnFixer : public MWBehaviour {
public:
    int originalNumberOfSeeds = 1;
    Ref<Core::MWConstantSpawner> constSpawner;
    Ref<Core::MWClickSpawner> clickSpawner;

private:
    MW_REFLECTED(MWCSeedRespawnFixer);

    void WhenStarted() override {
        if (Fill(constSpawner))
            constSpawner->OnDraggableSpawned.Add<&MWCSeedRespawnFixer::Spawned>(this);
        else if (Fill(clickSpawner))
            clickSpawner->OnDraggableSpawned.Add<&MWCSeedRespawnFixer::Spawned>(this);
    }

    void Spawned(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
        if (Ref<MWESeeds> seeds = draggable ? draggable->Get<MWESeeds>() : nullptr)
            seeds->numberOfSeeds = originalNumberOfSeeds;
    }
};
MW_COMPONENT(MWCSeedRespawnFixer, MWBehaviour, originalNumberOfSeeds, constSpawner, clickSpawner);

} // namespace Mirrowen::Extensions
