/*
 * Lets a wearable follow the pet or pet mannequin it is carried over or put on. Entering a socket
 * below either one hides what the socket shows, puts a preview copy there and folds the carried
 * original; leaving undoes this. Receiving finds the owner again and listens to a pet's pose
 * changes, and removal clears the owner. UpdateLook turns this state into pictures: folded without
 * an owner, otherwise the variant for the owner's body type and pose. The owner therefore has to
 * be set or cleared before UpdateLook is called.
 */
#include "extensions/pets/pet_clothes.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/time/clock.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Extensions {

namespace {

constexpr const char* PetCollarTag = "Pets\\PetWearCollar";
constexpr const char* PetOutfitTag = "Pets\\PetWearOutfit";

const char* PetStateName(CharState s) {
    switch (s) {
    case CharState::Standing:
        return "Standing";
    case CharState::Sitting:
        return "Sitting";
    case CharState::Sleeping:
        return "Sleeping";
    case CharState::None:
        break;
    }
    return "None";
}

// CharState and OutfitState are separate enums, compared through these texts in
// CheckBodyTypeAndState, so both functions have to spell a shared pose alike. Folded equals no
// CharState text, so a mannequin in that state shows no worn variant.
const char* PetStateName(MWEPetMannequin::OutfitState s) {
    switch (s) {
    case MWEPetMannequin::OutfitState::Standing:
        return "Standing";
    case MWEPetMannequin::OutfitState::Sitting:
        return "Sitting";
    case MWEPetMannequin::OutfitState::Folded:
        break;
    }
    return "Folded";
}

void ShowPetLook(const Ref<Engine::SceneObject>& o, bool show) {
    if (o)
        o->SetActive(show);
}

} // namespace

void MWEPetWearable::WhenCreated() {
    Fill(draggable);
    if (draggable)
        draggable->socketIgnoreInterogations.Add<&MWEPetWearable::ShouldIgnoreSocket>(this);
}

void MWEPetWearable::WhenStarted() {
    // A preview copy is instantiated straight below a socket rather than received by it, so it
    // looks up its owners among its parents here. The mark in the name has to match the one
    // OnOverSocketEnter writes.
    if (Owner().Name().find("(Preview)") != std::string::npos) {
        pet = GetInParent<MWEPetController>(true);
        manequin = GetInParent<MWEPetMannequin>(true);
    }
    UpdateLook(true);
}

void MWEPetWearable::WhenEnabled() {
    StartFadeIn();
}

void MWEPetWearable::FindOwners(Engine::Component& below) {
    pet = below.GetInParent<MWEPetController>(true);
    manequin = below.GetInParent<MWEPetMannequin>(true);
}

void MWEPetWearable::StopListening() {
    // The handler is removed from listenedPet rather than pet, because FindOwners may already have
    // pointed pet at another one.
    if (listenedPet)
        listenedPet->OnStateChanged.Remove<&MWEPetWearable::OnStateChanged>(this);
    listenedPet = nullptr;
}

void MWEPetWearable::UpdateColliders() {
    if (!draggable)
        return;
    if (Ref<Core::MWPhysics> physics = draggable->Physics()) {
        physics->UpdateDragCollider(true, true);
        physics->UpdateSupportCollider();
    }
}

// --- Looks.

bool MWEPetWearable::CheckBodyTypeAndState(PetBodyType bodyType, CharState state) const {
    if (!pet && !manequin)
        return false;
    // A sleeping pet keeps the pictures of the pose it lay down in, standing; so does what it wears, rather than
    // vanishing under it.
    const CharState petState = pet && pet->charState() == CharState::Sleeping ? CharState::Standing
                               : pet                                          ? pet->charState()
                                                                              : state;
    if (pet && (bodyType != pet->bodyType || state != petState))
        return false;
    if (manequin && (bodyType != manequin->bodyType ||
                     std::string_view(PetStateName(state)) != PetStateName(manequin->outfitState)))
        return false;
    return true;
}

bool MWEPetWearable::CheckBodyType(PetBodyType bodyType) const {
    return pet && pet->bodyType == bodyType;
}

bool MWEPetWearable::CheckState(CharState state) const {
    return pet && pet->charState() == state;
}

