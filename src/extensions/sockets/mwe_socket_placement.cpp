/*
 * Extends sockets with rules about where a received thing lands, how it is turned, whether it is
 * let in, and what is hidden or shown meanwhile. The socket-side components find their socket at
 * start, bind handlers to its events and take the same handlers off when destroyed. A handler in
 * draggableIgnoreInterogations returns true to have the thing ignored. The interactive components
 * belong to the carried thing and react to pointer and socket events. Anchors answer whether they
 * take a thing, from its identifier, its distance or their number of children.
 */
#include "extensions/sockets/mwe_socket_placement.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/renderer.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

namespace {


// The identifier number of a draggable; false without one.
bool IdentifierOf(const MWDraggableObject* draggable, int& id) {
    if (!draggable)
        return false;
    Ref<Core::MWIdentifier> ident;
    if (!Core::MWUtilities::GetIdentifier(*draggable, ident) || !ident)
        return false;
    // id is left untouched on failure, so the 0 that callers start with means nothing until the
    // result is true.
    id = ident->ID;
    return true;
}

// The count covers every kind of child, not just draggables.
int ChildCount(const Engine::Component& c) {
    return c.GetTransform().ChildCount();
}

std::string Lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII letters.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s;
}

} // namespace

// --- Exact places for named objects.

void MWEPositionInSocket::WhenStarted() {
    // Runs as a routine because the setup may have to wait several frames for the identifiers.
    Engine::StartRoutine(*this, Begin());
}

Engine::Routine MWEPositionInSocket::Begin() {
    if (!Fill(sock))
        co_return;
    // Bound before the wait below, so things that arrive during it already reach the handlers.
    sock->draggableIgnoreInterogations.Add<&MWEPositionInSocket::ShouldBeIgnored>(this);
    sock->OnReceivedObject.Add<&MWEPositionInSocket::HandleReceive>(this);
    // The identifiers are bound only after the scene and its saved state are loaded.
    if (!rmgList.empty())
        while (!rmgList.front().receivedID.IsAssigned())
            co_await Engine::NextFrame();
    // Things that are in the socket from the start raised no receive event for this component, so
    // they are sent through the same handler by hand. Nested draggables are found too; those not
    // in rmgList drop out in HandleReceive.
    if (GetTransform().ChildCount() == 0)
        co_return;
    for (Ref<MWDraggableObject> d : Owner().GetAllInChildren<MWDraggableObject>(true))
        HandleReceive(Ref<MWBehaviour>(this), d);
}

void MWEPositionInSocket::WhenDestroyed() {
    // Begin leaves without binding anything when there is no socket.
    if (!sock)
        return;
    sock->draggableIgnoreInterogations.Remove<&MWEPositionInSocket::ShouldBeIgnored>(this);
    sock->OnReceivedObject.Remove<&MWEPositionInSocket::HandleReceive>(this);
}

bool MWEPositionInSocket::ShouldBeIgnored(Ref<MWDraggableObject> draggable, Vec2) {
    int id = 0;
    // A thing without an identifier cannot be matched to a place, so it is ignored like an
    // unlisted one. With an empty rmgList everything is ignored.
    if (!IdentifierOf(draggable.Get(), id))
        return true;
    return std::none_of(rmgList.begin(), rmgList.end(),
                        [&](const RGameObjectTransformPair& p) { return p.receivedID.ID() == id; });
}

Engine::Transform* MWEPositionInSocket::GetTransformFromRGameObject(const MWDraggableObject& draggable) const {
    int id = 0;
    if (!IdentifierOf(&draggable, id))
        return nullptr;
    // The first entry with the identifier decides, even if its transform is empty; the result is
    // then null and HandleReceive leaves the thing where it is.
    for (const RGameObjectTransformPair& p : rmgList)
        if (p.receivedID.ID() == id)
            return p.receivedTransform.Get();
    return nullptr;
}

