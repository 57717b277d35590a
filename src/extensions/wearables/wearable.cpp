/*
 * Shows a carried wearable as worn while it hovers over a socket, and settles it when it is put on
 * or taken off. Entering a fitting socket fades the original, hangs a copy in the socket and hides
 * the socket's item; exit, drop and pointer release each undo this through temporaryCloth and
 * originalRenderers, so they may follow one another in any combination. A drop into a fitting
 * socket also switches the colliders off and subscribes to that socket's OnRemovedObject, whose
 * handler RemovedFromSocket ends the subscription. currentCharacter remembers the wearer in
 * between, so that a discarded item knows whose surfaces to fall past.
 */
#include "extensions/wearables/wearable.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/stacking/pile.hpp"
#include "extensions/wearables/mannequin.hpp"
#include "extensions/wearables/outfit.hpp"

namespace Mirrowen::Extensions {

namespace {} // namespace

// The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, since an empty text is found at every position.
void MWEClothItem::ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// Tag and kind must match in the same row: a GLOVE fits the left and the right glove socket, a HAT
// only the hat socket. SHOE, NONE and ACCESORY have no row and so fit nothing here.
bool MWEClothItem::CheckSocket(ClothType type, const std::string& tag) {
    static const std::pair<const char*, ClothType> pairs[] = {
        {"Default\\CharOutfit", ClothType::CLOTH},     {"Default\\CharHat", ClothType::HAT},
        {"Default\\CharWig", ClothType::WIG},          {"Default\\CharNeck", ClothType::NECK},
        {"Default\\CharMask", ClothType::MASK},        {"Default\\CharGloveLeft", ClothType::GLOVE},
        {"Default\\CharGloveRight", ClothType::GLOVE}, {"Default\\CharGlasses", ClothType::GLASSES},
    };
    for (const auto& [name, kind] : pairs)
        if (tag == name && type == kind)
            return true;
    return false;
}

Ref<MWECharacterController> MWEClothItem::CharacterOf(const MWSocket& socket) {
    return socket.GetInParent<MWECharacterController>(true);
}

Ref<MWECharacterMannequin> MWEClothItem::MannequinOf(const MWSocket& socket) {
    return socket.GetInParent<MWECharacterMannequin>(true);
}

Engine::Transform& MWEClothItem::PreviewParent(MWSocket& socket, const Ref<MWDraggableObject>& carried) {
    if (const Core::ISensitive::HoveringData* sensed = carried ? socket.GetHoverData(carried) : nullptr)
        if (const Ref<Core::MWSensitiveTargetBase> target = sensed->activeTarget)
            return target->GetTransform();
    return socket.GetTransform();
}

std::vector<Ref<SpriteRenderer>> MWEClothItem::RenderersBelow(const Engine::SceneObject& o) {
    return o.GetAllInChildren<SpriteRenderer>(true);
}

bool MWEClothItem::HasStackOnIt(Ref<MWSocket>) {
    const Ref<MWEStackable> s = Stackable();
    return s && !s->stack.empty();
}

// Spacing and limit are written only when the component is first found, so later changes to them
// last. While none is found, each call looks again.
Ref<MWEStackable> MWEClothItem::Stackable() {
    if (!stackable && !IsDestroyed()) {
        stackable = Get<MWEStackable>();
        if (stackable) {
            stackable->stackHeightOffset = 0.1f;
            stackable->stackLimit = 5;
        }
    }
    return stackable;
}

// --- Life.

void MWEClothItem::WhenCreated() {
    draggableObject = GetObject<MWDraggableObject>();
    if (!draggableObject)
        return;
    // Without a draggable the method has already returned, and cloth, spriteRenderer and the
    // stacking veto stay unset; the helpers below therefore test draggableObject before using it.
    cloth = draggableObject->Get<MWEClothing>();
    FitDragCollider(false, true);
    PlaceSupportCollider();
    if (const Ref<Core::MWSprites> sprites = draggableObject->Sprites())
        spriteRenderer = sprites->MainSprite();
    if (!spriteRenderer)
        Engine::LogError("Sprites.mainSprite not found on {}!", Owner().Name());
    draggableObject->socketIgnoreInterogations.Add<&MWEClothItem::HasStackOnIt>(this);
}

// The copy hangs under the socket, not under this object, so it would stay behind in the socket if
// it were not destroyed here.
void MWEClothItem::WhenDestroyed() {
    if (temporaryCloth)
        Engine::Destroy(temporaryCloth->Owner());
}

// Fades start only on an active object, so whatever alpha an earlier fade left is put right when
// the object is enabled again.
void MWEClothItem::WhenEnabled() {
    SetFullOpaque();
}

// --- Colliders.

void MWEClothItem::FitDragCollider(bool width, bool height) {
    if (const Ref<Core::MWPhysics> p = draggableObject ? draggableObject->Physics() : nullptr)
        p->UpdateDragCollider(width, height);
}

void MWEClothItem::PlaceSupportCollider() {
    if (const Ref<Core::MWPhysics> p = draggableObject ? draggableObject->Physics() : nullptr)
        p->UpdateSupportCollider();
}

void MWEClothItem::SetDragColliders(bool drag, bool support) {
    const Ref<Core::MWPhysics> p = draggableObject ? draggableObject->Physics() : nullptr;
    if (!p)
        return;
    if (const Ref<Engine::Collider2D> c = p->DraggableCollider())
        c->SetEnabled(drag);
    if (const Ref<Engine::Collider2D> c = p->SupportCollider())
        c->SetEnabled(support);
}

Ref<MWSocket> MWEClothItem::HoldingSocket() const {
    return draggableObject ? draggableObject->CurrentSocketParent() : nullptr;
}

// --- Look.

void MWEClothItem::SetFullOpaque() {
    for (const Ref<SpriteRenderer>& r : RenderersBelow(Owner()))
        r->SetAlpha(1);
}

// Emptying the list makes a second call do nothing, which lets exit, drop and release all call it.
// The null test covers renderers destroyed while they were hidden.
void MWEClothItem::ActivateOriginalRenderers() {
    for (const Ref<SpriteRenderer>& r : originalRenderers)
        if (r) {
            r->SetEnabled(true);
            r->SetAlpha(1);
        }
    originalRenderers.clear();
}

// Only the first item of the socket is hidden. Its renderers are appended to `into`, so several
// calls add up until ActivateOriginalRenderers shows them all again.
void MWEClothItem::HideSocketItem(MWSocket& socket, std::vector<Ref<SpriteRenderer>>& into) {
    if (socket.Count() == 0)
        return;
    const Ref<MWDraggableObject> first = socket.GetDraggableAtIndex(0);
    // A slot whose object is gone has nothing to hide; the socket is tidied instead.
    if (!first) {
        socket.RemoveNulls();
        return;
    }
    for (const Ref<SpriteRenderer>& r : RenderersBelow(first->Owner())) {
        r->SetEnabled(false);
        into.push_back(r);
    }
}

void MWEClothItem::StartFadeOut() {
    Engine::StopAllRoutines(*this);
    if (Owner().ActiveInHierarchy())
        Engine::StartRoutine(*this, Fade(0.4f));
}

void MWEClothItem::StartFadeIn() {
    Engine::StopAllRoutines(*this);
    if (Owner().ActiveInHierarchy())
        Engine::StartRoutine(*this, Fade(1));
}

// Moves every alpha towards target by 8 per second and stops exactly on it, from either side. From
// 1 to 0.4 takes 0.075 s: at 60 frames a second the step is about 0.133, giving 0.867, 0.733, 0.6,
// 0.467 and 0.4. The renderers are collected once at the start, so those added during the fade are
// left out.
Engine::Routine MWEClothItem::Fade(float target) {
    const std::vector<Ref<SpriteRenderer>> renderers = RenderersBelow(Owner());
    for (;;) {
        std::size_t reached = 0;
        const float step = 8 * Engine::DeltaTime();
        for (const Ref<SpriteRenderer>& r : renderers) {
            // A renderer can be destroyed between two frames while the list still names it.
            if (!r)
                continue;
            const float a = r->Alpha();
            const float next = a < target ? std::min(a + step, target) : std::max(a - step, target);
            r->SetAlpha(next);
            reached += next == target ? 1 : 0;
        }
        co_await Engine::NextFrame();
        if (reached == renderers.size())
            co_return;
    }
}

// --- Preview.

void MWEClothItem::ClearSocketOfPreviews(MWSocket& socket) {
    Engine::Transform& t = socket.GetTransform();
    // Counting down keeps the indexes still to be visited valid even if a destroyed child leaves
    // the parent at once.
    for (int i = t.ChildCount() - 1; i >= 0; --i) {
        Engine::SceneObject& child = t.Child(i)->Owner();
        if (child.Name().find("(Preview)") != std::string::npos)
            Engine::Destroy(child);
    }
}

void MWEClothItem::GeneratePreview(Ref<MWSocket> socket) {
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(Owner(), &socket->GetTransform());
    std::string name = copy->Name();
    // The new name is what ClearSocketOfPreviews searches for; a copy without "(Preview)" in its
    // name would not be found by it.
    ReplaceAll(name, "(Clone)", "(Preview)");
    copy->SetName(name);
    // Only ever shown while a finger carries the original: never saved.
    copy->SetHideFlags(copy->HideFlags() | Engine::HideFlags::DontSave);
    copy->GetTransform().SetLocalPosition({0, 0, 0});
    copy->GetTransform().SetLocalRotation(Engine::Quat::Identity());
    temporaryCloth = copy->Get<MWEClothItem>();
    const Ref<MWDraggableObject> d = copy->Get<MWDraggableObject>();
    if (d) {
        // With both colliders off and its body not simulated, the copy is only a picture: it
        // neither collides nor answers to touches through them.
        if (const Ref<Core::MWPhysics> p = d->Physics()) {
            if (const Ref<Engine::Collider2D> c = p->DraggableCollider())
                c->SetEnabled(false);
            if (const Ref<Engine::Collider2D> c = p->SupportCollider())
                c->SetEnabled(false);
            if (const Ref<Engine::Rigidbody2D> body = p->Rigidbody2D())
                body->SetSimulated(false);
        }
        // Worn things show at their resting size, not grown like the carried original.
        if (const Ref<Core::MWSprites> sprites = d->Sprites())
            sprites->SetScale({1, 1});
        Core::MWUtilities::SocketTagTransform(socket.Get(), d.Get(), true);
    }
    if (cloth && temporaryCloth && socket->socketTag.name != "Default\\CharOutfit")
        if (const Ref<MWEClothing> copyCloth = copy->Get<MWEClothing>()) {
            if (const Ref<SpriteRenderer> r = temporaryCloth->GetSpriteRenderer())
                r->SetEnabled(true);
            copyCloth->HideAll();
        }
    // The copy may start with the alpha of an original that is already fading, so it is brought up
    // to 1 by a fade of its own.
    if (temporaryCloth)
        temporaryCloth->StartFadeIn();
    copy->SetActive(true);
}

// --- Hooks.

void MWEClothItem::OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // overrideSocketTagCheck opens this preview to sockets of other kinds, but not the drop:
    // OnOverSocketRecieve tests the tag alone.
    if (!CheckSocket(socket->socketTag.name) && !overrideSocketTagCheck)
        return;
    const Ref<MWECharacterController> character = CharacterOf(*socket);
    StartFadeOut();
    bool made = false;
    // A wig carried over a doll that wears a hat gets no copy. The carried wig still fades and the
    // wig in the socket is still hidden, so exit, drop or release must restore both as usual.
    const bool wearsHat = character && character->socketData.hat && character->socketData.hat->Count() > 0;
    if (!wearsHat || type != ClothType::WIG) {
        GeneratePreview(socket);
        made = true;
    }
    HideSocketItem(*socket, originalRenderers);
    // `made` ensures that only a copy from this call is moved, not one left in temporaryCloth from
    // before.
    if (character && made && temporaryCloth)
        temporaryCloth->SetLocalPositionZ(0);
}

