/*
 * Dresses a still figure through doll-style sockets. On creation it listens to its outfit socket
 * and sets the shoes socket and the baby outfit offset from body type and pose; on start it treats
 * an outfit already in the socket like one just received. An outfit's support collider is off
 * while worn, and removal folds the outfit and turns the collider on again. SortHatAndMask is a
 * separate entry that reads the head sockets and sets drawing order, mouth, hair and wig together.
 */
#include "extensions/wearables/mannequin.hpp"
#include "extensions/wearables/mannequin_mark.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/wearables/hat.hpp"
#include "extensions/wearables/mask.hpp"
#include "extensions/wearables/wig.hpp"

namespace Mirrowen::Extensions {

namespace {

// The drops are stored as positive distances and negated when applied. A standing Teenager gets
// scale 0.7, shoes at x -0.197 and 0.197, and its socket at y -1.699.
struct ShoeSetup {
    float scale;
    Vec2 rightStanding, leftStanding, rightSitting, leftSitting;
    float dropStanding, dropSitting;
};

// By body type: Adult, Teenager, Child, Baby.
constexpr ShoeSetup ShoeSetups[] = {
    {1, {-0.199f, -0.02f}, {0.199f, -0.02f}, {-0.17f, 0}, {0.17f, 0}, 1.955f, 0},
    {0.7f, {-0.197f, 0.077f}, {0.197f, 0.077f}, {-0.17f, 0}, {0.17f, 0}, 1.699f, 0},
    {0.6f, {-0.179f, -0.048f}, {0.159f, -0.048f}, {-0.1f, 0}, {0.08f, 0}, 0.945f, 0.8f},
    {1, {-0.2f, 0}, {0.2f, 0}, {-0.2f, 0}, {0.2f, 0}, 0.54f, 0.54f},
};

// Looks at the first object in the socket and no further. Null stands alike for no socket, an
// empty one, or an object without a T.
template <class T>
T* WornIn(const Ref<MWSocket>& socket) {
    if (!socket || socket->Count() == 0)
        return nullptr;
    const Ref<MWDraggableObject> first = socket->GetDraggableAtIndex(0);
    return first ? first->Owner().GetInChildren<T>(true).Get() : nullptr;
}

} // namespace

void MWECharacterMannequin::WhenCreated() {
    if (socketData.outfit) {
        socketData.outfit->OnRemovedObject.Add<&MWECharacterMannequin::RemoveItem>(this);
        socketData.outfit->OnReceivedObject.Add<&MWECharacterMannequin::OnOutfitReceived>(this);
    }
    SetupShoes();
    SocketsSetup();
}

// An outfit that was in the socket before the handlers were added raised no event here, so its
// support collider is turned off now.
void MWECharacterMannequin::WhenStarted() {
    if (socketData.outfit && socketData.outfit->Count() > 0)
        OnOutfitOn(socketData.outfit->FirstChild());
}

void MWECharacterMannequin::SetupShoes() {
    rightShoeRot = leftShoeRot = 0;
    if (!socketData.shoes)
        return;
    if (Ref<Engine::BoxCollider2D> box = socketData.shoes->Get<Engine::BoxCollider2D>())
        box->SetSize({0.5f, 0.25f});
    // This scale stands when the body type is outside the four rows; the shoe positions and the
    // socket's place then keep their earlier values.
    socketData.shoes->SetScale({1, 1});
    const int index = static_cast<int>(bodyType);
    if (index < 0 || index > 3)
        return;
    const ShoeSetup& s = ShoeSetups[index];
    // A pose other than Sitting takes the standing numbers. A sitting Child gets scale 0.6, shoes
    // at x -0.1 and 0.08, and the socket at y -0.8.
    const bool sitting = outfitState == MWEClothing::ClothStateType::Sitting;
    socketData.shoes->SetScale({s.scale, s.scale});
    rightShoePos = sitting ? s.rightSitting : s.rightStanding;
    leftShoePos = sitting ? s.leftSitting : s.leftStanding;
    socketData.shoes->SetLocalPosition({0, -(sitting ? s.dropSitting : s.dropStanding)});
}

void MWECharacterMannequin::SocketsSetup() {
    if (bodyType != CharacterBodyType::Baby || !socketData.outfit)
        return;
    const bool standing = outfitState == MWEClothing::ClothStateType::Standing;
    socketData.outfit->SetLocalPosition(standing ? Vec2{0, 0} : Vec2{0, -0.032f});
}

void MWECharacterMannequin::OnOutfitReceived(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    OnOutfitOn(draggable);
}

void MWECharacterMannequin::OnOutfitOn(Ref<MWDraggableObject> draggable) {
    // Objects without clothing are passed over here and in RemoveItem, so the collider is switched
    // off and on for the same kind of object.
    if (!draggable || !draggable->Get<MWEClothing>())
        return;
    if (Ref<Core::MWPhysics> physics = draggable->Physics())
        if (Ref<Engine::Collider2D> support = physics->SupportCollider())
            support->SetEnabled(false);
}

void MWECharacterMannequin::RemoveItem(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (!draggable)
        return;
    Ref<MWEClothing> outfit = draggable->Get<MWEClothing>();
    if (!outfit)
        return;
    outfit->ChangeState(MWEClothing::ClothStateType::Folded, false);
    draggable->ResetTransScaleAndRotationToDefault();
    if (Ref<Core::MWPhysics> physics = draggable->Physics())
        if (Ref<Engine::Collider2D> support = physics->SupportCollider())
            support->SetEnabled(true);
}

void MWECharacterMannequin::HideWig() {
    if (socketData.wig)
        socketData.wig->Owner().SetActive(false);
}

void MWECharacterMannequin::ShowWig() {
    if (socketData.wig)
        socketData.wig->Owner().SetActive(true);
}

// Null means "look in the socket", not "nothing worn": while a hat is still in its socket, passing
// null for it still counts that hat.
void MWECharacterMannequin::SortHatAndMask(MWEHat* hat, MWEMask* mask, MWEWig* wig) {
    if (!hat)
        hat = WornIn<MWEHat>(socketData.hat);
    if (!mask)
        mask = WornIn<MWEMask>(socketData.mask);
    if (!wig)
        wig = WornIn<MWEWig>(socketData.wig);
    // The head's drawing order and the hair, as on a doll.
    if (socketData.hat)
        socketData.hat->SetSortingOrder(hat && hat->forceMaskBack ? 700 : 500);
    // By default the hat at 500 covers the mask at 400. maskInFront lifts the mask to 600, above
    // 500, but forceMaskBack puts the hat at 700, which beats both.
    if (socketData.mask)
        socketData.mask->SetSortingOrder(mask && mask->maskInFront ? 600 : 400);
    if (socketData.mouth)
        socketData.mouth->Owner().SetActive(!(mask && mask->blockMouth));
    // A hat alone decides the hair; the wig is asked only without one. With neither, the first
    // test is true, so the else branch can read wig without a null test.
    if (hat ? hat->HidesNothing() : (!wig || wig->HidesNothing()))
        visualData.NormalHair();
    else
        visualData.SafeHair(!(hat ? hat->HidesAllHair() : wig->HidesAllHair()));
    if ((hat && !hat->HidesNothing()) || (mask && !mask->keepHairAndWig))
        HideWig();
    else
        ShowWig();
}

// Shoe positions are registered, yet WhenCreated overwrites them when there is a shoes socket and
// a body type in range.
MW_REGISTER(MWECharacterMannequin, Core::MWBehaviour) {
    using M = MWECharacterMannequin;
    MW_FIELDS(M, bodyType, outfitState, socketData, visualData, rightShoePos, leftShoePos);
    MW_FIELDS(M, rightShoeRot, leftShoeRot);
    type.Operation<&M::SetupShoes>("SetupShoes");
    type.Operation<&M::HideWig>("HideWig");
    type.Operation<&M::ShowWig>("ShowWig");
}
MW_REGISTER(MWEMannequin, Core::MWBehaviour) {
    type.Field<&MWEMannequin::bodyType>("bodyType");
}

} // namespace Mirrowen::Extensions
