/*
 * Moves figures down by tweens, and where a ride has several legs a routine waits out each leg
 * before it starts the next. Sockets drive the rides: a figure put in starts one, and on the big
 * slide and the tube slide its removal stops the routine and the named tweens. On the bridge,
 * MWCBridgeControler switches the entrance socket on and off as a piece comes and goes, while
 * MWCDaycareSlide picks the ride by the name of the piece hanging there. At start, objects already
 * in a socket are put straight into their end state.
 */
#include "locations/daycare/slide_room/slides.hpp"

#include <array>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {
namespace {

using Engine::Tween;

// StopSlideMoves finds running moves by these names alone, so the names written out in SlideDown
// have to stay among them, or a move would run on after the figure is picked up.
constexpr std::array<const char*, 4> slideMoves{"tween1", "tween2", "tween3", "tween4"};

// A linear move of the figure within its parent, by name, on the axes given.
Tween Glide(MWDraggableObject& figure, Vec2 to, float seconds, const char* name, std::uint8_t axes = Engine::Axes::XY) {
    const float z = figure.GetTransform().LocalPosition().z;
    return Tween::Move(figure, {to.x, to.y, z}, seconds).Local().Axes(axes).Ease(Engine::Ease::Linear).Name(name);
}

Tween Grow(MWDraggableObject& figure, Vec2 to, float seconds, const char* name) {
    return Tween::Scale(figure, {to.x, to.y, figure.GetTransform().LocalScale().z}, seconds)
        .Axes(Engine::Axes::XY)
        .Ease(Engine::Ease::Linear)
        .Name(name);
}

void StopSlideMoves(MWDraggableObject& figure) {
    for (const char* name : slideMoves)
        Tween::Stop(figure, name);
}

// Without a clip the result is empty. Play and the places that stop a sound check for that, so a
// slide with no sound still carries figures.
Ref<MWAudioController> Controller(const MWBehaviour& host, const Ref<Engine::AudioClip>& clip, bool loop) {
    if (!clip)
        return {};
    Ref<MWAudioController> c = BorrowSound(host, clip, {.keep = true, .at = &host});
    if (c)
        c->SetLoop(loop);
    return c;
}

void Play(const Ref<MWAudioController>& c) {
    if (c)
        c->Play();
}

struct Leg {
    Vec2 to;
    float seconds;
};

// Local positions at the end of each ride. bigSlideEnd repeats the last leg in MWCBigSlide::Move,
// so the two must change together.
constexpr Vec2 bigSlideEnd{1.1f, -3.32f}, ladderEnd{0.8f, -0.65f}, greenSlideEnd{1.17f, -0.6f};
constexpr float tubeDrop = -2.5f;
constexpr float ladderTurns = 25.88f;
constexpr const char* greenSlide = "BridgeGreenSlide";

void SetLocal(MWDraggableObject& figure, Vec2 at) {
    Engine::Transform& t = figure.GetTransform();
    t.SetLocalPosition({at.x, at.y, t.LocalPosition().z});
}

} // namespace

void MWCBigSlide::WhenStarted() {
    soundCtrl = Controller(*this, sound, false);
    socket->OnBeforeReceivedObject.Add<&MWCBigSlide::Socket_OnBeforeReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCBigSlide::Socket_OnRemovedObject>(this);
    // A restored socket takes its figures back at the top: whoever was saved on the slide is at the bottom.
    for (const Ref<MWDraggableObject>& figure : socket->DraggablesList())
        if (figure)
            SetLocal(*figure, bigSlideEnd);
}

void MWCBigSlide::Socket_OnBeforeReceivedObject(Ref<MWDraggableObject> figure) {
    Play(soundCtrl);
    sliding.Restart(this, Move(figure));
}