void MWEPositionInSocket::HandleReceive(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    // Checked again here because Begin calls this directly, without the socket having asked
    // ShouldBeIgnored.
    if (!draggable || ShouldBeIgnored(draggable, {}))
        return;
    Engine::Transform* place = GetTransformFromRGameObject(*draggable);
    if (!place)
        return;
    Engine::Transform& t = draggable->GetTransform();
    // Only the position is animated. Rotation and scale below are set at once in both cases, so
    // the thing already has its final turn and size while it glides.
    if (sock && sock->MoveToAnimation) {
        const Engine::Vec3 to = place->Position();
        Engine::StartRoutine(*this, MoveTo(draggable, {to.x, to.y}));
    } else {
        t.SetPosition(place->Position());
    }
    // Position is copied in world space but rotation and scale as local values, so these two count
    // relative to the thing's own parent, not to the place's.
    t.SetLocalEulerAngles(place->LocalEulerAngles());
    t.SetLocalScale(place->LocalScale());
}

// Moves in a straight line from where the thing is now. With a MoveToAnimationSpeed of 4 and
// frames of 0.1 seconds, progress goes 0.4, 0.8, 1: a move from x 0 to x 10 passes 4 and 8 and
// ends on 10 in the third step.
Engine::Routine MWEPositionInSocket::MoveTo(Ref<MWDraggableObject> draggable, Vec2 to) {
    const Vec2 from = draggable->WorldPosition();
    float progress = 0;
    // The thing is tested on each round because it may be destroyed between two frames.
    while (progress < 1 && draggable) {
        // The clamp makes the last step land exactly on the target: without it the third step of
        // that example would reach 1.2 and overshoot.
        progress = std::clamp(progress + Engine::DeltaTime() * sock->MoveToAnimationSpeed, 0.f, 1.f);
        draggable->SetWorldPosition(from + (to - from) * progress);
        co_await Engine::NextFrame();
    }
}

// --- A row of places.

void MWEOrderedSocketPositions::WhenStarted() {
    if (!Fill(socket))
        return;
    // Receiving fills the first free place; removing and discarding both leave a gap, so they
    // share one handler.
    socket->OnReceivedObject.Add<&MWEOrderedSocketPositions::FindPlace>(this);
    socket->OnRemovedObject.Add<&MWEOrderedSocketPositions::OrderObjects>(this);
    socket->OnDiscardObject.Add<&MWEOrderedSocketPositions::OrderObjects>(this);
}

void MWEOrderedSocketPositions::WhenDestroyed() {
    if (!socket)
        return;
    socket->OnReceivedObject.Remove<&MWEOrderedSocketPositions::FindPlace>(this);
    socket->OnRemovedObject.Remove<&MWEOrderedSocketPositions::OrderObjects>(this);
    socket->OnDiscardObject.Remove<&MWEOrderedSocketPositions::OrderObjects>(this);
}

// A place is free when it has no children, so the hierarchy itself is the record of what is taken.
// If all places are taken, the thing stays where the socket put it.
void MWEOrderedSocketPositions::FindPlace(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    for (const Ref<Engine::Transform>& p : positions)
        if (p && p->ChildCount() == 0) {
            PlaceObject(draggable.Get(), p.Get());
            return;
        }
}

void MWEOrderedSocketPositions::OrderObjects(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    // Goes from front to back so that each move frees the place the next round fills: with A
    // empty, x in B and y in C, x goes to A and then y to B. A thing moves up one place at most in
    // a pass. The bound is written as i + 1 because size() - 1 would wrap around for an empty
    // list.
    for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
        if (!positions[i] || !positions[i + 1] || positions[i]->ChildCount() > 0)
            continue;
        if (Ref<MWDraggableObject> next = positions[i + 1]->Owner().GetInChildren<MWDraggableObject>(true))
            PlaceObject(next.Get(), positions[i].Get());
    }
}

