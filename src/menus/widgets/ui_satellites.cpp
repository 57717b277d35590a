/*
 * Spawns copies of an icon template and moves each along a three-point path. The shorter
 * SpawnSatellites finds the counter and parent, then calls the longer one, which builds the path
 * and starts the Spawn routine. Spawn makes a copy, hands it to UISatellite::Init and waits before
 * the next; each copy destroys itself on arrival.
 */
#include "menus/widgets/ui_satellites.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"

namespace Mirrowen::Menus {

MW_STRUCT(UISatelliteManager::TargetStruct, Satellite, Target);
MW_COMPONENT(UISatellite, Engine::Behaviour);
MW_COMPONENT(UISatelliteManager, Engine::Behaviour, targets, spawnTime, animationTime);

void UISatellite::Init(std::vector<Vec3> path, float animationTime) {
    _animationTime = animationTime;
    const Transform* parent = GetTransform().Parent();
    const float z = parent ? parent->Position().z : 0;
    // The path is flattened to the parent's depth, so the icon flies in the plane of the
    // interface, whatever z the points came with.
    for (Vec3& p : path)
        p.z = z;
    _path = std::move(path);
    // The path must not be empty. This first point becomes the position, and the tween gets only
    // the points after it.
    GetTransform().SetPosition(_path.front());
    const Ref<UISatellite> self(this);
    Engine::Tween::MovePath(Owner(), std::span<const Vec3>(_path).subspan(1), _animationTime)
        .Ease(Engine::Ease::Linear)
        .OnComplete([self] {
            // The icon may already be gone, for instance after a change of focus.
            if (self)
                Engine::Destroy(self->Owner());
        });
}

// An icon in flight goes when the game loses or regains focus.
void UISatellite::WhenFocused(bool) {
    Engine::Destroy(Owner());
}

void UISatelliteManager::SpawnSatellites(UISatellite& satellite, int amount, Vec3 start, Vec3 end,
                                         Transform* parentTarget, float spawnFrequency, float animationDuration) {
    // The middle point lies 30% of the way across at the starting height: from (0, 0) to (10, 5)
    // it is (3, 0). Its zero depth is replaced in Init.
    std::vector<Vec3> path{start, {start.x + 0.3f * (end.x - start.x), start.y, 0}, end};
    Engine::StartRoutine(*this, Spawn(Ref<UISatellite>(&satellite), amount, std::move(path),
                                      Ref<Transform>(parentTarget), spawnFrequency, animationDuration));
}

void UISatelliteManager::SpawnSatellites(UISatellite& satellite, int amount, Vec3 start, Transform* parentTarget,
                                         float spawnFrequency, float animationDuration) {
    for (const TargetStruct& t : targets) {
        if (t.Satellite.Get() != &satellite || !t.Target)
            continue;
        if (!parentTarget)
            if (Ref<Engine::Canvas> canvas = t.Target->Owner().GetInParent<Engine::Canvas>(true))
                parentTarget = &canvas->GetTransform();
        // The counter's position is read once here, so icons do not follow a counter that moves
        // later.
        SpawnSatellites(satellite, amount, start, t.Target->Position(), parentTarget, spawnFrequency,
                        animationDuration);
        return;
    }
}

Engine::Routine UISatelliteManager::Spawn(Ref<UISatellite> satellite, int amount, std::vector<Vec3> path,
                                          Ref<Transform> parent, float frequency, float duration) {
    isSpawning = true;
    if (frequency < 0)
        frequency = spawnTime;
    if (duration < 0)
        duration = animationTime;
    Transform* into = parent ? parent.Get() : &GetTransform();
    // The template is checked before each copy, as it may be destroyed during the wait.
    for (int i = 0; i < amount && satellite; ++i) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(satellite->Owner(), &GetTransform());
        // The template may be inactive in the scene, so the copy is switched on explicitly.
        copy->SetActive(true);
        copy->GetTransform().SetParent(into, true);
        // Position and scale are set after the change of parent, so the copy starts at the path's
        // first point with a local scale of one under its new parent.
        copy->GetTransform().SetPosition(path.front());
        copy->GetTransform().SetLocalScale({1, 1, 1});
        if (Ref<UISatellite> icon = copy->Get<UISatellite>())
            icon->Init(path, duration);
        // The wait also follows the last icon. With 5 icons 0.1 seconds apart, isSpawning falls
        // after about 0.5 seconds, while one-second flights are still under way.
        co_await Engine::Seconds(frequency);
    }
    isSpawning = false;
}

} // namespace Mirrowen::Menus
