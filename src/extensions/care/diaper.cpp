// The diaper: used up once on a baby, fresh again in every save and from its pool.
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
void RefitCareColliders(const Ref<Core::MWDraggableObject>& d) {
    if (Ref<Core::MWPhysics> p = d ? d->Physics() : nullptr) {
        p->UpdateDragCollider(true, true);
        p->UpdateSupportCollider();
    }
}
} // namespace

void MWEDiaper::WhenStarted() {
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
        defaultSprite = mySpriteRenderer->GetSprite();
        draggable->OnDestroyEvent.Add<&MWEDiaper::BackToPool>(this);
    }
}

void MWEDiaper::UpdateSprite(Ref<Engine::Sprite> sprite) {
    if (mySpriteRenderer)
        mySpriteRenderer->SetSprite(sprite);
    RefitCareColliders(draggable);
}

void MWEDiaper::OnOverSocketEnter(Ref<Core::MWBehaviour>, Ref<MWSocket> socket) {
    currentSocket = socket;
}

void MWEDiaper::OnOverSocketUp(Ref<Core::MWBehaviour>, Ref<MWSocket> socket) {
    releasedOver = socket;
}

void MWEDiaper::OnOverSocketRecieve(Ref<Core::MWBehaviour>, Ref<MWSocket> socket) {
    releasedOver = socket;
}

void MWEDiaper::OnPointerDown(Ref<Core::MWBehaviour>, Vec2) {
    releasedOver = nullptr;
}

void MWEDiaper::OnPointerUp(Ref<Core::MWBehaviour>, Vec2) {
    // Only a release over the socket it entered counts: carried past a baby and let go elsewhere it stays clean.
    const Ref<MWSocket> socket = currentSocket;
    const bool over = socket && releasedOver == socket;
    releasedOver = nullptr;
    if (!over)
        return;
    const std::string& tag = socket->socketTag.name;
    if (tag != mySocketTag.name && tag != "Default\\CharLeftHand" && tag != "Default\\CharRightHand")
        return;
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
    if (draggable && socket->Contains(*draggable))
        socket->DiscardAll();
    currentSocket = nullptr;
}

// Every save finds it clean; only a diaper that found its carried part at start is reset.
void MWEDiaper::WhenSaving() {
    if (!draggable)
        return;
    UpdateSprite(defaultSprite);
}

void MWEDiaper::BackToPool() {
    UpdateSprite(defaultSprite);
    if (disableScriptAfterUse)
        SetEnabled(true);
}

MW_REGISTER(MWEDiaper, Core::MWInteractive) {
    using T = MWEDiaper;
    MW_FIELDS(T, mySocketTag, mySpriteRenderer, usedSprite, disableScriptAfterUse);
}

} // namespace Mirrowen::Extensions
