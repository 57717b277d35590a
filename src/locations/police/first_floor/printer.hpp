// The office's scanner with its printer. The glass has two places, one for a thing and one for a doll, and only one
// is used at a time. A thing put on the glass is scanned at once; a doll is scanned with the scan button. A scan
// lights the lamps, hums, and the printer gives a printed sheet that slides out to the tray. A sheet whose name holds
// "paper_" is copied instead: the printer makes a copy of it and slides that out; at most six copies lie about, the
// oldest going when a seventh is made. A photograph ("photo_booth") is scanned and then drops off the glass. Whatever
// a scan holds still on the glass is touchable again once its own sheet has slid out, or when it leaves the glass.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPoliceScannerLights;

class MWCPolicePrinter : public MWBehaviour {
public:
    static constexpr int MaxCopies = 6;
    static constexpr float ButtonLock = 6.5f, PrintAfter = 1.3f;
    static constexpr Vec2 CopyOut{300.369f, 2.66f}; // the printer's slot, in the world
    static constexpr std::string_view CopiedName = "paper_", PhotoName = "photo_booth";

    float duration = 1;                            // seconds a sheet takes to slide to the tray
    Ref<Core::MWClickSpawner> spawnerObj;          // its spawn target carries the tray's socket
    std::vector<Ref<MWDraggableObject>> cloneList; // the copies, oldest first
    Vec2 moveTo;                                   // the tray, in the world
    Ref<MWClickableObject> button;
    Ref<MWSocket> socketChar, socketObj;
    Ref<Engine::AudioClip> scanSound, printSound;
    Core::RComponent scannerLights;
    Ref<MWSocket> poolSocket; // what it receives is laid on top of the tray
    std::function<void()> OnPrintItem;

    void StartScanning();
    bool Locked() const { return isStarted; }
    Ref<MWSocket> TraySocket() const;

    void Button_OnPointerDown() { StartScanning(); }
    void SocketObj_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void SocketObj_OnRemovedObject(Ref<MWDraggableObject> draggable);
    void SocketChar_OnReceivedObject();
    void SocketChar_OnRemovedObject(Ref<MWDraggableObject> draggable);
    void PoolSocket_OnReceivedObject();
    void Spawner_OnDraggableSpawned(Ref<MWDraggableObject> sheet);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPolicePrinter);
    // A thing being scanned, untouchable until its scan's sheet is out.
    struct Scanned {
        int scan = 0;
        Ref<MWDraggableObject> thing;
        Held collider;
    };

    Routine Start();
    Routine PointerDownWait();
    Routine Move(Ref<MWDraggableObject> sheet, int scan);
    Routine NoSheet(int scan);
    void Lights();
    void SetButton(bool on);
    static void SetSocket(const Ref<MWSocket>& socket, bool on);
    void GiveBack(int scan);
    void GiveBack(const Ref<MWDraggableObject>& thing);
    void Copy(MWDraggableObject& original, int scan);

    Ref<MWDraggableObject> inProgressPhoto;
    int counter = 0;
    bool isStarted = false;
    Ref<MWAudioController> ac, ac2;
    std::vector<Scanned> scanned;
    int scans = 0;
    int sheetFor = 0; // the scan whose sheet the spawner is giving now
    RoutineSlot lock;
};

} // namespace Mirrowen::Locations
