/*
 * Registers the racket type with reflection and exposes its `middle` field.
 */
#include "extensions/toys/ping_pong_racket.hpp"

namespace Mirrowen::Extensions {

MW_REGISTER(MWEPingPongRacket, Core::MWBehaviour) {
    MW_FIELDS(MWEPingPongRacket, middle);
}

} // namespace Mirrowen::Extensions
