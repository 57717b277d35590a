// The marks of the figures a child carries around: the character controller carries ICharacterMark, the pet
// controller IPetMark. Carried objects only ask whether their object bears one: figures grow less when lifted and
// hang straight under the finger, and a character let go over the open bottom menu is left to the menu.
#pragma once

#include "core/utilities/mw_utilities.hpp"

namespace Mirrowen::Core {

class ICharacterMark {
public:
    virtual ~ICharacterMark() = default;
};

class IPetMark {
public:
    virtual ~IPetMark() = default;
};

inline bool IsACharacter(const Engine::SceneObject& o) {
    return MWUtilities::FindInterface<ICharacterMark>(o) != nullptr;
}
inline bool IsAPet(const Engine::SceneObject& o) {
    return MWUtilities::FindInterface<IPetMark>(o) != nullptr;
}

} // namespace Mirrowen::Core
