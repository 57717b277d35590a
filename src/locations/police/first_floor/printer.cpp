/*
 * Scans what lies on the glass and brings out a sheet or a copy. Two sockets share the glass, one
 * for things and one for dolls, and filling either switches the other off until it is emptied.
 * StartScanning gives each scan a number and holds the thing's collider under it; the sheet comes
 * from the spawner, or Copy clones the thing itself, and Move prints either one. When Move or
 * NoSheet ends, GiveBack drops the entry with that number. The hum, ac, runs from the scan until
 * printing begins, and ac2 sounds from then on.
 */
#include "locations/police/first_floor/printer.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/police/first_floor/scanner_lights.hpp"

namespace Mirrowen::Locations {

namespace {

// Matches the part anywhere in the object's name, so additions before or after it do no harm.
bool Named(const MWDraggableObject& thing, std::string_view part) {
    return thing.Owner().Name().find(part) != std::string::npos;
}

} // namespace

void MWCPolicePrinter::WhenStarted() {
    Engine::StartRoutine(*this, Start());
}

// The tray is the spawner's target; the result is null when the spawner, its target or the socket
// on it is absent, and callers check for that.
Ref<MWSocket> MWCPolicePrinter::TraySocket() const {
    return spawnerObj && spawnerObj->spawnTarget ? spawnerObj->spawnTarget->Get<MWSocket>() : Ref<MWSocket>();
}

Routine MWCPolicePrinter::Start() {
    if (button)
        button->OnPointerDown.Add<&MWCPolicePrinter::Button_OnPointerDown>(this);
    if (socketObj) {
        socketObj->OnReceivedObject.Add<&MWCPolicePrinter::SocketObj_OnReceivedObject>(this);
        socketObj->OnRemovedObject.Add<&MWCPolicePrinter::SocketObj_OnRemovedObject>(this);
    }
    if (socketChar) {
        socketChar->OnReceivedObject.Add<&MWCPolicePrinter::SocketChar_OnReceivedObject>(this);
        socketChar->OnRemovedObject.Add<&MWCPolicePrinter::SocketChar_OnRemovedObject>(this);
    }
    if (poolSocket)
        poolSocket->OnReceivedObject.Add<&MWCPolicePrinter::PoolSocket_OnReceivedObject>(this);
    if (spawnerObj)
        spawnerObj->OnDraggableSpawned.Add<&MWCPolicePrinter::Spawner_OnDraggableSpawned>(this);
    const Core::BorrowOptions own{.keep = true, .at = this};
    // This sound loops, so each accepted scan needs a Move or a NoSheet to stop it.
    if ((ac = BorrowSound(*this, scanSound, own)))
        ac->SetLoop(true);
    ac2 = BorrowSound(*this, printSound, own);
    co_await Seconds(0.15f);
    // Sheets a save caught on their way out lie in the tray.
    if (Ref<MWSocket> tray = TraySocket(); tray && tray->Count() > 0)
        for (const Ref<MWDraggableObject>& sheet :
             spawnerObj->spawnTarget->Owner().GetAllInChildren<MWDraggableObject>())
            sheet->SetWorldPosition(moveTo);
    if (poolSocket && poolSocket->GetInChildren<MWDraggableObject>())
        for (const Ref<MWDraggableObject>& sheet : poolSocket->Owner().GetAllInChildren<MWDraggableObject>())
            sheet->SetColliders(true);
    // The glass as the room came back: a save during a lock kept the button off, with nothing left to switch it on.
    const bool thing = socketObj && socketObj->Count() > 0, doll = socketChar && socketChar->Count() > 0;
    SetButton(thing || doll);
    // Each socket is open only while the other is empty: with a doll alone, socketChar stays on,
    // socketObj goes off and the button is on.
    SetSocket(socketChar, !thing);
    SetSocket(socketObj, !doll);
}

// Only the collider is switched, so the button stays in view but takes no taps.
void MWCPolicePrinter::SetButton(bool on) {
    if (button)
        if (Ref<Engine::BoxCollider2D> box = button->Get<Engine::BoxCollider2D>())
            box->SetEnabled(on);
}

void MWCPolicePrinter::SetSocket(const Ref<MWSocket>& socket, bool on) {
    if (socket)
        if (Ref<Engine::BoxCollider2D> box = socket->Get<Engine::BoxCollider2D>())
            box->SetEnabled(on);
}

void MWCPolicePrinter::Lights() {
    if (Ref<MWCPoliceScannerLights> lights = scannerLights.GetTarget<MWCPoliceScannerLights>())
        lights->StartWait();
}

void MWCPolicePrinter::StartScanning() {
    if (!socketObj)
        return;
    Ref<MWDraggableObject> thing = socketObj->GetInChildren<MWDraggableObject>();
    if (!thing)
        return;
    // The number ties this scan to its sheet, so that a sheet finishing late releases its own scan
    // and not a newer one.
    Scanned scan{.scan = ++scans, .thing = thing};
    bool doll = false;
    if (socketChar && socketChar->GetInChildren<Extensions::MWECharacterController>()) {
        doll = true;
        if (Ref<MWDraggableObject> d = socketChar->GetInChildren<MWDraggableObject>())
            thing = d;
    }
    const bool copy = Named(*thing, CopiedName);
    if (socketChar && (socketObj->Count() > 0 || socketChar->Count() > 0) && !copy) {
        Lights();
        lock.Restart(this, PointerDownWait());
        if (ac)
            ac->Play();
        if (Ref<Engine::BoxCollider2D> box = scan.thing->Get<Engine::BoxCollider2D>())
            scan.collider = Hold(Ref<Engine::Collider2D>(box));
        scanned.push_back(std::move(scan));
        // The spawner's event passes this number on to Move while GenerateNewItem runs. It is read
        // from scans, as the entry has just been moved away, and set back to 0 afterwards so that
        // a sheet spawned in another way does not carry it.
        sheetFor = scans;
        const bool given = spawnerObj && spawnerObj->GenerateNewItem();
        sheetFor = 0;
        // No sheet left to give: the thing and the hum are not left waiting for one.
        if (!given)
            Engine::StartRoutine(*this, NoSheet(scans));
    } else if (socketObj->Count() > 0 && copy && !doll) {
        Lights();
        lock.Restart(this, PointerDownWait());
        if (ac)
            ac->Play();
        // Copy starts the copy's Move before the entry is stored below. That works because Move
        // waits PrintAfter seconds before it gives anything back.
        Copy(*thing, scan.scan);
        if (Ref<Engine::BoxCollider2D> box = scan.thing->Get<Engine::BoxCollider2D>())
            scan.collider = Hold(Ref<Engine::Collider2D>(box));
        scanned.push_back(std::move(scan));
    } else {
        return;
    }
    if (OnPrintItem)
        OnPrintItem();
}

// Clones the original into the tray and prints the clone like a sheet. References to copies that
// are already gone are dropped first, so only living ones count towards MaxCopies.
void MWCPolicePrinter::Copy(MWDraggableObject& original, int scan) {
    // The seventh copy takes the place of the oldest.
    std::erase_if(cloneList, [](const Ref<MWDraggableObject>& c) { return !c; });
    if (static_cast<int>(cloneList.size()) >= MaxCopies) {
        // A copy is the printer's own: it goes for good, out of whatever socket holds it, rather than back to the
        // place of the report it was copied from.
        MWDraggableObject& oldest = *cloneList.front();
        if (Ref<MWSocket> holder = oldest.CurrentSocketParent())
            holder->Remove(oldest);
        Engine::Destroy(oldest.Owner());
        cloneList.erase(cloneList.begin());
    }
    Ref<MWSocket> tray = spawnerObj ? TraySocket() : Ref<MWSocket>();
    // Without a tray the copy is made beside the printer, under the same parent.
    Engine::Transform* parent = tray ? &tray->GetTransform() : GetTransform().Parent();
    Engine::SceneObject& made = *Engine::SceneObject::Instantiate(original.Owner(), parent);
    // A sound that hung under the original stays with it.
    for (const Ref<MWAudioController>& sound : made.GetAllInChildren<MWAudioController>(true))
        Engine::DestroyImmediate(sound->Owner());
    Ref<MWDraggableObject> copy = made.Get<MWDraggableObject>();
    copy->SetColliders(true); // the original's may be off while it is scanned
    cloneList.push_back(copy);
    if (tray)
        tray->Receive(*copy, false, true);
    // Comes after Receive, so that the copy starts its way out from CopyOut whatever place the
    // tray gave it.
    copy->SetWorldPosition(CopyOut);
    Engine::StartRoutine(*this, Move(copy, scan));
}

// While isStarted is true the sockets' handlers leave the button alone, so putting something on
// the glass cannot end the lock early.
Routine MWCPolicePrinter::PointerDownWait() {
    isStarted = true;
    SetButton(false);
    co_await Seconds(ButtonLock);
    SetButton(true);
    isStarted = false;
}

void MWCPolicePrinter::Spawner_OnDraggableSpawned(Ref<MWDraggableObject> sheet) {
    // Cuts off the printing sound of an earlier sheet; Move plays it again for this one.
    if (ac2)
        ac2->Stop();
    // Orders run from 1 to 100 and then begin at 1 again; PoolSocket_OnReceivedObject corrects a
    // sheet that falls behind through this.
    sheet->SetSortingOrder(counter + 1);
    counter = (counter + 1) % 100;
    Engine::StartRoutine(*this, Move(sheet, sheetFor));
}

// Prints one sheet or copy: it is held untouchable, waits out the scan, slides to moveTo and is
// released. The sheet may vanish at any wait, so it is tested again after each one, while stopping
// the hum and giving the scanned thing back happen in every case.
Routine MWCPolicePrinter::Move(Ref<MWDraggableObject> sheet, int scan) {
    inProgressPhoto = sheet;
    std::vector<Held> untouchable;
    for (const Ref<Engine::Collider2D>& c : sheet->Owner().GetAll<Engine::Collider2D>())
        untouchable.push_back(Hold(c));
    co_await Seconds(PrintAfter);
    if (ac)
        ac->Stop();
    if (ac2)
        ac2->Play();
    if (sheet) {
        const Vec2 from = sheet->WorldPosition();
        co_await Over(duration, [&](float t) {
            if (!sheet)
                return false;
            // Each step is reckoned from the fixed starting point, not from the last position: t
            // 0.5 puts the sheet halfway.
            sheet->SetWorldPosition(from + (moveTo - from) * std::clamp(t, 0.f, 1.f));
            return true;
        });
    }
    if (sheet)
        sheet->SetWorldPosition(moveTo);
    // Released here rather than at the end of the routine, so the sheet is free before the scanned
    // thing is.
    untouchable.clear();
    // A newer sheet may be the current one by now and must stay so.
    if (inProgressPhoto == sheet)
        inProgressPhoto = {};
    GiveBack(scan);
}

// Waits as long as Move does before printing, so the hum and the hold on the thing last as long as
// in a scan that gives a sheet.
Routine MWCPolicePrinter::NoSheet(int scan) {
    co_await Seconds(PrintAfter);
    if (ac)
        ac->Stop();
    GiveBack(scan);
}

// Erasing the entry destroys its hold on the collider. If the thing has left the glass already, no
// entry is found and nothing happens.
void MWCPolicePrinter::GiveBack(int scan) {
    std::erase_if(scanned, [scan](const Scanned& s) { return s.scan == scan; });
}

// Used when a thing leaves the glass before its sheet is out: all its entries go, whatever their
// numbers.
void MWCPolicePrinter::GiveBack(const Ref<MWDraggableObject>& thing) {
    std::erase_if(scanned, [&](const Scanned& s) { return s.thing == thing; });
}

void MWCPolicePrinter::SocketObj_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    // Comes before the button is touched: a scan that starts sets isStarted, and the test below
    // then leaves the button to the lock.
    StartScanning();
    // A photograph drops off again once scanned: its leaving has already set the glass free.
    if (Named(*draggable, PhotoName) && socketObj) {
        socketObj->Discard(*draggable);
        // Going on would switch the button on and the doll's socket off for a glass that is empty
        // again.
        return;
    }
    if (!isStarted)
        SetButton(true);
    SetSocket(socketChar, false);
}

