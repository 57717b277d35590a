#include "locations/school/yard/baseball.hpp"

#include <algorithm>
#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr int HitsBeforeTheWindow = 3;
constexpr float Rest = 2;
constexpr float RepairAfter = 60;

bool InTheYard() {
    const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    const Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
    return room && room->RoomName.find("Yard") != std::string::npos;
}

// A transform the bat's or the glove's machine names.
Ref<Engine::Transform> Named(const Ref<MWDraggableObject>& thing, const char* variable) {
    if (!thing)
        return {};
    Ref<Engine::StateMachine> machine = thing->Get<Engine::StateMachine>();
    Ref<Engine::SceneObject> object = machine ? machine->GetSceneObject(variable) : Ref<Engine::SceneObject>();
    return object ? Ref<Engine::Transform>(&object->GetTransform()) : Ref<Engine::Transform>();
}

bool OnTheField(const Ref<MWDraggableObject>& doll) {
    const float x = doll->GetTransform().Position().x;
    return x > MWCSchoolBaseballPlay::FieldLeft && x < MWCSchoolBaseballPlay::FieldRight;
}

Ref<Engine::SpriteRenderer> SpriteOf(const Core::RComponent& reference) {
    if (Ref<Engine::SpriteRenderer> sprite = reference.GetTarget<Engine::SpriteRenderer>())
        return sprite;
    Ref<Core::MWIdentifier> found;
    if (reference.ID() != 0 && Core::MWIdentifier::TrySlowFind(reference.ID(), found) && found)
        return found->Get<Engine::SpriteRenderer>();
    return {};
}

Vec3 Flat(Vec3 p) {
    return {p.x, p.y, 0};
}

} // namespace

void MWCSchoolBaseballPlay::WhenStarted() {
    if (bat) {
        bat->OnOverSocketRecieve.Add<&MWCSchoolBaseballPlay::BatDrag_OnOverSocketRecieve>(this);
        bat->OnRemovedFromSocket.Add<&MWCSchoolBaseballPlay::BatDrag_OnRemovedFromSocket>(this);
    }
    if (glove) {
        glove->OnOverSocketRecieve.Add<&MWCSchoolBaseballPlay::GloveDrag_OnOverSocketRecieve>(this);
        glove->OnRemovedFromSocket.Add<&MWCSchoolBaseballPlay::GloveDrag_OnRemovedFromSocket>(this);
    }
    hitContr = OwnController(batHitBall);
    breakContr = OwnController(windowBreak);
}

// A controller of the game's own, out of the pool: another thing's sound of the same clip cannot take it away.
Ref<MWAudioController> MWCSchoolBaseballPlay::OwnController(const Ref<Engine::AudioClip>& clip) {
    if (!clip)
        return {};
    Ref<MWAudioController> controller = BorrowSound(*this, clip, {.keep = true, .at = this});
    if (controller) {
        controller->SetLockZToCamera(true);
        controller->SetLoop(false);
    }
    return controller;
}

Ref<MWDraggableObject> MWCSchoolBaseballPlay::HolderOf(const MWSocket& socket) const {
    const std::string& tag = socket.socketTag.name;
    if (!InTheYard() ||
        (tag.find("CharLeftHand") == std::string::npos && tag.find("CharRightHand") == std::string::npos))
        return {};
    Ref<Extensions::MWECharacterController> character = socket.GetInParent<Extensions::MWECharacterController>(true);
    return character ? character->Get<MWDraggableObject>() : Ref<MWDraggableObject>();
}

void MWCSchoolBaseballPlay::Hold(Ref<MWDraggableObject>& holder, Ref<MWDraggableObject> doll) {
    LetGo(holder);
    holder = doll;
    if (holder) {
        holder->OnPointerDown.Add<&MWCSchoolBaseballPlay::Char_OnPointerDown>(this);
        holder->OnPointerUp.Add<&MWCSchoolBaseballPlay::Char_OnPointerUp>(this);
    }
}

void MWCSchoolBaseballPlay::LetGo(Ref<MWDraggableObject>& holder) {
    if (holder) {
        holder->OnPointerDown.Remove<&MWCSchoolBaseballPlay::Char_OnPointerDown>(this);
        holder->OnPointerUp.Remove<&MWCSchoolBaseballPlay::Char_OnPointerUp>(this);
    }
    holder = {};
}

void MWCSchoolBaseballPlay::BatDrag_OnOverSocketRecieve(Ref<MWSocket> socket) {
    Ref<MWDraggableObject> doll = HolderOf(*socket);
    if (!doll)
        return;
    Hold(batChar, doll);
    batMid = Named(bat, "middle");
    PlayGame();
}

void MWCSchoolBaseballPlay::GloveDrag_OnOverSocketRecieve(Ref<MWSocket> socket) {
    Ref<MWDraggableObject> doll = HolderOf(*socket);
    if (!doll)
        return;
    Hold(gloveChar, doll);
    gloveMid = Named(glove, "middle");
    ball = Named(glove, "ball");
    PlayGame();
}

