// A room for the spa's behaviours: the room every location's tests stand in, and the save moments a behaviour hears.
#pragma once

#include "core/objects/sharing_hooks.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

class SpaTest : public LocationTest {
protected:
    // Whether any sound controller below the object plays.
    bool Sounding(const char* name) {
        for (auto& c : Named(name).GetAllInChildren<MWAudioController>(true))
            if (c->IsPlaying())
                return true;
        return false;
    }
    bool Shown(const char* name) { return Named(name).ActiveSelf(); }
    static void Save() {
        Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
        Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    }
    static void Load() {
        Core::MWSharingHooks::Raise(Engine::SaveMoment::Loading);
        Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    }
    // What a finger that carries the thing there would tell the socket.
    void HoldOver(const char* socket, const char* thing) {
        MWSocket& s = Component<MWSocket>(socket);
        s.EnterRegion(nullptr, Ref<MWDraggableObject>(&Thing(thing)), s.WorldPosition());
    }
};

} // namespace Mirrowen::Locations::Testing
