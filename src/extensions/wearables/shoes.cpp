/*
 * Arranges a pair of shoes for the hand, for a doll's feet or for a mannequin, and keeps colliders
 * and sorting in step. Entering a shoes socket hides the pair already there and builds a preview
 * copy; leaving it, or lifting the finger, undoes both through ResetAll. Receiving sets either
 * character, whose pose changes then re-place the shoes, or mannequin, which is dressed once. The
 * socket's removal event reverses all this, and it must drop the subscriptions before it clears
 * character and socket.
 */
#include "extensions/wearables/shoes.hpp"

#include "extensions/wearables/mannequin.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_poses.hpp"
#include "extensions/wearables/outfit.hpp"
#include "extensions/wearables/wearable.hpp"
#include "extensions/wearables/wearer_sorting.hpp"

namespace Mirrowen::Extensions {

namespace {

constexpr const char* ShoesTag = "Default\\CharShoes";
// Half the distance between a doll's feet at body scale 1.
constexpr float FootX = 0.18f;

void Place(const Ref<SpriteRenderer>& r, Engine::Vec3 at, float degrees, float scale) {
    if (!r)
        return;
    r->GetTransform().SetLocalPosition(at);
    r->GetTransform().SetLocalRotation(Engine::Quat::Euler(0, 0, degrees));
    r->GetTransform().SetLocalScale({scale, scale, 1});
}

} // namespace

// --- Arrangements.

void MWEShoes::ShoesStates::DragSetup() const {
    for (const Ref<SpriteRenderer>& r : {LeftRenderer, RightRenderer})
        if (r) {
            r->SetEnabled(true);
            r->SetFlipX(false);
            r->GetTransform().SetLocalScale({1, 1, 1});
        }
    // The tilt is set as a world rotation, unlike the local ones used on the feet, so a carried
    // pair looks the same however its parent is turned. The left shoe sits 0.01 lower in z than
    // the right.
    if (LeftRenderer) {
        LeftRenderer->GetTransform().SetLocalPosition({0.33f, 0, -0.01f});
        LeftRenderer->GetTransform().SetRotation(Engine::Quat::Euler(0, 0, 10));
    }
    if (RightRenderer) {
        RightRenderer->GetTransform().SetLocalPosition({0.1f, 0, 0});
        RightRenderer->GetTransform().SetRotation(Engine::Quat::Euler(0, 0, 4));
    }
}

// Mirrors the left shoe. That flip is also what makes IsDragSetup false.
void MWEShoes::ShoesStates::NormalSetup() const {
    for (const Ref<SpriteRenderer>& r : {LeftRenderer, RightRenderer})
        if (r)
            r->SetEnabled(true);
    if (LeftRenderer)
        LeftRenderer->SetFlipX(true);
    if (RightRenderer)
        RightRenderer->SetFlipX(false);
}

void MWEShoes::ShoesStates::SleepSetup() const {
    for (const Ref<SpriteRenderer>& r : {LeftRenderer, RightRenderer})
        if (r)
            r->SetFlipX(false);
}

// Judges by the left shoe's flips alone, so it is also true after SleepSetup if the shoe is not
// flipped in y, and false when there is no left renderer.
bool MWEShoes::ShoesStates::IsDragSetup() const {
    return LeftRenderer && !LeftRenderer->FlipX() && !LeftRenderer->FlipY();
}

// --- Life.

Ref<Core::MWDraggableObject> MWEShoes::Draggable() {
    return GetObject<Core::MWDraggableObject>();
}

void MWEShoes::WhenCreated() {
    // Arranges the pair only if it has no wearer and is not already laid out for the hand; the
    // colliders follow because the renderers have moved.
    if (!character && !shoesStates.IsDragSetup()) {
        shoesStates.DragSetup();
        UpdateColliders();
    }
    StartFadeIn();
}

// The preview hangs under the socket's side and not under this pair, so it would outlive the pair
// if it were not destroyed here.
void MWEShoes::WhenDestroyed() {
    if (tempShoes)
        Engine::Destroy(tempShoes->Owner());
}

void MWEShoes::UpdateColliders() {
    const Ref<Core::MWDraggableObject> d = Draggable();
    const Ref<Core::MWPhysics> p = d ? d->Physics() : nullptr;
    if (!p)
        return;
    p->UpdateDragCollider(true, true);
    p->UpdateSupportCollider();
    if (const Ref<Engine::BoxCollider2D> box = p->DraggableCollider().As<Engine::BoxCollider2D>()) {
        // Enlarges whatever size UpdateDragCollider has just left, so it must come after that
        // call: 1 by 0.5 becomes 1.2 by 0.6. Colliders of other shapes keep their size. For a
        // sleeping doll the box's y offset changes sign.
        box->SetSize(box->Size() * 1.2f);
        if (character && character->charState() == CharState::Sleeping)
            box->SetOffset({0, -box->Offset().y});
    }
}

// --- Fades: one of each at a time.

void MWEShoes::StartFadeIn() {
    // Both fades write the same colours, so both are stopped before one starts. On an inactive
    // object nothing new starts, but a running fade still ends.
    fadein.Stop();
    fadeout.Stop();
    if (Owner().ActiveInHierarchy())
        fadein = Engine::StartRoutine(*this, FadeIn());
}

void MWEShoes::StartFadeOut() {
    fadein.Stop();
    fadeout.Stop();
    if (Owner().ActiveInHierarchy())
        fadeout = Engine::StartRoutine(*this, FadeOut());
}

Engine::Routine MWEShoes::FadeIn() {
    const std::vector<Ref<SpriteRenderer>> renderers = Owner().GetAllInChildren<SpriteRenderer>(true);
    const auto show = [&](float alpha) {
        for (const Ref<SpriteRenderer>& r : renderers)
            if (r)
                r->SetColor({1, 1, 1, alpha});
    };
    // From 0.4 up by 8 a second.
    show(0.4f);
    // Takes 0.6 / 8 = 0.075 seconds and passes 0.7 at t 0.5. The renderers were collected before
    // the wait, so each is tested again when it is written; the closing loop sets full white
    // exactly.
    co_await Over(0.6f / 8, [&](float t) { show(0.4f + 0.6f * t); });
    for (const Ref<SpriteRenderer>& r : renderers)
        if (r)
            r->SetColor(Engine::Color::White());
}

Engine::Routine MWEShoes::FadeOut() {
    const std::vector<Ref<SpriteRenderer>> renderers = Owner().GetAllInChildren<SpriteRenderer>(true);
    // Falls by 2 a second, so going from 1 to 0.4 takes about 0.3 seconds, and the pair stays
    // faintly visible under the finger. It gives up as soon as the pair has a parent, so that it
    // does not go on dimming shoes that have been put somewhere.
    for (float alpha = 1; alpha > 0.4f; alpha -= 2 * Engine::DeltaTime()) {
        for (const Ref<SpriteRenderer>& r : renderers)
            if (r)
                r->SetColor({1, 1, 1, alpha});
        co_await Engine::NextFrame();
        if (GetTransform().Parent())
            co_return;
    }
}

// --- Placing on the feet.

void MWEShoes::ToCharacterState() {
    // Writes absolute places, so it can run on every pose change without the shoes drifting. The
    // preview uses it as well, to stand where the real pair would.
    if (!character)
        return;
    if (character->charState() == CharState::Sleeping)
        shoesStates.SleepSetup();
    else
        shoesStates.NormalSetup();
    // Only the x scale is used, for both spacing and size: at 0.5 the shoes stand at -0.09 and
    // 0.09 and are drawn half size.
    const float s = MWEClothing::GetScale(character->bodyType, character->gender).x;
    Place(shoesStates.LeftRenderer, {-FootX * s, 0, 0}, 0, s);
    Place(shoesStates.RightRenderer, {FootX * s, 0, -0.01f}, 0, s);
    // A pose table that records the shoes' places overrides the plain ones.
    if (const Ref<MWECharacterDataHolder> data = MWECharacterDataHolder::Instance) {
        // Replaces position and rotation but leaves the scale set above. A part without an entry
        // keeps its plain place.
        const auto apply = [&](const Ref<SpriteRenderer>& r, const char* part) {
            if (const auto at = data->GetDataOnly(*character, part); at && r) {
                r->GetTransform().SetLocalPosition((*at)[0]);
                r->GetTransform().SetLocalRotation(Engine::Quat::Euler((*at)[1]));
            }
        };
        apply(shoesStates.LeftRenderer, "leftShoe");
        apply(shoesStates.RightRenderer, "rightShoe");
    }
    if (character->charState() == CharState::Sleeping)
        shoesStates.SleepSetup();
    UpdateColliders();
}

void MWEShoes::ResetAll(bool fade) {
    // Brings back the renderers that OnOverSocketEnter hid. The list is emptied afterwards, so a
    // second call cannot switch them on again later.
    if (originalShoes && !originalRenderers.empty()) {
        for (const Ref<SpriteRenderer>& r : originalRenderers)
            if (r) {
                r->SetEnabled(true);
                r->SetColor(Engine::Color::White());
            }
        originalRenderers.clear();
    }
    if (fade)
        StartFadeIn();
    if (tempShoes)
        Engine::Destroy(tempShoes->Owner());
    // Cleared so that neither WhenDestroyed nor a later reset destroys the same preview again.
    tempShoes = nullptr;
}

// --- Hooks.

void MWEShoes::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Lays the pair out for the hand first, because the colliders are then updated to that
    // arrangement.
    shoesStates.DragSetup();
    UpdateColliders();
}

