/*
 * Wires the library's props to clicks, socket events and collisions, and answers with moving
 * books, switched pictures and lamps, or sounds. The props keep no state in common; several of
 * them tell what an object is by a fragment of its name. Where an effect has to last or wait, the
 * handler starts a routine, and the routine checks its references again after the pause because
 * the objects may be gone by then. The registrations at the end name the fields that reflection
 * knows for each class.
 */
#include "locations/street/library/library_props.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/sockets/labels.hpp"
#include "locations/street/shared/prop_controller.hpp"

namespace Mirrowen::Locations {

using Engine::Ease;
using Engine::Tween;

namespace {

// Only the object's name is lowered, so the word must be passed in lower case: "magicbook" finds
// "MagicBook_2", but "MagicBook" would find nothing.
bool NameHas(const Engine::SceneObject& o, const char* word) {
    std::string name = o.Name();
    // std::tolower is undefined for negative values, so each char goes in as unsigned.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find(word) != std::string::npos;
}

} // namespace

// --- The book lift.

void MWCStreetBookLift::WhenStarted() {
    soundAC = KeepController(*this, sound, false);
    coll = Get<Engine::BoxCollider2D>();
    clickable->OnPointerDown.Add<&MWCStreetBookLift::Clicked>(this);
    // Dragging shares the press handler, so a finger sliding along the shelf lifts the book
    // nearest to each new point.
    clickable->OnPointerDrag.Add<&MWCStreetBookLift::Clicked>(this);
    distances.assign(books.size(), 0);
    initPoses.clear();
    // Rest heights are taken in the order of the books, so one index serves both lists. An empty
    // entry still gets a 0 to keep them aligned.
    for (const Ref<Engine::Transform>& book : books)
        initPoses.push_back(book ? book->Position().y : 0);
}

void MWCStreetBookLift::Clicked(Vec2 position) {
    // Move takes no argument and reads the point from this field, so it is stored before the
    // routine starts.
    positiones = position;
    StartRoutine(*this, Move());
}

// Scans the whole list, treating the point as lying at depth 0. From (0, 0), a book at (3, 4, 0)
// is 5 away and one at (1, 0, 0) is 1 away, so the second wins.
int MWCStreetBookLift::NearestBook(Vec2 at) {
    int nearest = -1;
    float best = 0;
    distances.resize(books.size());
    for (std::size_t i = 0; i < books.size(); ++i) {
        if (!books[i])
            continue;
        const Vec3 p = books[i]->Position();
        distances[i] = std::sqrt((p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y) + p.z * p.z);
        // The first real book is taken whatever its distance, so the starting 0 in best is never
        // compared. The strict comparison then keeps the earlier book on a tie.
        if (nearest < 0 || distances[i] < best) {
            nearest = static_cast<int>(i);
            best = distances[i];
        }
    }
    return nearest;
}

// Raises the nearest book and sends it back. The wait runs from the start of the rise, not its
// end: with the default 0.3 and 1 second, the book stays up for about 0.7 seconds.
Routine MWCStreetBookLift::Move() {
    const int i = NearestBook(positiones);
    if (i < 0)
        co_return;
    // A sound still playing is left to finish, so the many calls of one drag do not restart it.
    if (soundAC && !soundAC->IsPlaying())
        soundAC->Play();
    Ref<Engine::Transform> book = books[i];
    if (coll)
        up = Hold(Ref<Engine::Collider2D>(coll));
    const Vec3 p = book->Position();
    Tween::Move(book->Owner(), {p.x, p.y + height, p.z}, time).Ease(Ease::InOutSine);
    co_await Seconds(waitTime);
    // The book may have been destroyed during the wait, and the list may have grown since the rest
    // heights were taken.
    if (book && i < static_cast<int>(initPoses.size())) {
        const Vec3 q = book->Position();
        // The target is the stored rest height, not the current height minus the lift, so a book
        // lifted again while already up still comes home.
        Tween::Move(book->Owner(), {q.x, initPoses[i], q.z}, time).Ease(Ease::InOutSine);
    }
    up.Release();
}

// --- The poster of the reading place.

void MWCStreetBookChangePoster::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCStreetBookChangePoster::Received>(this);
    socket->OnRemovedObject.Add<&MWCStreetBookChangePoster::Removed>(this);
}

// Handles both orders of events: the subscription catches a book given to the seated doll later,
// and the loop finds one it already holds.
void MWCStreetBookChangePoster::Received(Ref<MWDraggableObject> draggable) {
    Ref<Extensions::MWECharacterController> doll = draggable->Get<Extensions::MWECharacterController>();
    // Remembered so that Removed knows whether there is anything to undo.
    isCharacter = static_cast<bool>(doll);
    if (!doll)
        return;
    accSocket = doll->socketData.accesory;
    if (!accSocket)
        return;
    accSocket->OnReceivedObject.Add<&MWCStreetBookChangePoster::LeftReceive>(this);
    for (const Ref<MWDraggableObject>& held : accSocket->DraggablesList())
        if (held && NameHas(held->Owner(), "magicbook")) {
            CheckBook(*held);
            break;
        }
}

