#include "locations/grandparents/hallway/wall_lamp.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsWallLamp::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerUp.Add<&MWCGrandparentsWallLamp::HandleTap>(this);
    if (laceGO)
        hangs = laceGO->GetTransform().LocalPosition();
}

void MWCGrandparentsWallLamp::HandleTap() {
    isOn = !isOn;
    StartAnimation();
}

// The cord goes down by yOffset below where it hangs, so that a pull started mid-way does not creep lower.
void MWCGrandparentsWallLamp::StartAnimation() {
    PlayOnce(*this, startSound, {.at = this});
    if (!laceGO) {
        EndAnimation();
        return;
    }
    const Ref<MWCGrandparentsWallLamp> self(this);
    Engine::Tween::Move(*laceGO, hangs - Vec3{0, yOffset, 0}, PullTime)
        .Local()
        .Ease(Engine::Ease::InBack)
        .OnComplete([self] {
            if (self)
                self->EndAnimation();
        });
}

void MWCGrandparentsWallLamp::EndAnimation() {
    if (lightGO)
        lightGO->SetActive(isOn);
    PlayOnce(*this, endSound, {.at = this});
    if (laceGO)
        Engine::Tween::Move(*laceGO, hangs, BackTime).Local().Ease(Engine::Ease::OutBack);
}

// A save mid-pull finds the cord hanging and the light as the last tap left it.
void MWCGrandparentsWallLamp::WhenSaving() {
    if (!laceGO || Engine::Tween::Count(*laceGO) == 0)
        return;
    Engine::Tween::Stop(*laceGO);
    laceGO->GetTransform().SetLocalPosition(hangs);
    if (lightGO)
        lightGO->SetActive(isOn);
}

MW_COMPONENT(MWCGrandparentsWallLamp, MWBehaviour, lightGO, laceGO, startSound, endSound, yOffset, isOn);

} // namespace Mirrowen::Locations