void MWEShoes::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    UpdateColliders();
    ResetAll(false);
}

void MWEShoes::OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket> over) {
    if (over->socketTag.name != ShoesTag)
        return;
    // Remembered together with the renderers hidden below; ResetAll restores them only when both
    // are there.
    originalShoes = over->GetInChildren<MWEShoes>();
    if (over->Count() > 0)
        if (const Ref<Core::MWDraggableObject> first = over->GetDraggableAtIndex(0))
            for (const Ref<SpriteRenderer>& r : first->Owner().GetAllInChildren<SpriteRenderer>(true)) {
                r->SetEnabled(false);
                originalRenderers.push_back(r);
            }
    Engine::SceneObject* copy =
        Engine::SceneObject::Instantiate(Owner(), &MWEClothItem::PreviewParent(*over, Draggable()));
    std::string name = copy->Name();
    MWEClothItem::ReplaceAll(name, "Clone", "Preview");
    copy->SetName(name);
    // Only ever shown while a finger carries the original: never saved.
    copy->SetHideFlags(copy->HideFlags() | Engine::HideFlags::DontSave);
    // Stays hidden while it is placed and sorted, so it is not seen in the carried arrangement.
    // ShowPreviewNextFrame switches it on.
    copy->SetActive(false);
    const Ref<MWEShoes> preview = copy->Get<MWEShoes>();
    tempShoes = preview;
    // The copy must not be grabbed or pushed by physics while it only shows how the pair would
    // look.
    if (const Ref<Core::MWDraggableObject> d = copy->Get<Core::MWDraggableObject>())
        if (const Ref<Core::MWPhysics> p = d->Physics()) {
            if (const Ref<Engine::Collider2D> c = p->DraggableCollider())
                c->SetEnabled(false);
            if (const Ref<Engine::Rigidbody2D> body = p->Rigidbody2D())
                body->SetSimulated(false);
        }
    // The copy starts with the carried pair's transform values, so root and sprites go back to
    // neutral before the feet are placed; otherwise those values would add to the foot positions.
    copy->GetTransform().SetLocalPosition({0, 0, 0});
    copy->GetTransform().SetLocalRotation(Engine::Quat::Identity());
    copy->GetTransform().SetLocalScale({1, 1, 1});
    if (const Ref<Core::MWDraggableObject> d = copy->Get<Core::MWDraggableObject>())
        if (const Ref<Core::MWSprites> sprites = d->Sprites())
            sprites->GetTransform().SetLocalScale({1, 1, 1});
    // A doll is looked for first, a mannequin only without one. The preview's fields are set
    // directly, without subscribing to the doll's events.
    if (const Ref<MWECharacterController> doll = MWEClothItem::CharacterOf(*over); doll && preview) {
        preview->character = doll;
        preview->ToCharacterState();
        SortShoesAndGloves(*doll, nullptr, preview.Get(), nullptr, nullptr);
    } else if (const Ref<MWECharacterMannequin> figure = MWEClothItem::MannequinOf(*over); figure && preview) {
        preview->mannequin = figure;
        preview->StandOn(*figure);
        SortShoesAndGloves(figure->socketData, nullptr, preview.Get(), nullptr, nullptr);
    }
    if (preview)
        Engine::StartRoutine(*this, ShowPreviewNextFrame(preview));
    StartFadeOut();
}

