/*
 * Runs a pit of sand patches and the chain of finds buried in it. A patch's state lives in its two
 * looks, child 0 for open and child 1 for the mound, and the handlers read it back from there,
 * pairing outsideSocket[i] with insideSocket[i]. Taps heap sand and bury; drops go through Sand
 * and open again. The finds run as a loop: GenerateItem draws a spawner and waits, GiveFind
 * releases its item, and taking that item starts the next draw. MWCPoliceSandSpawner is a separate
 * refill timer for a single spawner.
 */
#include "locations/police/pets_yard/sand_pit.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/log/log.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

namespace {

Engine::SceneObject* Child(const MWSocket& spot, int i) {
    const Engine::Transform& t = spot.GetTransform();
    return i < t.ChildCount() ? &t.Child(i)->Owner() : nullptr;
}
Ref<Engine::SpriteRenderer> Look(const MWSocket& spot, int i) {
    if (Engine::SceneObject* c = Child(spot, i))
        return c->Get<Engine::SpriteRenderer>();
    return {};
}
void ShowLook(const MWSocket& spot, int i, bool shown) {
    if (Ref<Engine::SpriteRenderer> r = Look(spot, i))
        r->SetEnabled(shown);
}
// The open look's outline, which takes taps while the patch is open.
void SetOutline(const MWSocket& spot, bool enabled) {
    if (Engine::SceneObject* c = Child(spot, 0))
        if (Ref<Engine::PolygonCollider2D> p = c->Get<Engine::PolygonCollider2D>())
            p->SetEnabled(enabled);
}
void SetBox(const Ref<MWSocket>& socket, bool enabled) {
    if (socket)
        if (Ref<Engine::BoxCollider2D> box = socket->Get<Engine::BoxCollider2D>())
            box->SetEnabled(enabled);
}
// Buried things keep their place but show nothing and take no touch.
void Bury(MWDraggableObject& d, bool buried) {
    if (Ref<MWSprites> sprites = d.Sprites())
        sprites->Owner().SetActive(!buried);
    d.SetColliders(!buried);
}
Ref<MWSocket> SocketAbove(const MWDraggableObject& d) {
    if (const Engine::Transform* parent = d.GetTransform().Parent())
        return parent->Owner().GetInParent<MWSocket>(true);
    return {};
}
// Both ends can come up: 60 and 89 become Range(60, 90), whose upper end is left out.
int WholeSeconds(int min, int max) {
    return Engine::GameRandom().Range(min, max + 1);
}

} // namespace

// The mound's renderer is the only record of the state; an index out of range, an empty slot or a
// missing mound counts as not covered.
bool MWCPoliceSand::Covered(int i) const {
    if (i < 0 || i >= static_cast<int>(outsideSocket.size()) || !outsideSocket[i])
        return false;
    const Ref<Engine::SpriteRenderer> mound = Look(*outsideSocket[i], 1);
    return mound && mound->Enabled();
}

void MWCPoliceSand::WhenStarted() {
    ac = BorrowSound(*this, sandSound, {.keep = true, .at = this});
    ac2 = BorrowSound(*this, clickSound, {.keep = true, .at = this});
    for (const Ref<MWSocket>& s : Owner().GetAllInChildren<MWSocket>(false))
        s->OnReceivedObject.Add<&MWCPoliceSand::Socket_OnReceivedObject>(this);
    for (const Ref<MWClickableObject>& c : Owner().GetAllInChildren<MWClickableObject>(false))
        c->OnPointerDown.Add<&MWCPoliceSand::ClickPointerDown>(this);
    for (const Ref<MWSocket>& hole : insideSocket)
        if (hole)
            hole->OnReceivedObject.Add<&MWCPoliceSand::InsideSocketsReceive>(this);
    // The chain of finds starts only in a pit that has given none yet.
    chain = spawners.size() == CHAIN_SPAWNERS && firstSocket;
    // Each find given shortens spawners, so a list of six or fewer hooks nothing here and the
    // chain goes on through dobSpawner instead.
    if (chain) {
        firstSocket->OnReceivedObject.Add<&MWCPoliceSand::FirstSocket_OnReceivedObject>(this);
        firstSocket->OnRemovedObject.Add<&MWCPoliceSand::FirstSocket_OnRemovedObject>(this);
    }
}

