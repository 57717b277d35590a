/*
 * Turns a row of fans one after the other between their begin and end poses, changing direction
 * with each press. The press flips isOpen before the routine starts, so isOpen names the pose
 * being turned to, and WhenStarted relies on this to finish a turn that was under way. isPlaying
 * and busy are set when the routine begins and cleared after the last fan.
 */
#include "locations/museum/egyptian_room/fans.hpp"

#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

namespace {

Ref<Engine::Transform> TargetOf(const MWCMuseumFans::FanWithEndBeginPosition& fan, bool toEnd) {
    return toEnd ? fan.endTransform : fan.beginTransform;
}

} // namespace

// Saved while they turned: they stand at once where they were turning to.
void MWCMuseumFans::WhenStarted() {
    if (isPlaying) {
        turning.Stop();
        for (const FanWithEndBeginPosition& fan : fanList)
            if (const Ref<Engine::Transform> target = TargetOf(fan, isOpen); fan.fanTransform && target)
                fan.fanTransform->SetLocalEulerAngles(target->LocalEulerAngles());
    }
    isPlaying = false;
    busy = {};
}

void MWCMuseumFans::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    const bool wasOpen = isOpen;
    isOpen = !isOpen;
    turning.Restart(this, Turn(!wasOpen));
}

// Each angle goes its own way as a plain number, with no turn the short way round.
Routine MWCMuseumFans::Turn(bool toEnd) {
    busy = Hold(Ref<Engine::Collider2D>(Get<Engine::BoxCollider2D>()));
    isPlaying = true;
    PlayOnce(*this, fanSound, {.at = this});
    for (const FanWithEndBeginPosition& fan : fanList) {
        const Ref<Engine::Transform> target = TargetOf(fan, toEnd);
        if (!fan.fanTransform || !target)
            continue;
        const Ref<Engine::Transform> turned = fan.fanTransform;
        // The start angle is read when this fan's own turn comes, not at the press.
        const Vec3 from = turned->LocalEulerAngles();
        const Vec3 to = target->LocalEulerAngles();
        // Each fan is awaited before the next begins, so three complete fans take three times
        // TurnTime. From 350 to 10 the halfway angle is 180.
        co_await Over(TurnTime, [turned, from, to](float t) {
            if (turned)
                turned->SetLocalEulerAngles(from + (to - from) * t);
        });
    }
    busy = {};
    isPlaying = false;
}

MW_STRUCT(MWCMuseumFans::FanWithEndBeginPosition, fanTransform, beginTransform, endTransform);
MW_COMPONENT(MWCMuseumFans, MWInteractive, fanList, isOpen, isPlaying, fanSound, curr);

} // namespace Mirrowen::Locations
