// A table-tennis racket. The table reads `middle` of every racket lying in its socket and lays the ball's path
// through those points; the racket does nothing by itself.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

class MWEPingPongRacket : public Core::MWBehaviour {
public:
    Engine::Ref<Engine::Transform> middle;

private:
    MW_REFLECTED(MWEPingPongRacket);
};

} // namespace Mirrowen::Extensions
