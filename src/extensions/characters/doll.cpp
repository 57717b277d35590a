/*
 * Brings a doll to life and carries out its poses, along with its eyes, sleeping sound and shelf
 * group name. WhenCreated wires the sockets and applies the first pose, WhenEnabled stands the
 * doll up, and WhenStarted waits for the game to start before posing it again and parking it if it
 * is out of view. Pose changes run through ChangeState, which switches sprites, body and sound,
 * calls the shared data holder and then lines up face and gloves. The current pose, _charState,
 * decides whether a change is carried out and how the eyes open.
 */
#include "extensions/characters/doll.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_share_item.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "engine/log/log.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/characters/doll_place_marker.hpp"
#include "extensions/characters/doll_poses.hpp"
#include "extensions/sockets/one_at_a_time.hpp"

namespace Mirrowen::Extensions {

using Core::DefaultSocketTags;

namespace {

// Switches the collider alone: the region's object stays active and what it shows stays in view. A
// missing region or collider is passed over.
template <class T>
void SetColliderOf(const Ref<T>& region, bool enabled) {
    if (!region)
        return;
    if (Ref<Engine::Collider2D> c = region->template Get<Engine::Collider2D>())
        c->SetEnabled(enabled);
}

// The held item of a socket: its first child object.
Engine::SceneObject* FirstChildObject(const Ref<MWSocket>& socket) {
    if (!socket || socket->GetTransform().ChildCount() == 0)
        return nullptr;
    return &socket->GetTransform().Children().front()->Owner();
}

} // namespace

// --- Pose-saved parts.

const std::vector<MWECharacterController::PoseSavedPart>& MWECharacterController::PoseSavedParts() {
    using C = MWECharacterController;
    using V = CharacterVisualData;
    using S = CharacterSocketData;
    // Built once, on first use. Each row ties a two-step path to the member it stands for, so
    // {"socketData", "hat"} leads to socketData.hat. A part missing here cannot be found through
    // GetObjectFromPath.
    static const std::vector<PoseSavedPart> parts{
        {"visualData", "headRenderer", &PosePart<&C::visualData, &V::headRenderer>},
        {"visualData", "rightShoe", &PosePart<&C::visualData, &V::rightShoe>},
        {"visualData", "leftShoe", &PosePart<&C::visualData, &V::leftShoe>},
        {"visualData", "bodyRenderer", &PosePart<&C::visualData, &V::bodyRenderer>},
        {"socketData", "leftHand", &PosePart<&C::socketData, &S::leftHand>},
        {"socketData", "rightHand", &PosePart<&C::socketData, &S::rightHand>},
        {"socketData", "hat", &PosePart<&C::socketData, &S::hat>},
        {"socketData", "mouth", &PosePart<&C::socketData, &S::mouth>},
        {"socketData", "shoes", &PosePart<&C::socketData, &S::shoes>},
        {"socketData", "outfit", &PosePart<&C::socketData, &S::outfit>},
        {"socketData", "wig", &PosePart<&C::socketData, &S::wig>},
        {"socketData", "neck", &PosePart<&C::socketData, &S::neck>},
        {"socketData", "mask", &PosePart<&C::socketData, &S::mask>},
        {"socketData", "glasses", &PosePart<&C::socketData, &S::glasses>},
        {"socketData", "accesory", &PosePart<&C::socketData, &S::accesory>},
        {"socketData", "gloveLeft", &PosePart<&C::socketData, &S::gloveLeft>},
        {"socketData", "gloveRight", &PosePart<&C::socketData, &S::gloveRight>},
    };
    return parts;
}

Engine::Component* MWECharacterController::GetObjectFromPath(const std::vector<std::string>& path) {
    return FindPoseSavedPart(PoseSavedParts(), *this, path);
}

// --- Life.

std::vector<Ref<MWSocket>> MWECharacterController::ReceivingSockets() const {
    // The mouth is left out, so SocketRecieve is not subscribed to it here.
    const CharacterSocketData& s = socketData;
    return {s.accesory, s.glasses,   s.hat,      s.gloveLeft, s.gloveRight, s.mask,
            s.neck,     s.rightHand, s.leftHand, s.wig,       s.outfit,     s.shoes};
}

void MWECharacterController::WhenCreated() {
    // A doll whose component is disabled at creation is neither listed nor wired to its sockets.
    if (!Enabled())
        return;
    characters.push_back(Ref<MWECharacterController>(this));
    visualData.NormalHair();
    if (!visualData.eyesLaughRenderer || !visualData.hairRenderer2)
        Engine::LogError("The character {} lacks its laughing eyes or its back hair: give it both.", Owner().Name());
    // Needed before the physics work below and by WhenStarted, which does nothing for a doll
    // without a draggable object.
    Fill(draggableObject);
    for (const Ref<MWSocket>& socket : ReceivingSockets())
        if (socket)
            socket->OnReceivedObject.Add<&MWECharacterController::SocketRecieve>(this);
    for (const Ref<MWSocket>& hand : {socketData.leftHand, socketData.rightHand})
        if (hand)
            hand->draggableIgnoreInterogations.Add<&MWECharacterController::SocketIgnoreChecks_Hands>(this);
    // The colour at creation is remembered as the doll's own.
    if (visualData.hairRenderer)
        hairColor = visualData.hairRenderer->GetColor();
    // The skin is taken like the hair, so that ChangeSkinColorBack has something to go back to.
    skinColor = visualData.bodyRenderer ? visualData.bodyRenderer->GetColor() : Engine::Color::White();
    if (draggableObject) {
        Ref<Core::MWPhysics> physics = draggableObject->Physics();
        // The doll is touched by its outline, which the pose table gives per pose. A doll made from a save keeps
        // the outline it was saved with.
        if (physics && dynamic_cast<Engine::BoxCollider2D*>(physics->DraggableCollider().Get()))
            ReplaceTouchCollider(*physics, Owner());
    }
    // Two things held over one of the doll's sockets at once: it takes neither, so that nothing lands by chance.
    for (const Ref<MWSocket>& socket : Owner().GetAllInChildren<MWSocket>(false))
        if (socket && !socket->Get<MWELimitSocketInteractionToOne>())
            socket->Owner().Add<MWELimitSocketInteractionToOne>();
    // The first pose has to be forced, because _charState already holds it and ChangeState would
    // otherwise return at once.
    ForceUpdatePositions();
    // ChangeState refits the support collider for standing only; this call covers a doll created
    // in another pose as well.
    if (draggableObject && draggableObject->Physics())
        draggableObject->Physics()->UpdateSupportCollider();
}

void MWECharacterController::WhenEnabled() {
    // Called on its own because ChangeState returns early for a doll that is already standing and
    // would then leave the body as it was.
    EnableBody();
    ChangeState(CharState::Standing, false);
    OpenEyes();
}

void MWECharacterController::WhenStarted() {
    if (!draggableObject)
        return;
    draggableObject->SetTapDelay(0);
    if (!empty) {
        Engine::SceneObject* placeholder = Engine::SceneObject::Create("menuEmpty", Owner().GetScene());
        placeholder->SetHideFlags(Engine::HideFlags::DontSave);
        placeholder->GetTransform().SetParent(&GetTransform(), false);
        empty = Ref<Engine::SceneObject>(placeholder);
    }
    // Clothes and held items can change the doll's bounds, so the marker is measured again both
    // when something arrives and when something leaves.
    for (const Ref<MWSocket>& socket : MarkerSockets())
        if (socket) {
            socket->OnReceivedObject.Add<&MWECharacterController::SocketUpdated>(this);
            socket->OnRemovedObject.Add<&MWECharacterController::SocketUpdated>(this);
        }
    draggableObject->socketIgnoreInterogations.Add<&MWECharacterController::ShouldIgnoreSocket>(this);
    // The doll is passed as a parameter, not captured: a coroutine copies its parameters into its
    // own frame, while captures belong to the lambda object, which is gone after this statement.
    Engine::StartRoutine(*this, [](Ref<MWECharacterController> self) -> Engine::Routine {
        co_await Engine::Until([] {
            Ref<Core::MWGameManager> game = Core::MWGameManager::Instance();
            return game && game->GameStarted();
        });
        co_await Engine::EndOfFrame();
        // The doll may have been destroyed during the waits, so the reference is tested again
        // before use.
        if (!self)
            co_return;
        self->ForceUpdatePositions();
        self->GetTransform().SetLocalScale({1, 1, 1});
        // A doll that starts out of view is parked about a second after the game started.
        if (Ref<MWEVisibility> marker = self->Visibility(); marker && !marker->IsObjectVisible()) {
            // The marker is told outright that it is out of view, which leads to parking through
            // its report. Its status is then set back to Unknown.
            marker->ObjBecameInvisible();
            marker->isVisibleStatus = MWEVisibility::VisibleStatus::Unknown;
        }
    }(Ref<MWECharacterController>(this)));
}

void MWECharacterController::WhenDestroyed() {
    // References that have gone empty are dropped along with this doll's own.
    std::erase_if(characters, [this](const Ref<MWECharacterController>& c) { return !c || c.Get() == this; });
    // A marker under the sprites is part of the doll's own hierarchy and goes with it. Only one
    // standing elsewhere has to be destroyed by hand.
    if (visibility && !MarkerUnderSprites())
        Engine::Destroy(visibility->Owner()); // a parked doll's stand-in goes with it
}

// --- Pose.

void MWECharacterController::ChangeState(CharState newState, bool force) {
    // Asking for the current pose does nothing unless force is set, so its events are not raised
    // twice.
    if (!force && newState == _charState)
        return;
    // Kept because waking depends on the pose being left: the body is switched back on only when
    // the doll comes out of sleep.
    const CharState old = _charState;
    switch (newState) {
    case CharState::Standing:
        visualData.ChangeToStand();
        if (old == CharState::Sleeping)
            EnableBody();
        StopSleepSound();
        OnStand.Raise(Ref<MWBehaviour>(this));
        break;
    case CharState::Sleeping:
        visualData.ChangeToSleep();
        // Done after the sprites change. The eyes are not touched here; OpenEyes asks for the pose
        // when it is called.
        DisableBody();
        StartSleepSound();
        OnSleep.Raise(Ref<MWBehaviour>(this));
        break;
    case CharState::Sitting:
        visualData.ChangeToSit();
        if (old == CharState::Sleeping)
            EnableBody();
        StopSleepSound();
        OnSit.Raise(Ref<MWBehaviour>(this));
        break;
    // None changes neither sprites, body nor sound, but it is still stored and announced through
    // OnStateChanged.
    case CharState::None:
        break;
    }
    // Stored after OnStand, OnSleep and OnSit but before OnStateChanged: listeners of the first
    // three still find the old pose in the doll, those of the last find the new one.
    _charState = newState;
    if (Ref<MWECharacterDataHolder> data = MWECharacterDataHolder::Instance)
        data->GetData(*this);
    FaceLayout();
    OnStateChanged.Raise(newState);
    // The gloves follow the hands, and do so after GetData so that they take the hands' latest
    // place. Local values are copied, so glove and hand line up if both hang from the same parent.
    if (socketData.gloveLeft && socketData.leftHand) {
        socketData.gloveLeft->GetTransform().SetLocalRotation(socketData.leftHand->GetTransform().LocalRotation());
        socketData.gloveLeft->GetTransform().SetLocalPosition(socketData.leftHand->GetTransform().LocalPosition());
    }
    if (socketData.gloveRight && socketData.rightHand) {
        socketData.gloveRight->GetTransform().SetLocalRotation(socketData.rightHand->GetTransform().LocalRotation());
        socketData.gloveRight->GetTransform().SetLocalPosition(socketData.rightHand->GetTransform().LocalPosition());
    }
    if (newState == CharState::Standing)
        RefitSupportAtRestScale();
}

void MWECharacterController::RefitSupportAtRestScale() {
    if (!draggableObject)
        return;
    Ref<Core::MWSprites> sprites = draggableObject->Sprites();
    Ref<Core::MWPhysics> physics = draggableObject->Physics();
    if (!sprites || !physics)
        return;
    // The collider is fitted with the sprites at a scale of 1, then the scale is given back. For
    // sprites at 1.2 the fit is made at 1 and 1.2 returns afterwards, so a passing change of size
    // does not enter the fit.
    const Vec2 scale = sprites->Scale();
    sprites->SetScale({1, 1});
    physics->UpdateSupportCollider();
    sprites->SetScale(scale);
}

// Applies the current pose again in full, events included. Creation and the start of the game both
// use it.
void MWECharacterController::ForceUpdatePositions() {
    if (Ref<MWECharacterDataHolder> data = MWECharacterDataHolder::Instance)
        data->GetData(*this);
    ChangeState(_charState, true);
}

void MWECharacterController::FaceLayout() {
    if (socketData.mouth)
        if (auto box = socketData.mouth->Get<Engine::BoxCollider2D>())
            box->SetOffset({0, 0});
    if (visualData.eyesOpenRenderer) {
        if (Engine::Transform* eyes = visualData.eyesOpenRenderer->GetTransform().Parent()) {
            // Glasses and mask are moved to the world x and y of the eyes' parent and keep their
            // own z, which leaves their depth alone: eyes at (2, 5) and a mask at z 3 put the mask
            // at (2, 5, 3).
            const Vec3 at = eyes->Position();
            for (const Ref<MWSocket>& s : {socketData.glasses, socketData.mask})
                if (s) {
                    const Vec3 p = s->GetTransform().Position();
                    s->GetTransform().SetPosition({at.x, at.y, p.z});
                }
        }
    }
}

void MWECharacterController::DisableBody() {
    const CharacterSocketData& s = socketData;
    // A baby keeps what is in its mouth while it sleeps, and its mouth collider stays on. The
    // others drop it.
    if (bodyType != CharacterBodyType::Baby && s.mouth) {
        // The doll's own draggable object is skipped, in case the search turns it up: the doll
        // must not drop itself.
        for (const Ref<MWDraggableObject>& d : s.mouth->Owner().GetAllInChildren<MWDraggableObject>(true))
            if (d && d.Get() != draggableObject.Get()) {
                if (draggableObject)
                    d->DropInFrontOf(*draggableObject);
                else
                    d->BeginDrop();
            }
        SetColliderOf(s.mouth, false);
    }
    // These sockets lose just their colliders, so a hat or wig stays in view on the sleeper but
    // the socket cannot be touched.
    for (const Ref<MWSocket>& socket : {s.leftHand, s.rightHand, s.hat, s.wig, s.mask, s.accesory, s.glasses, s.neck})
        SetColliderOf(socket, false);
    // Gloves, outfit and shoes are switched off as whole objects, and so disappear with everything
    // under them.
    for (const Ref<MWSocket>& socket : {s.gloveLeft, s.gloveRight, s.outfit, s.shoes})
        if (socket)
            socket->Owner().SetActive(false);
    // The first item in each of these sockets is hidden too, since the sockets themselves remain
    // active.
    for (const Ref<MWSocket>& socket : {s.accesory, s.leftHand, s.rightHand})
        if (Engine::SceneObject* held = FirstChildObject(socket))
            held->SetActive(false);
}

// Undoes DisableBody group by group, so a socket added to one has to be added to the other. What
// was dropped from the mouth is not put back. The mouth's collider is switched on for babies as
// well, where sleeping had left it on.
void MWECharacterController::EnableBody() {
    const CharacterSocketData& s = socketData;
    for (const Ref<MWSocket>& socket : {s.leftHand, s.rightHand, s.hat, s.wig, s.mask, s.accesory, s.glasses, s.neck})
        SetColliderOf(socket, true);
    SetColliderOf(s.mouth, true);
    for (const Ref<MWSocket>& socket : {s.gloveLeft, s.gloveRight, s.outfit, s.shoes})
        if (socket && !socket->Owner().ActiveSelf())
            socket->Owner().SetActive(true);
    for (const Ref<MWSocket>& socket : {s.accesory, s.leftHand, s.rightHand})
        if (Engine::SceneObject* held = FirstChildObject(socket))
            held->SetActive(true);
}

// --- Eyes.

void MWECharacterController::OpenEyes() {
    // The pose is handed over with the call, so that opening the eyes can be treated differently
    // for a sleeping doll.
    blink.Open(*this, visualData, _charState == CharState::Sleeping);
}

void MWECharacterController::CloseEyes() {
    blink.Close(*this, visualData);
}

void MWECharacterController::OpenCharacterEyes(bool lock) {
    blink.RestartOpen(*this, visualData, _charState == CharState::Sleeping, lock);
}

void MWECharacterController::CloseCharacterEyes(bool lock) {
    blink.RestartClosed(*this, visualData, lock);
}

// --- Sound.

Ref<Core::MWAudioController> MWECharacterController::SleepAudioController() {
    // Borrowed on first use and then kept, so the clip follows the gender and body type the doll
    // had at that moment. If no pool or sound is to be had, the result is empty and the next call
    // tries again.
    if (sleepAudioController)
        return sleepAudioController;
    Ref<Core::MWPoolManager> pool = Core::MWPoolManager::Instance;
    if (!pool)
        return {};
    Ref<Engine::AudioClip> clip = pool->sleepAudioGeneral;
    // Gender is tested first: a female baby gets the girl's clip, and the baby's clip is left for
    // other babies.
    if (gender == CharacterGender::Female)
        clip = pool->sleepAudioGirl;
    else if (bodyType == CharacterBodyType::Baby)
        clip = pool->sleepAudioBaby;
    sleepAudioController = BorrowSound(*this, clip, {.keep = true, .at = this});
    if (sleepAudioController) {
        sleepAudioController->SetLoop(true);
        sleepAudioController->Owner().SetHideFlags(Engine::HideFlags::DontSave);
    }
    return sleepAudioController;
}

void MWECharacterController::StopSleepSound() {
    if (!Owner().ActiveInHierarchy())
        return;
    // The field is read directly, because SleepAudioController would borrow a sound merely to stop
    // it.
    if (sleepAudioController)
        sleepAudioController->Stop();
    // The fade started by StartSleepSound is stopped as well, so that it cannot go on working on
    // the sound of a later sleep.
    fadeOutSoundRoutine.Stop();
}

void MWECharacterController::StartSleepSound() {
    if (!Owner().ActiveInHierarchy())
        return;
    Ref<Core::MWAudioController> snore = SleepAudioController();
    if (!snore)
        return;
    snore->Play();
    // The sound is played before its fade is started, and the fade's routine is held so that
    // waking can end it.
    fadeOutSoundRoutine.Restart(this, snore->FadeOutWithDelay(3, 1));
}

// --- Names.

std::string MWECharacterController::GetGroupString(CharacterBodyType bodyType, CharacterGender gender) {
    // The names are indexed by the enum's numbers, so their order must match CharacterBodyType.
    // Teenager (1) and Female (1) give "TeenagerFemale". Values outside the enums, such as a bad
    // number from a save, throw and do not read past the table.
    static const char* const types[] = {"Adult", "Teenager", "Child", "Baby"};
    const int t = static_cast<int>(bodyType), g = static_cast<int>(gender);
    if (t < 0 || t > 3 || g < 0 || g > 1)
        throw std::invalid_argument("no shelf group for that body type and gender");
    return std::string(types[t]) + (g == 0 ? "Male" : "Female");
}

// Only z is taken from pos; x becomes 0 and y is the sum of the other two. A pos of (3, 4, 5) with
// 1 and 0.5 gives (0, 1.5, 5).
Vec3 MWECharacterController::PersonalityShifter(Vec3 pos, float defaultValue, float offsetValue) {
    return {0, defaultValue + offsetValue, pos.z};
}

// --- Registration.

MW_REGISTER(MWECharacterController::CharacterVisualData, Engine::NoBase) {
    // The nested type is given its full name by hand, with a plus sign between the outer and inner
    // class.
    type.FullName("Mirrowen.Extensions.MWECharacterController+CharacterVisualData");
    using V = MWECharacterController::CharacterVisualData;
    // The standing and sitting sprites and both shoes are marked as not stored, unlike the fields
    // listed in the plain groups.
    type.Field<&V::standSprite>("standSprite").NotStored();
    type.Field<&V::sitSprite>("sitSprite").NotStored();
    MW_FIELDS(V, hairSprite, hairSafeSprite, hairRenderer, hairRenderer2, headRenderer);
    type.Field<&V::rightShoe>("rightShoe").NotStored();
    type.Field<&V::leftShoe>("leftShoe").NotStored();
    MW_FIELDS(V, eyesCloseRenderer, eyesOpenRenderer, eyesLaughRenderer, makeupRenderer, originalLipsColor,
              originalHairColor, isMakeupChanged, isLipsColorChanged, isHairColorChanged, bodyRenderer);
}
MW_REGISTER(MWECharacterController::CharacterSocketData, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWECharacterController+CharacterSocketData");
    using S = MWECharacterController::CharacterSocketData;
    MW_FIELDS(S, leftHand, rightHand, hat, mouth, shoes, outfit, wig);
    MW_FIELDS(S, neck, mask, glasses, accesory, gloveLeft, gloveRight);
}
MW_REGISTER(MWECharacterController, Core::MWInteractive) {
    using C = MWECharacterController;
    // Working state such as _charState and the saved parking place is not listed here.
    MW_FIELDS(C, bodyType, gender, visualData, socketData, addToMenu, forcedHidden);
    type.Event<&C::OnSleep>("OnSleep");
    type.Event<&C::OnSit>("OnSit");
    type.Event<&C::OnStand>("OnStand");
    type.Event<&C::OnPointerDownEvent>("OnPointerDownEvent");
    type.Event<&C::OnPointerUpEvent>("OnPointerUpEvent");
    type.Event<&C::OnDoubleClickEvent>("OnDoubleClickEvent");
    type.Event<&C::OnHoldNotMovedEvent>("OnHoldNotMovedEvent");
    type.Event<&C::OnBecameVisible>("OnBecameVisible");
    type.Event<&C::OnBecameInvisible>("OnBecameInvisible");
    type.Event<&C::onManualAddToMenu>("onManualAddToMenu");
    // Operations are registered by name, so renaming a method leaves the string beside it to be
    // dealt with separately.
    type.Operation<&C::PullOutFromMenu>("PullOutFromMenu");
    type.Operation<&C::OpenEyes>("OpenEyes");
    type.Operation<&C::CloseEyes>("CloseEyes");
    type.Operation<&C::ChangeToStanding>("ChangeToStanding");
    type.Operation<&C::ChangeToSit>("ChangeToSit");
    type.Operation<&C::ForceUpdatePositions>("ForceUpdatePositions");
    type.Operation<&C::HideCharacter>("HideCharacter");
    type.Operation<&C::ShowCharacter>("ShowCharacter");
    type.Operation<&C::OpenCharacterEyes>("OpenCharacterEyes");
    type.Operation<&C::CloseCharacterEyes>("CloseCharacterEyes");
    type.Operation<&C::removeShampooPS>("removeShampooPS");
}

} // namespace Mirrowen::Extensions
