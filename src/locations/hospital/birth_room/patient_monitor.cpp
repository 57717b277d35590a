/*
 * Drives three draggable probes, numbered 0 to 2 in the arrays, from their socket events. YStart
 * waits for the probes, hangs them up and subscribes to them; picking one up makes the others
 * untouchable, and the enter, hold and exit events switch pictures and loops. Letting go clears
 * the reading and starts YGoBack, which carries the probe to its rest point and then gives all the
 * colliders back. The holds in off are the state shared by these steps: a probe can be grabbed
 * again only when its own list has been cleared.
 */
#include "locations/hospital/birth_room/patient_monitor.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/require_order_and_layer_update.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr const char* outfitTag = "Default\\CharOutfit";
constexpr const char* hatTag = "Default\\CharHat";
// A probe at its rest point gets the first order, one put away while another is in use gets the
// second.
constexpr int restOrder = 200, hangingOrder = 15;
// The glide home covers its way at this many times a second.
constexpr float glideSpeed = 5.5f;

bool Tagged(const Ref<MWSocket>& socket, const char* tag) {
    return socket && socket->socketTag.name == tag;
}
} // namespace

// ---- The machine.

void MWCHospitalMonitorMachine::WhenStarted() {
    baseSocket = Owner().GetInChildren<MWSocket>(true);
    setUpRoutine.Restart(this, YStart());
    heartS = LoopOf(heartSound, 1);
    babyS = LoopOf(babySound, 1);
    noiseS = LoopOf(noiseSound, 0.4f);
}

// Returns nothing without a clip. The helpers that start and stop loops accept that, so a machine
// that lacks a sound still shows its pictures.
Ref<MWAudioController> MWCHospitalMonitorMachine::LoopOf(const Ref<Engine::AudioClip>& clip, float volume) {
    if (!clip)
        return {};
    Ref<MWAudioController> c = BorrowSound(*this, clip);
    if (c) {
        c->SetLoop(true);
        c->SetVolume(volume);
    }
    return c;
}

Routine MWCHospitalMonitorMachine::YStart() {
    const Core::RComponent* references[] = {&monitor1, &monitor2, &monitor3};
    for (int i = 0; i < 3; ++i) {
        // Waits without a limit and in order, so no probe is hung up or listened to until all
        // three references are assigned.
        while (!references[i]->IsAssigned())
            co_await Seconds(0.5f);
        probes[i] = references[i]->GetTarget<MWDraggableObject>();
    }
    const Ref<Engine::Transform> rests[] = {pos1, pos2, pos3};
    for (const Ref<MWDraggableObject>& p : probes)
        if (p) {
            p->lockPosition = false;
            p->SetSortingOrder(restOrder);
        }
    if (baseSocket)
        for (const Ref<MWDraggableObject>& p : probes)
            if (p)
                baseSocket->Receive(*p);
    // Placed after the socket has received them, so that the rest points decide where the probes
    // end up.
    for (int i = 0; i < 3; ++i)
        if (probes[i] && rests[i]) {
            const Vec3 rest = rests[i]->Position();
            probes[i]->SetWorldPosition(Vec2{rest.x, rest.y});
        }
    if (const Ref<MWDraggableObject>& p = probes[0]) {
        p->OnPointerDown.Add<&MWCHospitalMonitorMachine::HandleDown1>(this);
        p->OnPointerUp.Add<&MWCHospitalMonitorMachine::HandleUp1>(this);
        p->OnOverSocketEnter.Add<&MWCHospitalMonitorMachine::HandleEnter1>(this);
        p->OnOverSocketExit.Add<&MWCHospitalMonitorMachine::HandleExit1>(this);
    }
    if (const Ref<MWDraggableObject>& p = probes[1]) {
        p->OnPointerDown.Add<&MWCHospitalMonitorMachine::HandleDown2>(this);
        p->OnPointerUp.Add<&MWCHospitalMonitorMachine::HandleUp2>(this);
        // This probe listens to the hold event and not to the enter event, because its reading
        // changes with height while it stays over the same clothes.
        p->OnOverSocketHold.Add<&MWCHospitalMonitorMachine::HandleHold2>(this);
        p->OnOverSocketExit.Add<&MWCHospitalMonitorMachine::HandleExit2>(this);
    }
    if (const Ref<MWDraggableObject>& p = probes[2]) {
        p->OnPointerDown.Add<&MWCHospitalMonitorMachine::HandleDown3>(this);
        p->OnPointerUp.Add<&MWCHospitalMonitorMachine::HandleUp3>(this);
        p->OnOverSocketEnter.Add<&MWCHospitalMonitorMachine::HandleEnter3>(this);
        p->OnOverSocketExit.Add<&MWCHospitalMonitorMachine::HandleExit3>(this);
    }
    setUp = true;
}

