// A cake stand that puts out whole cakes, one at a time, into its spawn target: a cake that comes back to the stand
// goes out again only when complete (five slices in its own slice spawner), and slices of it still lying in the
// room are gathered back into it as it goes out. Incomplete cakes wait, put away, until a load finds them whole.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Custom {

using Core::MWBehaviour;
using Core::MWClickSpawner;
using Core::MWDraggableObject;
using Engine::Ref;

class MWCCakeRespawnFull : public MWBehaviour {
public:
    static constexpr int Slices = 5; // a complete cake's slice count
    static constexpr float AfterLoadDelay = 0.2f;

    float waitTime = 0; // seconds between attempts to put out a cake
    std::vector<Ref<MWDraggableObject>> missingSlice;
    Ref<MWClickSpawner> spawner;
    Ref<MWDraggableObject> lastSpawned;
    Ref<Core::MWSocket> spwnTarSocket;

    static bool IsComplete(const MWDraggableObject& cake);
    void SpawnNew();
    void DoAfterLoad();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCCakeRespawnFull);
    Engine::Routine YStart();
    Ref<MWDraggableObject> PooledCake() const;
    void HandleSpawned(Ref<MWDraggableObject> cake);
    void HandleAdded(Ref<MWBehaviour> cake);
    bool listening = false; // hears loads once its spawner is found, a frame after the start
    void GatherSlices(MWClickSpawner& slices);
};

} // namespace Mirrowen::Custom
