/*
 * Counts a pane down by taps, with state as both the count and the index of the child that shows.
 * Breaking it switches off the pane's collider and its socket and schedules Respawn, which puts
 * everything back.
 */
#include "locations/bakery/entrance/window_glass.hpp"

#include "core/sockets/mw_hovering.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCBakeryGlasses::WhenStarted() {
    // A pane that starts out broken schedules its own return, since taps on it do nothing.
    if (isBroken)
        After(*this, respawnTime, &MWCBakeryGlasses::Respawn);
}

void MWCBakeryGlasses::Picture(int child, bool shown) {
    Engine::Transform& t = GetTransform();
    if (child >= 0 && child < t.ChildCount())
        if (Ref<Engine::SpriteRenderer> picture = t.Child(child)->Owner().Get<Engine::SpriteRenderer>())
            picture->SetEnabled(shown);
}

void MWCBakeryGlasses::Window(bool on) {
    if (windowSocket)
        windowSocket->Owner().SetActive(on);
    if (Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        box->SetEnabled(on);
}

void MWCBakeryGlasses::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isBroken)
        return;
    // From state 1, child 1 gives way to child 0; from state 0, child 0 goes and nothing replaces
    // it.
    Picture(state, false);
    if (state == 0) {
        isBroken = true;
        if (ps)
            ps->Play();
        PlayOnce(*this, glassBreak);
        Window(false);
        After(*this, respawnTime, &MWCBakeryGlasses::Respawn);
        return;
    }
    PlayOnce(*this, glassTap);
    --state;
    Picture(state, true);
}

void MWCBakeryGlasses::Respawn() {
    state = 1;
    isBroken = false;
    // Child 0 needs no hiding here, as the breaking tap did that.
    Picture(1, true);
    Window(true);
}

MW_COMPONENT(MWCBakeryGlasses, MWInteractive, glassTap, glassBreak, isBroken, state, windowSocket, ps, respawnTime);

} // namespace Mirrowen::Locations
