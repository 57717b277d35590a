/*
 * Searches the shared list of characters for active ones of a body type and gender, and hands back
 * the character, its scene object or its draggable. The queries filter through Matching, and any
 * taking out of sockets waits until that search has finished. Beside them, one component keeps a
 * list of a spawner's pooled things and calls DestroyMe on one of them a call, going round the
 * list. Another looks up the draggable and the socket on its own object when asked.
 */
#include "locations/hospital/ward/character_lookup.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

using Extensions::CharacterGender;
using Extensions::MWECharacterController;

namespace {
bool GenderMatches(const MWECharacterController& c, int gender) {
    switch (gender) {
    case 0:
        return true;
    case 1:
        return c.gender == CharacterGender::Male;
    case 2:
        return c.gender == CharacterGender::Female;
    default:
        return false;
    }
}

Ref<MWDraggableObject> DraggableOf(const MWECharacterController& c) {
    return c.Get<MWDraggableObject>();
}

// Takes the character out of the place that holds it, when one does.
void TakeOut(const MWECharacterController& c) {
    const Ref<MWDraggableObject> d = DraggableOf(c);
    if (!d)
        return;
    Ref<MWSocket> socket = d->CurrentSocketParent();
    // A character may stand below a socket without its draggable naming one as its current parent,
    // so the search goes on from the transform above it.
    if (!socket)
        if (Engine::Transform* parent = d->GetTransform().Parent())
            socket = parent->Owner().GetInParent<MWSocket>(true);
    // A socket found by walking up the hierarchy may not list this character at all, so Remove is
    // called only where Contains agrees.
    if (socket && socket->Contains(*d))
        socket->Remove(*d);
}
} // namespace

// Results keep the order of the shared list. With firstOnly the scan stops at the first hit, so
// the result holds one entry or none.
std::vector<Ref<MWECharacterController>> MWCGetRandomCharacter::Matching(Type type, int gender, bool firstOnly) const {
    std::vector<Ref<MWECharacterController>> found;
    for (const Ref<MWECharacterController>& c : MWECharacterController::characters) {
        // The null test has to come first, because the other tests read through the reference.
        if (!c || !c->Owner().ActiveInHierarchy() || c->bodyType != type || !GenderMatches(*c, gender))
            continue;
        found.push_back(c);
        if (firstOnly)
            break;
    }
    return found;
}

// The pick is the first match in list order, not a random one, and an empty reference means that
// nobody matched.
Ref<MWECharacterController> MWCGetRandomCharacter::GetAllCharacter(Type type, int gender, bool removeSocket) {
    const std::vector<Ref<MWECharacterController>> found = Matching(type, gender, true);
    if (found.empty())
        return {};
    if (removeSocket)
        TakeOut(*found[0]);
    return found[0];
}

Ref<Engine::SceneObject> MWCGetRandomCharacter::GetAllGameObject(Type type, int gender, bool removeSocket) {
    const Ref<MWECharacterController> c = GetAllCharacter(type, gender, removeSocket);
    return c ? Ref<Engine::SceneObject>(&c->Owner()) : Ref<Engine::SceneObject>();
}

// An empty result has two meanings here: no character matched, or the one that did has no
// draggable. In the second case TakeOut has done nothing.
Ref<MWDraggableObject> MWCGetRandomCharacter::GetAllDraggable(Type type, int gender, bool removeSocket) {
    const Ref<MWECharacterController> c = GetAllCharacter(type, gender, removeSocket);
    return c ? DraggableOf(*c) : Ref<MWDraggableObject>();
}

std::vector<Ref<MWECharacterController>> MWCGetRandomCharacter::GetAllCharacters(Type type, int gender,
                                                                                 bool removeSocket) {
    const std::vector<Ref<MWECharacterController>> found = Matching(type, gender, false);
    if (removeSocket)
        for (const Ref<MWECharacterController>& c : found)
            TakeOut(*c);
    return found;
}

// Entries line up one for one with GetAllCharacters, so a character without a draggable leaves an
// empty reference in its place. Callers must test each entry.
std::vector<Ref<MWDraggableObject>> MWCGetRandomCharacter::GetAllDraggables(Type type, int gender, bool removeSocket) {
    std::vector<Ref<MWDraggableObject>> out;
    for (const Ref<MWECharacterController>& c : GetAllCharacters(type, gender, removeSocket))
        out.push_back(DraggableOf(*c));
    return out;
}

std::vector<Ref<Engine::SceneObject>> MWCGetRandomCharacter::GetAllGameObjects(Type type, int gender,
                                                                               bool removeSocket) {
    std::vector<Ref<Engine::SceneObject>> out;
    for (const Ref<MWECharacterController>& c : GetAllCharacters(type, gender, removeSocket))
        out.emplace_back(&c->Owner());
    return out;
}

Ref<MWDraggableObject> MWCGetRandomCharacter::GetRandomDraggable(Type type, int gender, bool removeSocket) {
    const std::vector<Ref<MWECharacterController>> found = Matching(type, gender, false);
    if (found.empty())
        return {};
    // The index relies on Range leaving out its upper bound: with 3 found it must be 0, 1 or 2.
    // The return above covers the empty case, which has no valid index.
    const MWECharacterController& chosen = *found[Engine::GameRandom().Range(0, static_cast<int>(found.size()))];
    if (removeSocket)
        TakeOut(chosen);
    return DraggableOf(chosen);
}

MW_COMPONENT(MWCGetRandomCharacter, MWBehaviour);

// A list that was filled beforehand is kept as it is. Without a spawner or its pool transform an
// empty list stays empty, and ResetOne then does nothing.
void MWCClickSpawnReset::WhenStarted() {
    spawn = Get<Core::MWClickSpawner>();
    if (!spawn || !list.empty() || !spawn->poolTransform)
        return;
    // Every thing of the box, whether the box has already put it away or not.
    for (const Ref<MWDraggableObject>& d : spawn->poolTransform->Owner().GetAllInChildren<MWDraggableObject>(true))
        list.push_back(d);
}

void MWCClickSpawnReset::ResetOne() {
    // The list is public and can shrink between calls, so the index is checked against its present
    // size before it is used.
    if (list.empty() || num >= static_cast<int>(list.size()) || !list[num])
        return;
    list[num]->DestroyMe();
    if (spawn)
        spawn->ForceUpdateAvailItemsCount();
    // The index wraps round: with 3 entries, calls that succeed take 0, 1, 2 and then 0 again.
    num = (num + 1) % static_cast<int>(list.size());
}

MW_REGISTER(MWCClickSpawnReset, MWBehaviour) {
    type.Operation<&MWCClickSpawnReset::ResetOne>("ResetOne");
}

// Only a successful lookup is kept. While nothing is found, each call searches again, so a
// draggable added later is still picked up.
Ref<MWDraggableObject> MWCTestEvent::mwo() {
    if (!draggable_)
        draggable_ = Get<MWDraggableObject>();
    return draggable_;
}

Ref<MWSocket> MWCTestEvent::socket() {
    if (!socket_)
        socket_ = Get<MWSocket>();
    return socket_;
}

MW_COMPONENT(MWCTestEvent, MWBehaviour, pointerup, pointerdown, pointerhold, socketenter, socketexit, socketrecieve,
             socketremove);

} // namespace Mirrowen::Locations
