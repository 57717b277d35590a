/*
 * Places things into numbered slots of a socket. The holder keeps the slot layouts (shifters, each
 * with modules) and a list, by socket and shifter, of which object has which slot; each object
 * keeps its own side in selectedSocket, inShifter and inModule, and the two must agree. A drop
 * goes from OnOverSocketExit to OnOverSocketRecieve, which asks the holder for a slot;
 * PickUpCleanUp gives it back. Saving takes slotted objects out of their sockets, and loading
 * clears the list and lets each object claim its old slot again.
 */
#include "extensions/sockets/socket_slots.hpp"

#include <algorithm>
#include <limits>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_share_item.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

using Holder = MWEShifterDataHolder;

namespace {

Ref<MWECharacterController> CharacterAbove(const Engine::Component& c) {
    return c.Owner().GetInParent<MWECharacterController>(true);
}

// Out of the socket's list, beside the socket, where it is now.
void TakeOutBeside(MWEDraggableShifter& object, MWSocket* socket) {
    Ref<MWDraggableObject> d = object.Draggable();
    if (!d || !socket)
        return;
    socket->ForceRemove(*d);
    d->GetTransform().SetParent(socket->GetTransform().Parent(), true);
}

} // namespace

// --- The holder.

void Holder::HandleAwake() {
    ManagerSingleton::HandleAwake();
    inited = false;
    // With sharing off the load step is run from here; WhenCreated of the objects does the same.
    if (!Core::MWSharingHooks::sharingEnabled)
        AfterLoad();
}

void Holder::BeforeSave() {
    // Re-arms AfterLoad; each saving object may call this, as it just clears the flag.
    inited = false;
}

void Holder::AfterLoad() {
    if (inited)
        return;
    inited = true;
    // The list is emptied because each object adds itself again. With 2 of 3 slots taken, keeping
    // the old entries would make 4 and the shifter would count as full.
    for (auto& [id, entry] : list)
        for (auto& [shifter, refs] : entry.byShifter)
            for (ShifterReference& r : refs)
                if (r.draggableShifter)
                    TakeOutBeside(*r.draggableShifter, entry.socket.Get());
    list.clear();
}

// Gives the live vector, not a copy, so a caller holding the pointer sees later changes. Null
// means that this socket and shifter have no entry.
const std::vector<Holder::ShifterReference>* Holder::References(const MWSocket& socket, int shifter) const {
    auto s = list.find(socket.Id());
    if (s == list.end())
        return nullptr;
    auto l = s->second.byShifter.find(shifter);
    return l == s->second.byShifter.end() ? nullptr : &l->second;
}

bool Holder::IsShifterFull(const MWSocket& socket, int shifter) const {
    const std::vector<ShifterReference>* refs = References(socket, shifter);
    // An unlisted shifter is not full. A listed one with no modules is, since 0 >= 0.
    return refs && IsValidShifter(shifter) && refs->size() >= shifters[shifter].modules.size();
}

bool Holder::IsEmptyNode(const MWSocket& socket, int shifter, int module) const {
    const std::vector<ShifterReference>* refs = References(socket, shifter);
    return !refs ||
           std::none_of(refs->begin(), refs->end(), [&](const ShifterReference& r) { return r.module == module; });
}

// Objects name shifters by uniqueID, while inShifter and the list use the index found here. With a
// repeated ID the first wins.
int Holder::GetIndexByID(int id) const {
    for (std::size_t i = 0; i < shifters.size(); ++i)
        if (shifters[i].uniqueID == id)
            return static_cast<int>(i);
    return -1;
}

const Holder::Shifter* Holder::GetShifterByName(const std::string& name) const {
    for (const Shifter& s : shifters)
        if (s.name == name)
            return &s;
    return nullptr;
}

bool Holder::GetIfValidShifterAndNode(int shifter, int module) const {
    return IsValidShifter(shifter) && module >= 0 && module < static_cast<int>(shifters[shifter].modules.size());
}