Engine::Routine MWEShoes::ShowPreviewNextFrame(Ref<MWEShoes> copy) {
    // Leaving the socket or lifting the finger within this frame destroys the copy, hence the test
    // after the wait. Alpha is set to 1 because the copy may have been taken in the middle of a
    // fade.
    co_await Engine::NextFrame();
    if (!copy)
        co_return;
    for (const Ref<SpriteRenderer>& r : {copy->shoesStates.LeftRenderer, copy->shoesStates.RightRenderer})
        if (r)
            r->SetAlpha(1);
    copy->Owner().SetActive(true);
}

// Sorts the wearer again with no pair given, since the preview that was passed on entry is about
// to go, and then lets the carried pair fade back in.
void MWEShoes::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> over) {
    if (const Ref<MWECharacterController> doll = MWEClothItem::CharacterOf(*over))
        SortShoesAndGloves(*doll, nullptr, nullptr, nullptr, nullptr);
    else if (const Ref<MWECharacterMannequin> figure = MWEClothItem::MannequinOf(*over))
        SortShoesAndGloves(figure->socketData, nullptr, nullptr, nullptr, nullptr);
    ResetAll(true);
}

void MWEShoes::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> over) {
    if (over->socketTag.name != ShoesTag)
        return;
    character = MWEClothItem::CharacterOf(*over);
    // Without a doll, character stays empty, so the pose handling below never applies to a
    // mannequin.
    if (!character) {
        if (const Ref<MWECharacterMannequin> figure = MWEClothItem::MannequinOf(*over))
            DressMannequin(*figure, over);
        return;
    }
    GetTransform().SetLocalPosition({0, 0, 0});
    GetTransform().SetLocalScale({1, 1, 1});
    socket = over;
    over->OnRemovedObject.Add<&MWEShoes::HandleOnRemovedObject>(this);
    character->OnStateChanged.Add<&MWEShoes::HandleOnStateChangedCharacter>(this);
    ToCharacterState();
    const Ref<Core::MWDraggableObject> d = Draggable();
    const Ref<Core::MWPhysics> p = d ? d->Physics() : nullptr;
    // Must follow ToCharacterState, which updates the colliders. With its drag collider off, a
    // pair worn by a doll is not picked up through that collider; DressMannequin leaves it on.
    if (p && p->DraggableCollider())
        p->DraggableCollider()->SetEnabled(false);
    SortShoesAndGloves(*character, nullptr, this, nullptr, nullptr);
    if (p && p->SupportCollider())
        p->SupportCollider()->SetEnabled(false);
    if (d)
        if (const Ref<Core::MWSprites> sprites = d->Sprites())
            for (const Ref<SpriteRenderer>& r : sprites->Renderers())
                if (r)
                    r->SetColor(Engine::Color::White());
    // Raised last, so listeners such as MWEShoesPositionHandler find the feet already placed.
    OnEquip.Raise(Ref<MWBehaviour>(this));
}

