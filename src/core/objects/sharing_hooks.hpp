// What the sharing service, which saves and restores the rooms, offers beneath it: the moments around every save and
// load, and the flags of the phase it is in. Behaviours hear the moments through their own hooks (WhenSaving,
// WhenSaved, WhenLoading, WhenLoaded); the static events below are for services that are not components. Raise
// calls the static event's handlers first, in subscription order, then every behaviour's hook, in the scenes'
// order. Each handler runs in its own guard: a failure is logged and the others still run.
#pragma once

#include "engine/object/component.hpp"
#include <string>

#include "engine/object/event.hpp"
#include "engine/object/veto.hpp"

namespace Mirrowen::Core {

class MWShareItem;

class MWSharingHooks {
public:
    // At the start of every save and every load, and when a load has been applied.
    static inline Engine::Event<> onBeforeSave;
    // When a save has written everything, before it commits.
    static inline Engine::Event<> onAfterSave;
    static inline Engine::Event<> onBeforeLoad;
    static inline Engine::Event<> onAfterLoad;
    // With each share item brought back from the restore folder (a thing that travelled to another game of the
    // family and came home). Subscribers add themselves once and are dropped with their object.
    static inline Engine::Event<Engine::Ref<MWShareItem>> onLoadedFromRestore;
    // The room filters: a component that knows a room may keep it out of loads (true: not loaded), as the travel
    // room of a location without a map does. A filter goes with its component. The load of the saved rooms does not
    // ask them: they are for whoever brings a room in.
    static inline Engine::Veto<const std::string&> roomFilters;
    static bool ShouldLoadRoom(const std::string& roomName) { return !roomFilters.Invoke(roomName); }

    // The one way to announce a moment: the sharing service calls it, and so do tests that stand in for a save.
    static void Raise(Engine::SaveMoment moment);

    // True only while the before-save handlers run: a release then neither enters sockets nor is thrown.
    static inline bool beforeSave = false;
    // True while saved objects are being restored.
    static inline bool isLoading = false;
    // Whether this run saves at all; the game manager clears it on devices too weak or too full to save.
    static inline bool sharingEnabled = true;
};

} // namespace Mirrowen::Core