// Expects a valid shifter. Distances stay squared, which keeps their order: an offset of (3, 4)
// gives 25 and loses to (0, 2) with 4. Gives -1 when no slot is free.
int Holder::GetNearestEmptyNode(const MWSocket& socket, int shifter, const MWEDraggableShifter& object) const {
    const std::vector<ShifterModule>& modules = shifters[shifter].modules;
    const Vec2 at = object.WorldPosition(), base = socket.WorldPosition();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < modules.size(); ++i) {
        if (!IsEmptyNode(socket, shifter, static_cast<int>(i)))
            continue;
        const Vec2 d = at - (base + modules[i].position);
        const float distance = d.x * d.x + d.y * d.y;
        if (distance <= bestDistance) { // on equal distances the later slot wins
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int Holder::GetSequentialEmptyNode(const MWSocket& socket, int shifter) {
    if (!IsValidShifter(shifter))
        return -1;
    const std::vector<ShifterReference>* refs = References(socket, shifter);
    if (!refs)
        return 0;
    // Closing the gaps makes the count the next free slot: slots 0 and 2 become 0 and 1, and refs,
    // which points at the same vector, gives 2.
    SequentialReorder(socket, shifter);
    const int next = static_cast<int>(refs->size());
    return next >= static_cast<int>(shifters[shifter].modules.size()) ? -1 : next;
}

int Holder::GetRandomEmptyNode(const MWSocket& socket, int shifter) const {
    std::vector<int> free;
    for (int i = 0; i < static_cast<int>(shifters[shifter].modules.size()); ++i)
        if (IsEmptyNode(socket, shifter, i))
            free.push_back(i);
    if (free.empty())
        return -1;
    if (free.size() == 1)
        return free.front();
    return free[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(free.size())))];
}

// Renumbers the references in slot order without gaps, so slots 0, 2, 3 become 0, 1, 2. There must
// be no more references than modules, as i indexes both.
void Holder::SequentialReorder(const MWSocket& socket, int shifter) {
    auto s = list.find(socket.Id());
    if (!IsValidShifter(shifter) || s == list.end())
        return;
    auto l = s->second.byShifter.find(shifter);
    if (l == s->second.byShifter.end())
        return;
    std::vector<ShifterReference>& refs = l->second;
    std::stable_sort(refs.begin(), refs.end(),
                     [](const ShifterReference& a, const ShifterReference& b) { return a.module < b.module; });
    for (std::size_t i = 0; i < refs.size(); ++i) {
        if (refs[i].module == static_cast<int>(i) || !refs[i].draggableShifter)
            continue;
        refs[i].module = static_cast<int>(i);
        MWEDraggableShifter& o = *refs[i].draggableShifter;
        // The object's own number changes with the list's, or loading would claim the old slot.
        o.inModule = static_cast<int>(i);
        shifters[shifter].modules[i].Apply(o, shifters[shifter], o.selectedSocket.Get());
    }
}

// Picks a slot by the ordering style, places the object there and lists it. Null means that it got
// no slot. The result points into a vector that later changes can move, so read it at once.
const Holder::ShifterReference* Holder::AddDraggableShifterToList(MWEDraggableShifter& object, MWSocket* socket,
                                                                  int shifter) {
    if (!socket || !IsValidShifter(shifter))
        return nullptr;
    SocketEntry& entry = list[socket->Id()];
    entry.socket = Ref<MWSocket>(socket);
    // Makes the entry if it is new, so that the full check below also catches a shifter without
    // modules before a slot is chosen.
    entry.byShifter[shifter];
    if (IsShifterFull(*socket, shifter))
        return nullptr;
    int slot = -1;
    switch (shifters[shifter].orderingStyle) {
    case OrderingStyle::Nearest:
        slot = GetNearestEmptyNode(*socket, shifter, object);
        break;
    case OrderingStyle::Sequential:
        slot = GetSequentialEmptyNode(*socket, shifter);
        break;
    case OrderingStyle::Random:
        slot = GetRandomEmptyNode(*socket, shifter);
        break;
    }
    if (slot < 0)
        return nullptr;
    shifters[shifter].modules[slot].Apply(object, shifters[shifter], socket);
    // Looked up afresh, because Apply may have called the socket's Remove.
    std::vector<ShifterReference>& refs = list[socket->Id()].byShifter[shifter];
    refs.push_back({slot, shifter, Ref<MWEDraggableShifter>(&object)});
    // On a drop, the object's inModule is still -1 and its selectedSocket empty when listeners
    // run; OnOverSocketRecieve sets them afterwards.
    object.OnAdded.Raise(Ref<MWBehaviour>(&object));
    return &refs.back();
}

