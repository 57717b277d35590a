// Two fixes for the spawners of the selling room. A muffin stand fills its first place once and every place after
// from its second; a cake that comes back into its box shows nothing of what was drawn on its places.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
class MWConstantSpawner;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCBakeryMuffinSpawnerFix : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryMuffinSpawnerFix);
    void Spawned();
    Ref<Core::MWConstantSpawner> spawner;
};

class MWCBakeryResetCakeBackInSpwner : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryResetCakeBackInSpwner);
    void Back(Ref<MWBehaviour> sender, Ref<MWBehaviour> object);
    Ref<Core::MWClickSpawner> spawner;
};

} // namespace Mirrowen::Locations
