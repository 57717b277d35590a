/*
 * Each stretch is one index shared by socket, waterLevel and colliders. A socket's received event
 * leads to a splash and then either to Animate, which runs YMove in the global scheduler under a
 * tag made from the object's id, or to a place on the floor. Taking the thing out or pressing it
 * kills the routine by that tag. Taps go their own way, through TapOrder to the one splash effect
 * that all stretches share.
 */
#include "locations/hotel/pool/swimming_pool.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/require_order_and_layer_update.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/global_scheduler.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr int UnbandedOrder = 30000; // a tap outside every band splashes in front of them all

bool TaggedFloater(const Engine::SceneObject& o) {
    // The tag is compared in lower case and may hold more than the word: "SwimFloater2" counts
    // too.
    std::string tag = o.Tag();
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
    return tag.find("floater") != std::string::npos;
}

Engine::SceneObject* FindFloaterBelow(Engine::Transform& t) {
    for (Engine::Transform* child : t.Children()) {
        // An inactive child is passed over with everything below it, so a hidden swim ring holds
        // nobody up.
        if (!child->Owner().ActiveSelf())
            continue;
        if (TaggedFloater(child->Owner()))
            return &child->Owner();
        if (Engine::SceneObject* found = FindFloaterBelow(*child))
            return found;
    }
    return nullptr;
}

// The height of the thing's bottom: the lowest point of its support collider, or its place without one.
float BottomOf(MWDraggableObject& thing) {
    if (const Ref<Core::MWPhysics> physics = thing.Physics())
        if (const Ref<Engine::Collider2D> support = physics->SupportCollider())
            return support->GetBounds().Min().y;
    return thing.WorldPositionY();
}

} // namespace

void MWCSwimmingpool::WhenStarted() {
    particle = GetInChildren<Extensions::MWEInstantiateParticleSystem>();
    if (particle)
        sr = particle->Get<Engine::SortingGroup>();
    if (splashSound)
        aud = BorrowSound(*this, splashSound);
    orders.clear();
    for (const Ref<Engine::SpriteRenderer>& water : waterSprite)
        if (water)
            orders.push_back(water->SortingOrder());
    // TapOrder looks between neighbouring orders, so they must be in ascending order.
    std::sort(orders.begin(), orders.end());
    click = GetInChildren<MWClickableObject>();
    if (click)
        click->OnPointerDown.Add<&MWCSwimmingpool::HandleClick>(this);
    // A mismatch is only logged: HandleRecieve goes by the shortest of the three lists.
    if (socket.size() != waterLevel.size() || socket.size() != colliders.size())
        Engine::LogError("{}: {} sockets, {} water levels and {} floors: each stretch needs one of each",
                         Owner().Name(), socket.size(), waterLevel.size(), colliders.size());
    for (const Ref<MWSocket>& s : socket)
        if (s) {
            s->OnReceivedObject.Add<&MWCSwimmingpool::HandleRecieve>(this);
            s->OnRemovedObject.Add<&MWCSwimmingpool::HandleRemove>(this);
        }
}

int MWCSwimmingpool::GetIndex(const Engine::SceneObject& s) const {
    for (std::size_t i = 0; i < socket.size(); ++i)
        if (socket[i] && socket[i]->Owner().Id() == s.Id())
            return static_cast<int>(i);
    return -1;
}

Ref<MWDraggableObject> MWCSwimmingpool::HasFloater(Engine::Transform& t) {
    // The thing itself is tried before what it wears, so a swim ring comes back as its own
    // floater.
    if (TaggedFloater(t.Owner()))
        return t.Owner().Get<MWDraggableObject>();
    if (Engine::SceneObject* below = FindFloaterBelow(t))
        return below->Get<MWDraggableObject>();
    return nullptr;
}

void MWCSwimmingpool::PlaySound() {
    if (aud)
        aud->Play();
}