void Holder::RemoveDraggableShifterFromEntireList(MWEDraggableShifter& object) {
    for (auto& [id, entry] : list) {
        for (auto l = entry.byShifter.begin(); l != entry.byShifter.end(); ++l) {
            std::vector<ShifterReference>& refs = l->second;
            auto r = std::find_if(refs.begin(), refs.end(),
                                  [&](const ShifterReference& x) { return x.draggableShifter.Get() == &object; });
            if (r == refs.end())
                continue;
            object.OnRemoved.Raise(Ref<MWBehaviour>(&object));
            if (Ref<MWDraggableObject> d = object.Draggable()) {
                d->GetTransform().SetLocalEulerAngles({0, 0, 0});
                d->GetTransform().SetLocalScale({1, 1, 1});
            }
            const int shifter = l->first;
            refs.erase(r);
            if (IsValidShifter(shifter) && shifters[shifter].orderingStyle == OrderingStyle::Sequential && entry.socket)
                SequentialReorder(*entry.socket, shifter);
            // Erasing the entry ends the use of l, so the search stops here; otherwise the break
            // goes on to the next socket.
            if (refs.empty()) {
                entry.byShifter.erase(l);
                return;
            }
            break;
        }
    }
}

// Takes the given slot as it is, with no ordering and no check that it is free, so it relies on
// AfterLoad having cleared the list.
void Holder::AddDraggableShifterToListAfterLoad(MWEDraggableShifter& object, MWSocket* socket, int shifter,
                                                int module) {
    if (!socket || !GetIfValidShifterAndNode(shifter, module))
        return;
    SocketEntry& entry = list[socket->Id()];
    entry.socket = Ref<MWSocket>(socket);
    entry.byShifter[shifter].push_back({module, shifter, Ref<MWEDraggableShifter>(&object)});
    if (Ref<MWDraggableObject> d = object.Draggable()) {
        // The flag keeps OnOverSocketRecieve from choosing a new slot while the socket takes the
        // object in.
        object.restoring = true;
        socket->Receive(*d, false, true);
        object.restoring = false;
        d->GetTransform().SetParent(&socket->GetTransform(), true);
    }
    shifters[shifter].modules[module].Apply(object, shifters[shifter], socket);
}

void Holder::RemoveDraggableShifterBeforeSave(MWEDraggableShifter& object) {
    // selectedSocket, inShifter and inModule stay set; WhenLoaded finds the slot by them.
    TakeOutBeside(object, object.selectedSocket.Get());
}

void Holder::UpdateDraggableShifter(MWEDraggableShifter& object) {
    if (GetIfValidShifterAndNode(object.inShifter, object.inModule))
        shifters[object.inShifter].modules[object.inModule].Update(object, object.selectedSocket.Get());
}

// With keepInSocket the object stays in the socket's list and is just posed. Otherwise it leaves
// the list, hangs beside the socket with the same sorting order, and is made kinematic so that
// physics does not carry it off.
void Holder::ShifterModule::Apply(MWEDraggableShifter& object, const Shifter& shifter, MWSocket* socket) const {
    Ref<MWDraggableObject> d = object.Draggable();
    if (!socket || shifter.keepInSocket || !d) {
        Update(object, socket);
        return;
    }
    socket->Remove(*d);
    Update(object, socket);
    d->GetTransform().SetParent(socket->GetTransform().Parent(), true);
    d->SetSortingOrder(socket->SortingOrder());
    if (Ref<Core::MWPhysics> p = d->Physics())
        p->SetKinematic(true);
}

// For a position of (1, 0) and an anchoring socket at (5, 2), the object goes to world (6, 2);
// without anchoring it gets local (1, 0). Rotation, scale and flip touch the sprites, not the
// object's own transform.
void Holder::ShifterModule::Update(MWEDraggableShifter& object, MWSocket* socket) const {
    Ref<MWDraggableObject> d = object.Draggable();
    if (!d)
        return;
    // A socket that anchors places its slots from its own middle; any other reads them as local places.
    if (socket && (socket->GoToAnchorX || socket->GoToAnchorY))
        d->SetWorldPosition(socket->WorldPosition() + position);
    else
        d->SetLocalPosition(position);
    if (Ref<Core::MWSprites> sprites = d->Sprites()) {
        sprites->GetTransform().SetLocalEulerAngles({0, 0, rotation});
        sprites->GetTransform().SetLocalScale({scale, scale, 1});
        sprites->SetMirror(flip);
    }
}

// --- The objects.

void MWEDraggableShifter::WhenCreated() {
    if (Fill(draggable))
        draggable->socketIgnoreInterogations.Add<&MWEDraggableShifter::ShouldIgnoreSocket>(this);
    if (!Core::MWSharingHooks::sharingEnabled)
        WhenLoaded();
}

void MWEDraggableShifter::WhenDestroyed() {
    // Gives the slot back, or the list would go on counting the destroyed object.
    PickUpCleanUp();
}