// Runs for sockets of every kind, without a tag check: where nothing was previewed, the lists are
// empty and the fade merely ends at 1.
void MWEClothItem::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    ClearSocketOfPreviews(*socket);
    if (temporaryCloth)
        Engine::Destroy(temporaryCloth->Owner());
    temporaryCloth = nullptr;
    StartFadeIn();
    ActivateOriginalRenderers();
}

void MWEClothItem::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // Stacking is switched off in any receiving socket, fitting or not, and comes back in
    // OnRemovedFromSocket; hence it stands before the tag check.
    if (const Ref<MWEStackable> s = Stackable())
        s->canStack = false;
    ClearSocketOfPreviews(*socket);
    if (!CheckSocket(socket->socketTag.name)) {
        currentCharacter = nullptr;
        return;
    }
    // Routines stop before SetFullOpaque, because a fade still running would lower the alpha again
    // in the next frame.
    Engine::StopAllRoutines(*this);
    ActivateOriginalRenderers();
    FitDragCollider(false, true);
    SetFullOpaque();
    SetLocalPositionZ(0);
    // Becomes null when the socket has no doll among its parents, as on a display figure.
    currentCharacter = CharacterOf(*socket);
    SetDragColliders(false, false);
    // The socket reports each object that leaves it, so the handler has to compare the draggable
    // with its own.
    socket->OnRemovedObject.Add<&MWEClothItem::RemovedFromSocket>(this);
    watchedSockets.push_back(socket);
}