void MWCSwimmingpool::Splash(Vec2 position, int sort, bool playSound) {
    if (playSound)
        PlaySound();
    if (!particle)
        return;
    // The effect is moved to each new splash, so a second splash soon after the first takes it
    // away from there.
    particle->GetTransform().SetPosition({position.x, position.y, 0});
    particle->Play();
    if (sr) {
        sr->SetSortingOrder(sort);
        sr->SetSortingLayerId(Core::IRequireOrderAndLayerUpdate::SortingLayerIdentifiers()[static_cast<std::size_t>(
            Core::SpriteLayer::S_INTERACTIVE)]);
    }
}

void MWCSwimmingpool::HandleRecieve(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    const int i = GetIndex(sender->Owner());
    // With three sockets, three water levels and two floors n is 2, and what the third socket
    // takes is left where the socket put it.
    const auto n = static_cast<int>(std::min({socket.size(), waterLevel.size(), colliders.size()}));
    if (i < 0 || i >= n || !colliders[static_cast<std::size_t>(i)])
        return;
    const std::size_t k = static_cast<std::size_t>(i);
    const float water = waterLevel[k];
    Splash({draggable->WorldPositionX(), water}, colliders[k]->Order() + 1, false);
    PlaySound();

    const Ref<MWDraggableObject> floater = HasFloater(draggable->GetTransform());
    const Ref<Extensions::MWECharacterController> character = draggable->Get<Extensions::MWECharacterController>();
    // For a character only the body type decides: a grown-up with a swim ring still stands, and a
    // child floats without one. Other things need a floater.
    const bool mayFloat =
        (floater && !character) || (character && character->bodyType != Extensions::CharacterBodyType::Adult);
    // Deep enough when the thing afloat, its bottom floatoffset under the line, would clear the stretch's floor.
    const float depth = water - colliders[k]->WorldPositionY();
    // With the water at 2 and the floor at 0.5 the depth is 1.5: a floatoffset of 0.4 floats, one
    // of 1.5 does not.
    if (mayFloat && !nofloat && floatoffset < depth) {
        Animate(*draggable, water, floater);
        return;
    }
    // On the floor: the bottom of its support collider at the socket's height.
    const float lift = draggable->WorldPositionY() - BottomOf(*draggable);
    draggable->SetWorldPositionY(sender->WorldPositionY() + lift);
}

void MWCSwimmingpool::HandleRemove(Ref<MWDraggableObject> draggable) {
    StopAnimate(draggable);
}

std::string MWCSwimmingpool::FloatingTag(const Engine::SceneObject& o) {
    // The id keeps the tags of two objects apart, and lets the static methods find a float without
    // knowing which pool started it.
    return "floating" + std::to_string(o.Id());
}

bool MWCSwimmingpool::IsFloating(const Engine::SceneObject& o) {
    return Engine::GlobalScheduler::Count(FloatingTag(o)) > 0;
}

void MWCSwimmingpool::StopAnimate(const Ref<MWDraggableObject>& object) {
    if (object)
        Engine::GlobalScheduler::Kill(FloatingTag(object->Owner()));
}

void MWCSwimmingpool::Animate(MWDraggableObject& object, float posY, Ref<MWDraggableObject> floater) {
    // A thing that is its own floater is measured by its own bottom, without the extra depth YMove
    // gives a worn ring.
    if (floater.Get() == &object)
        floater = nullptr;
    Engine::GlobalScheduler::Start(YMove(Ref<MWCSwimmingpool>(this), object.AsDraggable(), posY, floater),
                                   FloatingTag(object.Owner()));
    object.OnPointerDown.Add<&MWCSwimmingpool::HandleDragClick>(this);
}

