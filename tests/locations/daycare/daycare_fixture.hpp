// A room of the daycare: the location's room, with a way to put a thing into a place as a finger's drop would and
// to read where a thing stands.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/object/transform.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

// Scene text put together from pieces.
inline std::string Yaml(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view p : pieces)
        text.append(p.data(), p.size());
    return text;
}

class DaycareTest : public LocationTest {
protected:
    bool Put(const std::string& thing, const std::string& place) {
        const bool taken = Component<Core::MWSocket>(place).Receive(Thing(thing), false, true);
        Frames(2);
        return taken;
    }
    Vec2 At(const std::string& name) {
        const Engine::Vec3 p = Named(name).GetTransform().Position();
        return {p.x, p.y};
    }
    Vec2 Local(const std::string& name) {
        const Engine::Vec3 p = Named(name).GetTransform().LocalPosition();
        return {p.x, p.y};
    }
    // The local angle about z, in -180..180.
    float Angle(const std::string& name) {
        const float z = Named(name).GetTransform().LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    bool Under(const std::string& thing, const std::string& parent) {
        const Engine::Transform* p = Named(thing).GetTransform().Parent();
        return p && p->Owner().Name() == parent;
    }
};

} // namespace Mirrowen::Locations::Testing