int MWEDraggableShifter::GetShifter(const MWSocket& socket) const {
    Ref<Holder> holder = Holder::Instance;
    if (!holder)
        return -1;
    // The order of shifterIDs is a priority: the first known ID whose tag fits the socket wins.
    for (int id : shifterIDs) {
        const int i = holder->GetIndexByID(id);
        if (i >= 0 && holder->shifters[i].socketTag.name == socket.socketTag.name)
            return i;
    }
    return -1;
}

// Any other state counts as None, which shows the object.
static MWEDraggableShifter::CharacterBehavior BehaviourFor(const MWEDraggableShifter& o, CharState state) {
    switch (state) {
    case CharState::Sleeping:
        return o.behaveSleep;
    case CharState::Sitting:
        return o.behaveSit;
    case CharState::Standing:
        return o.behaveStand;
    default:
        return MWEDraggableShifter::CharacterBehavior::None;
    }
}

// True turns the socket down. An object that still has a slot refuses every socket until
// PickUpCleanUp frees it; a socket without a fitting shifter is not refused for being full.
bool MWEDraggableShifter::ShouldIgnoreSocket(Ref<MWSocket> socket) {
    if (!socket)
        return false;
    if (selectedSocket)
        return true;
    if (Ref<MWECharacterController> c = CharacterAbove(*socket);
        c && BehaviourFor(*this, c->charState()) == CharacterBehavior::Discard)
        return true;
    const int shifter = GetShifter(*socket);
    Ref<Holder> holder = Holder::Instance;
    return shifter >= 0 && holder && holder->IsShifterFull(*socket, shifter);
}

void MWEDraggableShifter::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket)
        return;
    socketMaxItems = socket->maxAcceptedItems;
    socketDiscarding = socket->DiscardLastItem;
    Ref<Holder> holder = Holder::Instance;
    const int shifter = GetShifter(*socket);
    // A thing that will leave the socket's list again should not meet its item limit, so for a
    // drop with a free slot the limits change until RestoreSocket or RestoreNow puts the saved
    // ones back.
    if (holder && holder->IsValidShifter(shifter) && !holder->IsShifterFull(*socket, shifter) &&
        !holder->shifters[shifter].keepInSocket) {
        socket->maxAcceptedItems = -1;
        socket->DiscardLastItem = false;
    }
    // Kept because receiving may move the object; the nearest slot is measured from here.
    draggableLastPosition = WorldPosition();
    liftedSocket = socket;
    overSocket.Restart(this, RestoreSocket(socket));
}

// Ends a drop that won no slot: a frame later the socket gets its limits back and the slot numbers
// are cleared. A won slot stops it first through RestoreNow.
Engine::Routine MWEDraggableShifter::RestoreSocket(Ref<MWSocket> socket) {
    co_await Engine::NextFrame();
    if (socket) {
        socket->maxAcceptedItems = socketMaxItems;
        socket->DiscardLastItem = socketDiscarding;
    }
    liftedSocket = nullptr;
    inShifter = -1;
    inModule = -1;
}

void MWEDraggableShifter::RestoreNow() {
    if (!overSocket.IsRunning())
        return;
    overSocket.Stop();
    if (liftedSocket) {
        liftedSocket->maxAcceptedItems = socketMaxItems;
        liftedSocket->DiscardLastItem = socketDiscarding;
    }
    liftedSocket = nullptr;
}

void MWEDraggableShifter::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    Ref<Holder> holder = Holder::Instance;
    if (restoring || !socket || !draggable || !holder)
        return;
    // The object goes back to its place before the receive for the slot search. Each later exit
    // without a slot restores the position kept here.
    const Engine::Vec3 given = draggable->GetTransform().Position();
    draggable->SetWorldPosition(draggableLastPosition);
    inShifter = inModule = -1;
    selectedSocket = nullptr;
    const int shifter = GetShifter(*socket);
    if (shifter >= 0 && !holder->shifters[shifter].modules.empty())
        inShifter = shifter;
    if (inShifter < 0) {
        draggable->GetTransform().SetPosition(given);
        return;
    }
    if (holder->IsShifterFull(*socket, inShifter)) {
        draggable->GetTransform().SetPosition(given);
        socket->Discard(*draggable);
        return;
    }
    const Holder::ShifterReference* ref = holder->AddDraggableShifterToList(*this, socket.Get(), inShifter);
    if (!ref) {
        draggable->GetTransform().SetPosition(given);
        return;
    }
    inModule = ref->module;
    selectedSocket = socket;
    if ((character = CharacterAbove(*this))) {
        character->OnStateChanged.Add<&MWEDraggableShifter::OnCharacterStateChange>(this);
        // The event reports changes, so the present state is applied by hand.
        OnCharacterStateChange(character->charState());
        Ref<Core::MWShareItem> share = Get<Core::MWShareItem>();
        if (share && Core::MWSharingHooks::sharingEnabled)
            Owner().SetHideFlags(0);
        else
            Owner().SetHideFlags(Owner().HideFlags() | Engine::HideFlags::DontSaveInBuild);
    }
    // Stops the pending RestoreSocket, which would set inShifter and inModule to -1 a frame later.
    RestoreNow();
}