void MWEClothItem::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (const Ref<MWEStackable> s = Stackable())
        s->canStack = true;
    ClearSocketOfPreviews(*socket);
}

void MWEClothItem::RemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    const Ref<MWSocket> socket = sender.As<MWSocket>();
    if (!socket)
        return;
    // The subscription lasts for one removal; the next drop into a fitting socket adds it again.
    socket->OnRemovedObject.Remove<&MWEClothItem::RemovedFromSocket>(this);
    std::erase(watchedSockets, socket);
    FitDragCollider(true, true);
    PlaceSupportCollider();
    if (!currentCharacter)
        return;
    if (draggable == draggableObject) {
        SetDragColliders(true, true);
        draggableObject->dropSoundVolume = 1;
    }
    // An item that leaves without moving was not carried off, so it has to drop past the wearer.
    // One that is moving keeps currentCharacter until the next OnPointerDown clears it.
    if (draggable && !draggable->IsMoving()) {
        FallBehind(*currentCharacter);
        currentCharacter = nullptr;
    }
}

// The interval spans both colliders of the wearer. With a drag collider from 0 to 3 and a support
// collider from -0.2 to 0.1, it runs from 3 down to -0.21; the extra 0.01 takes in a surface lying
// exactly on the lower edge.
void MWEClothItem::FallBehind(MWECharacterController& wearer) {
    const Ref<MWDraggableObject> over = wearer.DraggableObject();
    const Ref<Core::MWPhysics> p = over ? over->Physics() : nullptr;
    if (!p || !draggableObject)
        return;
    const Ref<Engine::Collider2D> drag = p->DraggableCollider(), support = p->SupportCollider();
    if (!drag || !support)
        return;
    const Engine::Bounds a = drag->GetBounds(), b = support->GetBounds();
    const float start = std::max(a.Max().y, b.Max().y);
    const float end = std::min(a.Min().y, b.Min().y) - 0.01f;
    draggableObject->IgnoreHeightInterval(start, end, *over);
}

