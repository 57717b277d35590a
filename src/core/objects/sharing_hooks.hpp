// What the sharing service, which saves and restores the rooms, offers to the objects beneath it: the hooks raised
// around every save and load, and the flags of the phase it is in. The sharing service raises and sets them; core
// objects subscribe and read. Each handler runs in its own guard: a failure is logged and the others still run.
#pragma once

#include "engine/object/event.hpp"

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

    // True only while the before-save handlers run: a release then neither enters sockets nor is thrown.
    static inline bool beforeSave = false;
    // True while saved objects are being restored.
    static inline bool isLoading = false;
    // Whether this run saves at all; the game manager clears it on devices too weak or too full to save.
    static inline bool sharingEnabled = true;
};

} // namespace Mirrowen::Core