// Runs the legs in order, 0.2 + 3 * 0.3 = 1.1 seconds in all. Each wait is as long as its tween,
// and the figure is checked again after each wait because it may be gone by then.
Routine MWCBigSlide::Move(Ref<MWDraggableObject> figure) {
    static constexpr std::array<Leg, 4> legs{
        {{{0, -0.84f}, 0.2f}, {{0.8f, -1.63f}, 0.3f}, {{0.4f, -2.49f}, 0.3f}, {{1.1f, -3.32f}, 0.3f}}};
    for (std::size_t i = 0; i < legs.size(); ++i) {
        if (!figure)
            co_return;
        // The first move keeps the x where the figure was put.
        Glide(*figure, legs[i].to, legs[i].seconds, slideMoves[i], i == 0 ? Engine::Axes::Y : Engine::Axes::XY);
        co_await Seconds(legs[i].seconds);
    }
}

void MWCBigSlide::Socket_OnRemovedObject(Ref<MWDraggableObject> figure) {
    // Both stops are needed: stopping the routine keeps further legs from starting, and stopping
    // the tweens ends the leg already under way.
    sliding.Stop();
    if (figure)
        StopSlideMoves(*figure);
}

void MWCDaycareTubeSlide::WhenStarted() {
    slideCtr = Controller(*this, slide, false);
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWCDaycareTubeSlide::Socket_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCDaycareTubeSlide::Socket_OnRemovedObject>(this);
    // Whoever was saved in the tube is out at the bottom, full size.
    for (const Ref<MWDraggableObject>& figure : socket->DraggablesList())
        if (figure)
            OutAtTheBottom(*figure);
}

// Ends where SlideDown ends. The world position must be set first, because the local x that is
// kept in the next step comes from it; only then is the local y replaced by tubeDrop.
void MWCDaycareTubeSlide::OutAtTheBottom(MWDraggableObject& figure) {
    figure.GetTransform().SetPosition({exit.x, exit.y, 0});
    SetLocal(figure, {figure.GetTransform().LocalPosition().x, tubeDrop});
    const float z = figure.GetTransform().LocalScale().z;
    figure.GetTransform().SetLocalScale({1, 1, z});
}

void MWCDaycareTubeSlide::Socket_OnReceivedObject(Ref<MWDraggableObject> figure) {
    sliding.Restart(this, SlideDown(figure));
}

// Two halves of 0.6 seconds each: into the tube along x while shrinking to half the width and a
// fifth of the height, then down from the exit while growing back.
Routine MWCDaycareTubeSlide::SlideDown(Ref<MWDraggableObject> figure) {
    Play(slideCtr);
    Tween in = Glide(*figure, {1, 0}, 0.6f, "tween1", Engine::Axes::X);
    Tween shrink = Grow(*figure, {0.5f, 0.2f}, 0.6f, "tween2");
    co_await Seconds(0.6f);
    if (!figure)
        co_return;
    // Routines run before tweens in a frame: the way in ends here, before the figure is moved to the exit.
    in.Complete();
    shrink.Complete();
    figure->GetTransform().SetPosition({exit.x, exit.y, 0});
    // Only y is driven, so the 0 given for x has no effect and the figure keeps the x of the exit.
    Glide(*figure, {0, tubeDrop}, 0.6f, "tween3", Engine::Axes::Y);
    Grow(*figure, {1, 1}, 0.6f, "tween4");
    co_await Seconds(0.6f);
    if (slideCtr)
        slideCtr->Stop();
}

void MWCDaycareTubeSlide::Socket_OnRemovedObject(Ref<MWDraggableObject> figure) {
    sliding.Stop();
    if (figure)
        StopSlideMoves(*figure);
    // A routine stopped early never reaches the Stop at its own end, so the sound is ended here
    // too.
    if (slideCtr)
        slideCtr->Stop();
}

void MWCBridgeControler::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCBridgeControler::Socket_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCBridgeControler::Socket_OnRemovedObject>(this);
    // A restored socket takes its piece back upright: a ladder hangs turned again, and the entrance stays open.
    for (const Ref<MWDraggableObject>& piece : socket->DraggablesList())
        if (piece) {
            if (piece->Owner().Name() != greenSlide) {
                Engine::Transform& t = piece->GetTransform();
                Vec3 e = t.LocalEulerAngles();
                e.z += ladderTurns * 360;
                t.SetLocalEulerAngles(e);
            }
            if (socket2)
                Core::MWUtilities::ComponentSetActive<MWSocket>(&socket2->Owner(), true);
        }
}

