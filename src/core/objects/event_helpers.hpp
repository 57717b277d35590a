// Small helpers shared by the carried object and the socket: raising an event only when somebody listens, and
// turning the shorter way between two angles.
#pragma once

#include <cmath>
#include <utility>

namespace Mirrowen::Core {

template <class E, class... A>
inline void RaiseIfHeard(E& e, A&&... a) {
    if (e.HasHandlers())
        e.Raise(std::forward<A>(a)...);
}

// The turn from one angle to another the shorter way, in degrees within (-180, 180].
inline float ShorterTurn(float from, float to) {
    float d = std::fmod(to - from, 360.f);
    if (d < 0)
        d += 360;
    return d > 180 ? d - 360 : d;
}

} // namespace Mirrowen::Core
