/*
 * Runs a toggled routine that tweens two lists of objects, the strings by vertical scale and the
 * figures by local height, both through Pose. While on, the routine moves to a random entry of the
 * table, goes back to rest, pauses and repeats.
 */
#include "locations/stores/baby_store/mobiles.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCStoresMobileAnimation::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCStoresMobileAnimation::Tapped>(this);
    audContr.Attach(this, loop, {.loop = true, .spatialBlend = 1});
}

void MWCStoresMobileAnimation::Tapped() {
    isOn = !isOn;
    if (isOn) {
        bobbing.Restart(this, AnimateMobiles());
        audContr.Play();
        return;
    }
    // The routine is stopped before the rest pose is sent, or its next step could start another
    // pose over it.
    bobbing.Stop();
    audContr.Stop();
    Pose(1, RestHeight, StopTime);
}

void MWCStoresMobileAnimation::Pose(float scale, float height, float seconds) {
    for (const Ref<Engine::SceneObject>& s : strings)
        if (s) {
            // The old tween is stopped first so that two never drive the same object. Reading the
            // present x and z back means that only y changes, from wherever the object stands now.
            Engine::Tween::Stop(*s);
            const Vec3 at = s->GetTransform().LocalScale();
            Engine::Tween::Scale(*s, {at.x, scale, at.z}, seconds).Local().Ease(Engine::Ease::Linear);
        }
    for (const Ref<Engine::SceneObject>& m : mobiles)
        if (m) {
            Engine::Tween::Stop(*m);
            const Vec3 at = m->GetTransform().LocalPosition();
            Engine::Tween::Move(*m, {at.x, height, at.z}, seconds).Local().Ease(Engine::Ease::Linear);
        }
}

Routine MWCStoresMobileAnimation::AnimateMobiles() {
    Engine::Random& random = Engine::GameRandom();
    for (;;) {
        // An empty table has no index to pick, so the routine ends at once.
        if (positions.empty())
            co_return;
        const Vec2 pose = positions[static_cast<std::size_t>(random.Range(0, static_cast<int>(positions.size())))];
        const float seconds = random.Range(0.6f, 1.f);
        Pose(pose.x, pose.y, seconds);
        // The wait matches the move. If 0.8 s is drawn, the way back starts at 0.8 s and takes 0.4
        // s of the 0.5 s Pause, leaving 0.1 s at rest before the next pose.
        co_await Seconds(seconds);
        Pose(1, RestHeight, BackTime);
        co_await Seconds(Pause);
    }
}

MW_COMPONENT(MWCStoresMobileAnimation, MWBehaviour, positions, strings, mobiles, loop);

} // namespace Mirrowen::Locations
