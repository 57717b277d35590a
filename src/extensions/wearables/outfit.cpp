/*
 * Switches an outfit between a folded piece and the drawings for a wearer's body and pose.
 * charCompatible maps body and gender to a pair of standing and sitting objects;
 * UpdateStateObjects selects the pair, ChangeState shows one of its objects or the folded one, and
 * SetScale sizes it for the wearer. Hovering over an outfit socket fades the original and builds
 * temporaryCloth, a copy dressed for that wearer; leaving or letting go destroys it. Once a doll
 * receives the outfit, it follows the doll's pose through Listen until it is picked up or removed.
 */
#include "extensions/wearables/outfit.hpp"

#include "extensions/wearables/mannequin.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_poses.hpp"
#include "extensions/stacking/pile.hpp"
#include "extensions/wearables/wearer_sorting.hpp"

namespace Mirrowen::Extensions {

namespace {

constexpr const char* OutfitTag = "Default\\CharOutfit";

} // namespace

// --- Sets.

void MWEClothing::StateObjects::Enable(const Engine::SceneObject* which) const {
    // Where one object fills both places, as in the baby set, both passes compare equal and it
    // stays on.
    for (const Ref<Engine::SceneObject>& o : {standing, sitting})
        if (o)
            o->SetActive(o.Get() == which);
}
void MWEClothing::StateObjects::ToStand() const {
    // A set without an object for this pose is left as it is, rather than having its other object
    // switched off.
    if (standing)
        Enable(standing.Get());
}
void MWEClothing::StateObjects::ToSit() const {
    if (sitting)
        Enable(sitting.Get());
}

bool MWEClothing::ClothCompatibility::IsCompatibleWithCharacter(const MWECharacterController* c) const {
    // No character counts as compatible, which lets a mannequin's socket through OverBadCharacter.
    return !c || (c->bodyType == characterType && c->gender == characterGender);
}

const MWEClothing::StateObjects* MWEClothing::CurrentStateObjects() {
    // Falls back to the first entry, adult male in the table built by WhenCreated; the result is
    // null only when the table is empty.
    if (!currentStateObjects && !charCompatible.empty())
        currentStateObjects = &charCompatible.front().stateObjects;
    return currentStateObjects;
}

// --- Life.

void MWEClothing::WhenCreated() {
    MWEClothItem::WhenCreated();
    // Babies use one drawing for both poses. This must come before the table below, which copies
    // the sets.
    babySet.sitting = babySet.standing;
    using B = CharacterBodyType;
    using G = CharacterGender;
    charCompatible = {{B::Adult, G::Male, adultSet},    {B::Adult, G::Female, adultSet},
                      {B::Teenager, G::Male, adultSet}, {B::Teenager, G::Female, adultSet},
                      {B::Child, G::Male, childSet},    {B::Child, G::Female, childSet},
                      {B::Baby, G::Male, babySet},      {B::Baby, G::Female, babySet}};
    // This points into charCompatible, whose entries were just replaced, so an old value must not
    // be kept.
    currentStateObjects = nullptr;
    type = ClothType::CLOTH;
    ChangeState(ClothStateType::Folded, false);
    FitDragCollider(true, true);
    PlaceSupportCollider();
    WidenFoldedCollider();
    if (draggableObject) {
        // Both checks answer true for a socket the outfit must not go into: the first goes by baby
        // size, the second by the table.
        draggableObject->socketIgnoreInterogations.Add<&MWEClothing::DoesNotFit>(this);
        draggableObject->socketIgnoreInterogations.Add<&MWEClothing::OverBadCharacter>(this);
        if (const Ref<Core::MWSprites> sprites = draggableObject->Sprites())
            for (const Ref<SpriteRenderer>& r : sprites->Renderers())
                if (r && r->Owner().ActiveInHierarchy() && r->SortingOrder() >= 0)
                    r->SetSortingOrder(50);
    }
}

void MWEClothing::WhenEnabled() {
    // SetScale does nothing while the object is inactive, so the wearer's size is asked for again
    // here; a mannequin is looked up among the parents because it is not kept in currentCharacter.
    SetFullOpaque();
    if (currentCharacter)
        SetScale(GetScale(currentCharacter->bodyType, currentCharacter->gender));
    else if (const Ref<MWECharacterMannequin> figure = GetInParent<MWECharacterMannequin>(true))
        SetScale(GetScale(figure->bodyType, CharacterGender::Male));
}

// --- State.

void MWEClothing::ChangeState(ClothStateType state, bool force) {
    // An unforced call for the current state raises no events and starts no resizing.
    if (!force && state == clothState)
        return;
    clothState = state;
    // Only a folded outfit may go on a pile.
    if (const Ref<MWEStackable> s = Stackable())
        s->canStack = state == ClothStateType::Folded;
    const Ref<MWBehaviour> me(this);
    if (state == ClothStateType::Standing || state == ClothStateType::Sitting) {
        const StateObjects* set = CurrentStateObjects();
        if (state == ClothStateType::Standing) {
            // onStand and onSit are raised before the objects switch, onFolded after, and
            // onChangedState last of all, once the new drawing is in place.
            onStand.Raise(me);
            if (set)
                set->ToStand();
        } else {
            onSit.Raise(me);
            if (set)
                set->ToSit();
        }
        if (folded)
            folded->SetActive(false);
        // Without a doll the size is 1; ChangeToCharacter for a mannequin asks for its own size
        // after this.
        SetScale(currentCharacter ? GetScale(currentCharacter->bodyType, currentCharacter->gender) : Vec2{1, 1});
    } else {
        ChangeToFolded();
        onFolded.Raise(me);
        FitDragCollider(true, true);
    }
    onChangedState.Raise(state);
}

void MWEClothing::ChangeToFolded() {
    if (draggableObject)
        if (const Ref<Core::MWSprites> sprites = draggableObject->Sprites())
            sprites->SetScale({1, 1});
    // Goes through the whole table and not just the current set, so no drawing stays on whichever
    // set was last selected.
    for (const ClothCompatibility& c : charCompatible)
        c.stateObjects.HideAll();
    if (folded)
        folded->SetActive(true);
}

void MWEClothing::HideAll() {
    if (const StateObjects* set = CurrentStateObjects())
        set->HideAll();
    if (folded)
        folded->SetActive(false);
}

void MWEClothing::UpdateStateObjects(CharacterBodyType type, CharacterGender gender, bool ignoreGender) {
    const StateObjects* next = nullptr;
    // The first match wins: with ignoreGender an adult body takes the adult male entry, as it
    // stands before the female one.
    for (const ClothCompatibility& c : charCompatible)
        if (c.characterType == type && (ignoreGender || c.characterGender == gender)) {
            next = &c.stateObjects;
            break;
        }
    if (next == currentStateObjects)
        return;
    // Only hides the old set. The new one appears when ChangeState next shows a standing or
    // sitting state. With no match the pointer becomes null, and CurrentStateObjects falls back to
    // the first entry.
    if (const StateObjects* now = CurrentStateObjects())
        now->HideAll();
    currentStateObjects = next;
}

void MWEClothing::ChangeToCharacter(MWECharacterController& character, bool resize) {
    UpdateStateObjects(character.bodyType, character.gender, false);
    switch (character.charState()) {
    case CharState::Standing:
        ChangeState(ClothStateType::Standing, false);
        break;
    case CharState::Sitting:
        ChangeState(ClothStateType::Sitting, false);
        break;
    // Any pose but standing or sitting shows the folded piece.
    default:
        ChangeState(ClothStateType::Folded, false);
        break;
    }
    if (resize)
        SetScale(GetScale(character.bodyType, character.gender));
}

void MWEClothing::ChangeToCharacter(MWECharacterMannequin& mannequin) {
    // A figure has no gender: the first drawings for its body, at the male size, in its one pose.
    UpdateStateObjects(mannequin.bodyType, CharacterGender::Male, true);
    // Forced, because UpdateStateObjects may have hidden the old set while clothState stayed the
    // same; an unforced call would then return without showing the new one.
    ChangeState(mannequin.outfitState, true);
    SetScale(GetScale(mannequin.bodyType, CharacterGender::Male));
}

void MWEClothing::CharacterStateChanged(CharState) {
    // The state passed in is not used: ChangeToCharacter reads it from the doll. No resize is
    // asked for, since ChangeState already sizes the outfit when the pose really changes.
    if (currentCharacter)
        ChangeToCharacter(*currentCharacter, false);
}

void MWEClothing::Listen(MWECharacterController* character, bool on) {
    // The old subscription goes first, so there is at most one at a time, and listening twice to
    // the same doll does not double the calls.
    if (listened)
        listened->OnStateChanged.Remove<&MWEClothing::CharacterStateChanged>(this);
    listened = nullptr;
    if (on && character) {
        character->OnStateChanged.Add<&MWEClothing::CharacterStateChanged>(this);
        listened = character;
    }
}

// --- Size.

Vec2 MWEClothing::GetScale(CharacterBodyType type, CharacterGender gender) {
    // The first record for this body and gender gives one factor for both axes: a scale of 0.8
    // returns {0.8, 0.8}. Without a data holder or a match the size is 1.
    if (const Ref<MWECharacterDataHolder> data = MWECharacterDataHolder::Instance)
        for (const MWECharacterDataHolder::SpritesSave& s : data->statesSprites)
            if (s.charType == type && s.charGender == gender)
                return {s.scale, s.scale};
    return {1, 1};
}

void MWEClothing::SetScale(Vec2 scale) {
    if (Enabled() && Owner().ActiveInHierarchy())
        Engine::StartRoutine(*this, UpdateScale(scale));
}

Engine::Routine MWEClothing::UpdateScale(Vec2 scale) {
    // For a few frames, so that the lift and landing animations of the draggable do not leave their own size.
    for (int frame = 0; frame < 15; ++frame) {
        // The object itself is held at 1 and only its sprites take the wearer's scale, so the two
        // do not multiply.
        GetTransform().SetLocalScale({1, 1, 1});
        if (draggableObject)
            if (const Ref<Core::MWSprites> sprites = draggableObject->Sprites())
                sprites->SetScale(scale);
        co_await Engine::NextFrame();
    }
}

void MWEClothing::WidenFoldedCollider() {
    // The factors apply to the current size, so the collider must be refitted before each
    // widening: 1 by 0.4 becomes 1.1 by 0.8, but a second pass would give 1.21 by 1.6.
    if (clothState != ClothStateType::Folded || !draggableObject)
        return;
    if (const Ref<Core::MWPhysics> p = draggableObject->Physics())
        if (const Ref<Engine::BoxCollider2D> box = p->DraggableCollider().As<Engine::BoxCollider2D>())
            box->SetSize({box->Size().x * 1.1f, box->Size().y * 2});
}

bool MWEClothing::DoesNotFit(Ref<MWSocket> socket) {
    if (!Enabled() || socket->socketTag.name != OutfitTag)
        return false;
    // True when exactly one side is baby size: a normal outfit over a baby gives false != true and
    // is refused, a baby outfit over a baby gives true != true and is let through.
    if (const Ref<MWECharacterController> c = CharacterOf(*socket))
        return babySize != (c->bodyType == CharacterBodyType::Baby);
    if (const Ref<MWECharacterMannequin> figure = MannequinOf(*socket))
        return babySize != (figure->bodyType == CharacterBodyType::Baby);
    return false;
}

bool MWEClothing::OverBadCharacter(Ref<MWSocket> socket) {
    if (socket->socketTag.name != OutfitTag)
        return false;
    const Ref<MWECharacterController> c = CharacterOf(*socket);
    // One matching entry is enough. With an empty table every outfit socket is refused, a
    // mannequin's included.
    for (const ClothCompatibility& entry : charCompatible)
        if (entry.IsCompatibleWithCharacter(c.Get()))
            return false;
    return true;
}

void MWEClothing::ShowHiddenRenderers() {
    // The list holds what HideSocketItem hid under the preview. Emptying it makes a second call
    // harmless, and entries whose renderer has gone are skipped.
    for (const Ref<SpriteRenderer>& r : originalRenderers)
        if (r)
            r->SetEnabled(true);
    originalRenderers.clear();
}

// --- Hooks.

void MWEClothing::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // The doll is let go before folding, so that its later pose changes cannot unfold an outfit
    // being carried.
    Listen(nullptr, false);
    currentCharacter = nullptr;
    ChangeState(ClothStateType::Folded, false);
    FitDragCollider(true, true);
    if (draggableObject)
        if (const Ref<Core::MWPhysics> p = draggableObject->Physics())
            if (const Ref<Engine::BoxCollider2D> box = p->DraggableCollider().As<Engine::BoxCollider2D>())
                box->SetSize({box->Size().x * 1.1f, box->Size().y * 2});
    // The pointer's vertical offset becomes the distance from the outfit's origin to the bottom of
    // its drawing: origin at 2 and lowest edge at 1.4 give 0.6. Bounds without a finite lower edge
    // leave the offset unchanged.
    const Core::Rectangle bounds = Core::MWUtilities::CalculateBoundsFromRenderers(Owner(), nullptr, nullptr);
    if (draggableObject && std::isfinite(bounds.yMin()))
        draggableObject->SetPointerOffset(
            {draggableObject->PointerOffset().x, std::abs(WorldPositionY() - bounds.yMin())});
}