// The pair on a figure's feet, at the figure's own places.
void MWEShoes::StandOn(const MWECharacterMannequin& figure) {
    // Uses the mannequin's own positions and angles at scale 1, not the body scale a doll's shoes
    // get. Both the preview and the real pair are placed here.
    shoesStates.NormalSetup();
    Place(shoesStates.LeftRenderer, {figure.leftShoePos.x, figure.leftShoePos.y, 0}, figure.leftShoeRot, 1);
    Place(shoesStates.RightRenderer, {figure.rightShoePos.x, figure.rightShoePos.y, -0.01f}, figure.rightShoeRot, 1);
}

// A figure stands still: the shoes go to its own places, once, and a finger can take them off it again.
void MWEShoes::DressMannequin(MWECharacterMannequin& figure, Ref<MWSocket> over) {
    mannequin = Ref<MWECharacterMannequin>(&figure);
    GetTransform().SetLocalPosition({0, 0, 0});
    GetTransform().SetLocalScale({1, 1, 1});
    socket = over;
    over->OnRemovedObject.Add<&MWEShoes::HandleOnRemovedObject>(this);
    StandOn(figure);
    UpdateColliders();
    const Ref<Core::MWDraggableObject> d = Draggable();
    const Ref<Core::MWPhysics> p = d ? d->Physics() : nullptr;
    if (p && p->DraggableCollider())
        p->DraggableCollider()->SetEnabled(true);
    SortShoesAndGloves(figure.socketData, nullptr, this, nullptr, nullptr);
    if (p && p->SupportCollider())
        p->SupportCollider()->SetEnabled(false);
    if (d)
        if (const Ref<Core::MWSprites> sprites = d->Sprites())
            for (const Ref<SpriteRenderer>& r : sprites->Renderers())
                if (r)
                    r->SetColor(Engine::Color::White());
    OnEquip.Raise(Ref<MWBehaviour>(this));
}

