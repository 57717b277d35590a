/*
 * Links the mop's pointer events to its look, its floor test and its swish. A press and a release
 * go through Carried, which switches sorting group and layer together; between them the drags
 * decide from the floor under the head whether the mop is wiping. The swish is looked up once at
 * the start, and without a sound manager or a matching entry the mop works in silence.
 */
#include "extensions/cleaning/mwe_mop.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "core/utilities/physics_layer.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/mechanisms/point_test.hpp"

namespace Mirrowen::Extensions {

void MWEMop::WhenStarted() {
    if (Ref<Core::MWSoundManager> sounds = Core::MWSoundManager::Instance) {
        // Its swish is the sound table's "mopsound", wherever it stands in the table.
        for (const Core::SoundData& entry : sounds->giftSounds) {
            std::string name = entry.name;
            // Names are compared in lower case, so "MopSound" matches too; the unsigned char keeps
            // tolower away from negative values, for which it is undefined.
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            // A matching entry without a clip is passed over, and the first one with a clip ends
            // the search.
            if (name == "mopsound" && entry.audio) {
                aud = sounds->AllocForCustomUse(entry.audio, false, true, &GetTransform());
                break;
            }
        }
    }
    if (particle)
        if (Ref<Engine::ParticleSystem> p = particle->ParticleSystem())
            p->startColor = waterColor;
}

void MWEMop::Carried(bool carried) {
    Ref<Core::MWDraggableObject> d = GetObject<Core::MWDraggableObject>();
    if (!d)
        return;
    if (Ref<Engine::SortingGroup> group = d->SortingGroup())
        group->SetEnabled(!carried);
    if (Ref<Core::MWSprites> sprites = d->Sprites())
        if (Ref<Engine::SpriteRenderer> main = sprites->MainSprite())
            main->SetSortingLayerName(carried ? "S_DRAGGABLE" : "S_INTERACTIVE");
}

void MWEMop::OnPointerDown(Ref<MWBehaviour>, Engine::Vec2) {
    Carried(true);
}

void MWEMop::OnPointerDrag(Ref<MWBehaviour>, Engine::Vec2) {
    Ref<Engine::ParticleSystem> p = particle ? particle->ParticleSystem() : nullptr;
    const Engine::Vec3 head = particle ? particle->GetTransform().Position() : WorldPosition3();
    std::array<Ref<Engine::Collider2D>, 8> floor;
    wiping = CollidersAt({head.x, head.y}, Core::PhysicsLayer::L_FLOOR(), floor) > 0;
    if (wiping) {
        if (p)
            p->EmitAt(head, 1);
        if (aud && !aud->IsPlaying())
            aud->Play();
    } else if (aud) {
        aud->Stop();
    }
}

void MWEMop::OnPointerUp(Ref<MWBehaviour>, Engine::Vec2) {
    Carried(false);
    // Cleared here because the floor test runs in drags alone, and the last one may have left it
    // true.
    wiping = false;
    if (aud)
        aud->Stop();
}

MW_COMPONENT(MWEMop, Core::MWInteractive, waterColor, particle);

} // namespace Mirrowen::Extensions
