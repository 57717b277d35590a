// A room for the dance school's behaviours: the room every location's tests stand in, with what they look at.
#pragma once

#include <string>

#include "core/objects/sharing_hooks.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

class DanceSchoolTest : public LocationTest {
protected:
    // The object's own turn about z, in -180 to 180.
    float Angle(const std::string& path) {
        return Engine::DeltaAngle(0, Named(path).GetTransform().LocalEulerAngles().z);
    }
    float LocalX(const std::string& path) { return Named(path).GetTransform().LocalPosition().x; }
    float LocalY(const std::string& path) { return Named(path).GetTransform().LocalPosition().y; }
    bool Shown(const std::string& path) { return Named(path).ActiveSelf(); }
    // Whether the object's box takes taps.
    bool Tappable(const std::string& path) {
        Ref<Engine::BoxCollider2D> box = Named(path).Get<Engine::BoxCollider2D>();
        return box && box->Enabled();
    }
    static void Save() {
        Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
        Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    }
    static void Loaded() { Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded); }
};

} // namespace Mirrowen::Locations::Testing
