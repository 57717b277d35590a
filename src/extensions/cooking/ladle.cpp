/*
 * Drives a soup ladle held by a finger, through the events of its draggable. Entering a socket
 * either pours the soup into a bowl at once or starts a short wait, after which CheckSoup may
 * refill it from a pot; entering a mouth starts the longer wait for EatSoup. Leaving does not stop
 * those waits but clears curSocket or hovering, which the delayed methods test before they act.
 * _soupSprite and isEmpty describe the same soup, so code that changes one has to bring the other
 * into line.
 */
#include "extensions/cooking/ladle.hpp"
#include "extensions/cooking/soup_pot.hpp"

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

namespace {
Ref<Engine::SpriteRenderer> FirstRenderer(const Ref<Engine::SceneObject>& o) {
    return o ? o->GetInChildren<Engine::SpriteRenderer>(true) : nullptr;
}
} // namespace

void MWESoupLaddle::WhenStarted() {
    _eatingSound = Core::DefaultEatingSound();
    // A sprite handed over before the start keeps the ladle full; without one it starts empty,
    // whatever isEmpty held.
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

// White stands in when there is no soup or the soup has no renderer, so callers need no check of
// their own.
Engine::Color MWESoupLaddle::SoupColor() const {
    Ref<Engine::SpriteRenderer> r = FirstRenderer(_soupSprite);
    return r ? r->GetColor() : Engine::Color::White();
}

// A ladle lives only while held: let go, wherever, it is gone.
void MWESoupLaddle::HandleUp(Vec2) {
    Engine::Destroy(Owner());
}

void MWESoupLaddle::HandleSocketEnter(Ref<MWSocket> socket) {
    curSocket = socket;
    Engine::LogDebug("SoupLaddle: Draggable_OnOverSocketEnter");
    if (!socket)
        return;
    if (!isEmpty && socket->socketTag.name == "Consumables\\FillGlassArea") {
        Engine::LogDebug("SoupLaddle: Consumables\\FillGlassArea");
        // Read before the sprite is destroyed below, since the colour comes from its renderer.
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
        // A full ladle over a fill area ends here even when no bowl was found, so no refill check
        // is started.
        return;
    }
    Engine::After(*this, RefillDelay, &MWESoupLaddle::CheckSoup);
}

void MWESoupLaddle::CheckSoup() {
    // The socket may have been left during the wait, which empties curSocket. A ladle that still
    // has soup is not topped up, so the pot does not replace a sprite in use.
    if (curSocket && isEmpty && curSocket->socketTag.name == "Kitchen\\Pot") {
        Engine::Transform* parent = curSocket->GetTransform().Parent();
        Ref<MWESoupLaddleSpawner> pot = parent ? parent->Owner().GetInChildren<MWESoupLaddleSpawner>(true) : nullptr;
        if (pot) {
            pot->PutSoupOnLaddle(*this);
            // Only soup that was really put on fills the ladle: an empty pot leaves it empty.
            isEmpty = !_soupSprite;
        }
    }
    // Another refill needs a new socket entry, even if the ladle stays where it is.
    curSocket = {};
}

void MWESoupLaddle::HandleSocketExit(Ref<MWSocket>) {
    curSocket = {};
}

void MWESoupLaddle::HandleHoverEnter(Ref<Core::MWHovering> hover) {
    if (!hover)
        return;
    std::string tag = hover->hoverTag.name;
    // The search ignores case, so the tag is lowered first. The lambda takes unsigned char because
    // std::tolower is undefined for negative values other than EOF.
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
    if (tag.find("charmouth") == std::string::npos)
        return;
    overMouth = true;
    hovering = hover;
    Engine::After(*this, EatDelay, &MWESoupLaddle::EatSoup);
}

void MWESoupLaddle::HandleHoverExit(Ref<Core::MWHovering>) {
    hovering = {};
    overMouth = false;
}

void MWESoupLaddle::EatSoup() {
    if (!hovering || isEmpty)
        return;
    std::string tag = hovering->hoverTag.name;
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
    if (tag.find("charmouth") == std::string::npos)
        return;
    // The crumbs are drawn one order above the mouth's sorting group; without a group they use
    // layer 0 and order 1.
    Ref<Engine::SortingGroup> group = hovering->SortingGroup();
    MWEFoodParticle::ShowFoodParticle(hovering->GetTransform().Position(), group ? group->SortingLayerId() : 0,
                                      (group ? group->SortingOrder() : 0) + 1, SoupColor());
    if (_soupSprite)
        Engine::Destroy(*_soupSprite);
    _soupSprite = {};
    isEmpty = true;
    Core::PlayOnce(*this, _eatingSound);
    hovering = {};
}

MW_COMPONENT(MWESoupLaddle, Core::MWBehaviour, draggable, isEmpty, overMouth);

} // namespace Mirrowen::Extensions