void MWEOrderedSocketPositions::PlaceObject(MWDraggableObject* draggable, Engine::Transform* position) {
    // Refusing a taken place keeps to one thing per place, and makes a call for a thing already in
    // that place do nothing.
    if (!draggable || !position || position->ChildCount() > 0)
        return;
    Engine::Transform& t = draggable->GetTransform();
    // The parent comes first because the local values below are relative to it; together they give
    // the thing exactly the place's own position, turn and scale.
    t.SetParent(position, false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
}

// --- Turns by name.

void MWERotateInSocket::WhenStarted() {
    if (!Fill(socket))
        return;
    socket->OnReceivedObject.Add<&MWERotateInSocket::Received>(this);
    if (onlyAcceptList) {
        socket->draggableIgnoreInterogations.Add<&MWERotateInSocket::Ignore>(this);
        // Remembers that Ignore was bound, so WhenDestroyed unbinds the right handlers even if
        // onlyAcceptList has been changed since.
        registered = true;
    }
}

void MWERotateInSocket::WhenDestroyed() {
    if (!socket)
        return;
    socket->OnReceivedObject.Remove<&MWERotateInSocket::Received>(this);
    if (registered)
        socket->draggableIgnoreInterogations.Remove<&MWERotateInSocket::Ignore>(this);
}

bool MWERotateInSocket::Ignore(Ref<MWDraggableObject> draggable, Vec2) {
    if (!draggable)
        return true;
    // Any entry whose text occurs in the object's name lets the thing in; an empty rotateList
    // turns everything away.
    const std::string& name = draggable->Owner().Name();
    return std::none_of(rotateList.begin(), rotateList.end(),
                        [&](const DraggRotate& r) { return name.find(r.containName) != std::string::npos; });
}

void MWERotateInSocket::Received(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (!draggable)
        return;
    const std::string name = Lower(draggable->Owner().Name());
    // The first matching entry wins, so a more specific name must stand before a general one:
    // "cup" listed ahead of "teacup" would also catch a teacup.
    for (const DraggRotate& r : rotateList)
        if (name.find(Lower(r.containName)) != std::string::npos) {
            // The angle is set, not added, so receiving the same thing again does not turn it
            // further.
            draggable->GetTransform().SetLocalEulerAngles({0, 0, r.rotate});
            return;
        }
}

// --- One at a time.

void MWELimitSocketInteractionToOne::WhenStarted() {
    socket = Get<MWSocket>();
    if (!socket)
        return;
    socket->draggableIgnoreInterogations.Add<&MWELimitSocketInteractionToOne::Ignore>(this);
    socket->OnBeforeReceivedObject.Add<&MWELimitSocketInteractionToOne::BeforeReceive>(this);
}

// A release while another thing is still held over the socket is a receive the region did not ask about again.
void MWELimitSocketInteractionToOne::BeforeReceive(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    // Asking Ignore again also refreshes limiting.
    if (draggable && Ignore(draggable, {}))
        socket->RemoveOnBeforeRecieveObject(*draggable);
}

void MWELimitSocketInteractionToOne::WhenDestroyed() {
    if (!socket)
        return;
    socket->draggableIgnoreInterogations.Remove<&MWELimitSocketInteractionToOne::Ignore>(this);
    socket->OnBeforeReceivedObject.Remove<&MWELimitSocketInteractionToOne::BeforeReceive>(this);
}

bool MWELimitSocketInteractionToOne::Ignore(Ref<MWDraggableObject>, Vec2) {
    // One sensed object passes; from the second on, the answer is true whichever object is asked
    // about. It is also kept in limiting, which is registered with reflection.
    limiting = socket && socket->GetSensedObjects().size() > 1;
    return limiting;
}

// --- Worn things hidden while a doll sits in the socket.

void MWESocketContentManager::WhenStarted() {
    if (!Fill(socket)) {
        SetEnabled(false);
        return;
    }
    socket->OnReceivedObject.Add<&MWESocketContentManager::Received>(this);
    socket->OnRemovedObject.Add<&MWESocketContentManager::Removed>(this);
    Core::MWSharingHooks::onBeforeSave.Add<&MWESocketContentManager::BeforeSave>(this);
    Core::MWSharingHooks::onAfterSave.Add<&MWESocketContentManager::AfterSave>(this);
}

void MWESocketContentManager::WhenDestroyed() {
    // Taken off before the socket check: these hooks are static and outlive this object, whether
    // or not the socket is still there.
    Core::MWSharingHooks::onBeforeSave.Remove<&MWESocketContentManager::BeforeSave>(this);
    Core::MWSharingHooks::onAfterSave.Remove<&MWESocketContentManager::AfterSave>(this);
    if (!socket)
        return;
    socket->OnReceivedObject.Remove<&MWESocketContentManager::Received>(this);
    socket->OnRemovedObject.Remove<&MWESocketContentManager::Removed>(this);
}

void MWESocketContentManager::Received(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    // Only a thing with a character controller counts; anything else put into the socket leaves
    // the remembered character alone.
    Ref<MWECharacterController> c = draggable ? draggable->Get<MWECharacterController>() : nullptr;
    if (!c)
        return;
    character = c;
    ShowHideObjects(false);
}

void MWESocketContentManager::Removed(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    // Only the remembered character leaving brings its things back; the removal of another object
    // must not.
    if (!character || !draggable || draggable->Get<MWECharacterController>() != character)
        return;
    // Must come before the character is forgotten, because ShowHideObjects does nothing without
    // one.
    ShowHideObjects(true);
    character = nullptr;
}

// Switches the character's body sockets chosen by hideTags on or off as whole objects, so whatever
// is worn in them goes along.
void MWESocketContentManager::ShowHideObjects(bool show) {
    if (!character)
        return;
    MWECharacterController::CharacterSocketData& s = character->socketData;
    auto act = [&](const Ref<MWSocket>& body) {
        if (!body)
            return;
        // Runs on showing as well as on hiding, and before the socket's object is switched.
        if (discard)
            body->DiscardAll();
        body->Owner().SetActive(show);
    };
    // One row for each flag that stands for body sockets; gloves and hand items have two. Hair has
    // no socket and is handled after the loop.
    const struct {
        HideTag flag;
        std::vector<Ref<MWSocket>> sockets;
    } table[] = {
        {CharacterGloves, {s.gloveLeft, s.gloveRight}},
        {CharacterWig, {s.wig}},
        {CharacterHat, {s.hat}},
        {CharacterItems, {s.leftHand, s.rightHand}},
        {CharacterAccessory, {s.accesory}},
        {CharacterGlasses, {s.glasses}},
        {CharacterMask, {s.mask}},
        {CharacterShoes, {s.shoes}},
    };
    // hideTags is a bit mask, so flags combine: wig and shoes together act on those two sockets
    // and leave the rest untouched.
    for (const auto& row : table)
        if (hideTags & row.flag)
            for (const Ref<MWSocket>& body : row.sockets)
                act(body);
    if (hideTags & CharacterHair) {
        if (show)
            character->visualData.NormalHair();
        else
            character->visualData.SafeHair(true);
    }
}

// --- Anchors.

bool MWEMultipleSocketTarget::ValidateDraggable(Ref<MWDraggableObject> draggable, Vec2 pointerPosition) {
    // The comparison is strict: with maxAcceptedItems at 3, a third thing is taken while two are
    // in, a fourth is not. A value of 0 takes nothing.
    return IsDraggableInRadius(draggable, pointerPosition) && ChildCount(*this) < maxAcceptedItems;
}

bool MWEMultipleSocketPositionWithID::ValidateDraggable(Ref<MWDraggableObject> draggable, Vec2) {
    int id = 0;
    // Neither the pointer position nor the number of children matters here.
    return IdentifierOf(draggable.Get(), id) && id == ID.ID();
}

bool MWESimpleSensitiveTargetLists::ValidateDraggable(Ref<MWDraggableObject> draggable, Vec2 pointerPosition) {
    int id = 0;
    // The identifier and the free room are checked first, so the list is searched only for things
    // that could fit.
    if (!IdentifierOf(draggable.Get(), id) || ChildCount(*this) >= maxAcceptedItems)
        return false;
    return std::any_of(IDList.begin(), IDList.end(), [&](const Core::MWIdentifierHolder& h) {
        // The radius is measured only for an entry with the right identifier. With 4 and 7 listed,
        // a thing numbered 7 is refused by the first entry and tested for distance at the second.
        return h.ID() == id && IsDraggableInRadius(draggable, pointerPosition);
    });
}

// --- Faded copies at the places made for a held thing.

void MWEPlaceInSocket::WhenStarted() {
    // Forgets references the registered list may have come in with, without destroying what they
    // point to.
    destroyGoGP.clear();
    // Copies are also cleared before a save, since one may happen while the thing is still held.
    Core::MWSharingHooks::onBeforeSave.Add<&MWEPlaceInSocket::ClearCopies>(this);
}

void MWEPlaceInSocket::WhenDestroyed() {
    Core::MWSharingHooks::onBeforeSave.Remove<&MWEPlaceInSocket::ClearCopies>(this);
    // The thing can be destroyed while held, with no pointer up to follow; its copies sit under
    // other objects and would stay behind.
    ClearCopies();
    MWInteractive::WhenDestroyed();
}

// For each enabled socket of the right tag that has a target with this thing's identifier, puts a
// faded copy of the thing at that target. A thing without an identifier gets no copies.
void MWEPlaceInSocket::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Ref<Core::MWIdentifier> ident;
    if (!Core::MWUtilities::GetIdentifier(Owner(), ident) || !ident)
        return;
    // The sockets are gathered first so that the walk over the shared list is finished before
    // Instantiate creates new objects.
    std::vector<MWSocket*> fitting;
    for (MWSocket* s : MWSocket::sockets)
        if (s && s->IsActiveAndEnabled() && s->socketTag.name == socket.socketTag.name)
            fitting.push_back(s);
    for (MWSocket* s : fitting) {
        Ref<Core::MWSimpleSensitiveTarget> target;
        // The first target with the identifier is used; a socket without one is skipped below.
        for (Ref<Core::MWSimpleSensitiveTarget> t : s->Owner().GetAllInChildren<Core::MWSimpleSensitiveTarget>(true))
            if (t->ID.ID() == ident->ID) {
                target = t;
                break;
            }
        if (!target)
            continue;
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(Owner(), &s->GetTransform());
        copy->SetName(Owner().Name() + " (place)");
        // A picture only: nothing to touch, nothing that acts.
        for (Ref<Engine::Behaviour> b : copy->GetAllInChildren<Engine::Behaviour>(true))
            if (!dynamic_cast<Engine::Renderer*>(b.Get()))
                b->SetEnabled(false);
        for (Ref<Engine::BoxCollider2D> c : copy->GetAll<Engine::BoxCollider2D>())
            Engine::DestroyImmediate(*c);
        for (Ref<Engine::SpriteRenderer> r : copy->GetAllInChildren<Engine::SpriteRenderer>(true)) {
            Engine::Color c = r->GetColor();
            // Only the alpha is replaced, the colour stays. It is set, not multiplied, so a sprite
            // at 0.2 also ends at 0.5.
            c.a = 0.5f;
            r->SetColor(c);
        }
        // The target's turn goes to the sprites' own transform, while its position and scale go to
        // the root of the copy.
        if (Ref<Core::MWSprites> sprites = copy->GetInChildren<Core::MWSprites>(true))
            sprites->GetTransform().SetLocalEulerAngles(target->GetTransform().LocalEulerAngles());
        Engine::Transform& t = copy->GetTransform();
        t.SetParent(&s->GetTransform(), false);
        t.SetLocalPosition(target->GetTransform().LocalPosition());
        t.SetLocalScale(target->GetTransform().LocalScale());
        // Keeps the copy out of saved data, in addition to the clearing before a save.
        copy->SetHideFlags(Engine::HideFlags::DontSave);
        destroyGoGP.emplace_back(copy);
    }
}

