/*
 * Shifts and turns the two shoe renderers by the modules that match the wearer's body and pose.
 * Equipping finds the doll, saves its table positions and starts Correct; each later pose change
 * of that doll starts it again. Unequipping drops the doll and starts ResetPositions, which writes
 * the saved places back. Both routines share one slot, so a new one replaces whichever is pending.
 */
#include "extensions/wearables/shoe_corrections.hpp"

#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_poses.hpp"
#include "extensions/wearables/shoes.hpp"

namespace Mirrowen::Extensions {

namespace {

// Works relative to where the shoe is now: x 0.18 with an offset of 0.02 gives 0.2, and a second
// call would give 0.22. It therefore relies on MWEShoes having placed the feet afresh for the
// pose.
void Nudge(const Ref<Engine::SpriteRenderer>& r, Engine::Vec2 by, float degrees) {
    if (!r)
        return;
    Engine::Transform& t = r->GetTransform();
    const Engine::Vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x + by.x, p.y + by.y, p.z});
    t.SetLocalRotation(t.LocalRotation() * Engine::Quat::Euler(0, 0, degrees));
}

void Put(const Ref<Engine::SpriteRenderer>& r, Engine::Vec2 at, Engine::Quat rotation) {
    if (!r)
        return;
    r->GetTransform().SetLocalPosition({at.x, at.y, 0});
    r->GetTransform().SetLocalRotation(rotation);
}

} // namespace

void MWEShoesPositionHandler::WhenStarted() {
    SetupCharacter();
    shoes = Get<MWEShoes>();
    if (shoes) {
        shoes->OnEquip.Add<&MWEShoesPositionHandler::OnEquip>(this);
        shoes->OnUnequip.Add<&MWEShoesPositionHandler::OnUnequip>(this);
    }
}

// Leaves the old doll before joining the new one, so a repeated call with the same doll, as on
// start and then on equip, keeps a single subscription.
void MWEShoesPositionHandler::Listen(MWECharacterController* c) {
    if (character)
        character->OnStateChanged.Remove<&MWEShoesPositionHandler::OnStateChanged>(this);
    character = c;
    if (c)
        c->OnStateChanged.Add<&MWEShoesPositionHandler::OnStateChanged>(this);
}

void MWEShoesPositionHandler::SetupCharacter() {
    Engine::Transform* parent = GetTransform().Parent();
    const Ref<MWECharacterController> found =
        parent ? parent->Owner().GetInParent<MWECharacterController>(true) : nullptr;
    Listen(found.Get());
    if (character)
        SaveOriginalPositions();
}

void MWEShoesPositionHandler::SaveOriginalPositions() {
    const Ref<MWECharacterDataHolder> data = MWECharacterDataHolder::Instance;
    if (!character || !data)
        return;
    // Table positions are multiplied by this object's own scale, rotations are not: (0.2, -1) at
    // scale 0.5 is saved as (0.1, -0.5). A part without an entry keeps its previous values.
    const Engine::Vec3 own = GetTransform().LocalScale();
    const auto save = [&](const char* part, Engine::Vec2& position, Engine::Quat& rotation) {
        if (const auto at = data->GetDataOnly(*character, part)) {
            position = {(*at)[0].x * own.x, (*at)[0].y * own.y};
            rotation = Engine::Quat::Euler((*at)[1]);
        }
    };
    save("leftShoe", positionLeft, rotationLeft);
    save("rightShoe", positionRight, rotationRight);
}

void MWEShoesPositionHandler::OnEquip() {
    SetupCharacter();
    SetProperties();
}

void MWEShoesPositionHandler::OnUnequip() {
    if (!character)
        return;
    // This empties character too, so the way back uses only the saved positions.
    Listen(nullptr);
    correcting.Stop();
    if (Owner().ActiveInHierarchy())
        correcting.Restart(this, ResetPositions());
}

void MWEShoesPositionHandler::OnStateChanged(CharState) {
    SetProperties();
}

void MWEShoesPositionHandler::SetProperties() {
    if (!character)
        return;
    correcting.Stop();
    if (Owner().ActiveInHierarchy())
        correcting.Restart(this, Correct());
}

Engine::Routine MWEShoesPositionHandler::Correct() {
    // MWEShoes re-places the feet on the same pose event; waiting a frame makes the order of the
    // two listeners irrelevant. Wearer and pose are read after the wait, because either may have
    // changed. A sleeping doll gets no correction, even if a module names that pose.
    co_await Engine::NextFrame();
    if (!character || !shoes || character->charState() == CharState::Sleeping)
        co_return;
    for (const ShoeModule& m : shoeModules) {
        if (m.bodyType != character->bodyType || m.state != character->charState())
            continue;
        if (m.bodyType == CharacterBodyType::Adult && m.gender != character->gender)
            continue;
        Nudge(shoes->shoesStates.RightRenderer, m.rightOffset, m.rightRotation);
        Nudge(shoes->shoesStates.LeftRenderer, m.leftOffset, m.leftRotation);
    }
}

Engine::Routine MWEShoesPositionHandler::ResetPositions() {
    co_await Engine::EndOfFrame();
    if (!shoes)
        co_return;
    Put(shoes->shoesStates.LeftRenderer, positionLeft, rotationLeft);
    Put(shoes->shoesStates.RightRenderer, positionRight, rotationRight);
}

MW_REGISTER(MWEShoesPositionHandler::ShoeModule, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEShoesPositionHandler+ShoeModule");
    using M = MWEShoesPositionHandler::ShoeModule;
    MW_FIELDS(M, bodyType, gender, state, rightOffset, leftOffset, rightRotation, leftRotation);
}
MW_REGISTER(MWEShoesPositionHandler, Core::MWBehaviour) {
    MW_FIELDS(MWEShoesPositionHandler, shoeModules);
}

} // namespace Mirrowen::Extensions
