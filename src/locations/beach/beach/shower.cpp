/*
 * Rinses the socket's occupant on a repeating timer that runs from its arrival to its removal,
 * whether or not the water does. Arrival looks up the doll or pet parts and starts the timer; a
 * press on the head starts the water; the timer's call joins the two by checking the water at that
 * moment. The sparkle call does not wait for water, while taking off bubbles, dirt and make-up
 * does.
 */
#include "locations/beach/beach/shower.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_face.hpp"
#include "extensions/cleaning/washable_surface.hpp"
#include "extensions/crafts/sticker.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;
using Extensions::MWEPetController;

void MWCBeachShower::WhenStarted() {
    if (Engine::SceneObject* head = showerGo) {
        ps = head->GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
        clickable = head->GetInChildren<MWClickableObject>(true);
    }
    if (clickable)
        clickable->OnPointerDown.Add<&MWCBeachShower::HandleOnPointerDown>(this);
    socket->OnReceivedObject.Add<&MWCBeachShower::HandleOnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCBeachShower::HandleOnRemovedObject>(this);
    // An occupant that stood in the socket before the handler was added is passed through it by
    // hand; without this its timer would not start.
    if (Ref<MWDraggableObject> standing = socket->FirstChild())
        HandleOnReceivedObject(standing);
}

bool MWCBeachShower::WaterRunning() const {
    if (!ps)
        return false;
    const Ref<Engine::ParticleSystem> water = ps->ParticleSystem();
    return water && water->IsPlaying();
}

void MWCBeachShower::HandleOnReceivedObject(Ref<MWDraggableObject> item) {
    character = item->GetInChildren<MWECharacterController>(true);
    pet = item->GetInChildren<MWEPetController>(true);
    rinse.Cancel();
    rinse = Every(*this, removeDuration, [this] { RemoveBubbles(); });
}

void MWCBeachShower::HandleOnRemovedObject() {
    rinse.Cancel();
    character = nullptr;
    pet = nullptr;
}

void MWCBeachShower::HandleOnPointerDown() {
    // A press while the water is still playing is ignored, so it neither restarts the effect nor
    // repeats the sound.
    if (!ps || WaterRunning())
        return;
    ps->Play();
    PlayOnce(*this, waterSound, {.at = this});
}

void MWCBeachShower::RemoveBubbles() {
    const bool running = WaterRunning();
    if (character) {
        Extensions::SparkleClean(character->Owner());
        // Make-up and stickers go in the same rinse as the shampoo: a doll without shampoo keeps
        // them even under running water.
        if (character->hasShampooPS() && running) {
            character->removeShampooPS();
            RemoveMakeup();
        }
    }
    if (pet) {
        Extensions::SparkleClean(pet->Owner());
        // A pet without a dirt overlay is reset at each wet rinse; one with an overlay, just while
        // that is active.
        if (running && (!pet->DirtOverlay() || pet->DirtOverlay()->ActiveSelf())) {
            pet->removeShampooPS();
            pet->ResetDirtPatterns();
        }
    }
}

void MWCBeachShower::RemoveMakeup() {
    for (const Ref<Extensions::MWESticker>& sticker : character->Owner().GetAllInChildren<Extensions::MWESticker>(true))
        if (sticker)
            sticker->DestroyMe();
    auto& look = character->visualData;
    if (look.makeupRenderer) {
        Color c = look.makeupRenderer->GetColor();
        c.a = 0;
        look.makeupRenderer->SetColor(c);
    }
    look.isMakeupChanged = false;
    if (Ref<Extensions::MWEEmotions> face = character->Owner().GetInChildren<Extensions::MWEEmotions>(true))
        if (face->exterior)
            face->exterior->SetColor(look.originalLipsColor);
    look.isLipsColorChanged = false;
}

MW_COMPONENT(MWCBeachShower, MWBehaviour, removeDuration, waterSound, showerGo, cleanParticlePrefab);

} // namespace Mirrowen::Locations