void MWCSchoolBaseballPlay::BatDrag_OnRemovedFromSocket() {
    StopPlaying();
    LetGo(batChar);
    batMid = {};
}

void MWCSchoolBaseballPlay::GloveDrag_OnRemovedFromSocket() {
    StopPlaying();
    LetGo(gloveChar);
    gloveMid = {};
}

void MWCSchoolBaseballPlay::Char_OnPointerDown() {
    StopPlaying();
}

void MWCSchoolBaseballPlay::Char_OnPointerUp() {
    PlayGame();
}

void MWCSchoolBaseballPlay::PlayGame() {
    if (!InTheYard() || !batMid || !gloveMid || !ball || !batChar || !gloveChar || !OnTheField(batChar) ||
        !OnTheField(gloveChar))
        return;
    ShowBall(true);
    flight.Restart(this, YBounce(gloveMid, batMid));
    cicle = 0;
}

void MWCSchoolBaseballPlay::ShowBall(bool shown) {
    if (!ball)
        return;
    if (Ref<Engine::SpriteRenderer> sprite = ball->Owner().Get<Engine::SpriteRenderer>())
        sprite->SetEnabled(shown);
}

// The ball back in the glove, out of sight. Until the glove has been in a hand there is no ball to put away.
void MWCSchoolBaseballPlay::HideBall() {
    if (!ball)
        return;
    ball->SetLocalPosition({0, 0, 0});
    ShowBall(false);
}

void MWCSchoolBaseballPlay::StopPlaying() {
    flight.Stop();
    HideBall();
    cicle = 0;
}

void MWCSchoolBaseballPlay::ShowBroken(bool shown) {
    for (const Core::RComponent* window : {&yardWindow, &headmasterWindow})
        if (Ref<Engine::SpriteRenderer> sprite = SpriteOf(*window))
            sprite->SetEnabled(shown);
}

void MWCSchoolBaseballPlay::RepairWindow() {
    ShowBroken(false);
    cicle = 0;
    isBroken = false;
}

void MWCSchoolBaseballPlay::WhenSaving() {
    // A save mends the window: nothing of the game is written, and the window is whole after a load.
    repair.Cancel();
    RepairWindow();
    StopPlaying();
}

// One frame of a flight along an arc a unit above the middle of its ends, read where they are now: t grows by the
// frame time, so every flight takes a second. False once the ball has arrived, or an end has gone.
bool MWCSchoolBaseballPlay::Fly(const Ref<Engine::Transform>& start, const Ref<Engine::Transform>& end, float& t) {
    if (!ball || !start || !end)
        return false;
    const Vec3 a = Flat(start->Position()), b = Flat(end->Position());
    const Vec3 control = (a + b) * 0.5f + Vec3{0, 1, 0};
    const float u = 1 - t;
    ball->SetPosition(Flat(a * (u * u) + control * (2 * u * t) + b * (t * t)));
    if (t >= 1)
        return false;
    t = std::min(1.f, t + Engine::DeltaTime());
    return true;
}

// The pitch, glove to bat, and what the hit makes of it: the ball goes back to the glove or, on the third hit while
// the window is whole, into the window; then the glove pitches again.
Routine MWCSchoolBaseballPlay::YBounce(Ref<Engine::Transform> start, Ref<Engine::Transform> end) {
    for (;;) {
        for (float t = 0; Fly(start, end, t);)
            co_await NextFrame();
        if (!ball || !start || !end)
            co_return;
        if (hitContr)
            hitContr->Play();
        ++cicle;
        Ref<Engine::SpriteRenderer> window = SpriteOf(yardWindow);
        if (cicle < HitsBeforeTheWindow || isBroken || !window)
            co_await YBounceO(end, start);
        else
            co_await YBounceToWindow(end, Ref<Engine::Transform>(&window->GetTransform()));
    }
}

// Batted back to the glove, where it rests before the next pitch.
Routine MWCSchoolBaseballPlay::YBounceO(Ref<Engine::Transform> start, Ref<Engine::Transform> end) {
    for (float t = 0; Fly(start, end, t);)
        co_await NextFrame();
    co_await Seconds(Rest);
}

Routine MWCSchoolBaseballPlay::YBounceToWindow(Ref<Engine::Transform> start, Ref<Engine::Transform> end) {
    for (float t = 0; Fly(start, end, t);)
        co_await NextFrame();
    HideBall();
    isBroken = true;
    ShowBroken(true);
    if (breakContr)
        breakContr->Play();
    repair.Cancel();
    repair = After(*this, RepairAfter, &MWCSchoolBaseballPlay::RepairWindow);
    co_await Seconds(Rest);
    ShowBall(true);
}

MW_COMPONENT(MWCSchoolBaseballPlay, MWBehaviour, bat, glove, yardWindow, headmasterWindow, batHitBall, windowBreak);

} // namespace Mirrowen::Locations
