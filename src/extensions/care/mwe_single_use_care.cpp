// The care items that are used up once and come back fresh from their pool: the diaper and the make-up remover.
#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/care/mwe_care_items.hpp"
#include "extensions/characters/mwe_character_controller.hpp"
#include "extensions/characters/mwe_emotions.hpp"
#include "extensions/effects/fades_away.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/mwe_pet_controller.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Extensions {

using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

namespace {
// The lambda takes unsigned char because tolower is undefined for a negative char value.
std::string LowerCareName(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
// Called after each change of look. Does nothing when the draggable is null or has no physics, so
// callers pass theirs unchecked.
void RefitCareColliders(const Ref<Core::MWDraggableObject>& d) {
    if (Ref<Core::MWPhysics> p = d ? d->Physics() : nullptr) {
        p->UpdateDragCollider(true, true);
        p->UpdateSupportCollider();
    }
}
} // namespace

// --- The diaper.

void MWEDiaper::WhenStarted() {
    // These exits come before anything is subscribed and leave draggable unset, so WhenDestroyed
    // then has nothing to remove.
    if (!usedSprite) {
        SetEnabled(false);
        return;
    }
    if (!mySpriteRenderer)
        mySpriteRenderer = GetInChildren<Engine::SpriteRenderer>(true);
    if (!mySpriteRenderer) {
        SetEnabled(false);
        return;
    }
    physics = Get<Core::MWPhysics>();
    fadeObject = Get<MWEFadeObject>();
    draggable = Get<Core::MWDraggableObject>();
    if (draggable) {
        // Remembered before any use can swap it: this is the look that BeforeSaveHandler and
        // Draggable_OnDestroyEvent put back.
        defaultSprite = mySpriteRenderer->GetSprite();
        draggable->OnDestroyEvent.Add<&MWEDiaper::Draggable_OnDestroyEvent>(this);
        // This hook is shared, not tied to one draggable, so a save reaches every diaper
        // subscribed here, used or not.
        Core::MWSharingHooks::onBeforeSave.Add<&MWEDiaper::BeforeSaveHandler>(this);
    }
}

void MWEDiaper::WhenDestroyed() {
    MWInteractive::WhenDestroyed();
    if (draggable) {
        draggable->OnDestroyEvent.Remove<&MWEDiaper::Draggable_OnDestroyEvent>(this);
        Core::MWSharingHooks::onBeforeSave.Remove<&MWEDiaper::BeforeSaveHandler>(this);
    }
}

void MWEDiaper::UpdateSprite(Ref<Engine::Sprite> sprite) {
    if (mySpriteRenderer)
        mySpriteRenderer->SetSprite(sprite);
    RefitCareColliders(draggable);
}

// The socket stays noted after a release that doesn't use the diaper, so on its own it doesn't
// prove that the diaper is still over it. OnPointerUp compares it with releasedOver for that.
void MWEDiaper::OnOverSocketEnter(Ref<Core::MWBehaviour>, Ref<MWSocket> socket) {
    currentSocket = socket;
}

// Must arrive before OnPointerUp, which reads releasedOver and clears it. OnOverSocketRecieve
// notes the same thing, so either callback is enough.
void MWEDiaper::OnOverSocketUp(Ref<Core::MWBehaviour>, Ref<MWSocket> socket) {
    releasedOver = socket;
}

void MWEDiaper::OnOverSocketRecieve(Ref<Core::MWBehaviour>, Ref<MWSocket> socket) {
    releasedOver = socket;
}

// A new press forgets the socket noted in an earlier drag, so that it can't pass for a release in
// this one.
void MWEDiaper::OnPointerDown(Ref<Core::MWBehaviour>, Vec2) {
    releasedOver = nullptr;
}

void MWEDiaper::OnPointerUp(Ref<Core::MWBehaviour>, Vec2) {
    // Only a release over the socket it entered counts: carried past a baby and let go elsewhere it stays clean.
    const Ref<MWSocket> socket = currentSocket;
    // The null test matters: with no socket entered and none released over, both are null and
    // would compare equal.
    const bool over = socket && releasedOver == socket;
    releasedOver = nullptr;
    if (!over)
        return;
    // Besides the configured tag, either hand will do, so a baby can be changed by dropping the
    // diaper on her hand.
    const std::string& tag = socket->socketTag.name;
    if (tag != mySocketTag.name && tag != "Default\\CharLeftHand" && tag != "Default\\CharRightHand")
        return;
    // The Enabled test refuses a second use: with disableScriptAfterUse set, the script stays off
    // until Draggable_OnDestroyEvent turns it on again.
    Ref<MWECharacterController> baby = socket->GetInParent<MWECharacterController>(true);
    if (!baby || baby->bodyType != CharacterBodyType::Baby || !Enabled())
        return;
    UpdateSprite(usedSprite);
    if (fadeObject)
        fadeObject->StartFade();
    if (disableScriptAfterUse)
        SetEnabled(false);
    // Put at the baby's feet first, so that the socket lets it go there: it stands at her feet, in front of her.
    SetWorldPosition(baby->WorldPosition());
    // DiscardAll empties the whole socket, so it runs only if the diaper is really inside.
    // Released over a hand that holds something else, the diaper leaves that thing alone.
    if (draggable && socket->Contains(*draggable))
        socket->DiscardAll();
    currentSocket = nullptr;
}

// Puts the clean sprite back before a save, so the used look isn't what gets saved.
void MWEDiaper::BeforeSaveHandler() {
    UpdateSprite(defaultSprite);
}

// Makes the diaper ready for its next round: clean sprite, refitted colliders, script on. The
// subscription stays, so this works round after round until WhenDestroyed.
void MWEDiaper::Draggable_OnDestroyEvent(Ref<Core::MWBehaviour>) {
    UpdateSprite(defaultSprite);
    if (disableScriptAfterUse)
        SetEnabled(true);
}

// --- The make-up remover.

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
        // Dropping the five characters of "Pets\" and lowering the rest turns "Pets\PetWearOutfit"
        // into "petwearoutfit". Any tag that contains this key, in any case, counts as present, so
        // no second one is added.
        const std::string key = LowerCareName(std::string(tag).substr(5));
        const bool has =
            std::any_of(draggable->socketTags.begin(), draggable->socketTags.end(), [&](const Core::MWSocketTag& t) {
                return LowerCareName(t.socketTag.name).find(key) != std::string::npos;
            });
        if (!has)
            draggable->socketTags.emplace_back(SensitiveType{tag}, Vec2{0, 0}, 0.f, true);
    }
}

