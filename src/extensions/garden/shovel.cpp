/*
 * Digs a seed hole open while the shovel is held over its socket. The first hold call over a
 * matching socket sets the time of the dig and starts the wiggle; later calls wait for that time
 * and dig once. Leave, reached by lifting, leaving the socket or saving, resets the visit so the
 * next one starts afresh.
 */
#include "extensions/garden/shovel.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/math/scalar.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/garden/seed_hole.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr float ShovelDigDelay = 0.25f;
constexpr float ShovelStroke = 0.3f;
constexpr float ShovelPhaseTime = 0.5f;
constexpr int ShovelStrokes = 3;
} // namespace

void MWEShovel::WhenStarted() {}

void MWEShovel::OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket)
        return;
    if (socket->socketTag.name == sockTag.name) {
        // Only the first call of a visit sets the time; setting it on each call would keep pushing
        // the dig ahead.
        if (!_isOver) {
            deltaTime = Engine::Time() + ShovelDigDelay;
            digging.Restart(this, Wiggle());
        }
        _isOver = true;
    } else if (!_isOver) {
        return;
    }
    if (_alreadyCalled || Engine::Time() < deltaTime)
        return;
    _currentSocket = socket;
    _alreadyCalled = true;
    if (Ref<MWESeedHole> hole = socket->Get<MWESeedHole>(); hole && !hole->isPlowed)
        hole->ShowSeedHole();
}

void MWEShovel::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket && socket->socketTag.name == sockTag.name)
        Leave();
}

void MWEShovel::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    Leave();
}

void MWEShovel::Leave() {
    _currentSocket = {};
    _isOver = _alreadyCalled = false;
    // Stopped before the blade is put back, or the wiggle's next frame would move it again.
    digging.Stop();
    if (moveThis)
        moveThis->SetLocalPosition({0, 0, 0});
}

Routine MWEShovel::Wiggle() {
    // Three strokes of two half-second phases take 3 seconds, and -0.3 and +0.3 cancel, so the
    // blade ends where it began.
    for (int stroke = 0; stroke < ShovelStrokes && moveThis; ++stroke)
        for (float side : {-ShovelStroke, ShovelStroke}) {
            const Vec3 from = moveThis ? moveThis->LocalPosition() : Vec3{};
            const Vec3 to = from + Vec3{side, 0, 0};
            co_await Over(ShovelPhaseTime, [&](float t) {
                if (!moveThis)
                    return false;
                moveThis->SetLocalPosition(Engine::Slerp(from, to, t));
                return true;
            });
            if (moveThis)
                moveThis->SetLocalPosition(to);
        }
}

MW_COMPONENT(MWEShovel, MWInteractive, sockTag, moveThis, deltaTime);

} // namespace Mirrowen::Extensions
