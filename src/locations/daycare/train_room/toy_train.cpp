/*
 * Runs the train as a chain of steps: each move of the train's socket names the step to run on
 * arrival, from Next0 to HelpNext, and Next3 then starts another lap or brings the train to rest.
 * isOn is what the switch asks for and isGoing says that a lap is under way, so the two can differ
 * until the lap ends. The socket's events keep the locomotive flag, the wagon list and its count
 * in step with what the train holds. A save cuts the chain short and resets this state.
 */
#include "locations/daycare/train_room/toy_train.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {
namespace {

using Engine::Tween;
using Extensions::MWEObjectAnimation;

Ref<MWEObjectAnimation> AnimatorOf(const Engine::SceneObject& owner, const char* child) {
    const Engine::Transform* t = owner.GetTransform().Find(child);
    return t ? t->Owner().Get<MWEObjectAnimation>() : Ref<MWEObjectAnimation>();
}

void Play(const Ref<MWEObjectAnimation>& animation) {
    if (animation)
        animation->PlayTheAnimation();
}

// A move of the train along the track, in world units, that runs the next step of the lap by name when it arrives.
void Drive(MWSocket& train, Vec2 to, float seconds, const MWCTrain& receiver, const char* next) {
    const Vec3 from = train.GetTransform().Position();
    Tween::Move(train, {to.x, to.y, from.z}, seconds).Ease(Engine::Ease::Linear).OnComplete(receiver, next);
}

} // namespace

void MWCTrain::WhenStarted() {
    barierAnim1 = AnimatorOf(Owner(), "BarierControlerRight");
    barierAnim2 = AnimatorOf(Owner(), "BarierControlerLeft");
    lightAnim1 = AnimatorOf(Owner(), "LampControlerRight");
    lightAnim2 = AnimatorOf(Owner(), "LampControlerLeft");
    clickable->OnPointerDown.Add<&MWCTrain::Clickable_OnPointerDown>(this);
    setUp.Restart(this, SetUp());
}

// The socket can be looked up only once rSocket is assigned, so the subscribing waits for that. A
// tap before then finds locomotiveIn still false and does nothing.
Routine MWCTrain::SetUp() {
    co_await Until([this] { return rSocket.IsAssigned(); });
    if (sound && !soundContr) {
        soundContr = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (soundContr)
            soundContr->SetLoop(true);
    }
    socket = rSocket.GetTarget<MWSocket>();
    if (!socket)
        co_return;
    socket->OnReceivedObject.Add<&MWCTrain::Socket_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCTrain::Socket_OnRemovedObject>(this);
    listening = true;
    // Wagons beyond the station's slots, and a second locomotive, are refused and fall.
    socket->CanReceive.push_back(
        [self = Ref<MWCTrain>(this)](MWSocket&, MWDraggableObject& object) { return !self || self->Accepts(object); });
}

bool MWCTrain::Accepts(MWDraggableObject& object) const {
    if (object.Owner().Name() == locomotiveName)
        return !locomotiveIn;
    // With three slots a count of 2 still lets a third wagon in, and a count of 3 refuses a
    // fourth. The locomotive is not counted.
    return numberOfWagons < static_cast<int>(listOfPos.size());
}

void MWCTrain::PlaceAt(MWDraggableObject& object, Vec2 at) {
    object.GetTransform().SetPosition({at.x, at.y, 0});
}

void MWCTrain::Socket_OnReceivedObject(Ref<MWDraggableObject> object) {
    if (!object)
        return;
    if (object->Owner().Name() == locomotiveName) {
        PlaceAt(*object, locomotiveSeat);
        locomotiveIn = true;
        return;
    }
    if (numberOfWagons >= static_cast<int>(listOfPos.size())) {
        // A socket whose capacity was set beyond the slots: the wagon has no place on the train.
        socket->Discard(*object);
        return;
    }
    PlaceAt(*object, listOfPos[numberOfWagons]);
    listOfVagons.push_back(object);
    ++numberOfWagons;
}