// On a figure the outfit's touch area is a fixed box for the figure's body, not the outline of its drawing.
void MWEClothing::FitMannequinBox(CharacterBodyType body) {
    const Ref<Core::MWPhysics> physics = draggableObject ? draggableObject->Physics() : nullptr;
    auto* box = physics ? dynamic_cast<Engine::BoxCollider2D*>(physics->DraggableCollider().Get()) : nullptr;
    if (!box)
        return;
    struct Box {
        Vec2 size, offset;
    };
    static constexpr Box boxes[] = {{{1.25f, 1.55f}, {0, -0.75f}},
                                    {{0.82409f, 0.8416f}, {0, -0.4208f}},
                                    {{0.588f, 0.7108f}, {0.0026f, -0.3616f}},
                                    {{0.26f, 0.38f}, {0.003f, -0.21f}}};
    // The body's enum value picks the row, and a value outside 0 to 3 takes the nearest one. The
    // boxes hang below the origin: in the second row the offset of -0.4208 is half the height of
    // 0.8416, which puts the top edge at 0.
    const Box& b = boxes[std::clamp(static_cast<int>(body), 0, 3)];
    box->SetSize(b.size);
    box->SetOffset(b.offset);
}

void MWEClothing::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (const Ref<MWECharacterMannequin> figure = GetInParent<MWECharacterMannequin>(true)) {
        FitMannequinBox(figure->bodyType);
    } else {
        FitDragCollider(true, true);
        PlaceSupportCollider();
    }
    const Ref<MWSocket> socket = HoldingSocket();
    // In an outfit socket the state is kept, as the receiving hook chooses it there.
    if (!socket || socket->socketTag.name != OutfitTag)
        ChangeState(ClothStateType::Folded, false);
    // A release over the socket still has its preview, so the copy is removed here and the
    // renderers it covered come back.
    if (temporaryCloth)
        Engine::Destroy(temporaryCloth->Owner());
    temporaryCloth = nullptr;
    ShowHiddenRenderers();
}

