// A room for the beach's games on the sand: the room every location's tests stand in, and where things stand.
#pragma once

#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

class SandTest : public LocationTest {
protected:
    float X(const std::string& path) { return Named(path).GetTransform().LocalPosition().x; }
    float Y(const std::string& path) { return Named(path).GetTransform().LocalPosition().y; }
    Vec3 Scale(const std::string& path) { return Named(path).GetTransform().LocalScale(); }
};

} // namespace Mirrowen::Locations::Testing