void MWCPoliceSand::ClickPointerDown(Ref<MWBehaviour> sender) {
    const Ref<MWSocket> spot = sender->GetInParent<MWSocket>(true);
    if (!spot)
        return;
    if (spot->Count() == 0) {
        if (particle) {
            particle->GetTransform().SetPosition(spot->GetTransform().Position());
            particle->Play();
        }
        if (ac2)
            ac2->Play();
        ShowLook(*spot, 0, false);
        ShowLook(*spot, 1, true);
    }
    // The shorter list sets the bound, so a patch without a hole at its index is left out: 5
    // patches and 4 holes give 0 to 3.
    const int n = static_cast<int>(std::min(outsideSocket.size(), insideSocket.size()));
    for (int i = 0; i < n; ++i)
        if (Covered(i) && insideSocket[i] && insideSocket[i]->GetTransform().ChildCount() > 0)
            for (const Ref<MWDraggableObject>& d : insideSocket[i]->Owner().GetAllInChildren<MWDraggableObject>(false))
                Bury(*d, true);
    SetBox(spot, true);
    // Under a mound the hole's box and the open look's outline must not catch touches; the spot's
    // own box, switched on above, takes the next drop.
    for (int i = 0; i < n; ++i)
        if (Covered(i)) {
            SetBox(insideSocket[i], false);
            SetOutline(*outsideSocket[i], false);
        }
}

void MWCPoliceSand::EnableDraggableInsideSocket() {
    const int n = static_cast<int>(std::min(outsideSocket.size(), insideSocket.size()));
    for (int i = 0; i < n; ++i) {
        if (!outsideSocket[i] || !insideSocket[i] ||
            !outsideSocket[i]->GetInChildren<Extensions::MWEPetController>(true))
            continue;
        for (const Ref<MWDraggableObject>& d : insideSocket[i]->Owner().GetAllInChildren<MWDraggableObject>(true))
            if (&d->Owner() != &insideSocket[i]->Owner())
                Bury(*d, false);
    }
}

void MWCPoliceSand::Socket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    EnableDraggableInsideSocket();
    socket = SocketAbove(*draggable);
    SetBox(socket, false);
    if (Ref<Engine::SortingGroup> group = draggable->Get<Engine::SortingGroup>())
        group->sortingOrder = DIG_ORDER;
    Engine::StartRoutine(*this, Sand(draggable));
}

Routine MWCPoliceSand::Sand(Ref<MWDraggableObject> dob) {
    // The order set on landing is set again at the end of the frame, so a change made to it in
    // between does not last.
    co_await Engine::EndOfFrame();
    if (dob)
        if (Ref<Engine::SortingGroup> group = dob->Get<Engine::SortingGroup>())
            group->sortingOrder = DIG_ORDER;
    if (!socket)
        co_return;
    if (particle)
        particle->GetTransform().SetPosition(socket->GetTransform().Position());
    // Must come before Open: PlayParticle takes a disabled open look as the sign of sand to throw
    // up, and Open enables that look.
    PlayParticle();
    if (ac)
        ac->Play();
    Open(*socket);
    OpenHoles();
}

void MWCPoliceSand::Open(MWSocket& spot) {
    ShowLook(spot, 0, true);
    ShowLook(spot, 1, false);
    SetOutline(spot, true);
}

// Goes over all pairs, not just the patch dug last, and undoes what ClickPointerDown switched off
// for those now open.
void MWCPoliceSand::OpenHoles() {
    const int n = static_cast<int>(std::min(outsideSocket.size(), insideSocket.size()));
    for (int i = 0; i < n; ++i) {
        if (!outsideSocket[i])
            continue;
        const Ref<Engine::SpriteRenderer> open = Look(*outsideSocket[i], 0);
        if (open && open->Enabled()) {
            SetBox(insideSocket[i], true);
            SetOutline(*outsideSocket[i], true);
        }
    }
}

void MWCPoliceSand::PlayParticle() {
    // The puff comes only when there was sand to throw up.
    if (!particle || !socket || socket->GetTransform().ChildCount() == 0)
        return;
    const Ref<Engine::SpriteRenderer> open = Look(*socket, 0);
    if (open && !open->Enabled())
        particle->Play();
}

