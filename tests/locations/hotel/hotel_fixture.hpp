// A room for the hotel's behaviours: the room every location's tests stand in, with the looks of its things.
#pragma once

#include <string>

#include "core/objects/sharing_hooks.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

class HotelTest : public LocationTest {
protected:
    // The object's own turn about z, in -180 to 180.
    float Angle(const std::string& path) {
        return Engine::DeltaAngle(0, Named(path).GetTransform().LocalEulerAngles().z);
    }
    float LocalY(const std::string& path) { return Named(path).GetTransform().LocalPosition().y; }
    // Runs the check while a save is being written.
    template <class F>
    static void WhileSaving(F check) {
        Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
        check();
        Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    }
    bool Shown(const std::string& path) { return Named(path).ActiveSelf(); }
    bool Lit(const std::string& path) { return Component<Engine::SpriteRenderer>(path).Enabled(); }
    std::string Text(const std::string& path) { return Component<Engine::WorldText>(path).text; }
};

} // namespace Mirrowen::Locations::Testing
