// A renderer's look at its transform's version through the table of versions (Transform::Versions), so that one
// that stands reads its entry there and not its transform.
#pragma once

#include <cstdint>

#include "engine/object/transform.hpp"

namespace Mirrowen::Engine {

struct PoseWatch {
    std::uint32_t slot = 0; // its transform's, for as long as both live
    bool known = false;

    // The version of `of`'s transform, as Transform::Version gives it: `seen`, a version read through the transform
    // before, while the table shows it at the slot; read through the transform otherwise.
    template <class Owner>
    std::uint32_t Version(const Owner& of, std::uint32_t seen) {
        if (known && seen != 0 && Transform::Versions()[slot] == seen)
            return seen;
        const Transform& t = of.GetTransform();
        slot = t.Slot();
        known = true;
        return t.Version();
    }
};

} // namespace Mirrowen::Engine