void MWCPoliceSand::InsideSocketsReceive(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    const auto at = std::find(insideSocket.begin(), insideSocket.end(), sender.As<MWSocket>());
    if (at == insideSocket.end())
        return;
    const int i = static_cast<int>(at - insideSocket.begin());
    // A thing that drops into a covered hole is hidden at once; EnableDraggableInsideSocket shows
    // it again when a pet stands on that patch.
    if (Covered(i)) {
        Bury(*draggable, true);
        SetBox(*at, false);
    } else {
        Bury(*draggable, false);
    }
}

void MWCPoliceSand::FirstSocket_OnReceivedObject() {
    SetBox(firstSocket, false);
    firstSocket->OnReceivedObject.Remove<&MWCPoliceSand::FirstSocket_OnReceivedObject>(this);
}

void MWCPoliceSand::FirstSocket_OnRemovedObject() {
    // A second removal during the wait would draw again and start the wait over, so a running
    // routine is left alone.
    if (!finding.IsRunning())
        finding.Restart(this, GenerateItem());
}

Routine MWCPoliceSand::GenerateItem() {
    // The previous find loses its hook before the reference is replaced; otherwise taking it again
    // during the wait would start the draw over.
    if (dobSpawner)
        dobSpawner->OnRemovedFromSocket.Remove<&MWCPoliceSand::DobSpawner_OnRemovedFromSocket>(this);
    dobSpawner = {};
    // Raised before the wait, so WhenLoaded can tell a find still on its way from one already
    // given.
    isInCoroutine = true;
    // The last spawner of the list is chosen only once it is the only one left.
    const int last = static_cast<int>(spawners.size()) - 1;
    // With seven spawners last is 6 and the draw gives 0 to 5; with one left last is 0 and index 0
    // is taken without a draw.
    randomNumber = last > 0 ? Engine::GameRandom().Range(0, last) : 0;
    if (!spawners.empty() && spawners[randomNumber] && !spawners[randomNumber]->PoolChildrens().empty())
        if (const Ref<Engine::Transform>& pooled = spawners[randomNumber]->PoolChildrens().front())
            dobSpawner = pooled->Owner().Get<MWDraggableObject>();
    co_await Seconds(static_cast<float>(WholeSeconds(FIND_WAIT_MIN, FIND_WAIT_MAX)));
    GiveFind();
    // From here on the chain is driven by finds being taken, so the first socket no longer starts
    // one.
    if (firstSocket)
        firstSocket->OnRemovedObject.Remove<&MWCPoliceSand::FirstSocket_OnRemovedObject>(this);
}

// Reached from the routine and from the timer set after a load; whichever comes first lowers
// isInCoroutine, and the other then returns without giving.
void MWCPoliceSand::GiveFind() {
    resume.Cancel();
    if (spawners.empty() || !isInCoroutine)
        return;
    if (randomNumber < 0 || randomNumber >= static_cast<int>(spawners.size()) || !spawners[randomNumber]) {
        Engine::LogWarning("{}: the find on its way names spawner {} of {}; drawing again", Path(), randomNumber,
                           spawners.size());
        finding.Restart(this, GenerateItem());
        return;
    }
    const Ref<Core::MWClickSpawner> chosen = spawners[randomNumber];
    // The target's box is switched on before the item is generated, since a covered hole may have
    // had its box closed.
    if (chosen->spawnTarget)
        if (Ref<Engine::BoxCollider2D> box = chosen->spawnTarget->Owner().Get<Engine::BoxCollider2D>())
            box->SetEnabled(true);
    chosen->GenerateNewItem();
    // The list closes up: erasing index 2 of 7 leaves 6 with the old 3 at 2, so randomNumber is
    // stale until the next draw and the lowered flag keeps it from being used.
    spawners.erase(spawners.begin() + randomNumber);
    isInCoroutine = false;
    if (dobSpawner)
        dobSpawner->OnRemovedFromSocket.Add<&MWCPoliceSand::DobSpawner_OnRemovedFromSocket>(this);
}

