/*
 * Maps each save or load moment to its static event, then hands the same moment to the current
 * world. The phase flags are not touched here; the caller sets them.
 */
#include "core/objects/sharing_hooks.hpp"

#include "engine/object/world.hpp"

namespace Mirrowen::Core {

void MWSharingHooks::Raise(Engine::SaveMoment moment) {
    switch (moment) {
    case Engine::SaveMoment::Saving:
        onBeforeSave.Raise();
        break;
    case Engine::SaveMoment::Saved:
        onAfterSave.Raise();
        break;
    case Engine::SaveMoment::Loading:
        onBeforeLoad.Raise();
        break;
    case Engine::SaveMoment::Loaded:
        onAfterLoad.Raise();
        break;
    }
    Engine::World::Current().CallSaveHooks(moment);
}

} // namespace Mirrowen::Core