void MWCSwimmingpool::HandleDragClick(Ref<MWBehaviour> sender) {
    const Ref<MWDraggableObject> draggable = sender ? sender->Get<MWDraggableObject>() : nullptr;
    // Only a press whose sender is the draggable itself counts. Killing the routine leaves the
    // thing at the height it had reached.
    if (!draggable || draggable.Get() != sender.Get())
        return;
    Engine::GlobalScheduler::Kill(FloatingTag(draggable->Owner()));
    draggable->OnPointerDown.Remove<&MWCSwimmingpool::HandleDragClick>(this);
}

Routine MWCSwimmingpool::YMove(Ref<MWCSwimmingpool> pool, Ref<MWDraggableObject> object, float posY,
                               Ref<MWDraggableObject> floater) {
    // Pool and object can each be destroyed while the routine waits for a frame, so both are
    // tested again before they are used.
    const auto alive = [&] { return pool && object; };
    if (alive()) {
        // The object's own routines, its fall and its physics would otherwise move it against the
        // heights set below.
        Engine::StopAllRoutines(*object);
        object->StopFalling();
        if (const Ref<Core::MWPhysics> physics = object->Physics())
            physics->SetKinematic(true);
        // The dip: under the line by jumpOffset (or above it, when positive).
        float p = 0;
        float start = object->WorldPositionY();
        while (alive() && p < 1) {
            // From 5 to a water line of 2 with a jumpOffset of -0.5 the dip ends at 1.5 and is at
            // 3.25 halfway. A speed1 of 2 takes half a second; a rate of 0 would never finish, and
            // the same holds for speed2.
            p = std::clamp(p + Engine::DeltaTime() * pool->speed1, 0.f, 1.f);
            object->SetWorldPositionY(start + (posY + pool->jumpOffset - start) * p);
            co_await NextFrame();
        }
        // The rise: up to float with its bottom, or its swim ring's a little deeper, floatoffset under the line.
        if (alive()) {
            p = 0;
            start = object->WorldPositionY();
            // Measured after the dip, from where the thing is now. With the water at 2, a lift of
            // 0.6 and a floatoffset of 0.3 it comes to rest at 2.3, its bottom at 1.7.
            float lift = start - BottomOf(*object);
            // With a ring, the ring's bottom takes the place of the wearer's, and the 0.1 taken
            // off sinks both that much deeper.
            if (floater)
                lift = start - BottomOf(*floater) - 0.1f;
            while (alive()) {
                p = std::clamp(p + Engine::DeltaTime() * pool->speed2, 0.f, 1.f);
                object->SetWorldPositionY(start + (posY + lift - pool->floatoffset - start) * p);
                if (p >= 1)
                    break;
                co_await NextFrame();
            }
        }
    }
    if (alive())
        object->OnPointerDown.Remove<&MWCSwimmingpool::HandleDragClick>(pool.Get());
}

int MWCSwimmingpool::TapOrder(float y) const {
    const int o = Core::MWUtilities::GetOrderByY(y);
    int band = -1;
    bool found = false;
    // With orders 10, 20 and 30, a tap whose order is 15 or 20 splashes at 21, and one at 5 lies
    // outside and gets 30001. Writing i + 1 keeps an empty list from wrapping round, as size() - 1
    // would.
    for (std::size_t i = 0; i + 1 < orders.size(); ++i) {
        if (o == orders[i]) {
            band = orders[i];
            found = true;
            break;
        }
        if (orders[i] < o && o < orders[i + 1]) {
            band = orders[i + 1];
            found = true;
            break;
        }
    }
    if (!found || band == -1)
        band = UnbandedOrder;
    return band + 1;
}

void MWCSwimmingpool::HandleClick(Vec2 position) {
    Splash(position, TapOrder(position.y), true);
}

MW_REGISTER(MWCSwimmingpool, MWBehaviour) {
    using F = MWCSwimmingpool;
    MW_FIELDS(MWCSwimmingpool, splashSound, waterSprite, floatoffset, colliders, socket, waterLevel, speed1, speed2,
              jumpOffset, nofloat);
    type.Operation<&F::PlaySound>("PlaySound");
}

} // namespace Mirrowen::Locations