void MWEMakeupRemover::WhenDestroyed() {
    MWInteractive::WhenDestroyed();
    if (draggable)
        draggable->OnDestroyEvent.Remove<&MWEMakeupRemover::Rearm>(this);
}

// The main sprite and the used object are never shown together: fresh turns the first on and the
// second off, and false does the reverse. The colliders are refitted last, once the look has
// changed.
void MWEMakeupRemover::SetSprites(bool fresh) {
    if (sprites)
        if (Ref<Engine::SpriteRenderer> main = sprites->MainSprite())
            main->SetEnabled(fresh);
    if (used)
        used->SetActive(!fresh);
    RefitCareColliders(draggable);
}

void MWEMakeupRemover::OnOverSocketEnter(Ref<Core::MWBehaviour>, Ref<MWSocket> socket) {
    // Only an empty socket reacts, and once wasUsed is set nothing more is cleaned until Rearm.
    if (!socket || socket->Count() > 0 || wasUsed)
        return;
    Ref<MWECharacterController> doll = socket->GetInParent<MWECharacterController>(true);
    // One use clears make-up, lip colour and facials together. Each part sets wasUsed only if it
    // found something, so a doll with none of them doesn't use the remover up.
    if (socket->socketTag.name == target.name && doll) {
        auto& v = doll->visualData;
        if (v.isMakeupChanged) {
            v.isMakeupChanged = false;
            wasUsed = true;
            if (v.makeupRenderer) {
                Engine::Color c = v.makeupRenderer->GetColor();
                // Only the alpha goes to zero; the renderer and its red, green and blue stay.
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
        // Each facial with a renderer gets its own fade, side by side with the others, and is
        // destroyed at the end of it. One without a renderer has nothing to fade and goes at once.
        for (const Ref<MWEDataHolder>& holder : doll->Owner().GetAllInChildren<MWEDataHolder>(true))
            if (holder->strings == "Facial") {
                wasUsed = true;
                if (Ref<Engine::SpriteRenderer> facial = holder->Get<Engine::SpriteRenderer>())
                    Engine::StartRoutine(*this, YFadeOut(facial));
                else
                    Engine::Destroy(holder->Owner());
            }
        if (wasUsed) {
            UseEffect();
            return;
        }
    }
    // Reached also when a doll had nothing to remove. "Pets\PetWearCollar" passes this test,
    // "Default\CharOutfit" doesn't.
    if (LowerCareName(socket->socketTag.name).find("petwear") == std::string::npos)
        return;
    Ref<MWEPetController> pet = socket->GetInParent<MWEPetController>(true);
    // An active dirt overlay marks a dirty pet; over a clean one the remover stays unused.
    if (pet && pet->DirtOverlay() && pet->DirtOverlay()->ActiveSelf()) {
        pet->ResetDirtPatterns();
        wasUsed = true;
        UseEffect();
    }
}

// Progress comes from elapsed time, not from counted frames: with a duration of 2, half a second
// in, t is 0.25 and the alpha is three quarters of what it was. The floor of 1e-4 keeps a zero
// duration from dividing by zero. The renderer is tested again after each wait, since it may be
// gone by then.
Engine::Routine MWEMakeupRemover::YFadeOut(Ref<Engine::SpriteRenderer> facial) {
    const Engine::Color from = facial->GetColor();
    const float start = Engine::Time();
    for (float t = 0; t < 1 && facial; t = (Engine::Time() - start) / std::max(removeFacialDuration, 1e-4f)) {
        facial->SetColor({from.r, from.g, from.b, from.a * (1 - t)});
        co_await Engine::NextFrame();
    }
    if (facial)
        Engine::Destroy(facial->Owner());
}

void MWEMakeupRemover::UseEffect() {
    if (sound)
        if (Ref<Core::MWSoundManager> manager = Core::MWSoundManager::Instance)
            manager->Play(sound, 1);
    if (effect) {
        // The renderers are moved to the draggable layer before the particles play.
        for (const Ref<Engine::ParticleSystemRenderer>& r :
             effect->Owner().GetAllInChildren<Engine::ParticleSystemRenderer>(true)) {
            r->SetSortingLayerName("S_DRAGGABLE");
            r->SetSortingOrder(0);
        }
        if (Ref<Engine::ParticleSystem> ps = effect->ParticleSystem())
            ps->Play();
    }
    SetSprites(false);
}

// Clearing wasUsed lets OnOverSocketEnter work again; without it the remover would look fresh but
// clean nothing.
void MWEMakeupRemover::Rearm(Ref<Core::MWBehaviour>) {
    wasUsed = false;
    SetSprites(true);
}

MW_REGISTER(MWEDiaper, Core::MWInteractive) {
    using T = MWEDiaper;
    // The names pair with the members by position, so a new field goes at the same place in both
    // lists.
    type.Fields<&T::mySocketTag, &T::mySpriteRenderer, &T::usedSprite, &T::disableScriptAfterUse>(
        "mySocketTag", "mySpriteRenderer", "usedSprite", "disableScriptAfterUse");
}
MW_REGISTER(MWEMakeupRemover, Core::MWInteractive) {
    using T = MWEMakeupRemover;
    type.Fields<&T::target, &T::used, &T::sound, &T::effect, &T::removeFacialDuration>(
        "target", "used", "sound", "effect", "removeFacialDuration");
}

} // namespace Mirrowen::Extensions
