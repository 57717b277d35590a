// A room of the daycare: the location's room, with the turns and the fingers its things are checked by.
#pragma once

#include <string>

#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/behaviour.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

class DaycareTest : public LocationTest {
protected:
    // An object's own turn about z, from -180 to 180.
    float Z(const std::string& name) {
        const float z = Named(name).GetTransform().LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    // Puts a thing into a place as a finger's drop would.
    void Seat(const std::string& thing, const std::string& place) {
        ASSERT_TRUE(Component<MWSocket>(place).Receive(Thing(thing), false, true)) << thing << " into " << place;
        Frames(2);
    }
    // Takes everything out of a place as a finger would.
    void Empty(const std::string& place) {
        Component<MWSocket>(place).RemoveAll();
        Frames(2);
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