void MWEDraggableShifter::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    PickUpCleanUp();
}

// Does nothing without a slot, so press, destruction and discard can all call it.
void MWEDraggableShifter::PickUpCleanUp() {
    Ref<Holder> holder = Holder::Instance;
    if (!selectedSocket || !holder || !holder->IsValidShifter(inShifter))
        return;
    holder->RemoveDraggableShifterFromEntireList(*this);
    inShifter = inModule = -1;
    selectedSocket = nullptr;
    if (character)
        character->OnStateChanged.Remove<&MWEDraggableShifter::OnCharacterStateChange>(this);
    character = nullptr;
    Owner().SetHideFlags(0);
}

void MWEDraggableShifter::OnCharacterStateChange(CharState state) {
    if (!character)
        return;
    switch (BehaviourFor(*this, state)) {
    case CharacterBehavior::Discard: {
        // An earlier Hide may have switched it off.
        Owner().SetActive(true);
        // Without keepInSocket the object is no longer in the socket's list, so Contains is asked
        // first.
        if (selectedSocket && draggable && selectedSocket->Contains(*draggable))
            selectedSocket->Discard(*draggable);
        PickUpCleanUp();
        Engine::Transform& t = GetTransform();
        t.SetParent(nullptr, true);
        t.SetEulerAngles({0, 0, 0});
        t.SetLocalScale({1, 1, 1});
        if (draggable)
            if (Ref<Core::MWPhysics> p = draggable->Physics())
                p->SetKinematic(false);
        break;
    }
    case CharacterBehavior::Hide:
        Owner().SetActive(false);
        break;
    case CharacterBehavior::None:
        Owner().SetActive(true);
        if (Ref<Holder> holder = Holder::Instance)
            holder->UpdateDraggableShifter(*this);
        break;
    }
    OnBehaviour.Raise(Ref<MWBehaviour>(this));
}

void MWEDraggableShifter::WhenSaving() {
    // This flag and the holder's are both cleared, so the next WhenLoaded rebuilds the list and
    // then takes the slot.
    inited = false;
    Ref<Holder> holder = Holder::Instance;
    if (!holder)
        return;
    holder->BeforeSave();
    if (selectedSocket)
        holder->RemoveDraggableShifterBeforeSave(*this);
}

void MWEDraggableShifter::WhenLoaded() {
    if (inited)
        return;
    inited = true;
    if (Ref<Holder> holder = Holder::Instance) {
        // The holder's own step runs once, before the first of its objects takes its slot back.
        holder->AfterLoad();
        holder->AddDraggableShifterToListAfterLoad(*this, selectedSocket.Get(), inShifter, inModule);
    }
}

MW_ENUM(MWEShifterDataHolder::OrderingStyle, Nearest, Sequential, Random);
MW_ENUM(MWEDraggableShifter::CharacterBehavior, None, Hide, Discard);
MW_STRUCT(MWEShifterDataHolder::ShifterSocketData, tag, discard);
MW_STRUCT(MWEShifterDataHolder::ShifterModule, position, rotation, scale, flip, disableSockets);
MW_STRUCT(MWEShifterDataHolder::Shifter, uniqueID, name, orderingStyle, keepInSocket, socketTag, modules);
// The list is not registered; it is rebuilt from the objects' own fields in WhenLoaded.
MW_COMPONENT(MWEShifterDataHolder, Engine::DataAsset, inited, shifters);
MW_REGISTER(MWEDraggableShifter, Core::MWInteractive) {
    using S = MWEDraggableShifter;
    type.Event<&S::OnAdded>("OnAdded");
    type.Event<&S::OnRemoved>("OnRemoved");
    type.Event<&S::OnBehaviour>("OnBehaviour");
    // inShifter is an index, not an ID, so the order of the holder's shifters must match what the
    // objects hold.
    MW_FIELDS(S, inited, shifterIDs, behaveSit, behaveStand, behaveSleep, draggableLastPosition, selectedSocket,
              inShifter, inModule)
}

} // namespace Mirrowen::Extensions