void MWEShoes::HandleOnRemovedObject(Ref<MWBehaviour>, Ref<Core::MWDraggableObject> draggable) {
    const Ref<Core::MWDraggableObject> d = Draggable();
    // The socket reports every object taken out of it, so others are ignored. The null test comes
    // first: with no draggable of its own, null would equal null and d would be used below.
    if (!draggable || draggable != d)
        return;
    GetTransform().SetLocalScale({1, 1, 1});
    shoesStates.DragSetup();
    const Ref<Core::MWPhysics> p = d->Physics();
    if (p && p->SupportCollider() && p->DraggableCollider()) {
        p->SupportCollider()->SetEnabled(true);
        p->DraggableCollider()->SetEnabled(true);
        // The pair keeps the height it stands at.
        const float before = p->SupportCollider()->GetBounds().Min().y;
        UpdateColliders();
        const float after = p->SupportCollider()->GetBounds().Min().y;
        SetWorldPositionY(WorldPositionY() + before - after);
    }
    if (character)
        character->OnStateChanged.Remove<&MWEShoes::HandleOnStateChangedCharacter>(this);
    // Raised while character and socket are still set, so listeners can still tell who wore the
    // pair.
    OnUnequip.Raise(Ref<MWBehaviour>(this));
    if (socket)
        socket->OnRemovedObject.Remove<&MWEShoes::HandleOnRemovedObject>(this);
    socket = nullptr;
    character = nullptr;
    mannequin = nullptr;
}

void MWEShoes::HandleOnStateChangedCharacter() {
    ToCharacterState();
}

void MWEShoes::ActAsPreview(Ref<MWSocket> over, bool active) {
    // Only a doll is handled: with a mannequin's socket, or when active is false, character
    // becomes empty and the shoes stay as they are.
    character = active ? MWEClothItem::CharacterOf(*over) : nullptr;
    if (character)
        ToCharacterState();
}

MW_REGISTER(MWEShoes::ShoesStates, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEShoes+ShoesStates");
    using S = MWEShoes::ShoesStates;
    MW_FIELDS(S, LeftRenderer, RightRenderer);
}
MW_REGISTER(MWEShoes, Core::MWInteractive) {
    using C = MWEShoes;
    MW_FIELDS(C, shoesStates, behindClothing);
    type.Event<&C::OnEquip>("OnEquip");
    type.Event<&C::OnUnequip>("OnUnequip");
}

} // namespace Mirrowen::Extensions
