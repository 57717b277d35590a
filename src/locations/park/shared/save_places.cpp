/*
 * Changes parents before a save and after a load. The save place uses one routine, Place, for both
 * directions, fed with a parent, a position and a flag for each. The static socket only swaps
 * parents, and does so only if both were assigned when it was first asked.
 */
#include "locations/park/shared/save_places.hpp"

#include "core/platform/fennick_utils.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

Engine::Transform& MWCBrisko1StaticSavePlace::Target() const {
    if (Ref<Engine::Transform> t = target.GetTarget<Engine::Transform>())
        return *t;
    return GetTransform();
}

void MWCBrisko1StaticSavePlace::WhenStarted() {
    // On a low-end device the placement for play is applied at start as well, without waiting for
    // a load.
    if (Core::FennickUtils::IsLowEndDevice())
        WhenLoaded();
}

void MWCBrisko1StaticSavePlace::Place(const Core::RComponent& parent, Vec3 localPosition, bool setPosition) {
    Engine::Transform& t = Target();
    // No parent: the top of the scene.
    t.SetParent(parent.GetTarget<Engine::Transform>().Get(), true);
    // Without the flag only the parent changes; position, angles and scale are not set here.
    if (!setPosition)
        return;
    t.SetLocalPosition(localPosition);
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    // Only direct children are turned straight; anything deeper keeps its local angles.
    for (int i = 0; i < t.ChildCount(); ++i)
        t.Child(i)->SetLocalEulerAngles({0, 0, 0});
}

MW_COMPONENT(MWCBrisko1StaticSavePlace, MWBehaviour, target, staticParent, staticLocalPosition, setStaticPosition,
             saveParent, saveLocalPosition, setSavePosition);

bool MWCBrisko1StaticSocket::Working() {
    // Judged once, at start or at the load that comes before it.
    if (!judged) {
        judged = true;
        // The answer is kept, so a parent assigned later does not switch the swapping on.
        working = inGameParent.IsAssigned() && onSaveParent.IsAssigned();
    }
    return working;
}

void MWCBrisko1StaticSocket::WhenSaving() {
    if (!Working())
        return;
    if (Engine::SceneObject* parent = onSaveParent)
        GetTransform().SetParent(&parent->GetTransform(), true);
}

void MWCBrisko1StaticSocket::WhenLoaded() {
    if (Working() && Owner().ActiveInHierarchy())
        Engine::StartRoutine(*this, BackInPlay());
}

Routine MWCBrisko1StaticSocket::BackInPlay() {
    // Going back waits for the end of the frame, so what runs earlier in the load's frame still
    // finds the socket under its save parent.
    co_await Engine::EndOfFrame();
    if (Engine::SceneObject* parent = inGameParent)
        GetTransform().SetParent(&parent->GetTransform(), true);
}

MW_COMPONENT(MWCBrisko1StaticSocket, MWBehaviour, inGameParent, onSaveParent);
MW_COMPONENT(MWCBrisko1SetActiveAfterLoad, MWBehaviour, value);
MW_COMPONENT(MWCBrisko1ResetTransform, MWBehaviour, rotation);

} // namespace Mirrowen::Locations
