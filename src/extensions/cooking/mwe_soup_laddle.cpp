/*
 * Holds both sides of serving soup: the pot, which copies its soup sprite onto ladles, and the
 * ladle, which carries that copy until it is poured, eaten or let go. A press on the pot makes a
 * ladle, hangs a copy of the soup on it and passes the drag over to it; an empty ladle kept in the
 * pot's socket asks for a copy through CheckSoup. Both ways end in ScaleSoup, which shrinks the
 * pot's soup and finally hides it. The delayed steps are started by name, so the names registered
 * at the end must match the strings given to Invoke.
 */
#include "extensions/cooking/mwe_soup_laddle.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/food/mwe_food_particle.hpp"
#include "extensions/liquids/mwe_bowl.hpp"

namespace Mirrowen::Extensions {

namespace {
// The clip of the last entry named "Default" among the eating sounds.
Ref<Engine::AudioClip> DefaultEatingSound() {
    // Without a sound manager the result is null, and EatSoup then plays nothing.
    Ref<Core::MWSoundManager> sound = Core::MWSoundManager::Instance;
    if (!sound)
        return {};
    Ref<Engine::AudioClip> clip;
    for (const Core::SoundData& d : sound->consumingSounds)
        if (d.name == "Default")
            clip = d.audio;
    return clip;
}

// Accepts a null object and answers null for it, which lets SoupColor work on an empty ladle.
Ref<Engine::SpriteRenderer> FirstRenderer(const Ref<Engine::SceneObject>& o) {
    return o ? o->GetInChildren<Engine::SpriteRenderer>(true) : nullptr;
}
} // namespace

// --- The pot.

void MWESoupLaddleSpawner::WhenStarted() {
    // The press handler is bound only once the prefab, the soup and the clickable are all present,
    // so Clickable_OnPointerDown can use the prefab without testing it. A pot lacking one of them
    // logs an error and does not react to presses.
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

void MWESoupLaddleSpawner::WhenDestroyed() {
    if (clickableObject)
        clickableObject->OnPointerDown.Remove<&MWESoupLaddleSpawner::Clickable_OnPointerDown>(this);
}

// Soup can be taken only while both of the first two children are active; ScaleSoup turns them off
// together when the pot runs out. Fewer than two children count as nothing to take.
bool MWESoupLaddleSpawner::Shows() const {
    if (!soupSprite || soupSprite->GetTransform().ChildCount() < 2)
        return false;
    const auto& parts = soupSprite->GetTransform().Children();
    return parts[0]->Owner().ActiveSelf() && parts[1]->Owner().ActiveSelf();
}

// Looks at the first child alone, unlike Shows, which needs two. A missing sprite or one without
// children counts as empty.
bool MWESoupLaddleSpawner::isEmpty() const {
    if (!soupSprite || soupSprite->GetTransform().ChildCount() < 1)
        return true;
    return !soupSprite->GetTransform().Children().front()->Owner().ActiveSelf();
}

// The picture comes from the first child's own renderer; the result is null when the soup, the
// child or the renderer is missing.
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

// Dereferences soupSprite unchecked, so callers must have passed Shows first. The copy keeps the
// pot's current scale until the caller sets position and scale, and _soupInstance refers to the
// latest copy only.
Engine::SceneObject* MWESoupLaddleSpawner::CopySoup(Engine::Transform& under) {
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*soupSprite, &under);
    copy->SetHideFlags(Engine::HideFlags::DontSave);
    _soupInstance = copy;
    return copy;
}

void MWESoupLaddleSpawner::Clickable_OnPointerDown(Ref<MWBehaviour>, Vec2 position) {
    if (!Shows())
        return;
    Engine::SceneObject* made = Engine::SceneObject::Instantiate(*laddlePrefab);
    made->SetHideFlags(Engine::HideFlags::DontSave);
    // The ladle appears under the finger, on the plane z = 0.
    made->GetTransform().SetPosition({position.x, position.y, 0});
    made->SetActive(true);
    Ref<MWESoupLaddle> laddle = made->GetInChildren<MWESoupLaddle>(true);
    // A prefab without a ladle component is of no use here, so the new object is removed and the
    // pot loses no soup.
    if (!laddle) {
        Engine::Destroy(*made);
        return;
    }
    _laddleInstance = laddle;
    Engine::SceneObject* soup = CopySoup(laddle->GetTransform());
    const Engine::Vec3 at = laddle->GetTransform().Position();
    // Placed in world space while the ladle is not yet turned: a ladle at (2, 1) gets its soup at
    // (2, 0.925). As a child of the ladle, the soup then swings along when the rotation is set
    // below, so the rotation has to come last.
    soup->GetTransform().SetPosition({at.x, at.y - yOffset, 0});
    soup->GetTransform().SetLocalScale(_scaleWhenPicked);
    // Set before the ladle starts, because its WhenStarted works out isEmpty from this sprite.
    laddle->SetSoupSprite(soup);
    laddle->isEmpty = false;
    made->GetTransform().SetLocalEulerAngles({0, 0, laddleRotation});
    // The drag goes on with the ladle: the pot's clickable is passed as the input and the ladle's
    // draggable as the thing dragged. That draggable is already known here because WhenCreated
    // looks it up.
    if (Ref<Core::MWCameraManager> camera = Core::MWCameraManager::Instance; camera && laddle->draggable)
        camera->SetDraggable(static_cast<Core::IInput*>(clickableObject.Get()), laddle->draggable.Get(), position);
    // Shrinking comes after copying. On the last portion ScaleSoup hides the children, and a copy
    // made afterwards would be hidden too.
    ScaleSoup();
}

// When the pot shows no soup the ladle is left untouched, and CheckSoup reads that from its
// missing sprite. The caller sets isEmpty; this method does not.
void MWESoupLaddleSpawner::PutSoupOnLaddle(MWESoupLaddle& laddle) {
    if (!Shows())
        return;
    Engine::SceneObject* soup = CopySoup(laddle.GetTransform());
    // A local offset, because this ladle is already turned and the soup must sit along its own
    // axis.
    soup->GetTransform().SetLocalPosition({0, -yOffset, 0});
    soup->GetTransform().SetLocalScale(_scaleWhenPicked);
    laddle.SetSoupSprite(soup);
    ScaleSoup();
}

// Each portion takes 1/n of the present size, not of the first size, so the steps get smaller.
// With n = 20 and a starting scale of 1 the sizes run 0.95, 0.9025 and so on; the ninth portion
// leaves about 0.630 and the tenth about 0.599, which is below 0.6 and hides the soup.
void MWESoupLaddleSpawner::ScaleSoup() {
    if (!soupSprite)
        return;
    Engine::Transform& t = soupSprite->GetTransform();
    const Engine::Vec3 s = t.LocalScale();
    // At least 1, which keeps the division valid for zero or negative settings. With n = 1 the
    // scale drops to zero and a single portion empties the pot.
    const float n = static_cast<float>(std::max(1, soupSpriteScale));
    t.SetLocalScale(s - s * (1 / n));
    if (t.LocalScale().x < 0.6f)
        for (std::size_t i = 0; i < 2 && i < t.Children().size(); ++i)
            t.Children()[i]->Owner().SetActive(false);
}

// --- The ladle.

void MWESoupLaddle::WhenStarted() {
    _eatingSound = DefaultEatingSound();
    isEmpty = !_soupSprite;
}

// Bound at creation: a ladle is handed to a finger in the frame it is made, before it starts.
void MWESoupLaddle::WhenCreated() {
    if (!draggable)
        draggable = Get<MWDraggableObject>();
    if (!draggable)
        return;
    draggable->OnPointerUp.Add<&MWESoupLaddle::HandleUp>(this);
    draggable->OnOverHoverEnter.Add<&MWESoupLaddle::HandleHoverEnter>(this);
    draggable->OnOverHoverExit.Add<&MWESoupLaddle::HandleHoverExit>(this);
    draggable->OnOverSocketEnter.Add<&MWESoupLaddle::HandleSocketEnter>(this);
    draggable->OnOverSocketExit.Add<&MWESoupLaddle::HandleSocketExit>(this);
}

void MWESoupLaddle::WhenDestroyed() {
    // Drops a CheckSoup or EatSoup still waiting, so neither is left pending for a destroyed
    // ladle.
    Engine::CancelInvoke(*this);
    if (!draggable)
        return;
    draggable->OnPointerUp.Remove<&MWESoupLaddle::HandleUp>(this);
    draggable->OnOverHoverEnter.Remove<&MWESoupLaddle::HandleHoverEnter>(this);
    draggable->OnOverHoverExit.Remove<&MWESoupLaddle::HandleHoverExit>(this);
    draggable->OnOverSocketEnter.Remove<&MWESoupLaddle::HandleSocketEnter>(this);
    draggable->OnOverSocketExit.Remove<&MWESoupLaddle::HandleSocketExit>(this);
}

Engine::Color MWESoupLaddle::SoupColor() const {
    Ref<Engine::SpriteRenderer> r = FirstRenderer(_soupSprite);
    return r ? r->GetColor() : Engine::Color::White();
}

// A ladle lives only while held: let go, wherever, it is gone.
void MWESoupLaddle::HandleUp(Ref<MWBehaviour>, Vec2) {
    Engine::Destroy(Owner());
}

void MWESoupLaddle::HandleSocketEnter(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    curSocket = socket;
    Engine::LogDebug("SoupLaddle: Draggable_OnOverSocketEnter");
    if (!socket)
        return;
    if (!isEmpty && socket->socketTag.name == "Consumables\\FillGlassArea") {
        Engine::LogDebug("SoupLaddle: Consumables\\FillGlassArea");
        // Taken while the sprite still exists; after the pour SoupColor would answer white.
        const Engine::Color colour = SoupColor();
        Engine::Transform* parent = socket->GetTransform().Parent();
        Ref<MWEBowl> bowl = parent ? parent->Owner().GetInParent<MWEBowl>(true) : nullptr;
        if (bowl) {
            for (int i = 0; i < 10; ++i)
                bowl->Fill(bowl->maxScale, colour);
            if (_soupSprite)
                Engine::Destroy(*_soupSprite);
            _soupSprite = {};
            isEmpty = true;
        }
        return;
    }
    // Started for every other socket, whatever its tag; CheckSoup decides half a second later
    // whether it is a pot.
    Engine::Invoke(*this, "CheckSoup", RefillDelay);
}

void MWESoupLaddle::CheckSoup() {
    // Leaving the socket during the wait has cleared curSocket, so the late call then does
    // nothing.
    if (curSocket && isEmpty && curSocket->socketTag.name == "Kitchen\\Pot") {
        Engine::Transform* parent = curSocket->GetTransform().Parent();
        Ref<MWESoupLaddleSpawner> pot = parent ? parent->Owner().GetInChildren<MWESoupLaddleSpawner>(true) : nullptr;
        if (pot) {
            pot->PutSoupOnLaddle(*this);
            // Only soup that was really put on fills the ladle: an empty pot leaves it empty.
            isEmpty = !_soupSprite;
        }
    }
    curSocket = {};
}

void MWESoupLaddle::HandleSocketExit(Ref<MWBehaviour>, Ref<MWSocket>) {
    curSocket = {};
}

void MWESoupLaddle::HandleHoverEnter(Ref<MWBehaviour>, Ref<Core::MWHovering> hover) {
    if (!hover)
        return;
    std::string tag = hover->hoverTag.name;
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
    // Other hover areas are ignored before any state changes, so overMouth is set only for tags
    // containing "charmouth" in any mix of case.
    if (tag.find("charmouth") == std::string::npos)
        return;
    overMouth = true;
    hovering = hover;
    Engine::Invoke(*this, "EatSoup", EatDelay);
}

void MWESoupLaddle::HandleHoverExit(Ref<MWBehaviour>, Ref<Core::MWHovering>) {
    hovering = {};
    overMouth = false;
}

void MWESoupLaddle::EatSoup() {
    // The mouth may have been left, or the soup poured away, during the 1.5 seconds of waiting.
    if (!hovering || isEmpty)
        return;
    std::string tag = hovering->hoverTag.name;
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
    if (tag.find("charmouth") == std::string::npos)
        return;
    Ref<Engine::SortingGroup> group = hovering->SortingGroup();
    // Must run before the sprite is destroyed, since the crumbs take the soup's colour.
    MWEFoodParticle::ShowFoodParticle(hovering->GetTransform().Position(), group ? group->SortingLayerId() : 0,
                                      (group ? group->SortingOrder() : 0) + 1, SoupColor());
    if (_soupSprite)
        Engine::Destroy(*_soupSprite);
    _soupSprite = {};
    isEmpty = true;
    if (Ref<Core::MWSoundManager> sound = Core::MWSoundManager::Instance; sound && _eatingSound)
        sound->Play(_eatingSound, 1);
    // Eating again needs a fresh entry over the mouth, and a refilled ladle.
    hovering = {};
}

MW_REGISTER(MWESoupLaddleSpawner, Core::MWBehaviour) {
    using S = MWESoupLaddleSpawner;
    type.Fields<&S::soupSprite, &S::laddlePrefab, &S::soupSpriteScale, &S::clickableObject, &S::_scaleWhenPicked>(
        "soupSprite", "laddlePrefab", "soupSpriteScale", "clickableObject", "_scaleWhenPicked");
    type.Operation<&S::ScaleSoup>("ScaleSoup");
}

MW_REGISTER(MWESoupLaddle, Core::MWBehaviour) {
    using L = MWESoupLaddle;
    type.Fields<&L::draggable, &L::isEmpty, &L::overMouth>("draggable", "isEmpty", "overMouth");
    type.Operation<&L::CheckSoup>("CheckSoup");
    type.Operation<&L::EatSoup>("EatSoup");
}

} // namespace Mirrowen::Extensions
