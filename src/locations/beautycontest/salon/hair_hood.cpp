/*
 * Drives a hood that comes down on a seated doll, steps through hairstyles and goes up again. The
 * styles are read from the dolls in the world's scenes at the start, and listCounter is the shared
 * position in that list. A move runs through MoveMachine and a tween that ends in MovingDone,
 * which flips isDown; until then isDown still tells the end being left. Going down closes the
 * doll's wig and hat sockets and holds her touch area, and GiveBack undoes both. HandleBeforeSave
 * skips the tween and sets the raised state directly.
 */
#include "locations/beautycontest/salon/hair_hood.hpp"

#include <cctype>
#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/wearables/wig.hpp"

namespace Mirrowen::Locations {
namespace {

using Extensions::MWECharacterController;

// Upper and lower case count the same, so "Hair_SALON" matches. The cast to unsigned char is
// needed because std::tolower is undefined for negative char values.
bool NamesSalon(std::string name) {
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.find("salon") != std::string::npos;
}

void SetSocket(const Ref<MWSocket>& socket, bool enabled) {
    if (socket)
        socket->SetEnabled(enabled);
}

} // namespace

void MWCBeautyContestHairChanger::WhenStarted() {
    // The place where the hood stands at the start counts as up and is what later rises return to.
    if (rMyTransform)
        topPosition = rMyTransform->Position();
    for (HairStyle& style : GetAllHairStylesFromTheScene())
        hairStyles.push_back(std::move(style));
    if (rHairTemplate)
        rHairTemplate->Owner().SetActive(false);
    if (rLeftButton)
        rLeftButton->OnPointerDown.Add<&MWCBeautyContestHairChanger::HandleButtonLeft>(this);
    if (rRightButton)
        rRightButton->OnPointerDown.Add<&MWCBeautyContestHairChanger::HandleButtonRight>(this);
    if (rDownButton)
        rDownButton->OnPointerDown.Add<&MWCBeautyContestHairChanger::HandleButtonDown>(this);
    if (const Ref<Core::MWCameraManager> camera = Core::MWCameraManager::Instance)
        camera->onRoomChanged.Add<&MWCBeautyContestHairChanger::HandleRoomChanged>(this);
    if (rSittingSocket) {
        rSittingSocket->OnReceivedObject.Add<&MWCBeautyContestHairChanger::SittingSocket_OnReceivedObject>(this);
        rSittingSocket->OnRemovedObject.Add<&MWCBeautyContestHairChanger::SittingSocket_OnRemovedObject>(this);
        // A doll may have been seated before this listener was added, so the handler is called by
        // hand for her.
        if (const Ref<MWDraggableObject> seated = rSittingSocket->FirstChild())
            SittingSocket_OnReceivedObject(seated);
    }
    if (loop) {
        loopContr = BorrowSound(*this, loop, {.at = this});
        if (loopContr)
            loopContr->SetLoop(true);
    }
    // Set last: HandleBeforeSave returns early until then, as it would otherwise put the hood at a
    // topPosition not yet read.
    started = true;
}

// Each time it is switched on again (a room that comes back) the hood is made sure to stand up a moment later.
void MWCBeautyContestHairChanger::WhenEnabled() {
    if (started)
        enabledCheck = After(*this, 0.5f, &MWCBeautyContestHairChanger::HandleBeforeSave);
}

std::vector<MWCBeautyContestHairChanger::HairStyle> MWCBeautyContestHairChanger::GetAllHairStylesFromTheScene() const {
    std::vector<HairStyle> styles;
    for (Engine::Scene* scene : Engine::World::Current().Scenes())
        for (Engine::SceneObject* root : scene->Roots())
            for (const Ref<MWECharacterController>& doll : root->GetAllInChildren<MWECharacterController>(false)) {
                if (doll->bodyType == Extensions::CharacterBodyType::Baby)
                    continue;
                const auto& look = doll->visualData;
                // A doll without one of the renderers still gives an entry, with an empty sprite
                // in that place. The doll is kept with her sprites because ChangeHairstyle shows
                // back hair only on its owner.
                styles.push_back({doll, look.hairRenderer ? look.hairRenderer->GetSprite() : Ref<Engine::Sprite>(),
                                  look.hairRenderer2 ? look.hairRenderer2->GetSprite() : Ref<Engine::Sprite>()});
            }
    return styles;
}

Ref<MWECharacterController> MWCBeautyContestHairChanger::Seated() const {
    if (!rSittingSocket || rSittingSocket->Count() == 0)
        return {};
    const Ref<MWDraggableObject> first = rSittingSocket->FirstChild();
    return first ? first->Get<MWECharacterController>() : Ref<MWECharacterController>();
}

void MWCBeautyContestHairChanger::SittingSocket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    charContr = draggable->Get<MWECharacterController>();
    if (charContr)
        charContr->OnBecameInvisible.Add<&MWCBeautyContestHairChanger::CharContr_OnBecameInvisible>(this);
}