void MWEClothItem::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    currentCharacter = nullptr;
    FitDragCollider(true, true);
}

void MWEClothItem::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    // DestroyImmediate removes the copy within this call, so nothing that runs later in the same
    // frame still meets it in the socket.
    if (temporaryCloth)
        Engine::DestroyImmediate(temporaryCloth->Owner());
    temporaryCloth = nullptr;
    ActivateOriginalRenderers();
}

MW_REGISTER(MWEClothItem::ClothType, Engine::NoBase) {
    using T = MWEClothItem::ClothType;
    type.Values({{"NONE", T::NONE},
                 {"SHOE", T::SHOE},
                 {"CLOTH", T::CLOTH},
                 {"WIG", T::WIG},
                 {"HAT", T::HAT},
                 {"NECK", T::NECK},
                 {"MASK", T::MASK},
                 {"GLOVE", T::GLOVE},
                 {"GLASSES", T::GLASSES},
                 {"ACCESORY", T::ACCESORY}});
}
MW_REGISTER(MWEClothItem::BaseClothState, Engine::NoBase) {
    using T = MWEClothItem::BaseClothState;
    type.Values({{"NORMAL", T::NORMAL}, {"FOLDED", T::FOLDED}, {"HANGED", T::HANGED}});
}
MW_REGISTER(MWEClothItem, Core::MWInteractive) {
    using C = MWEClothItem;
    // Only these three settings are registered; the references and lists are filled at run time by
    // WhenCreated and the socket events.
    MW_FIELDS(C, type, dragState, overrideSocketTagCheck);
}

} // namespace Mirrowen::Extensions