void MWEClothing::OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket->socketTag.name != OutfitTag)
        return;
    const Ref<MWECharacterController> character = CharacterOf(*socket);
    const Ref<MWECharacterMannequin> figure = MannequinOf(*socket);
    if (character) {
        UpdateStateObjects(character->bodyType, character->gender, false);
        SortShoesAndGloves(*character, this, nullptr, nullptr, nullptr);
    } else if (figure) {
        UpdateStateObjects(figure->bodyType, CharacterGender::Male, true);
        SortShoesAndGloves(figure->socketData, this, nullptr, nullptr, nullptr);
    }
    StartFadeOut();
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(Owner(), &PreviewParent(*socket, draggableObject));
    // The copy is renamed, for example from "Dress(Clone)" to "Dress(Preview)", the mark by which
    // masks and neckwear tell a preview in their WhenStarted.
    std::string name = copy->Name();
    MWEClothItem::ReplaceAll(name, "(Clone)", "(Preview)");
    copy->SetName(name);
    // Only ever shown while a finger carries the original: never saved.
    copy->SetHideFlags(copy->HideFlags() | Engine::HideFlags::DontSave);
    copy->GetTransform().SetLocalPosition({0, 0, 0});
    copy->GetTransform().SetLocalRotation(Engine::Quat::Identity());
    const Ref<MWEClothing> preview = copy->Get<MWEClothing>();
    temporaryCloth = preview;
    // The copy is only a picture: its colliders must not catch touches or support anything, and
    // physics must not move it out of the socket.
    if (const Ref<MWDraggableObject> d = copy->Get<MWDraggableObject>())
        if (const Ref<Core::MWPhysics> p = d->Physics()) {
            if (const Ref<Engine::Collider2D> c = p->DraggableCollider())
                c->SetEnabled(false);
            if (const Ref<Engine::Collider2D> c = p->SupportCollider())
                c->SetEnabled(false);
            if (const Ref<Engine::Rigidbody2D> body = p->Rigidbody2D())
                body->SetSimulated(false);
        }
    if (preview) {
        if (character) {
            // Set directly and not through Listen: ChangeState needs the doll for the size, but
            // the copy does not subscribe to its pose changes.
            preview->currentCharacter = character;
            preview->ChangeToCharacter(*character, true);
        } else if (figure) {
            preview->ChangeToCharacter(*figure);
        }
        preview->StartFadeIn();
    }
    if (const Ref<Engine::SortingGroup> group = copy->Get<Engine::SortingGroup>())
        group->SetEnabled(false);
    // The hidden renderers are remembered in the original, not in the copy, so they can be shown
    // again after the copy is destroyed.
    HideSocketItem(*socket, originalRenderers);
    copy->GetTransform().SetLocalPosition({0, 0, 0});
}