void MWCBridgeControler::Socket_OnReceivedObject(Ref<MWDraggableObject> piece) {
    if (piece && piece->Owner().Name() != greenSlide)
        Tween::TurnBy(*piece, {0, 0, ladderTurns}, 0.01f).Local().Ease(Engine::Ease::Linear);
    if (socket2)
        Core::MWUtilities::ComponentSetActive<MWSocket>(&socket2->Owner(), true);
}

void MWCBridgeControler::Socket_OnRemovedObject() {
    if (!socket2)
        return;
    // The entrance is switched off before it is emptied, so it is already closed while its figures
    // are let go.
    Core::MWUtilities::ComponentSetActive<MWSocket>(&socket2->Owner(), false);
    socket2->DiscardAll();
}

void MWCDaycareSlide::WhenStarted() {
    soundCtrl = Controller(*this, sound, false);
    socket->OnBeforeReceivedObject.Add<&MWCDaycareSlide::Socket_OnBeforeReceivedObject>(this);
    // Whoever was saved on the way down stands at the foot of the piece.
    const bool ladder = HasPiece("BridgeLogLather") || HasPiece("BridgeLather");
    if (ladder || HasPiece(greenSlide))
        for (const Ref<MWDraggableObject>& figure : socket->DraggablesList())
            if (figure)
                SetLocal(*figure, ladder ? ladderEnd : greenSlideEnd);
}

bool MWCDaycareSlide::HasPiece(const char* name) const {
    if (!socket2)
        return false;
    // A piece waiting to be destroyed can still be among the children, so it is passed over and
    // does not count as hanging there.
    for (const Engine::Transform* child : socket2->GetTransform().Children())
        if (child->Owner().Name() == name && !child->Owner().IsDestroyPending())
            return true;
    return false;
}

void MWCDaycareSlide::Socket_OnBeforeReceivedObject(Ref<MWDraggableObject> figure) {
    // A ladder is looked for first and takes one straight move of a second; the green slide takes
    // three legs, 0.1 + 0.3 + 0.1 = 0.5 seconds.
    if (HasPiece("BridgeLogLather") || HasPiece("BridgeLather")) {
        Play(soundCtrl);
        const float z = figure->GetTransform().LocalPosition().z;
        Tween::Move(*figure, {ladderEnd.x, ladderEnd.y, z}, 1).Local().Ease(Engine::Ease::Linear);
        return;
    }
    if (HasPiece(greenSlide)) {
        Play(soundCtrl);
        sliding.Restart(this, Move(figure));
        return;
    }
    // The event comes before the figure is received, so the newcomer is discarded by itself
    // besides those the socket already holds.
    socket->DiscardAll();
    socket->Discard(*figure);
}

Routine MWCDaycareSlide::Move(Ref<MWDraggableObject> figure) {
    static constexpr std::array<Leg, 3> legs{{{{0.43f, 0}, 0.1f}, {{0.734f, -0.6f}, 0.3f}, {greenSlideEnd, 0.1f}}};
    for (const Leg& leg : legs) {
        if (!figure)
            co_return;
        const float z = figure->GetTransform().LocalPosition().z;
        Tween::Move(*figure, {leg.to.x, leg.to.y, z}, leg.seconds).Local().Ease(Engine::Ease::Linear);
        co_await Seconds(leg.seconds);
    }
}

MW_COMPONENT(MWCBigSlide, MWBehaviour, sound);
MW_COMPONENT(MWCDaycareTubeSlide, MWBehaviour, socket, slide);
MW_COMPONENT(MWCBridgeControler, MWBehaviour, socket2);
MW_COMPONENT(MWCDaycareSlide, MWBehaviour, sound, socket2);

} // namespace Mirrowen::Locations
