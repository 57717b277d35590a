// The mark of water that things float on: the beach's sea carries it, and what floats there is below it. A thing
// asks only whether it floats, as a sand bucket does before it turns over: upside down in the sea it would leave no
// castle.
#pragma once

#include "core/utilities/mw_utilities.hpp"

namespace Mirrowen::Core {

class IWaterMark {
public:
    virtual ~IWaterMark() = default;
};

// The object or one of its parents bears the mark.
inline bool FloatsOnWater(const Engine::SceneObject& o) {
    for (const Engine::Transform* t = &o.GetTransform(); t; t = t->Parent())
        if (MWUtilities::FindInterface<IWaterMark>(t->Owner()))
            return true;
    return false;
}

} // namespace Mirrowen::Core