void MWEPetWearable::UpdateLook(bool doPhysics) {
    const bool attached = pet || manequin;
    ShowPetLook(folded, !attached);
    // last is the worn object found active so far. Rows may share one object: on a standing dog
    // the Dog row switches it on, and a later Cat row with the same object would switch it off
    // again if last did not make it skip.
    Ref<Engine::SceneObject> last;
    for (const PetWearableVariants& v : worn) {
        if (v.wearableStand && v.wearableStand != last)
            v.wearableStand->SetActive(CheckBodyTypeAndState(v.petType, CharState::Standing));
        if (v.wearableSit && v.wearableSit != last)
            v.wearableSit->SetActive(CheckBodyTypeAndState(v.petType, CharState::Sitting));
        if (v.wearableStand && v.wearableStand->ActiveSelf())
            last = v.wearableStand;
        else if (v.wearableSit && v.wearableSit->ActiveSelf())
            last = v.wearableSit;
    }
    if (!doPhysics || !draggable)
        return;
    if (pet && pet->DraggableObject()) {
        draggable->SetSortingOrder(pet->DraggableObject()->SortingOrder());
    } else if (manequin) {
        Ref<Engine::SortingGroup> group = manequin->Get<Engine::SortingGroup>();
        if (!group)
            group = Ref<Engine::SortingGroup>(&manequin->Owner().Add<Engine::SortingGroup>());
        group->SetSortingLayerName("S_INTERACTIVE");
        draggable->SetSortingOrder(group->SortingOrder());
    }
    // The collider is on only if the shown object holds sprite renderers. With no worn object
    // shown, its state is left alone here.
    if (last)
        if (Ref<Core::MWPhysics> physics = draggable->Physics())
            if (Ref<Engine::Collider2D> c = physics->DraggableCollider())
                c->SetEnabled(!last->GetAllInChildren<Engine::SpriteRenderer>(true).empty());
    UpdateColliders();
}

void MWEPetWearable::UpdateLookToFolded() {
    ShowPetLook(folded, true);
    for (const PetWearableVariants& v : worn) {
        ShowPetLook(v.wearableStand, false);
        ShowPetLook(v.wearableSit, false);
    }
    StartFadeIn();
}

void MWEPetWearable::OnStateChanged(CharState) {
    UpdateLook(true);
}

// True means that the socket is to be ignored. Sockets outside a pet are not filtered; with rows
// for Dog and Cat, a bird's sockets are ignored and a dog's are not.
bool MWEPetWearable::ShouldIgnoreSocket(Ref<Core::MWSocket> socket) {
    if (!socket)
        return false;
    Ref<MWEPetController> owner = socket->GetInParent<MWEPetController>(true);
    if (!owner)
        return false;
    for (const PetWearableVariants& v : worn)
        if (v.petType == owner->bodyType)
            return false;
    return true;
}

// --- Fades.

void MWEPetWearable::SetAlpha(float alpha) {
    for (const Ref<Engine::SpriteRenderer>& r : Owner().GetAllInChildren<Engine::SpriteRenderer>(true)) {
        Engine::Color c = r->GetColor();
        c.a = alpha;
        r->SetColor(c);
    }
}

Engine::Routine MWEPetWearable::Fade(bool in) {
    // Fading in rises from 0.4 by 8 per second, about 0.075 s; fading out falls from 1 by 2 per
    // second, about 0.3 s, and stops early once the wearable has a parent. Steps scale with the
    // frame time, so the last one can pass its limit slightly.
    float alpha = in ? 0.4f : 1.f;
    for (;;) {
        if (in) {
            if (alpha >= 1)
                co_return;
            alpha += 8 * Engine::DeltaTime();
        } else {
            if (GetTransform().Parent() || alpha <= 0.4f)
                co_return;
            alpha -= 2 * Engine::DeltaTime();
        }
        SetAlpha(alpha);
        co_await Engine::NextFrame();
    }
}

void MWEPetWearable::StartFadeIn() {
    fade.Restart(this, Fade(true));
}

void MWEPetWearable::StartFadeOut() {
    fade.Restart(this, Fade(false));
}

// --- Pointer and sockets.

void MWEPetWearable::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    StartFadeIn();
    UpdateLookToFolded();
    UpdateColliders();
    if (draggable)
        draggable->SetPointerOffset({0, 0});
}

void MWEPetWearable::SetCollarSorting(const Ref<Core::MWSocket>& socket, bool on, bool onlyIfEmpty) {
    if (!socket || socket->socketTag.name != PetCollarTag)
        return;
    // With onlyIfEmpty, the socket's group stays as it is while the socket still has a child, such
    // as a collar already worn; the wearable's own group is switched either way.
    if (Ref<Engine::SortingGroup> g = socket->Get<Engine::SortingGroup>())
        if (!on || !onlyIfEmpty || socket->GetTransform().ChildCount() == 0)
            g->SetEnabled(on);
    if (Ref<Engine::SortingGroup> own = Get<Engine::SortingGroup>())
        own->SetEnabled(on);
}

