// A whole cake from which slices are cut by pressing and holding on it, not by tapping: a press that stays put for
// delayTime cuts one slice, however long it goes on. The slice that empties the cake takes the cake away with it.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_behaviour.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Custom {

using Core::MWBehaviour;
using Core::MWClickSpawner;
using Core::MWDraggableObject;
using Engine::Ref;
using Engine::Vec2;

class MWCCakePreventRespawn : public MWBehaviour {
public:
    static constexpr float MaxWander = 0.5f; // how far the finger may move during a press that cuts

    Ref<MWDraggableObject> cakeMwo;
    Ref<Core::MWClickableObject> spawnerClickableObject;
    float delayTime = 0.3f;
    Vec2 globalMousePosition;

    bool Cutting() const { return generating.IsRunning(); }

protected:
    void WhenEnabled() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCCakePreventRespawn);
    Ref<MWClickSpawner> SliceSpawner() const;
    void HandleHold(Ref<MWBehaviour> sender, Vec2 position);
    void HandleUp(Ref<MWBehaviour> sender, Vec2 position);
    void HandleSpawned(Ref<MWBehaviour> sender, Ref<MWDraggableObject> slice);
    void HandleCakeDestroy();
    Engine::Routine YBind();
    Engine::Routine YCut(Ref<MWClickSpawner> spawner, Vec2 start);
    Engine::Routine YNoSpawnAfterFrame(Ref<MWClickSpawner> spawner);

    Engine::RoutineSlot generating;
    bool pressed = false; // a press that has had its cut, or is waiting for it
};

} // namespace Mirrowen::Custom