void MWEClothing::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // Without a preview there is nothing to undo. This also covers sockets of other kinds, for
    // which entering made no copy.
    if (!temporaryCloth)
        return;
    ShowHiddenRenderers();
    StartFadeIn();
    Engine::Destroy(temporaryCloth->Owner());
    temporaryCloth = nullptr;
    if (const Ref<MWECharacterController> character = CharacterOf(*socket))
        SortShoesAndGloves(*character, nullptr, nullptr, nullptr, nullptr);
    else if (const Ref<MWECharacterMannequin> figure = MannequinOf(*socket))
        SortShoesAndGloves(figure->socketData, nullptr, nullptr, nullptr, nullptr);
}

void MWEClothing::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket->socketTag.name != OutfitTag) {
        currentCharacter = nullptr;
        return;
    }
    const Ref<MWECharacterController> character = CharacterOf(*socket);
    // Stops running fades and resizing before anything else. SetFullOpaque then repairs a fade cut
    // off halfway, and the stop must stay ahead of ChangeToCharacter, which may start a new
    // resizing.
    Engine::StopAllRoutines(*this);
    ShowHiddenRenderers();
    SetFullOpaque();
    SetLocalPositionZ(0);
    if (character) {
        // Must be set before ChangeToCharacter, as ChangeState takes the size from it.
        currentCharacter = character;
        Listen(character.Get(), true);
        SetDragColliders(false, false);
        ChangeToCharacter(*character, false);
        SortShoesAndGloves(*character, this, nullptr, nullptr, nullptr);
        // Reported only for a doll and only when this receive plays its sound; a silent placement
        // raises nothing.
        if (socket->IsPlayingSoundThisReceive())
            ShouldSendAnalyticsEvent.Raise(Ref<MWEClothing>(this));
    } else if (const Ref<MWECharacterMannequin> figure = MannequinOf(*socket)) {
        FitMannequinBox(figure->bodyType);
        ChangeToCharacter(*figure);
        currentCharacter = nullptr;
        SortShoesAndGloves(figure->socketData, this, nullptr, nullptr, nullptr);
    }
    if (const Ref<Engine::SortingGroup> group = Get<Engine::SortingGroup>())
        group->SetEnabled(false);
}