void MWEPetWearable::OnOverSocketEnter(Ref<MWBehaviour>, Ref<Core::MWSocket> socket) {
    if (!socket)
        return;
    FindOwners(*socket);
    if (!pet && !manequin)
        return;
    // The order matters: this look is the one the copy is made from, and UpdateLookToFolded
    // changes the carried original afterwards. Physics is left out while hovering.
    UpdateLook(false);
    // Gathered before the copy is made below the same socket, or the preview's own renderers would
    // be hidden with them. Only enabled ones are remembered, so a renderer that was off already
    // stays off after the hover.
    originalRenderers.clear();
    for (const Ref<Engine::SpriteRenderer>& r : socket->Owner().GetAllInChildren<Engine::SpriteRenderer>(false))
        if (r->Enabled()) {
            r->SetEnabled(false);
            originalRenderers.push_back(r);
        }
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(Owner(), &socket->GetTransform());
    std::string name = copy->Name();
    // 7 is the length of "(Clone)": "Hat(Clone)" becomes "Hat(Preview)", and a name without that
    // mark gets the ending added.
    if (const auto at = name.find("(Clone)"); at != std::string::npos)
        name.replace(at, 7, "(Preview)");
    else
        name += "(Preview)";
    copy->SetName(name);
    copy->SetHideFlags(Engine::HideFlags::DontSave);
    const Engine::Vec3 at = socket->GetTransform().Position();
    copy->GetTransform().SetPosition({at.x, at.y, 0});
    copy->GetTransform().SetRotation({});
    preview = copy->Get<MWEPetWearable>();
    if (Ref<Core::MWDraggableObject> d = copy->Get<Core::MWDraggableObject>()) {
        if (Ref<Core::MWPhysics> physics = d->Physics()) {
            if (Ref<Engine::Collider2D> c = physics->DraggableCollider())
                c->SetEnabled(false);
            if (Ref<Engine::Collider2D> c = physics->SupportCollider())
                c->SetEnabled(false);
        }
        Core::MWUtilities::SocketTagTransform(socket.Get(), d.Get(), true);
    }
    if (socket->socketTag.name == PetCollarTag) {
        if (Ref<Engine::SortingGroup> g = socket->Get<Engine::SortingGroup>())
            g->SetEnabled(false);
        if (Ref<Engine::SortingGroup> g = copy->Get<Engine::SortingGroup>())
            g->SetEnabled(false);
    }
    UpdateLookToFolded();
    StartFadeOut();
    if (pet)
        pet->removeShampooPS();
}

void MWEPetWearable::OnOverSocketExit(Ref<MWBehaviour>, Ref<Core::MWSocket> socket) {
    if (!pet && !manequin)
        return;
    StopListening();
    if (preview) {
        for (const Ref<Engine::SpriteRenderer>& r : originalRenderers)
            if (r)
                r->SetEnabled(true);
        originalRenderers.clear();
        // Destroyed at once because SetCollarSorting counts the socket's children next; a preview
        // still there would keep the socket's group off.
        Engine::DestroyImmediate(preview->Owner());
        preview = nullptr;
    }
    SetCollarSorting(socket, true, true);
    pet = nullptr;
    manequin = nullptr;
    UpdateLook(true);
    StartFadeIn();
}

void MWEPetWearable::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<Core::MWSocket> socket) {
    if (!socket)
        return;
    FindOwners(*socket);
    if (!pet && !manequin)
        return;
    if (pet) {
        // Dropping an earlier listener first keeps one handler per wearable; a second receive
        // without a removal would otherwise answer each pose change twice.
        StopListening();
        pet->OnStateChanged.Add<&MWEPetWearable::OnStateChanged>(this);
        listenedPet = pet;
    }
    SetCollarSorting(socket, false, false);
    // An outfit put on a pet is reported only when this receive plays its sound, so silent
    // receives do not count.
    if (socket->socketTag.name == PetOutfitTag && pet && socket->IsPlayingSoundThisReceive() &&
        ShouldSendAnalyticsEvent)
        ShouldSendAnalyticsEvent(*this);
    UpdateLook(true);
}

void MWEPetWearable::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<Core::MWSocket> socket) {
    if (!pet && !manequin)
        return;
    StopListening();
    // Here the socket's group comes back on whatever children the socket still has, unlike in
    // OnOverSocketExit.
    SetCollarSorting(socket, true, false);
    pet = nullptr;
    manequin = nullptr;
    UpdateLook(true);
}

MW_REGISTER(MWEPetWearable::PetWearableVariants, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEPetWearable+PetWearableVariants");
    using V = MWEPetWearable::PetWearableVariants;
    MW_FIELDS(V, petType, wearableStand, wearableSit);
}
// pet, manequin and listenedPet are not registered; the socket events set them again.
MW_REGISTER(MWEPetWearable, Core::MWInteractive) {
    MW_FIELDS(MWEPetWearable, folded, worn);
}

} // namespace Mirrowen::Extensions