void MWCTrain::Socket_OnRemovedObject(Ref<MWDraggableObject> object) {
    if (!object)
        return;
    if (object->Owner().Name() == locomotiveName) {
        locomotiveIn = false;
        return;
    }
    // A wagon discarded for want of a slot was never listed, so its removal ends here and the
    // others keep their places.
    const auto at = std::find(listOfVagons.begin(), listOfVagons.end(), object);
    if (at == listOfVagons.end())
        return;
    listOfVagons.erase(at);
    // References to wagons that are gone must be dropped before the loop below, which dereferences
    // each entry. Taking the second of three wagons moves the third to slot index 1 and leaves a
    // count of 2.
    std::erase_if(listOfVagons, [](const Ref<MWDraggableObject>& w) { return !w; });
    // The train closes up behind the locomotive.
    for (std::size_t i = 0; i < listOfVagons.size() && i < listOfPos.size(); ++i)
        PlaceAt(*listOfVagons[i], listOfPos[i]);
    numberOfWagons = static_cast<int>(listOfVagons.size());
}

void MWCTrain::TurnLever(float turns) {
    if (swich)
        Tween::TurnBy(*swich, {0, 0, turns}, leverSeconds).Ease(Engine::Ease::Linear).Local();
}

void MWCTrain::Clickable_OnPointerDown() {
    if (!locomotiveIn)
        return;
    // Turning off only records the wish, which Next3 reads when the lap arrives. Switched off and
    // on again within one lap, the train runs straight on into the next.
    if (isOn) {
        isOn = false;
        TurnLever(leverTurn);
        return;
    }
    isOn = true;
    if (soundContr)
        soundContr->Stop();
    if (isGoing) {
        // The lap in progress ends at the station and the next one follows it.
        TurnLever(-leverTurn);
        return;
    }
    // Set before the lever has turned, so that further taps in those 0.1 seconds turn the lever
    // but cannot start a second lap beside this one.
    isGoing = true;
    if (!swich) {
        Next0();
        return;
    }
    Tween::TurnBy(*swich, {0, 0, -leverTurn}, leverSeconds)
        .Ease(Engine::Ease::Linear)
        .Local()
        .OnComplete(*this, "Next0");
}

// Covers both the pieces on the train, so that none can be picked up, and the train's own box, so
// that nothing can be put on it.
void MWCTrain::SetTrainColliders(bool enabled) {
    if (!socket)
        return;
    for (const Ref<MWDraggableObject>& d : socket->Owner().GetAllInChildren<MWDraggableObject>(true))
        if (const Ref<Core::MWPhysics> physics = d->Physics())
            if (const Ref<Engine::Collider2D> c = physics->DraggableCollider())
                c->SetEnabled(enabled);
    Core::MWUtilities::ComponentSetActive<Engine::BoxCollider2D>(&socket->Owner(), enabled);
}

void MWCTrain::Next0() {
    if (!socket)
        return;
    SetTrainColliders(false);
    Play(barierAnim1);
    Play(lightAnim1);
    if (soundContr) {
        // A save leaves the volume at 0, so each lap sets it back.
        soundContr->SetVolume(1);
        soundContr->Play();
    }
    // The three drives keep nearly the same pace, 5.7 units in 2.5 seconds, 11.6 in 5 and 5.9 in
    // 2.5, and make a lap of 10 seconds.
    Drive(*socket, {rightEnd, station.y}, 2.5f, *this, "Next1");
}

void MWCTrain::Next1() {
    if (!socket)
        return;
    Play(barierAnim1);
    StopAndReset(lightAnim1);
    Engine::Transform& t = socket->GetTransform();
    const Vec3 at = t.Position();
    // The change of track is a jump, not a move: 1.35 - 2.75 = -1.4, which is lowerTrack, so the
    // drive that follows is level. Next2 adds the same drop to return to the station's height, so
    // these constants must change together.
    t.SetPosition({at.x, at.y - drop, at.z});
    Drive(*socket, {leftEnd, lowerTrack}, 5, *this, "Next2");
}