void MWEPlaceInSocket::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    ClearCopies();
}

// Called on pointer up, before a save and on destruction, in whatever order they come; the emptied
// list makes a repeated call do nothing.
void MWEPlaceInSocket::ClearCopies() {
    for (Ref<Engine::SceneObject>& c : destroyGoGP)
        if (c)
            Engine::Destroy(*c);
    destroyGoGP.clear();
}

// --- Pictures by socket.

void MWEChangeStateInSocket::WhenStarted() {
    // A missing draggable is only logged; the sprite changes below do not depend on it.
    if (!Fill(draggable))
        Engine::Log(Engine::LogLevel::Error,
                    "<color=red><b>MWEChangeStateInSocket needs a draggable on " + Owner().Name() + "</b</color>>");
}

Ref<Engine::SpriteRenderer> MWEChangeStateInSocket::Renderer() const {
    return Owner().GetInChildren<Engine::SpriteRenderer>(true);
}

void MWEChangeStateInSocket::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Picking the thing up drops the socket's picture before it is known where it goes next.
    if (Ref<Engine::SpriteRenderer> r = Renderer())
        r->SetSprite(defaultSprite);
}

void MWEChangeStateInSocket::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    Ref<Engine::SpriteRenderer> r = Renderer();
    if (!r || !socket)
        return;
    // Without a match the current sprite stays; with two entries for one tag the later one is left
    // showing.
    for (const IntarectedSocketsAndSprites& s : states)
        if (s.socketTag.name == socket->socketTag.name)
            r->SetSprite(s.stateInSocket);
}