void MWCStreetBookChangePoster::LeftReceive(Ref<MWDraggableObject> item) {
    if (NameHas(item->Owner(), "magicbook"))
        CheckBook(*item);
}

// The number in the item's data holder picks the poster. An item without a holder leaves the
// posters as they are.
void MWCStreetBookChangePoster::CheckBook(MWDraggableObject& item) {
    if (Ref<Extensions::MWEDataHolder> data = item.Get<Extensions::MWEDataHolder>())
        ChangePoster(data->ints);
}

// 1 shows the elephant, 2 the witch, and 0 hides both. Any other number changes nothing.
void MWCStreetBookChangePoster::ChangePoster(int bookIndex) {
    if (bookIndex < 0 || bookIndex > 2)
        return;
    if (Engine::SceneObject* elephant = elphantPoster)
        elephant->SetActive(bookIndex == 1);
    if (Engine::SceneObject* witch = witchPoster)
        witch->SetActive(bookIndex == 2);
}

void MWCStreetBookChangePoster::Removed() {
    if (!isCharacter)
        return;
    // Must come before the field is cleared; otherwise a doll that has left could still change the
    // poster whenever it receives a book.
    if (accSocket)
        accSocket->OnReceivedObject.Remove<&MWCStreetBookChangePoster::LeftReceive>(this);
    accSocket = {};
    ChangePoster(0);
    isCharacter = false;
}

// --- Library cards.

void MWCStreetCardHolder::WhenStarted() {
    socket->OnBeforeReceivedObject.Add<&MWCStreetCardHolder::Before>(this);
    socket->OnRemovedObject.Add<&MWCStreetCardHolder::Removed>(this);
}

// Looser than the reader's test, which wants "library card": a thing named "Library_01" fits the
// holder but lights the reader red.
bool MWCStreetCardHolder::IsCard(const MWDraggableObject& draggable) {
    return NameHas(draggable.Owner(), "library");
}

// A card shows its held look in the holder: its first child's second picture instead of its first.
void MWCStreetCardHolder::ShowHeld(MWDraggableObject& card, bool held) {
    Engine::Transform& t = card.GetTransform();
    if (t.ChildCount() == 0)
        return;
    Engine::Transform& looks = *t.Child(0);
    // A card lacking either picture keeps its look instead of losing the only one it has.
    if (looks.ChildCount() < 2)
        return;
    looks.Child(1)->Owner().SetActive(held);
    looks.Child(0)->Owner().SetActive(!held);
}

void MWCStreetCardHolder::Before(Ref<MWDraggableObject> draggable) {
    if (!IsCard(*draggable)) {
        socket->Discard(*draggable);
        // Leaving here keeps a refused thing from getting the held look.
        return;
    }
    ShowHeld(*draggable, true);
}

void MWCStreetCardHolder::Removed(Ref<MWDraggableObject> draggable) {
    // What was refused was never held: only a card turns back.
    if (IsCard(*draggable))
        ShowHeld(*draggable, false);
}

void MWCStreetCardReader::WhenStarted() {
    inst = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    if (inst)
        inst->Play();
    socket->OnDraggableEnterOverMe.Add<&MWCStreetCardReader::DraggableEntered>(this);
}

// Passing over the socket is enough; the card need not be put in.
void MWCStreetCardReader::DraggableEntered(Ref<MWDraggableObject> draggable, Vec2) {
    if (inst)
        inst->Play();
    LightLamp(NameHas(draggable->Owner(), "library card"));
}

void MWCStreetCardReader::LightLamp(bool green) {
    if (inst)
        inst->Play();
    PlayOnce(*this, green ? greenSound : redSound, {.at = this});
    if (const Ref<Engine::SpriteRenderer>& lamp = green ? greenLight : redLight)
        lamp->Owner().SetActive(true);
    // Both lamps share one slot, so the second is counted again from the latest reading.
    shutting.Restart(this, ShutLights());
}

Routine MWCStreetCardReader::ShutLights() {
    co_await Seconds(1);
    // The routine is not told which lamp was lit, so it puts out both.
    for (const Ref<Engine::SpriteRenderer>& lamp : {greenLight, redLight})
        if (lamp)
            lamp->Owner().SetActive(false);
}

// --- Lamps.

void MWCStreetLight::WhenStarted() {
    sR = Get<Engine::SpriteRenderer>();
    clickable->OnPointerDown.Add<&MWCStreetLight::Tapped>(this);
}

void MWCStreetLight::Tapped() {
    if (!sR)
        return;
    if (multipleRendering) {
        for (const Ref<Engine::SpriteRenderer>& r : renderers)
            if (r)
                r->SetEnabled(!isOn);
    } else {
        sR->SetEnabled(!isOn);
    }
    // Flipped last, because the lines above write the new state as !isOn.
    isOn = !isOn;
}

// --- The music player.

void MWCStreetMuicPlayer::WhenStarted() {
    socket = Get<MWSocket>();
    inst = Get<Extensions::MWEInstantiateParticleSystem>();
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWCStreetMuicPlayer::SocketReceive>(this);
    socket->OnRemovedObject.Add<&MWCStreetMuicPlayer::SocketRemove>(this);
}

