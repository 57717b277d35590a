/*
 * Three behaviours work the road separately: one draws an obstacle at every second room change,
 * one shrinks the pothole tap by tap, and one plays the sweeping of the nails. The sweep is a
 * chain of tweens in which the end of one calls the next step by name. Both ways of clearing hide
 * their object and then restore its width and height, so that it has its full size when it is next
 * activated.
 */
#include "locations/garage/street/road_obstacles.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCGarageRandomObsticle::WhenStarted() {
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCGarageRandomObsticle::RoomChanged>(this);
}

void MWCGarageRandomObsticle::RoomChanged() {
    // Runs 0, 1, 0: the first change only counts, the second returns to 0 and draws.
    counter = counter == 1 ? 0 : counter + 1;
    if (counter != 0)
        return;
    const int drawn = Engine::GameRandom().Range(0, 3);
    // A draw past the end of the list gives null: with two obstacles, a 2 clears the road and
    // shows nothing new.
    Ref<Engine::SceneObject> next = drawn < static_cast<int>(obsticles.size()) ? obsticles[drawn] : nullptr;
    if (next)
        next->SetActive(true);
    // The same one twice in a row is shown and at once taken away: the road stays clear until the next draw.
    if (prevObsticle)
        prevObsticle->SetActive(false);
    prevObsticle = next;
}

void MWCGaragePotHole::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCGaragePotHole::Tapped>(this);
}

void MWCGaragePotHole::Tapped() {
    Engine::Transform& t = GetTransform();
    const Vec3 scale = t.LocalScale();
    // The size is tested before shrinking. With the default 0.2 the hole goes 1, 0.8, 0.6, 0.4,
    // and the fourth tap hides it.
    if (scale.x > 0.5f) {
        t.SetLocalScale({scale.x - downscaleing, scale.y - downscaleing, scale.z});
        return;
    }
    SetActive(false);
    t.SetLocalScale({1, 1, 1});
}

void MWCGarageNailCleanUp::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCGarageNailCleanUp::Tapped>(this);
}

void MWCGarageNailCleanUp::Tapped() {
    Engine::Tween::Scale(Owner(), {0, 0, 1}, 0.2f).Axes(Engine::Axes::XY).Ease(Engine::Ease::Linear);
    if (!bag)
        return;
    // Grows while the nails shrink; only this tween leads on to the next step.
    Engine::Tween::Scale(*bag, {1, 1, 1}, 0.2f)
        .Axes(Engine::Axes::XY)
        .Ease(Engine::Ease::Linear)
        .OnComplete(Owner(), "Next0");
}

void MWCGarageNailCleanUp::Next0() {
    if (srClosed)
        srClosed->SetEnabled(false);
    if (srOpen)
        srOpen->SetEnabled(true);
    if (!bag)
        return;
    Engine::Tween::Move(*bag, {BAG_FLIES_TO.x, BAG_FLIES_TO.y, 0}, 0.5f)
        .Axes(Engine::Axes::XY)
        .Ease(Engine::Ease::Linear)
        .OnComplete(Owner(), "Next1");
}

void MWCGarageNailCleanUp::Next1() {
    if (!bag)
        return;
    // Only y is tweened, so the 0 given for x does not pull the bag sideways.
    Engine::Tween::Move(*bag, {0, BAG_DROPS_TO, 0}, 0.2f).Axes(Engine::Axes::Y).Ease(Engine::Ease::Linear);
    Engine::Tween::Scale(*bag, {0, 0, 1}, 0.2f)
        .Axes(Engine::Axes::XY)
        .Ease(Engine::Ease::Linear)
        .OnComplete(Owner(), "Next2");
}

void MWCGarageNailCleanUp::Next2() {
    if (srClosed)
        srClosed->SetEnabled(true);
    if (srOpen)
        srOpen->SetEnabled(false);
    SetActive(false);
    GetTransform().SetLocalScale({1, 1, 0});
    // The bag has just shrunk to nothing, so the jump back is not seen and the next sweep can grow
    // it again.
    if (bag)
        bag->GetTransform().SetPosition(BAG_REST);
}

MW_COMPONENT(MWCGarageRandomObsticle, MWBehaviour, counter, obsticles, prevObsticle, movesToSpawn);
MW_COMPONENT(MWCGaragePotHole, MWBehaviour, downscaleing);
MW_REGISTER(MWCGarageNailCleanUp, MWBehaviour) {
    using M = MWCGarageNailCleanUp;
    // These names must match the strings given to OnComplete, or the sweep stops halfway.
    type.Operation<&M::Next0>("Next0");
    type.Operation<&M::Next1>("Next1");
    type.Operation<&M::Next2>("Next2");
    MW_FIELDS(M, bag, srClosed, srOpen);
}

} // namespace Mirrowen::Locations
