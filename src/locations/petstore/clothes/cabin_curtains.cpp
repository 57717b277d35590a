/*
 * Runs one close-and-reopen cycle of the curtains by tweening their x scale. WhenStarted takes
 * both curtains from the parent's first two children; CloseCurtains compares the pet with the
 * mannequin on show, closes them and starts OpenAgain in the slot reopening. Missing curtains are
 * skipped.
 */
#include "locations/petstore/clothes/cabin_curtains.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/pets/pet_clothes.hpp"

namespace Mirrowen::Locations {
namespace {

using Engine::Tween;

Ref<Engine::SceneObject> ChildAt(const Engine::SceneObject& o, int i) {
    const Engine::Transform& t = o.GetTransform();
    return i < t.ChildCount() ? Ref<Engine::SceneObject>(&t.Child(i)->Owner()) : Ref<Engine::SceneObject>();
}

void Width(const Ref<Engine::SceneObject>& curtain, float x) {
    if (!curtain)
        return;
    Vec3 to = curtain->GetTransform().LocalScale();
    to.x = x;
    Tween::Scale(*curtain, to, 0.5f).Axes(Engine::Axes::X).Ease(Engine::Ease::OutSine);
}

} // namespace

void MWCPetStoreCurtainController::WhenStarted() {
    curtainParent = curtainParentRGO;
    if (curtainParent) {
        leftCurtain = ChildAt(*curtainParent, 0);
        rightCurtain = ChildAt(*curtainParent, 1);
    }
}

void MWCPetStoreCurtainController::CloseCurtains() {
    Ref<Engine::SceneObject> onShow;
    if (mannequins)
        for (int i = 0; i < mannequins->GetTransform().ChildCount(); ++i) {
            Engine::Transform& m = *mannequins->GetTransform().Child(i);
            // The test is exact: a mannequin even slightly off 0 is not on show, and if several
            // stand at 0 the last one counts.
            if (m.LocalPosition().y == 0)
                onShow = Ref<Engine::SceneObject>(&m.Owner());
        }
    const Ref<Extensions::MWEPetController> pet = GetInChildren<Extensions::MWEPetController>();
    const Ref<Extensions::MWEPetMannequin> shown =
        onShow ? onShow->GetInChildren<Extensions::MWEPetMannequin>() : Ref<Extensions::MWEPetMannequin>();
    // With no pet or no mannequin on show there is nothing to compare, and the curtains close.
    if (pet && shown && pet->bodyType == shown->bodyType)
        return;
    if (leftCurtain && leftCurtain->GetTransform().LocalScale().x < 1)
        Width(leftCurtain, 1);
    Width(rightCurtain, -1);
    PlayOnce(*this, curtainSound, {.at = this});
    // A second call during the wait starts it afresh, so the curtains do not open early.
    reopening.Restart(this, OpenAgain());
}

Routine MWCPetStoreCurtainController::OpenAgain() {
    // Closing takes half of this second, which leaves them fully shut for about the other half.
    co_await Seconds(1);
    Width(leftCurtain, 0.1f);
    Width(rightCurtain, -0.1f);
}

MW_REGISTER(MWCPetStoreCurtainController, MWBehaviour) {
    MW_FIELDS(MWCPetStoreCurtainController, curtainParentRGO, mannequins, curtainSound);
    type.Operation<&MWCPetStoreCurtainController::CloseCurtains>("CloseCurtains");
}

} // namespace Mirrowen::Locations
