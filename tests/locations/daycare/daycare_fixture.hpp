// A room of the daycare: the location's room, with a way to put a thing into a place as a finger's drop would, to
// read where a thing stands and how it is turned, and the fingers its things are checked by.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/behaviour.hpp"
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
    // Puts a thing into a place as a finger's drop would; whether the place took it.
    bool Put(const std::string& thing, const std::string& place) {
        const bool taken = Component<Core::MWSocket>(place).Receive(Thing(thing), false, true);
        Frames(2);
        return taken;
    }
    // The same, failing the test when the place refuses it.
    void Seat(const std::string& thing, const std::string& place) {
        ASSERT_TRUE(Component<MWSocket>(place).Receive(Thing(thing), false, true)) << thing << " into " << place;
        Frames(2);
    }
    // Takes everything out of a place as a finger would.
    void Empty(const std::string& place) {
        Component<MWSocket>(place).RemoveAll();
        Frames(2);
    }
    Vec2 At(const std::string& name) {
        const Engine::Vec3 p = Named(name).GetTransform().Position();
        return {p.x, p.y};
    }
    Vec2 Local(const std::string& name) {
        const Engine::Vec3 p = Named(name).GetTransform().LocalPosition();
        return {p.x, p.y};
    }
    // An object's own turn about z, from -180 to 180.
    float Angle(const std::string& name) {
        const float z = Named(name).GetTransform().LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    float Z(const std::string& name) { return Angle(name); }
    bool Under(const std::string& thing, const std::string& parent) {
        const Engine::Transform* p = Named(thing).GetTransform().Parent();
        return p && p->Owner().Name() == parent;
    }
    // A tap on the thing's middle.
    void TapOn(const std::string& name) {
        const Engine::Vec3 at = Named(name).GetTransform().Position();
        Tap({at.x, at.y});
    }
    // A part of a thing, by its path below the thing, wherever the thing lies now.
    Engine::SceneObject& Part(const std::string& thing, const std::string& path) {
        Engine::Transform* part = Named(thing).GetTransform().Find(path);
        if (!part)
            throw std::runtime_error("no " + path + " below " + thing);
        return part->Owner();
    }
    bool Enabled(Engine::SceneObject& o) { return o.Get<Engine::BoxCollider2D>()->Enabled(); }
};

} // namespace Mirrowen::Locations::Testing