// charContr is kept after she leaves: GiveBack uses it to open her wig and hat sockets even when
// the seat is empty.
void MWCBeautyContestHairChanger::SittingSocket_OnRemovedObject() {
    if (charContr)
        charContr->OnBecameInvisible.Remove<&MWCBeautyContestHairChanger::CharContr_OnBecameInvisible>(this);
}

void MWCBeautyContestHairChanger::HandleButtonLeft() {
    if (isDown && !isMoving)
        if (const Ref<MWECharacterController> doll = Seated())
            ChangeHairstyle(*doll, -1);
}

void MWCBeautyContestHairChanger::HandleButtonRight() {
    if (isDown && !isMoving)
        if (const Ref<MWECharacterController> doll = Seated())
            ChangeHairstyle(*doll, 1);
}

void MWCBeautyContestHairChanger::StopEffects() {
    if (part && part->ParticleSystem())
        part->Stop();
    if (loopContr)
        loopContr->Stop();
}

void MWCBeautyContestHairChanger::HandleButtonDown() {
    if (isDown) {
        if (rHairTemplate)
            rHairTemplate->Owner().SetActive(false);
        if (rMyTransform)
            MoveMachine(*rMyTransform, topPosition, moveDuration);
        StopEffects();
        return;
    }
    if (!rMyTransform)
        return;
    const Ref<MWECharacterController> doll = Seated();
    if (!doll || doll->bodyType == Extensions::CharacterBodyType::Baby)
        return;
    RemoveShampoo(*doll);
    // Held for as long as she is under the hood, so that she cannot be dragged away; GiveBack
    // releases it.
    if (const Ref<Core::MWPhysics> physics = rSittingSocket->FirstChild()->Physics())
        seatedCollider = Hold(physics->DraggableCollider());
    // The hood stops at this doll's hair, so the target is worked out anew for each descent.
    // Without a hair renderer it stays where it is, and the move still ends in MovingDone.
    bottomPosition = doll->visualData.hairRenderer ? doll->visualData.hairRenderer->GetTransform().Position()
                                                   : rMyTransform->Position();
    MoveMachine(*rMyTransform, bottomPosition, moveDuration);
    if (part && part->ParticleSystem())
        part->Play();
    if (loopContr)
        loopContr->Play();
}

void MWCBeautyContestHairChanger::RemoveShampoo(MWECharacterController& character) {
    if (character.hasShampooPS())
        character.removeShampooPS();
}

void MWCBeautyContestHairChanger::MoveMachine(Engine::Transform& target, Vec3 position, float duration) {
    isMoving = true;
    // isDown still holds the old state, so false means a move down. The sockets are closed before
    // the hood sets off and stay closed until GiveBack, so that no wig or hat is put on under it.
    if (!isDown)
        if (const Ref<MWECharacterController> doll = Seated()) {
            SetSocket(doll->socketData.wig, false);
            SetSocket(doll->socketData.hat, false);
        }
    // Only x and y are moved, so the hood keeps its own z.
    Engine::Tween::Move(target, position, duration)
        .Axes(Engine::Axes::XY)
        .Ease(Engine::Ease::Linear)
        .OnComplete(Owner(), "MovingDone");
}

void MWCBeautyContestHairChanger::MovingDone() {
    isDown = !isDown;
    isMoving = false;
    if (!isDown) {
        GiveBack();
        return;
    }
    const Ref<MWECharacterController> doll = Seated();
    if (!doll)
        return;
    if (rHairTemplate) {
        // This call also sets listCounter to the doll's present hair, so it has to come before
        // ChangeHairstyle, whose step of 0 then applies the entry at the counter.
        rHairTemplate->SetSprite(GetCurrentCharacterHairFrontSprite(*doll));
        if (doll->visualData.hairRenderer)
            rHairTemplate->SetColor(doll->visualData.hairRenderer->GetColor());
        rHairTemplate->Owner().SetActive(true);
    }
    ChangeHairstyle(*doll, 0);
    if (const Ref<MWSocket> wig = doll->socketData.wig; wig && wig->Count() > 0) {
        const Ref<MWDraggableObject> worn = wig->FirstChild();
        const Ref<Extensions::MWEWig> piece = worn ? worn->Get<Extensions::MWEWig>() : Ref<Extensions::MWEWig>();
        // A worn wig would cover the chosen hair and is discarded, except a piece marked as a hair
        // extension; an object in that socket without a MWEWig goes as well.
        if (!piece || !piece->actAsHairExtension)
            wig->DiscardAll();
    }
    if (const Ref<MWSocket> hat = doll->socketData.hat)
        hat->DiscardAll();
}

