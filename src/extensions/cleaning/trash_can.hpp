// A trash can: whatever the child drops into it is gone at the end of that frame, back to where it came from (or
// destroyed for good when it is food marked so), with what it carried going first. A save that comes in between
// empties the bin before it writes, so nothing thrown away is ever saved inside it.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;

class MWETrash : public MWBehaviour {
public:
    Ref<Engine::AudioClip> throwSound;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWETrash);
    void HandleReceived(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> draggable);
    void HandleBeforeSave();
    void RemoveNow();
    Engine::Routine YRemove();

    Ref<Core::MWSocket> socket;
    Ref<Core::MWDraggableObject> _draggable;
    Engine::RoutineSlot pending;
};

} // namespace Mirrowen::Extensions