void MWCStreetMuicPlayer::SocketReceive(Ref<MWDraggableObject> draggable) {
    diskEntered = draggable;
    StartRoutine(*this, AfterReceive());
}

Routine MWCStreetMuicPlayer::AfterReceive() {
    co_await Seconds(0.01f);
    // The disk may have vanished during the short wait.
    if (!diskEntered)
        co_return;
    if (Ref<Engine::SortingGroup> group = diskEntered->Get<Engine::SortingGroup>())
        group->SetSortingOrder(15);
    Ref<Engine::AudioSource> own = diskEntered->GetInChildren<Engine::AudioSource>(true);
    // A disk without an audio source gives an empty clip: the earlier music stops and nothing
    // replaces it.
    musicOnDisk = own ? own->Clip() : Ref<Engine::AudioClip>();
    // One controller serves every disk: a new disk only changes what it plays.
    StopController(ac);
    if (musicOnDisk) {
        if (!ac)
            ac = KeepController(*this, musicOnDisk, true);
        if (ac) {
            if (Ref<Engine::AudioSource> source = ac->Source())
                source->SetClip(musicOnDisk);
            ac->SetLoop(true);
            ac->Play();
        }
    }
    if (inst)
        inst->Play();
}

void MWCStreetMuicPlayer::SocketRemove() {
    // The controller is stopped but kept, ready for the next disk.
    StopController(ac);
    if (inst)
        inst->Stop();
}

// --- The computer.

void MWCStreetPC::WhenStarted() {
    if (monitor)
        monitor->OnPointerDown.Add<&MWCStreetPC::MonitorTapped>(this);
    if (keyboard)
        keyboard->OnPointerDown.Add<&MWCStreetPC::KeyboardTapped>(this);
}

void MWCStreetPC::Show(bool shown) {
    // An index without a screen, or an empty entry, is passed over silently, so callers need not
    // check.
    if (index >= 0 && index < static_cast<int>(screens.size()) && screens[index])
        screens[index]->SetActive(shown);
}

void MWCStreetPC::MonitorTapped() {
    Tween::ShakeRotation(monitor->Owner(), {0, 0, 5}, 1);
    if (!justShake)
        Show(!isOn);
    isOn = !isOn;
}

void MWCStreetPC::KeyboardTapped() {
    if (justShake)
        ChangeScreen();
    if (isOn)
        ChangeScreen();
}

// The old screen is hidden before the index changes, since Show works on the current index. The
// draw gives 0, 1 or 2 and may repeat the same screen.
void MWCStreetPC::ChangeScreen() {
    Show(false);
    index = Engine::GameRandom().Range(0, 3);
    Show(true);
}

// --- The random sound and the doormat.

void MWCStreetPlayRandomSound::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCStreetPlayRandomSound::Tapped>(this);
}

void MWCStreetPlayRandomSound::Tapped() {
    if (soundsToPlay.empty())
        return;
    // The upper bound is excluded: three sounds give 0, 1 or 2. An empty list has no valid index,
    // hence the early return.
    const int r = Engine::GameRandom().Range(0, static_cast<int>(soundsToPlay.size()));
    PlayOnce(*this, soundsToPlay[r], {.at = this});
}

void MWCStreetStandOnDoormat::WhenCollisionEnter(const Engine::Collision2D&) {
    Press();
}

void MWCStreetStandOnDoormat::WhenTriggerEnter(Engine::Collider2D& other) {
    // Only a carried thing, not a finger's or a sensor's area.
    if (other.Get<MWDraggableObject>() && !other.IsTrigger())
        Press();
}

void MWCStreetStandOnDoormat::Press() {
    if (!RClickable.IsAssigned())
        return;
    // A link whose target is not found, or is not clickable, makes the mat do nothing. The press
    // is placed at the mat's own position.
    if (Ref<MWClickableObject> target = RClickable.GetTarget<MWClickableObject>())
        target->SimulatePointerDown(WorldPosition());
}

// The measured distances, the last point and the rest heights are not listed, since starting and
// tapping fill them afresh.
MW_COMPONENT(MWCStreetBookLift, MWBehaviour, height, time, waitTime, sound, books);
MW_COMPONENT(MWCStreetBookChangePoster, MWBehaviour, elphantPoster, witchPoster);
MW_COMPONENT(MWCStreetCardHolder, MWBehaviour);
MW_COMPONENT(MWCStreetCardReader, Engine::Behaviour, greenLight, redLight, greenSound, redSound);
MW_COMPONENT(MWCStreetLight, MWBehaviour, renderers, multipleRendering, isOn);
MW_COMPONENT(MWCStreetMuicPlayer, MWBehaviour);
MW_COMPONENT(MWCStreetPC, MWBehaviour, monitor, keyboard, screens, justShake);
MW_COMPONENT(MWCStreetPlayRandomSound, Engine::Behaviour, soundsToPlay);
MW_COMPONENT(MWCStreetStandOnDoormat, MWBehaviour, RClickable);

} // namespace Mirrowen::Locations
