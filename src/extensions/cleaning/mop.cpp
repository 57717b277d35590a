/*
 * Each drag tests for floor under the mop's head and turns the answer into particles and sound,
 * while press and release swap the mop between its carried and resting drawing state. The sound
 * handle and the particle colour are set once at the start, and the pointer handlers work without
 * either, as both may be null. wiping holds the result of the last drag until the next one or the
 * release.
 */
#include "extensions/cleaning/mop.hpp"

#include <array>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/physics_layer.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/mechanisms/point_test.hpp"

namespace Mirrowen::Extensions {

void MWEMop::WhenStarted() {
    // Its swish is the sound table's "mopsound", wherever it stands in the table.
    if (const Ref<Engine::AudioClip> swish = Core::GiftSoundClip("mopsound"))
        aud = BorrowSound(*this, swish, {.at = this});
    if (particle)
        if (Ref<Engine::ParticleSystem> p = particle->ParticleSystem())
            p->startColor = waterColor;
}

void MWEMop::Carried(bool carried) {
    Ref<MWDraggableObject> d = GetObject<MWDraggableObject>();
    if (!d)
        return;
    if (Ref<Engine::SortingGroup> group = d->SortingGroup())
        group->SetEnabled(!carried);
    if (Ref<MWSprites> sprites = d->Sprites())
        if (Ref<Engine::SpriteRenderer> main = sprites->MainSprite())
            main->SetSortingLayerName(carried ? "S_DRAGGABLE" : "S_INTERACTIVE");
}

void MWEMop::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Carried(true);
}

void MWEMop::OnPointerDrag(Ref<MWBehaviour>, Vec2) {
    Ref<Engine::ParticleSystem> p = particle ? particle->ParticleSystem() : nullptr;
    // Without a particle the mop's own position stands in for the head, so the floor test and the
    // sound still work.
    const Vec3 head = particle ? particle->GetTransform().Position() : WorldPosition3();
    std::array<Ref<Engine::Collider2D>, 8> floor;
    wiping = CollidersAt({head.x, head.y}, Core::PhysicsLayer::L_FLOOR(), floor) > 0;
    if (wiping) {
        if (p)
            p->EmitAt(head, 1);
        // Drags come repeatedly, so a swish still sounding is left to run and not started over.
        if (aud && !aud->IsPlaying())
            aud->Play();
    } else if (aud) {
        aud->Stop();
    }
}

void MWEMop::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    Carried(false);
    wiping = false;
    if (aud)
        aud->Stop();
}

MW_COMPONENT(MWEMop, MWInteractive, waterColor, particle);

} // namespace Mirrowen::Extensions