void MWEGameObjectSwapInSocket::WhenCreated() {
    Reset();
    MWInteractive::WhenCreated();
}

// Also the starting state, so the objects need not be saved with the right ones active.
void MWEGameObjectSwapInSocket::Reset() {
    if (defaultGameObject)
        defaultGameObject->SetActive(true);
    for (const SwapModule& m : modules)
        if (m.gameObject)
            m.gameObject->SetActive(false);
}

void MWEGameObjectSwapInSocket::Set(const MWSocket& socket, bool) {
    bool matched = false;
    for (const SwapModule& m : modules)
        if (m.socketTag.name == socket.socketTag.name) {
            matched = true;
            if (defaultGameObject)
                defaultGameObject->SetActive(false);
            if (m.gameObject)
                m.gameObject->SetActive(true);
        }
    // An unlisted tag counts as no special look, which also undoes what an earlier socket switched
    // on.
    if (!matched)
        Reset();
}

void MWEGameObjectSwapInSocket::OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (preview && socket)
        Set(*socket, true);
}

void MWEGameObjectSwapInSocket::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket>) {
    if (preview)
        Reset();
}

void MWEGameObjectSwapInSocket::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // Applied whether or not preview is on, as this is the actual placement.
    if (socket)
        Set(*socket, false);
}

