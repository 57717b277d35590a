// A bare mark on a display figure that carries its body type; nothing reads it.
#pragma once

#include "extensions/behaviour.hpp"
#include "extensions/characters/character_kinds.hpp"

namespace Mirrowen::Extensions {

class MWEMannequin : public Core::MWBehaviour {
public:
    CharacterBodyType bodyType = CharacterBodyType::Adult;

private:
    MW_REFLECTED(MWEMannequin);
};

} // namespace Mirrowen::Extensions
