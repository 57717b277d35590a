// The make-up remover: used up once on a face or a pet, fresh again from its pool.
#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/care/care_items.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_face.hpp"
#include "extensions/effects/fades_away.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Extensions {

using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

namespace {
// Entering an empty socket either clears a doll's face or washes a dirty pet; if there was
// something to remove, wasUsed is set, the effect plays and the used look replaces the fresh one.
// From then on each entry returns early, until the draggable's OnDestroyEvent runs Rearm. Start-up
// prepares this by finding the sprites, hooking that event and adding the pet tags, and it
// disables the component when either look is absent.
std::string LowerCareName(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
void RefitCareColliders(const Ref<Core::MWDraggableObject>& d) {
    if (Ref<Core::MWPhysics> p = d ? d->Physics() : nullptr) {
        p->UpdateDragCollider(true, true);
        p->UpdateSupportCollider();
    }
}
} // namespace

void MWEMakeupRemover::WhenStarted() {
    sprites = GetInChildren<Core::MWSprites>(true);
    if (!used || !sprites) {
        SetEnabled(false);
        return;
    }
    draggable = Get<Core::MWDraggableObject>();
    if (!draggable)
        return;
    draggable->OnDestroyEvent.Add<&MWEMakeupRemover::Rearm>(this);
    // Detect-only tags let it sense a pet's wear sockets without being received there.
    for (const char* tag : {"Pets\\PetWearOutfit", "Pets\\PetWearCollar"}) {
        // Dropping the five characters of the prefix leaves "petwearoutfit" for the first tag.
        // Comparing that part in lower case keeps a tag the item already carries from being added
        // twice.
        const std::string key = LowerCareName(std::string(tag).substr(5));
        const bool has =
            std::any_of(draggable->socketTags.begin(), draggable->socketTags.end(), [&](const Core::MWSocketTag& t) {
                return LowerCareName(t.socketTag.name).find(key) != std::string::npos;
            });
        if (!has)
            draggable->socketTags.emplace_back(SensitiveType{tag}, Vec2{0, 0}, 0.f, true);
    }
}

// Exactly one look shows at a time: the main sprite's renderer and the used object are switched in
// opposite directions. The colliders are refitted last, because they have to follow the look now
// shown.
void MWEMakeupRemover::SetSprites(bool fresh) {
    if (sprites)
        if (Ref<Engine::SpriteRenderer> main = sprites->MainSprite())
            main->SetEnabled(fresh);
    if (used)
        used->SetActive(!fresh);
    RefitCareColliders(draggable);
}

void MWEMakeupRemover::OnOverSocketEnter(Ref<Core::MWBehaviour>, Ref<MWSocket> socket) {
    // A socket that holds something is passed over, so a worn item shields what is under it.
    if (!socket || socket->Count() > 0 || wasUsed)
        return;
    Ref<MWECharacterController> doll = socket->GetInParent<MWECharacterController>(true);
    if (socket->socketTag.name == target.name && doll) {
        auto& v = doll->visualData;
        if (v.isMakeupChanged) {
            v.isMakeupChanged = false;
            wasUsed = true;
            // Only the alpha goes to 0; the make-up's red, green and blue stay in the renderer.
            if (v.makeupRenderer) {
                Engine::Color c = v.makeupRenderer->GetColor();
                c.a = 0;
                v.makeupRenderer->SetColor(c);
            }
        }
        if (v.isLipsColorChanged) {
            v.isLipsColorChanged = false;
            wasUsed = true;
            if (Ref<MWEEmotions> face = doll->GetInChildren<MWEEmotions>(true); face && face->exterior)
                face->exterior->SetColor(v.originalLipsColor);
        }
        // Inactive children are searched too, and each holder marked "Facial" is removed: with a
        // fade if it has a sprite renderer, at once if not.
        for (const Ref<MWEDataHolder>& holder : doll->Owner().GetAllInChildren<MWEDataHolder>(true))
            if (holder->strings == "Facial") {
                wasUsed = true;
                if (Ref<Engine::SpriteRenderer> facial = holder->Get<Engine::SpriteRenderer>())
                    Engine::StartRoutine(*this, YFadeOut(facial));
                else
                    Engine::Destroy(holder->Owner());
            }
        // On a bare face wasUsed is still false here, so the wipe costs nothing and the remover
        // stays fresh.
        if (wasUsed) {
            UseEffect();
            return;
        }
    }
    // Any socket with "petwear" in its tag will do, not just the two tags added at start.
    if (LowerCareName(socket->socketTag.name).find("petwear") == std::string::npos)
        return;
    Ref<MWEPetController> pet = socket->GetInParent<MWEPetController>(true);
    // A pet whose dirt overlay is hidden does not use the remover up.
    if (pet && pet->DirtOverlay() && pet->DirtOverlay()->ActiveSelf()) {
        pet->ResetDirtPatterns();
        wasUsed = true;
        UseEffect();
    }
}

Engine::Routine MWEMakeupRemover::YFadeOut(Ref<Engine::SpriteRenderer> facial) {
    const Engine::Color from = facial->GetColor();
    // The lower bound keeps a duration of 0 or less from reaching the fade. The starting alpha is
    // scaled down: from 0.8, halfway through, it is 0.8 * (1 - 0.5) = 0.4.
    co_await Over(std::max(removeFacialDuration, 1e-4f), [&](float t) {
        if (facial)
            facial->SetColor({from.r, from.g, from.b, from.a * (1 - t)});
    });
    // Checked again, as the mask may have been destroyed by something else during the fade.
    if (facial)
        Engine::Destroy(facial->Owner());
}

void MWEMakeupRemover::UseEffect() {
    PlayOnce(*this, sound);
    if (effect) {
        for (const Ref<Engine::ParticleSystemRenderer>& r :
             effect->Owner().GetAllInChildren<Engine::ParticleSystemRenderer>(true)) {
            r->SetSortingLayerName("S_DRAGGABLE");
            r->SetSortingOrder(0);
        }
        if (Ref<Engine::ParticleSystem> ps = effect->ParticleSystem())
            ps->Play();
    }
    // Called even when there is no effect object, so the used look never depends on the particles.
    SetSprites(false);
}

void MWEMakeupRemover::Rearm() {
    wasUsed = false;
    SetSprites(true);
}

MW_REGISTER(MWEMakeupRemover, Core::MWInteractive) {
    using T = MWEMakeupRemover;
    MW_FIELDS(T, target, used, sound, effect, removeFacialDuration);
}

} // namespace Mirrowen::Extensions