void MWEClothing::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket>) {
    // OnPointerDown has already cleared currentCharacter when a finger picked the outfit up, so
    // this part serves removals that happen without a touch.
    if (currentCharacter) {
        Listen(nullptr, false);
        SetDragColliders(true, true);
        // An outfit that is not already moving is dropped behind the doll, which therefore must
        // still be known here.
        if (draggableObject && !draggableObject->IsMoving())
            FallBehind(*currentCharacter);
        currentCharacter = nullptr;
    }
    ChangeState(ClothStateType::Folded, false);
    FitDragCollider(true, true);
    PlaceSupportCollider();
    // Turns back on the group that receiving switched off, so that the loose outfit is sorted as
    // one piece again.
    if (const Ref<Engine::SortingGroup> group = Get<Engine::SortingGroup>())
        group->SetEnabled(true);
}

void MWEClothing::ActAsPreview(Ref<MWSocket> socket, bool active) {
    // Turning the preview on runs the full receiving steps, the pose subscription included. On
    // turning off, OnOverSocketExit returns at once if there is no temporaryCloth, so the
    // subscription is dropped separately.
    if (active) {
        OnOverSocketRecieve(Ref<MWBehaviour>(this), socket);
        return;
    }
    OnOverSocketExit(Ref<MWBehaviour>(this), socket);
    Listen(nullptr, false);
}

