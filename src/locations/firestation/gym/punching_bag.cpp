/*
 * Answers a hit with a dent, a sound and a sideways impulse, then lets a routine fade the dent
 * out. Each new hit stops the running fade before it touches the dent, so the dent has one writer
 * at a time.
 */
#include "locations/firestation/gym/punching_bag.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCFireStationPunchingBag::WhenStarted() {
    ac = BorrowSound(*this, sound, {.keep = true, .at = this});
}

void MWCFireStationPunchingBag::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    fade.Stop();
    if (dent) {
        Color c = dent->GetColor();
        c.a = 1;
        dent->SetColor(c);
        dent->GetTransform().SetPosition({position.x, position.y, 0});
        dent->Owner().SetActive(true);
    }
    if (ac)
        ac->Play();
    const Ref<MWClickableObject> clickable = sender.As<MWClickableObject>();
    const float x = clickable ? clickable->PointerPosition().x : position.x;
    // A hit left of the bag's centre pushes it right, one at or right of the centre pushes it
    // left. The 0.05 limit keeps a hit from having almost no force.
    const float f =
        x < WorldPosition().x ? Engine::GameRandom().Range(0.05f, 1.f) : Engine::GameRandom().Range(-1.f, -0.05f);
    if (const Ref<Engine::Rigidbody2D> body = Get<Engine::Rigidbody2D>())
        body->AddForce({f, 0}, Engine::ForceMode2D::Impulse);
    fade.Restart(this, Fade());
}

Routine MWCFireStationPunchingBag::Fade() {
    co_await Seconds(1);
    // After a second at full strength the alpha drops to 0.5 and runs to 0, with 0.25 at t = 0.5.
    co_await Over(1, [this](float t) {
        if (!dent)
            return false;
        Color c = dent->GetColor();
        c.a = (1 - t) * 0.5f;
        dent->SetColor(c);
        return true;
    });
    if (dent)
        dent->Owner().SetActive(false);
}

MW_COMPONENT(MWCFireStationPunchingBag, MWInteractive, dent, sound);

} // namespace Mirrowen::Locations