void MWCTrain::Next2() {
    if (!socket)
        return;
    Play(barierAnim2);
    Play(lightAnim2);
    Engine::Transform& t = socket->GetTransform();
    const Vec3 at = t.Position();
    t.SetPosition({at.x, at.y + drop, at.z});
    Drive(*socket, station, 2.5f, *this, "HelpNext");
}

void MWCTrain::HelpNext() {
    Play(barierAnim2);
    StopAndReset(lightAnim2);
    Next3();
}

void MWCTrain::Next3() {
    if (soundContr)
        soundContr->Stop();
    // Between two laps the colliders stay off, so the train cannot be changed as it passes the
    // station.
    if (isOn) {
        Next0();
        return;
    }
    isGoing = false;
    SetTrainColliders(true);
}

void MWCTrain::StopAndReset(const Ref<MWEObjectAnimation>& animation) {
    if (!animation)
        return;
    animation->StopAnimation(true);
    animation->ResetAnimation(true);
}

void MWCTrain::HandleBeforeSave() {
    // Cleared before Next3 is called, which would otherwise take the switch as on and start a new
    // lap instead of coming to rest.
    isOn = false;
    if (soundContr)
        soundContr->SetVolume(0);
    Next3();
    if (socket) {
        // The train empties without closing up behind each wagon that leaves.
        if (listening)
            socket->OnRemovedObject.Remove<&MWCTrain::Socket_OnRemovedObject>(this);
        Engine::Transform& t = socket->GetTransform();
        t.SetPosition({station.x, station.y, 0});
        socket->DiscardAll();
    }
    listOfVagons.clear();
    numberOfWagons = 0;
    locomotiveIn = false;
    if (socket) {
        Core::MWUtilities::ComponentSetActive<Engine::BoxCollider2D>(&socket->Owner(), true);
    }
    if (swich) {
        Tween::Stop(*swich); // a turn still under way would carry the lever past its rest
        swich->GetTransform().SetLocalEulerAngles({0, 0, leverRest});
    }
    if (socket) {
        // Ends a drive still under way, which would carry the emptied train off from the station.
        Tween::Stop(*socket);
        if (listening)
            socket->OnRemovedObject.Add<&MWCTrain::Socket_OnRemovedObject>(this);
    }
    for (const Ref<MWEObjectAnimation>& a : {lightAnim1, lightAnim2, barierAnim1, barierAnim2})
        StopAndReset(a);
}

void MWCDaycareTrainPos::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCDaycareTrainPos::Socket_OnReceivedObject>(this);
}

void MWCDaycareTrainPos::Socket_OnReceivedObject(Ref<MWDraggableObject> object) {
    if (!object || object->Owner().Name() != MWCTrain::locomotiveName)
        return;
    object->GetTransform().SetPosition({MWCTrain::locomotiveSeat.x, MWCTrain::locomotiveSeat.y, 0});
    // Let go here first, along with anything else in this socket, so that two sockets do not hold
    // the locomotive when the train takes it.
    socket->DiscardAll();
    if (!trainsocket)
        return;
    // Handed to the train's own socket, so that the train knows its locomotive and the switch works; parented
    // alone, it would ride along while the switch stayed dead.
    if (const Ref<MWSocket> train = trainsocket->Get<MWSocket>(); train && train->Receive(*object, false, true))
        return;
    Core::MWUtilities::SetParent(*object, &trainsocket->GetTransform());
}

MW_REGISTER(MWCTrain, MWBehaviour) {
    MW_FIELDS(MWCTrain, rSocket, swich, sound, listOfPos, listOfVagons);
    // Completed tweens find their next step by these names, so they must match the strings given
    // to Drive and OnComplete.
    type.Operation<&MWCTrain::Next0>("Next0");
    type.Operation<&MWCTrain::Next1>("Next1");
    type.Operation<&MWCTrain::Next2>("Next2");
    type.Operation<&MWCTrain::HelpNext>("HelpNext");
    type.Operation<&MWCTrain::Next3>("Next3");
}
MW_COMPONENT(MWCDaycareTrainPos, MWBehaviour, trainsocket);

} // namespace Mirrowen::Locations