void MWCHospitalMonitorMachine::WhenDestroyed() {
    StopLoop(noiseS);
    StopLoop(babyS);
    StopLoop(heartS);
}

// Earlier holds on the probe are dropped before new ones are taken, so the list never holds two
// sets for one probe. All colliders on the probe's own object are covered.
void MWCHospitalMonitorMachine::Untouchable(int probe) {
    off[probe].clear();
    if (const Ref<MWDraggableObject>& p = probes[probe])
        for (const Ref<Engine::Collider2D>& c : p->Owner().GetAll<Engine::Collider2D>())
            off[probe].push_back(Hold(c));
}

// The probe in hand is skipped and keeps its colliders. The others stay held until a glide home
// ends and clears the whole of off.
void MWCHospitalMonitorMachine::PutAwayAllBut(int probe) {
    for (int i = 0; i < 3; ++i) {
        if (i == probe || !probes[i])
            continue;
        Untouchable(i);
        if (baseSocket)
            baseSocket->Receive(*probes[i]);
        probes[i]->SetSortingOrder(hangingOrder);
    }
}

void MWCHospitalMonitorMachine::Beep() {
    if (beepSound)
        PlayOnce(*this, beepSound, {.volume = 0.5f});
}

void MWCHospitalMonitorMachine::SetScreen(const Core::RGameObject& screen, bool shown) {
    if (const Ref<Engine::SceneObject>& o = screen.Target())
        o->SetActive(shown);
}

void MWCHospitalMonitorMachine::StartLoop(const Ref<MWAudioController>& c) {
    if (c && !c->IsPlaying())
        c->Play();
}

void MWCHospitalMonitorMachine::StopLoop(const Ref<MWAudioController>& c) {
    if (c)
        c->Stop();
}

// ---- Readings.

void MWCHospitalMonitorMachine::HandleEnter1(Ref<MWSocket> socket) {
    if (!Tagged(socket, outfitTag))
        return;
    SetScreen(R_screen1, true);
    Beep();
    StartLoop(heartS);
}

void MWCHospitalMonitorMachine::HandleExit1() {
    SetScreen(R_screen1, false);
    StopLoop(heartS);
}

// Called again and again while the probe is held over a socket, so the beep has to be kept to
// changes: a new socket, or a move to the other half of the body.
void MWCHospitalMonitorMachine::HandleHold2(Ref<MWSocket> socket) {
    if (Tagged(socket, hatTag)) {
        SetScreen(R_screen21, true);
        if (oldSocket != socket) {
            Beep();
            oldSocket = socket;
        }
        return;
    }
    if (!Tagged(socket, outfitTag))
        return;
    const Ref<MWDraggableObject>& probe = probes[1];
    // The height is taken relative to the clothes' socket. With the socket at 3.0, a probe at 2.6
    // gives about -0.4 and reads the upper half; at 2.4 it gives about -0.6, reads the lower half
    // and beeps again.
    const float d = (probe ? probe->WorldPositionY() : 0) - socket->WorldPositionY();
    const bool upper = d >= -0.5f;
    const int state = upper ? 1 : 2;
    if (oldState != state) {
        oldState = state;
        playBeep = true;
    }
    // Both halves go dark before one is lit, so crossing the border never leaves two pictures on.
    SetScreen(R_screen2, false);
    SetScreen(R_screen3, false);
    SetScreen(upper ? R_screen2 : R_screen3, true);
    if (oldSocket != socket || playBeep) {
        Beep();
        playBeep = false;
        oldSocket = socket;
    }
}

void MWCHospitalMonitorMachine::HandleExit2() {
    SetScreen(R_screen2, false);
    SetScreen(R_screen21, false);
    SetScreen(R_screen3, false);
    // Forgetting the socket makes the next reading beep even over the same clothes and at the same
    // height, since oldState is kept.
    oldSocket = {};
    playBeep = false;
}

