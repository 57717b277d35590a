/*
 * Turns a board and its seats frame by frame in coroutines. TiltTo and Swing both wait on Blend
 * for the movement and then set the board's exact end angle themselves. The motion is passed by
 * value, so a running routine holds its own copy of the references.
 */
#include "locations/shared/seesaw_motion.hpp"

#include <algorithm>
#include <cmath>

#include "core/sockets/mw_socket.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/transform.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {
namespace {

void SetZ(Engine::Transform& t, float z) {
    Vec3 e = t.LocalEulerAngles();
    e.z = z;
    t.SetLocalEulerAngles(e);
}

float BoardZ(const SeesawMotion& m) {
    return m.board ? m.board->GetTransform().LocalEulerAngles().z : 0;
}

float SeatZ(const SeesawMotion& m) {
    return !m.seats.empty() && m.seats.front() ? m.seats.front()->GetTransform().LocalEulerAngles().z : 0;
}

void TurnBoard(const SeesawMotion& m, float z) {
    if (m.board)
        SetZ(m.board->GetTransform(), z);
}

void TurnSeats(const SeesawMotion& m, float z) {
    for (const Ref<MWSocket>& seat : m.seats)
        if (seat)
            SetZ(seat->GetTransform(), z);
}

// Turns the board from boardFrom to boardTo and the seats from where the leading seat stands to seatTo, over a
// second; the last frame's angles stay.
Routine Blend(SeesawMotion m, float boardFrom, float boardTo, float seatTo) {
    const float end = Engine::Time() + 1;
    const float seatFrom = SeatZ(m);
    // The loop ends before t is sure to have reached 1, so the last angles fall a little short of
    // the targets.
    while (Engine::Time() < end) {
        const float t = std::clamp(1 - (end - Engine::Time()), 0.f, 1.f);
        TurnBoard(m, Engine::LerpAngle(boardFrom, boardTo, t));
        TurnSeats(m, Engine::LerpAngle(seatFrom, seatTo, t));
        co_await NextFrame();
    }
}

} // namespace

Routine SeesawMotion::TiltTo(SeesawMotion m, float angle) {
    // Rounded for the comparison only: an angle of 9.8 still picks 350 for the seats, while the
    // board ends at 9.8.
    const float rounded = std::round(angle);
    const float seatTo = rounded == Tilt ? 360 - Tilt : rounded == -Tilt ? Tilt : 0;
    co_await Blend(m, BoardZ(m), angle, seatTo);
    TurnSeats(m, seatTo);
    TurnBoard(m, angle);
}

Routine SeesawMotion::Swing(SeesawMotion m, float minAngle, float maxAngle) {
    // Used when the board stands at neither end, for example level: the first swing goes towards
    // minAngle.
    float boardTo = minAngle, seatTo = maxAngle;
    for (;;) {
        // Euler angles may read 350 where -10 was set; taking off 360 makes them comparable with
        // minAngle. For a swing between -10 and 10, a board at 350 counts as -10, so it goes to 10
        // and the seats to -10.
        float c = BoardZ(m);
        if (c > 300)
            c -= 360;
        if (std::round(c) == std::round(minAngle)) {
            boardTo = maxAngle;
            seatTo = minAngle;
        } else if (std::round(c) == std::round(maxAngle)) {
            boardTo = minAngle;
            seatTo = maxAngle;
        }
        co_await Blend(m, c, boardTo, seatTo);
        // The exact angle lets the next pass recognise the end it is at and turn round.
        TurnBoard(m, boardTo);
        if (m.board)
            PlayOnce(*m.board, m.creak, {.at = m.board.Get()});
    }
}

} // namespace Mirrowen::Locations
