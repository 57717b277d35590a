/*
 * Drives the x-ray viewer, the blanket, the room colour and the dispenser display from two sources
 * of events: the bed's socket and the two spawners. A patient's arrival works out charType and
 * breakPoint, and SetImage and SetBreakPoint turn them into what is shown. Spawner events then
 * only move the display between hand and leg, reading the breakPoint kept from the last patient.
 * Removal hides the pictures and the blanket but leaves that display alone.
 */
#include "locations/hospital/scans/xray_bed.hpp"

#include <cstdlib>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

using Extensions::CharacterBodyType;
using Extensions::CharacterGender;
using Extensions::MWECharacterController;

namespace {
void Show(Engine::SceneObject* o, bool show) {
    if (o)
        o->SetActive(show);
}
Engine::SceneObject* ChildAt(Engine::SceneObject* o, int i) {
    // An index outside the children gives null, which Show ignores, so a missing group or picture
    // is skipped quietly.
    if (!o || i < 0 || i >= o->GetTransform().ChildCount())
        return nullptr;
    return &o->GetTransform().Child(i)->Owner();
}
} // namespace

// Identifier 27 gives 7 and then 3; -18 gives -8, 8 and then 0. Taking the remainder before abs
// also keeps the lowest int from being negated, which would overflow. Digits 8 and 9 wrap round to
// 0 and 1.
int MWCHospitalXrayBed::FracturePoint(int id) {
    // A negative identifier counts as its size, so that every patient has a fracture to show.
    return std::abs(id % 10) % 4;
}

int MWCHospitalXrayBed::legCount() const {
    return spawnerLeg ? spawnerLeg->AvailItemsCount() : 0;
}

int MWCHospitalXrayBed::handCount() const {
    return spawnerHand ? spawnerHand->AvailItemsCount() : 0;
}

Routine MWCHospitalXrayBed::SetUp() {
    socket = GetInChildren<MWSocket>(true);
    spawnerHand = rspawner_hand.GetTarget<Core::MWClickSpawner>();
    spawnerLeg = rspawner_leg.GetTarget<Core::MWClickSpawner>();
    if (socket) {
        // A patient who is already lying here goes through the same handler as a new arrival.
        if (const Ref<MWDraggableObject> patient = socket->FirstChild())
            HandleRecieve(patient);
        else
            RemoveCharacter();
        socket->OnReceivedObject.Add<&MWCHospitalXrayBed::HandleRecieve>(this);
        socket->OnRemovedObject.Add<&MWCHospitalXrayBed::HandleRemove>(this);
    }
    if (spawnerLeg) {
        spawnerLeg->OnRanOutOfItems.Add<&MWCHospitalXrayBed::HandleLegOut>(this);
        spawnerLeg->OnHaveItemsAgain.Add<&MWCHospitalXrayBed::HandleLegSpawn>(this);
    }
    if (spawnerHand) {
        spawnerHand->OnRanOutOfItems.Add<&MWCHospitalXrayBed::HandleHandOut>(this);
        spawnerHand->OnHaveItemsAgain.Add<&MWCHospitalXrayBed::HandleHandSpawn>(this);
    }
    // For an empty bed this makes the first choice of display, with breakPoint still at its
    // initial 0.
    SetBreakPoint();
    co_return;
}

void MWCHospitalXrayBed::HandleRecieve(Ref<MWDraggableObject> object) {
    const Ref<MWECharacterController> patient = object->Get<MWECharacterController>();
    if (!patient)
        return;
    patient->removeShampooPS();
    breakPoint = FracturePoint(static_cast<int>(*object));
    // Only adults are told apart by gender; a baby falls to the default and shares the child's
    // pictures.
    switch (patient->bodyType) {
    case CharacterBodyType::Adult:
        charType = patient->gender == CharacterGender::Female ? 1 : 0;
        break;
    case CharacterBodyType::Teenager:
        charType = 2;
        break;
    default:
        charType = 3;
    }
    SetImage(charType, breakPoint);
    SetBreakPoint();
    SetBlanket(true);
    SetBackgroundColor({0.336f, 0.713f, 0.494f, 1});
}

// Types 0 to 3 show one picture, any other type hides them all. Showing does not hide the pictures
// of another type or point, so it relies on a removal having cleared them first.
void MWCHospitalXrayBed::SetImage(int type, int point) {
    Engine::SceneObject* pictures = image;
    if (type >= 0 && type <= 3) {
        if (Engine::SceneObject* group = ChildAt(pictures, type)) {
            group->SetActive(true);
            if (point >= 0 && point <= 3)
                Show(ChildAt(group, point), true);
        }
        Show(gui, true);
        return;
    }
    if (pictures)
        for (int g = 0; g < pictures->GetTransform().ChildCount(); ++g) {
            Engine::SceneObject* group = ChildAt(pictures, g);
            group->SetActive(false);
            for (int p = 0; p < 4; ++p)
                Show(ChildAt(group, p), false);
        }
    Show(gui, false);
}

// Fracture 3 points to the leg while that dispenser has items and to the hand once it is empty.
// Fracture 1 with no hand items but some leg items points to the leg. With both empty the hand is
// shown.
void MWCHospitalXrayBed::SetBreakPoint() {
    if (breakPoint > 1 || handCount() < 1)
        SetDisplay(legCount() < 1);
    else
        SetDisplay(true);
}

void MWCHospitalXrayBed::SetDisplay(bool hand) {
    Show(displayHand, hand);
    Show(displayLeg, !hand);
}

// A refill takes the display back only when the leg dispenser is the one that suits the fracture.
void MWCHospitalXrayBed::HandleLegSpawn() {
    if (breakPoint > 1)
        SetDisplay(false);
}

void MWCHospitalXrayBed::HandleHandSpawn() {
    if (breakPoint < 2)
        SetDisplay(true);
}

void MWCHospitalXrayBed::SetBlanket(bool on) {
    Show(blanket.Get(), on);
    SetButtons(on);
}

void MWCHospitalXrayBed::SetButtons(bool on) {
    Engine::SceneObject* holder = buttons;
    if (!holder)
        return;
    const auto clickables = holder->GetAllInChildren<MWClickableObject>(true);
    // With any number of clickables other than two, the colliders are left as they are.
    if (clickables.size() != 2)
        return;
    for (const Ref<MWClickableObject>& c : clickables)
        c->SetColliders(on);
}

void MWCHospitalXrayBed::SetBackgroundColor(Color colour) {
    if (const Ref<Engine::SpriteRenderer> renderer = background.GetTarget<Engine::SpriteRenderer>())
        renderer->SetColor(colour);
}

void MWCHospitalXrayBed::RemoveCharacter() {
    // Any type outside 0 to 3 selects the hiding branch, where the point is not read.
    SetImage(-5, 0);
    SetBlanket(false);
    SetBackgroundColor(Color::White());
}

MW_COMPONENT(MWCHospitalXrayBed, MWBehaviour, image, background, rspawner_hand, rspawner_leg, displayHand, displayLeg,
             gui, buttons, blanket);

} // namespace Mirrowen::Locations
