/*
 * Shows one of two faces and keeps a single pulse, named lightAnim, on the lamp of the face in
 * view. The start reads each lamp's brightness before the first fade touches it; each later switch
 * goes through Show, which stops the running pulse and begins another on the new face's lamp. That
 * recorded brightness is the level a new pulse begins from.
 */
#include "locations/airport/flight/takeoff_sign.hpp"

#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

namespace {
Ref<Engine::SceneObject> FirstChild(const Ref<Engine::SceneObject>& o) {
    if (!o || o->GetTransform().ChildCount() == 0)
        return {};
    return Ref<Engine::SceneObject>(&o->GetTransform().Child(0)->Owner());
}
float AlphaOf(const Ref<Engine::SceneObject>& lamp) {
    const Ref<Engine::SpriteRenderer> picture = lamp ? lamp->Get<Engine::SpriteRenderer>() : nullptr;
    return picture ? picture->Alpha() : 1;
}
} // namespace

void MWCAirportTakeOffLandSign::WhenStarted() {
    landLamp = FirstChild(landSign);
    takeOffLamp = FirstChild(takeOffSign);
    landAlpha = AlphaOf(landLamp);
    takeOffAlpha = AlphaOf(takeOffLamp);
    if (landSign)
        landSign->SetActive(false);
    if (takeOffSign)
        takeOffSign->SetActive(true);
    AnimateLight(takeOffLamp);
}

void MWCAirportTakeOffLandSign::AnimateLight(Ref<Engine::SceneObject> light) {
    if (!light)
        return;
    // The loop fades from the alpha it finds, so the level is put back first: a lamp of alpha 1
    // stopped at 0.3 would otherwise pulse only between 0.3 and 0.
    if (const Ref<Engine::SpriteRenderer> picture = light->Get<Engine::SpriteRenderer>())
        picture->SetAlpha(light == landLamp ? landAlpha : takeOffAlpha);
    Engine::Tween::Fade(*light, 0, 2).Ease(Engine::Ease::Linear).Loop().Name("lightAnim");
}

void MWCAirportTakeOffLandSign::Show(bool flying) {
    if (landSign)
        landSign->SetActive(flying);
    if (takeOffSign)
        takeOffSign->SetActive(!flying);
    // Stopping by name needs no record of which lamp was pulsing.
    Engine::Tween::StopByName("lightAnim");
    AnimateLight(flying ? landLamp : takeOffLamp);
}

void MWCAirportTakeOffLandSign::TakeOff() {
    Show(true);
}

void MWCAirportTakeOffLandSign::Land() {
    Show(false);
}

MW_REGISTER(MWCAirportTakeOffLandSign, MWBehaviour) {
    MW_FIELDS(MWCAirportTakeOffLandSign, landSign, takeOffSign)
    type.Operation<&MWCAirportTakeOffLandSign::TakeOff>("TakeOff");
    type.Operation<&MWCAirportTakeOffLandSign::Land>("Land");
}

} // namespace Mirrowen::Locations