MW_REGISTER(MWEClothing::ClothStateType, Engine::NoBase) {
    using T = MWEClothing::ClothStateType;
    type.Values({{"Standing", T::Standing}, {"Sitting", T::Sitting}, {"Folded", T::Folded}});
}
MW_REGISTER(MWEClothing::StateObjects, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEClothing+StateObjects");
    using S = MWEClothing::StateObjects;
    MW_FIELDS(S, standing, sitting);
}
MW_REGISTER(MWEClothing::ClothCompatibility, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEClothing+ClothCompatibility");
    using S = MWEClothing::ClothCompatibility;
    MW_FIELDS(S, characterType, characterGender, stateObjects);
}
MW_REGISTER(MWEClothing, MWEClothItem) {
    using C = MWEClothing;
    // WhenCreated rebuilds charCompatible from the three sets, so a change to the drawings belongs
    // in those sets and not in the table.
    MW_FIELDS(C, babySize, adultSet, childSet, babySet, folded, charCompatible);
    MW_FIELDS(C, forceGlovesBack, forceShoesBack);
    type.Event<&C::onSit>("onSit");
    type.Event<&C::onStand>("onStand");
    type.Event<&C::onSleep>("onSleep");
    type.Event<&C::onFolded>("onFolded");
    type.Event<&C::onHanged>("onHanged");
}

} // namespace Mirrowen::Extensions
