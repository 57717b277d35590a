/*
 * Turns the wheel to the finger's angle while it is held, with a looping sound that stops when the
 * angle stays the same from one hold to the next. Both pointer handlers leave the angle in
 * lastAnlge for that comparison.
 */
#include "locations/hotel/kids_area/ship_wheel.hpp"

#include <cmath>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCShipWheel::WhenStarted() {
    if (!wheel)
        wheel = GetInChildren<Engine::SpriteRenderer>(true);
}

float MWCShipWheel::PointerAngle(Vec2 position) const {
    const Vec3 at = wheel ? wheel->GetTransform().Position() : GetTransform().Position();
    const float dx = position.x - at.x, dy = position.y - at.y;
    // The centre itself has no direction, so 0 stands in. A finger one unit right and one above
    // gives 45 degrees.
    if (dx == 0 && dy == 0)
        return 0;
    return std::atan2(dy, dx) * 180 / 3.14159265f;
}

void MWCShipWheel::OnPointerHold(Ref<MWBehaviour>, Vec2 position) {
    const float angle = PointerAngle(position);
    if (angle != lastAnlge) {
        if (wheel)
            wheel->GetTransform().SetLocalEulerAngles({0, 0, angle});
        // Checked so that a turning wheel keeps one loop going and does not start another on each
        // move.
        if (!aud || !aud->IsPlaying())
            aud = PlayOnce(*this, rotateSound, {.loop = true});
    } else if (aud) {
        aud->Stop();
    }
    lastAnlge = angle;
}

void MWCShipWheel::OnPointerUp(Ref<MWBehaviour>, Vec2 position) {
    lastAnlge = PointerAngle(position);
    if (aud)
        aud->Stop();
}

MW_COMPONENT(MWCShipWheel, Core::MWInteractive, rotateSound, wheel, lastAnlge);

} // namespace Mirrowen::Locations