// The doll the hood came down on can be carried again (the hood lets go of her touch area) and takes a hat and a
// wig again, also when she has left the chair meanwhile.
void MWCBeautyContestHairChanger::GiveBack() {
    seatedCollider.Release();
    if (charContr) {
        SetSocket(charContr->socketData.wig, true);
        SetSocket(charContr->socketData.hat, true);
    }
}

Ref<Engine::Sprite>
MWCBeautyContestHairChanger::GetCurrentCharacterHairFrontSprite(const MWECharacterController& character) {
    const Ref<Engine::Sprite> now =
        character.visualData.hairRenderer ? character.visualData.hairRenderer->GetSprite() : Ref<Engine::Sprite>();
    // The first entry with the same front sprite wins: if entries 1 and 4 share it, the counter
    // becomes 1. With no match the counter keeps its value and an empty sprite is returned.
    for (std::size_t i = 0; i < hairStyles.size(); ++i)
        if (hairStyles[i].hairFront == now) {
            listCounter = static_cast<int>(i);
            return hairStyles[i].hairFront;
        }
    return {};
}

void MWCBeautyContestHairChanger::ChangeHairstyle(MWECharacterController& character, int incrementBy) {
    if (hairStyles.empty())
        return;
    const int count = static_cast<int>(hairStyles.size());
    listCounter += incrementBy;
    // Wraps at both ends: with 4 styles, a step of -1 from 0 gives 3 and a step of 1 from 3 gives
    // 0.
    if (listCounter < 0)
        listCounter = count - 1;
    else if (listCounter >= count)
        listCounter = 0;
    const HairStyle& style = hairStyles[static_cast<std::size_t>(listCounter)];
    if (rHairTemplate)
        rHairTemplate->SetSprite(style.hairFront);
    if (character.visualData.hairRenderer)
        character.visualData.hairRenderer->SetSprite(style.hairFront);
    character.visualData.hairSprite = style.hairFront;
    // Back hair is shown only when the style came from this very doll. For a style taken from
    // another one it is cleared, so that her own back hair does not show behind a different front.
    if (character.visualData.hairRenderer2)
        character.visualData.hairRenderer2->SetSprite(style.character.Get() == &character ? style.hairBack
                                                                                          : Ref<Engine::Sprite>());
}

// The hood goes up in no time; its arrival up gives the doll back as after any move.
void MWCBeautyContestHairChanger::GoUpNow() {
    if (rHairTemplate)
        rHairTemplate->Owner().SetActive(false);
    if (rMyTransform)
        MoveMachine(*rMyTransform, topPosition, 0);
    StopEffects();
}

void MWCBeautyContestHairChanger::CharContr_OnBecameInvisible() {
    if (rSittingSocket && rSittingSocket->Count() > 0 && isDown)
        GoUpNow();
}

void MWCBeautyContestHairChanger::HandleRoomChanged(const Core::RoomInformations& room) {
    // A change to a room whose name contains "salon" leaves the hood down.
    if (rSittingSocket && rSittingSocket->Count() > 0 && isDown && !NamesSalon(room.RoomName) && charContr)
        GoUpNow();
}

// Up at once. A move still on its way is stopped first: its end would turn the hood that now stands up into one
// that is down, and take the hat and wig off the doll below.
void MWCBeautyContestHairChanger::HandleBeforeSave() {
    if (!started)
        return;
    if (rHairTemplate)
        rHairTemplate->Owner().SetActive(false);
    // MovingDone does not run on this path, so the flags are set here and GiveBack is called
    // below.
    isDown = false;
    isMoving = false;
    if (rMyTransform) {
        Engine::Tween::Stop(*rMyTransform);
        rMyTransform->SetPosition(topPosition);
    }
    GiveBack();
    StopEffects();
}

MW_REGISTER(MWCBeautyContestHairChanger::HairStyle, Engine::NoBase) {
    type.FullName("Mirrowen.Custom.BeautyContest.MWCBeautyContestHairChanger+HairStyle");
    using S = MWCBeautyContestHairChanger::HairStyle;
    MW_FIELDS(S, character, hairFront, hairBack);
}
MW_REGISTER(MWCBeautyContestHairChanger, MWBehaviour) {
    MW_FIELDS(MWCBeautyContestHairChanger, rMyTransform, rHairTemplate);
    // The dolls' styles are gathered again at every start: a saved list would grow by them each time.
    type.Field<&MWCBeautyContestHairChanger::hairStyles>("hairStyles").NotStored();
    MW_FIELDS(MWCBeautyContestHairChanger, rSittingSocket, rLeftButton, rRightButton, rDownButton, moveDuration, part,
              loop, isDown, isMoving, listCounter);
    // MoveMachine hands this name to the tween as text, so a rename has to change both places.
    type.Operation<&MWCBeautyContestHairChanger::MovingDone>("MovingDone");
    type.Operation<&MWCBeautyContestHairChanger::HandleBeforeSave>("HandleBeforeSave");
}

} // namespace Mirrowen::Locations
