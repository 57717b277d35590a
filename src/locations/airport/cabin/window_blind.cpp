/*
 * Moves a blind between two heights while a button is held, and loops a sound for as long as it
 * can move. The press starts the sound, each hold call moves the blind or, at the end, stops the
 * sound, and the release stops it in any case.
 */
#include "locations/airport/cabin/window_blind.hpp"

#include <algorithm>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

bool MWCAirportJalousieBtn::CanMove() const {
    if (!jalousie)
        return false;
    const float y = jalousie->GetTransform().Position().y;
    // The comparisons are strict, so a blind standing exactly on its end counts as arrived.
    return direction == JalousieBtnType::up ? y < topPos : y > botPos;
}

void MWCAirportJalousieBtn::StopSound() {
    if (ac)
        ac->Stop();
    ac = {};
}

void MWCAirportJalousieBtn::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (CanMove()) {
        // `ac` remembers one sound only, so an earlier loop is stopped before its handle is
        // overwritten.
        StopSound();
        ac = PlayOnce(*this, jalousieLoopSound, {.loop = true});
    }
}

void MWCAirportJalousieBtn::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    if (CanMove())
        MoveJalousie();
    else
        StopSound();
}

void MWCAirportJalousieBtn::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    StopSound();
}

// The blind travels 1 / ((top - bottom) x time) units a second.
void MWCAirportJalousieBtn::MoveJalousie() {
    // Keeps the divisor below above zero and the bounds of the clamp in order.
    if (!jalousie || topPos <= botPos || time <= 0)
        return;
    Engine::Transform& t = jalousie->GetTransform();
    const Vec3 p = t.Position();
    // With top 3, bottom 1 and time 2 the speed is 1 / (2 x 2) = 0.25 units a second, so the full
    // 2 units take 8 seconds. The enum's value, 1 or -1, gives the sign.
    const float step = Engine::DeltaTime() * static_cast<float>(direction) / ((topPos - botPos) * time);
    t.SetPosition({p.x, std::clamp(p.y + step, botPos, topPos), p.z});
}

MW_ENUM(MWCAirportJalousieBtn::JalousieBtnType, up, down);
MW_COMPONENT(MWCAirportJalousieBtn, MWInteractive, jalousie, topPos, botPos, direction, time, jalousieLoopSound);

} // namespace Mirrowen::Locations