void MWCPoliceSand::DobSpawner_OnRemovedFromSocket() {
    // An empty list means this was the last find: nothing more is drawn, and the reference is
    // dropped half a second later.
    if (!spawners.empty()) {
        finding.Restart(this, GenerateItem());
        return;
    }
    clearing = After(*this, CLEAR_AFTER, &MWCPoliceSand::NullDraggable);
    if (dobSpawner)
        dobSpawner->OnRemovedFromSocket.Remove<&MWCPoliceSand::DobSpawner_OnRemovedFromSocket>(this);
}

void MWCPoliceSand::NullDraggable() {
    dobSpawner = {};
}

void MWCPoliceSand::GenerateAfterLoad() {
    GiveFind();
}

void MWCPoliceSand::WhenLoaded() {
    // One find on its way at a time: a wait that still runs gives it, else it comes a little after the load.
    if (isInCoroutine && dobSpawner && !spawners.empty()) {
        // A running routine or a pending timer will give the find already, so a repeated load sets
        // no second timer.
        if (!finding.IsRunning() && !resume.Pending())
            resume = After(*this, static_cast<float>(WholeSeconds(RESUME_WAIT_MIN, RESUME_WAIT_MAX)),
                           &MWCPoliceSand::GenerateAfterLoad);
    } else if (!isInCoroutine && dobSpawner) {
        // A find given before the pause still leads to the next when it is taken.
        dobSpawner->OnRemovedFromSocket.Remove<&MWCPoliceSand::DobSpawner_OnRemovedFromSocket>(this);
        dobSpawner->OnRemovedFromSocket.Add<&MWCPoliceSand::DobSpawner_OnRemovedFromSocket>(this);
    }
}

void MWCPoliceSandSpawner::WhenStarted() {
    spawner->OnDraggableAdded.Add<&MWCPoliceSandSpawner::Spawner_OnDraggableAdded>(this);
}

void MWCPoliceSandSpawner::Spawner_OnDraggableAdded() {
    isGenerating = true;
    After(*this, AGAIN_AFTER, &MWCPoliceSandSpawner::GenerateItem);
}

void MWCPoliceSandSpawner::GenerateItem() {
    spawner->GenerateNewItem();
    isGenerating = false;
}

void MWCPoliceSandSpawner::WhenLoaded() {
    // isGenerating still up means the refill had not come yet; it is given 5 s after the load in
    // place of the 20 s wait.
    if (isGenerating)
        After(*this, AGAIN_AFTER_LOAD, &MWCPoliceSandSpawner::GenerateItem);
    After(*this, CHECK_AFTER_LOAD, &MWCPoliceSandSpawner::GenerateAfterLoad);
}

void MWCPoliceSandSpawner::GenerateAfterLoad() {
    bool holds = false;
    // The search can return this object itself, which does not count as something held.
    for (const Ref<MWDraggableObject>& d : Owner().GetAllInChildren<MWDraggableObject>(true))
        holds = holds || &d->Owner() != &Owner();
    if (!holds)
        return;
    if (!fsm)
        fsm = GetInChildren<Engine::StateMachine>(true);
    if (!fsm)
        return;
    wasDestroyed = fsm->GetBool("wasDestroyed").value_or(false);
    if (wasDestroyed)
        GenerateItem();
}

MW_REGISTER(MWCPoliceSand, MWBehaviour) {
    MW_FIELDS(MWCPoliceSand, particle, outsideSocket, insideSocket, spawners, sandSound, clickSound, firstSocket,
              isInCoroutine, dobSpawner, randomNumber)
    type.Operation<&MWCPoliceSand::GenerateAfterLoad>("GenerateAfterLoad");
    type.Operation<&MWCPoliceSand::NullDraggable>("NullDraggable");
}
MW_REGISTER(MWCPoliceSandSpawner, MWBehaviour) {
    MW_FIELDS(MWCPoliceSandSpawner, isGenerating, wasDestroyed, fsm)
    type.Operation<&MWCPoliceSandSpawner::GenerateItem>("GenerateItem");
    type.Operation<&MWCPoliceSandSpawner::GenerateAfterLoad>("GenerateAfterLoad");
}

} // namespace Mirrowen::Locations
