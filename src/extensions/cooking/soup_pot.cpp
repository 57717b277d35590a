/*
 * Hands out portions of soup until the pot's soup has shrunk too far. A press clones the ladle
 * prefab, hangs a copy of the soup under it and gives the ladle to the camera manager as the
 * dragged object; PutSoupOnLaddle does the copying for a ladle that already exists. Both finish
 * with ScaleSoup, which shrinks the soup and in the end hides its first two children. Fullness is
 * kept in the active flags of those children, not in a counter, and Shows and isEmpty read it from
 * there.
 */
#include "extensions/cooking/soup_pot.hpp"
#include "extensions/cooking/ladle.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/food/crumbs.hpp"
#include "extensions/liquids/bowl.hpp"

namespace Mirrowen::Extensions {

void MWESoupLaddleSpawner::WhenStarted() {
    if (!laddlePrefab) {
        Engine::LogError("[MWESoupLaddleSpawner]Required laddle prefab missing!");
        return;
    }
    if (!soupSprite) {
        Engine::LogError("[MWESoupLaddleSpawner]Required soup sprite missing!");
        return;
    }
    if (!clickableObject)
        clickableObject = Get<Core::MWClickableObject>();
    if (!clickableObject) {
        Engine::LogError("[MWESoupLaddleSpawner]Required MWClickableObject is missing!");
        return;
    }
    clickableObject->OnPointerDown.Add<&MWESoupLaddleSpawner::Clickable_OnPointerDown>(this);
}

// Both children must be active here, while isEmpty looks at the first alone. A true result also
// proves soupSprite is set, which CopySoup relies on when it dereferences it.
bool MWESoupLaddleSpawner::Shows() const {
    if (!soupSprite || soupSprite->GetTransform().ChildCount() < 2)
        return false;
    const auto& parts = soupSprite->GetTransform().Children();
    return parts[0]->Owner().ActiveSelf() && parts[1]->Owner().ActiveSelf();
}

bool MWESoupLaddleSpawner::isEmpty() const {
    if (!soupSprite || soupSprite->GetTransform().ChildCount() < 1)
        return true;
    return !soupSprite->GetTransform().Children().front()->Owner().ActiveSelf();
}

Ref<Engine::Sprite> MWESoupLaddleSpawner::GetSoupSprite() const {
    if (!soupSprite || soupSprite->GetTransform().ChildCount() < 1)
        return {};
    Ref<Engine::SpriteRenderer> r =
        soupSprite->GetTransform().Children().front()->Owner().Get<Engine::SpriteRenderer>();
    return r ? r->GetSprite() : nullptr;
}

Engine::Color MWESoupLaddleSpawner::GetSoupColor() const {
    if (!soupSprite || soupSprite->GetTransform().ChildCount() < 1)
        return Engine::Color::White();
    Ref<Engine::SpriteRenderer> r =
        soupSprite->GetTransform().Children().front()->Owner().Get<Engine::SpriteRenderer>();
    return r ? r->GetColor() : Engine::Color::White();
}

// The caller must set the place and scale of the copy, since it is cloned from the pot's soup as
// it stands. _soupInstance remembers just the latest copy.
Engine::SceneObject* MWESoupLaddleSpawner::CopySoup(Engine::Transform& under) {
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*soupSprite, &under);
    copy->SetHideFlags(Engine::HideFlags::DontSave);
    _soupInstance = copy;
    return copy;
}

void MWESoupLaddleSpawner::Clickable_OnPointerDown(Vec2 position) {
    if (!Shows())
        return;
    Engine::SceneObject* made = Engine::SceneObject::Instantiate(*laddlePrefab);
    made->SetHideFlags(Engine::HideFlags::DontSave);
    made->GetTransform().SetPosition({position.x, position.y, 0});
    made->SetActive(true);
    Ref<MWESoupLaddle> laddle = made->GetInChildren<MWESoupLaddle>(true);
    // A prefab without a ladle inside costs no soup: the clone is destroyed and the return comes
    // before ScaleSoup.
    if (!laddle) {
        Engine::Destroy(*made);
        return;
    }
    _laddleInstance = laddle;
    Engine::SceneObject* soup = CopySoup(laddle->GetTransform());
    const Engine::Vec3 at = laddle->GetTransform().Position();
    // The offset is applied in world space before the clone is turned by laddleRotation below; the
    // soup hangs under the ladle and so turns with it.
    soup->GetTransform().SetPosition({at.x, at.y - yOffset, 0});
    soup->GetTransform().SetLocalScale(_scaleWhenPicked);
    laddle->SetSoupSprite(soup);
    laddle->isEmpty = false;
    made->GetTransform().SetLocalEulerAngles({0, 0, laddleRotation});
    if (Ref<Core::MWCameraManager> camera = Core::MWCameraManager::Instance; camera && laddle->draggable)
        camera->SetDraggable(static_cast<Core::IInput*>(clickableObject.Get()), laddle->draggable.Get(), position);
    ScaleSoup();
}

void MWESoupLaddleSpawner::PutSoupOnLaddle(MWESoupLaddle& laddle) {
    if (!Shows())
        return;
    Engine::SceneObject* soup = CopySoup(laddle.GetTransform());
    // The offset is local here, so on a ladle that is already turned the soup sits along the
    // ladle's own axis.
    soup->GetTransform().SetLocalPosition({0, -yOffset, 0});
    soup->GetTransform().SetLocalScale(_scaleWhenPicked);
    laddle.SetSoupSprite(soup);
    ScaleSoup();
}

// Each portion takes a share of the present size, not of the first one. With soupSpriteScale 20 a
// scale of 1 becomes 0.95, then 0.9025; the ninth portion leaves about 0.630 and the tenth about
// 0.599, which is below 0.6 and hides the soup. A soupSpriteScale of 1 or less counts as 1 and
// uses up the pot in one portion.
void MWESoupLaddleSpawner::ScaleSoup() {
    if (!soupSprite)
        return;
    Engine::Transform& t = soupSprite->GetTransform();
    const Engine::Vec3 s = t.LocalScale();
    const float n = static_cast<float>(std::max(1, soupSpriteScale));
    t.SetLocalScale(s - s * (1 / n));
    if (t.LocalScale().x < 0.6f)
        for (std::size_t i = 0; i < 2 && i < t.Children().size(); ++i)
            t.Children()[i]->Owner().SetActive(false);
}

MW_REGISTER(MWESoupLaddleSpawner, Core::MWBehaviour) {
    using S = MWESoupLaddleSpawner;
    MW_FIELDS(S, soupSprite, laddlePrefab, soupSpriteScale, clickableObject, _scaleWhenPicked)
    type.Operation<&S::ScaleSoup>("ScaleSoup");
}

} // namespace Mirrowen::Extensions