void MWCPolicePrinter::SocketObj_OnRemovedObject(Ref<MWDraggableObject> draggable) {
    GiveBack(draggable);
    SetButton(false);
    SetSocket(socketChar, true);
}

// Unlike a thing, a doll starts no scan by being put down; it only makes the button ready.
void MWCPolicePrinter::SocketChar_OnReceivedObject() {
    if (!isStarted)
        SetButton(true);
    SetSocket(socketObj, false);
}

void MWCPolicePrinter::SocketChar_OnRemovedObject(Ref<MWDraggableObject> draggable) {
    GiveBack(draggable);
    SetButton(false);
    SetSocket(socketObj, true);
}

// Keeps the newest sheet in the tray on top. If the one before has order 100 and the last has 1,
// because the counter began again, the last is raised to 101. Fewer than two sheets need no
// comparing.
void MWCPolicePrinter::PoolSocket_OnReceivedObject() {
    Ref<MWSocket> tray = TraySocket();
    if (!tray || tray->Count() < 2)
        return;
    Ref<MWDraggableObject> last = tray->GetDraggableAtIndex(tray->Count() - 1);
    Ref<MWDraggableObject> before = tray->GetDraggableAtIndex(tray->Count() - 2);
    if (last && before && last->SortingOrder() < before->SortingOrder())
        last->SetSortingOrder(before->SortingOrder() + 1);
}

MW_REGISTER(MWCPolicePrinter, MWBehaviour) {
    MW_FIELDS(MWCPolicePrinter, duration, spawnerObj, cloneList, moveTo, button, socketChar, socketObj, scanSound,
              printSound, scannerLights, poolSocket);
}

} // namespace Mirrowen::Locations