void MWEGameObjectSwapInSocket::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket>) {
    Reset();
}

// The lists from here on name what reflection knows of each type. Working fields such as sock or
// registered are left out and are set up again at start.
MW_STRUCT(MWEPositionInSocket::RGameObjectTransformPair, receivedID, receivedTransform);
MW_COMPONENT(MWEPositionInSocket, Core::MWBehaviour, rmgList);
MW_COMPONENT(MWEOrderedSocketPositions, Core::MWBehaviour, positions);
MW_STRUCT(MWERotateInSocket::DraggRotate, containName, rotate);
MW_COMPONENT(MWERotateInSocket, Core::MWBehaviour, rotateList, onlyAcceptList);
MW_COMPONENT(MWELimitSocketInteractionToOne, Engine::Behaviour, limiting);
MW_COMPONENT(MWESocketContentManager, Core::MWBehaviour, hideTags, discard, character);
MW_COMPONENT(MWEMultipleSocketTarget, Core::MWSensitiveTargetBase, maxAcceptedItems);
MW_COMPONENT(MWEMultipleSocketPositionWithID, Core::MWSensitiveTargetBase, ID);
MW_COMPONENT(MWESimpleSensitiveTargetLists, Core::MWSensitiveTargetBase, maxAcceptedItems, IDList);
MW_COMPONENT(MWEPlaceInSocket, Core::MWInteractive, socket, destroyGoGP);
MW_STRUCT(MWEChangeStateInSocket::IntarectedSocketsAndSprites, socketTag, stateInSocket);
MW_COMPONENT(MWEChangeStateInSocket, Core::MWInteractive, defaultSprite, states);
MW_STRUCT(MWEGameObjectSwapInSocket::SwapModule, socketTag, gameObject);
MW_COMPONENT(MWEGameObjectSwapInSocket, Core::MWInteractive, defaultGameObject, preview, modules);
MW_COMPONENT(MWEDataHolder, Engine::Behaviour, bools, boolsArray, ints, floats, strings, colors, gameObjectsArray);

} // namespace Mirrowen::Extensions
