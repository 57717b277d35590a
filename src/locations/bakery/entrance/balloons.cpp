/*
 * Takes a balloon through one cycle: the tap runs a swelling routine, which hides the picture and
 * schedules a call, and that call runs the growing routine. ballAnim stays true over the whole
 * cycle, the wait included, and turns further taps away. Both routines use the one slot anim, and
 * a room change cuts the cycle short wherever it stands.
 */
#include "locations/bakery/entrance/balloons.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCBakeryEntranceBallons::WhenStarted() {
    Whole();
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCBakeryEntranceBallons::RoomChanged>(this);
}

void MWCBakeryEntranceBallons::Touchable(bool on) {
    if (Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        box->SetEnabled(on);
}

void MWCBakeryEntranceBallons::Shown(bool on) {
    if (Ref<Engine::SpriteRenderer> picture = Get<Engine::SpriteRenderer>())
        picture->SetEnabled(on);
}

void MWCBakeryEntranceBallons::Whole() {
    GetTransform().SetLocalScale({1, 1, 1});
    Shown(true);
    Touchable(true);
}

void MWCBakeryEntranceBallons::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (ballAnim)
        return;
    ballAnim = true;
    anim.Restart(this, Pop());
}

Routine MWCBakeryEntranceBallons::Pop() {
    Touchable(false);
    Engine::Transform& t = GetTransform();
    co_await Over(SWELL_TIME, [&t](float s) {
        // Halfway, at s = 0.5, this gives 1 + 0.5 * 0.5 = 1.25.
        const float k = 1 + (POPPED_SCALE - 1) * s;
        t.SetLocalScale({k, k, k});
    });
    t.SetLocalScale({POPPED_SCALE, POPPED_SCALE, POPPED_SCALE});
    if (psInt)
        psInt->Play();
    PlayOnce(*this, popSound);
    Shown(false);
    // Kept in respawn so that RoomChanged can cancel the call.
    respawn = After(*this, BACK_AFTER, &MWCBakeryEntranceBallons::Respawn);
}

void MWCBakeryEntranceBallons::Respawn() {
    anim.Restart(this, Grow());
}

Routine MWCBakeryEntranceBallons::Grow() {
    Shown(true);
    Engine::Transform& t = GetTransform();
    co_await Over(GROW_TIME, [&t](float s) {
        const float k = SEED_SCALE + (1 - SEED_SCALE) * s;
        t.SetLocalScale({k, k, k});
    });
    ballAnim = false;
    Touchable(true);
}

// A popped balloon is whole again in whatever room the camera goes to; the growing back it had scheduled is not
// needed any more.
void MWCBakeryEntranceBallons::RoomChanged() {
    // During the wait no routine runs but ballAnim is still true, so it has to be cleared here or
    // taps would stay blocked.
    if (ballAnim) {
        anim.Stop();
        ballAnim = false;
    }
    // Left pending, the call would shrink a whole balloon to 0.3 and grow it again.
    respawn.Cancel();
    Whole();
}

MW_COMPONENT(MWCBakeryEntranceBallons, MWInteractive, psInt, popSound);

} // namespace Mirrowen::Locations