void MWCHospitalMonitorMachine::HandleEnter3(Ref<MWSocket> socket) {
    // An outfit socket with nothing in it gives no reading, because the answer comes from the
    // dress's own machine.
    if (!Tagged(socket, outfitTag) || socket->Count() < 1)
        return;
    Beep();
    const Ref<MWDraggableObject> outfit = socket->FirstChild();
    const Ref<Engine::StateMachine> fsm = outfit ? Engine::StateMachine::Find(outfit->Owner()) : nullptr;
    const bool pregnant = fsm && fsm->GetBool("preg").value_or(false);
    // One loop is stopped as the other starts, so moving straight from one patient to the next
    // does not leave both sounding.
    if (pregnant) {
        StartLoop(babyS);
        StopLoop(noiseS);
    } else {
        StopLoop(babyS);
        StartLoop(noiseS);
    }
    SetScreen(R_screen4, false);
    SetScreen(R_screen5, false);
    SetScreen(pregnant ? R_screen5 : R_screen4, true);
}

void MWCHospitalMonitorMachine::HandleExit3() {
    StopLoop(babyS);
    StopLoop(noiseS);
    oldSocket = {};
    SetScreen(R_screen5, false);
    SetScreen(R_screen4, false);
}

// ---- Going home.

void MWCHospitalMonitorMachine::HandleUp1() {
    SetScreen(R_screen1, false);
    StopLoop(heartS);
    GoBack(0);
}

// Letting go over a patient needs the same clearing as leaving her, so the exit handler is used
// before the glide.
void MWCHospitalMonitorMachine::HandleUp2() {
    HandleExit2();
    GoBack(1);
}

void MWCHospitalMonitorMachine::HandleUp3() {
    HandleExit3();
    GoBack(2);
}

void MWCHospitalMonitorMachine::GoBack(int probe) {
    const Ref<Engine::Transform> rests[] = {pos1, pos2, pos3};
    if (!probes[probe] || !rests[probe])
        return;
    // Each probe has a slot of its own, so sending one home does not replace the glide of another.
    goingBack[probe].Restart(this, YGoBack(probe, rests[probe]->Position()));
}

Routine MWCHospitalMonitorMachine::YGoBack(int probe, Vec3 position) {
    // All pictures are switched off, not only those of this probe.
    for (const Core::RGameObject* screen : {&R_screen1, &R_screen2, &R_screen21, &R_screen3, &R_screen4, &R_screen5})
        SetScreen(*screen, false);
    const Ref<MWDraggableObject> p = probes[probe];
    // Let go, it would fall to the floor: it glides home instead.
    p->StopFalling();
    if (Ref<Core::MWPhysics> physics = p->Physics())
        physics->SetKinematic(true);
    // Out of reach for the length of the glide, so it cannot be caught halfway while its position
    // is being set every frame.
    Untouchable(probe);
    const Vec2 start = p->WorldPosition();
    const Vec2 end{position.x, position.y};
    float t = 0;
    while (t < 1) {
        // The share of the way grows with frame time: at 60 frames a second each step adds about
        // 0.092, so the eleventh would reach 1.008 and is clamped to 1. The clamp keeps the probe
        // from overshooting its rest point.
        t = std::clamp(t + Engine::Now().deltaTime * glideSpeed, 0.f, 1.f);
        p->SetWorldPosition(start + (end - start) * t);
        co_await NextFrame();
    }
    p->SetWorldPosition(end);
    p->SetCurrentPlacementParent({});
    p->GetTransform().SetParent(&GetTransform(), true);
    p->UpdateSorting(restOrder, Core::SpriteLayer::S_INTERACTIVE);
    p->SetSortingOrder(restOrder);
    // Home again: every probe may be taken.
    for (auto& held : off)
        held.clear();
}

MW_REGISTER(MWCHospitalMonitorMachine, MWBehaviour) {
    MW_FIELDS(MWCHospitalMonitorMachine, monitor1, monitor2, monitor3, pos1, pos2, pos3, R_screen1, R_screen21,
              R_screen2, R_screen3, R_screen4, R_screen5, heartSound, babySound, noiseSound, beepSound, oldState,
              playBeep);
}

} // namespace Mirrowen::Locations
