/*
 * Floats what is dropped on the sea. A landing snaps the thing to the water line, parents it to
 * the sea and starts a chain of tweens: a fish dives and is destroyed, perhaps leaving a heart,
 * and other things sink and rise to a rest height. A floating thing's wave is found again by a
 * name built from its ID, and goes when the thing is pressed or the room is saved. Surfboards also
 * get hold and release handlers, with their rest height and last x kept in their data holder. The
 * helper decides at release whether a thing can land.
 */
#include "locations/beach/sea/sea.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/math/random.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/property_tween.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/sockets/labels.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "locations/beach/sea/heart.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr float SinkSeconds = 0.1f, RiseSeconds = 2, HeartRiseSeconds = 1;
constexpr float FishDive = 1, HeartRise = 1.3f, WaveMargin = 0.2f;
constexpr float BoardTilt = 5, MovingVolume = 0.5f;

// The rigidbody's object comes first, because the collider that touched may sit on a child of the
// thing; without a body the collider's own object is taken.
Engine::SceneObject* Lander(const Engine::Collision2D& collision) {
    if (collision.rigidbody)
        return &collision.rigidbody->Owner();
    return collision.collider ? &collision.collider->Owner() : nullptr;
}

// A size that is not finite becomes an empty rectangle of size 0, so that no infinity reaches the
// positions and wave widths worked out from it.
Core::Rectangle SpriteBounds(Engine::SceneObject& o, Engine::SpriteRenderer* alone = nullptr) {
    const Core::Rectangle r = Core::MWUtilities::CalculateBoundsFromRenderers(o, alone, {});
    if (!std::isfinite(r.width) || !std::isfinite(r.height))
        return {};
    return r;
}

int SortingOrderOf(const Engine::SceneObject& o) {
    const Ref<Engine::SortingGroup> g = o.Get<Engine::SortingGroup>();
    return g ? g->SortingOrder() : 0;
}

float SupportBottom(MWDraggableObject& d) {
    const Ref<Core::MWPhysics> physics = d.Physics();
    const Ref<Engine::Collider2D> support = physics ? physics->SupportCollider() : nullptr;
    return support ? support->GetBounds().Min().y : d.WorldPositionY();
}

// A board with a figure in its seat: the first socket below it holds something.
bool Loaded(const MWDraggableObject& board) {
    const Ref<MWSocket> seat = board.Owner().GetInChildren<MWSocket>(true);
    return seat && seat->FirstChild();
}

Ref<Extensions::MWECharacterController> CharacterOf(const MWDraggableObject& d) {
    return d.Owner().Get<Extensions::MWECharacterController>();
}

// The body picture alone is measured when there is one, so that whatever else the figure wears or
// carries does not make it sink deeper.
float BodyHeight(MWDraggableObject& d, const Extensions::MWECharacterController& character) {
    const Ref<Engine::SpriteRenderer> body = character.visualData.bodyRenderer;
    return body ? SpriteBounds(d.Owner(), body.Get()).height : SpriteBounds(d.Owner()).height;
}

} // namespace

// --- Start and save.

// A load can come before the start, so both take the sea's parts.
void MWCWater::TakeParts() {
    if (!coll)
        coll = Get<Engine::EdgeCollider2D>();
    if (!waterSpriteRenderer)
        waterSpriteRenderer = Get<Engine::SpriteRenderer>();
    if (!placementCollider)
        placementCollider = Get<Core::MWPlacementCollider>();
}

void MWCWater::WhenStarted() {
    TakeParts();
    if (waterSpriteRenderer && width > 0 && height > 0)
        waterSpriteRenderer->SetSize({width, height});
    if (placementCollider)
        placementCollider->OnCollision.Add<&MWCWater::HandleCollision>(this);
    // A load before the start may have subscribed these already through AddWaterEffect; removing
    // first keeps one handler for each thing in either order.
    for (const Ref<MWDraggableObject>& d : GetDraggablesFromWater()) {
        d->OnPointerDown.Remove<&MWCWater::RemoveWaterEffect>(this);
        d->OnPointerDown.Add<&MWCWater::RemoveWaterEffect>(this);
    }
    if (splashSound) {
        splashAC = BorrowSound(*this, splashSound, {.keep = true, .at = this});
        if (splashAC)
            splashAC->SetLoop(false);
    }
}

std::vector<Ref<MWDraggableObject>> MWCWater::GetDraggablesFromWater() const {
    // Looks at direct children only, and returns a list of its own, so callers can remove waves,
    // which may be children of the sea too, while they walk it.
    std::vector<Ref<MWDraggableObject>> out;
    for (Engine::Transform* child : GetTransform().Children())
        if (const Ref<MWDraggableObject> d = child->Owner().Get<MWDraggableObject>())
            out.push_back(d);
    return out;
}

// Stops the tweens and takes the waves away before the room is stored; HandleOnAfterLoad makes the
// waves anew from the things themselves, so no wave has to be saved.
void MWCWater::HandleOnBeforeSave() {
    for (const Ref<MWDraggableObject>& d : GetDraggablesFromWater())
        RemoveWaterEffect2(d);
}

void MWCWater::HandleOnAfterLoad() {
    TakeParts();
    for (const Ref<MWDraggableObject>& d : GetDraggablesFromWater())
        AddWaterEffect(d);
}

// --- Landing.

void MWCWater::HandleCollision(Ref<MWBehaviour>, const Engine::Collision2D& collision) {
    Engine::SceneObject* lander = Lander(collision);
    const Ref<MWDraggableObject> d = lander ? lander->Get<MWDraggableObject>() : nullptr;
    if (!d || !placementCollider)
        return;
    const float w = SpriteBounds(d->Owner()).width;
    // Kinematic comes first, so that physics does not pull the body while it is moved by hand here
    // and by the tweens later.
    if (const Ref<Core::MWPhysics> physics = d->Physics())
        physics->SetKinematic(true);
    // Shifts the thing by the gap between its support's bottom and the line: with the line at -2,
    // the bottom at -2.3 and the thing at -1.5, it moves up 0.3 to -1.2.
    d->SetWorldPositionY(d->WorldPositionY() + (WaterLine() - SupportBottom(*d)));
    d->UpdateSorting(0, Core::SpriteLayer::S_INTERACTIVE);
    d->StopFalling();
    Core::MWUtilities::SetParent(*d, placementCollider.Get());
    d->SetCurrentPlacementParent(placementCollider);

    if (coll && coll->Points().size() >= 2) {
        // The edge's points are in the sea's own space, and so is the local x once the parent is
        // set above. A thing 2 wide before an end at 10 gets an x of at most 9 less RightMargin,
        // so its right side stays inside the water.
        const float end = coll->Points()[1].x;
        Engine::Transform& t = d->GetTransform();
        const Vec3 local = t.LocalPosition();
        if (w / 2 + local.x + RightMargin > end)
            t.SetLocalPosition({end - w / 2 - RightMargin, local.y, 0});
    }
    const Vec3 at = d->WorldPosition();
    if (water_splash)
        if (Engine::SceneObject* splash = Engine::SceneObject::Instantiate(*water_splash)) {
            splash->SetActive(true);
            splash->GetTransform().SetPosition({at.x, WaterLine(), at.z});
            splash->GetTransform().SetRotation(Engine::Quat::Identity());
            if (const Ref<Engine::SortingGroup> g = splash->Get<Engine::SortingGroup>())
                g->SetSortingOrder(SortingOrderOf(Owner()) + 2);
            if (const Ref<Extensions::MWEObjectAnimation> animation = splash->Get<Extensions::MWEObjectAnimation>()) {
                animation->onEndAnimReached.Add<&MWCWater::Remove_splash>(this);
                animation->PlayTheAnimation();
            }
        }
    if (splashAC) {
        splashAC->SetWorldPosition(Vec2{at.x, at.y});
        splashAC->Play();
    }
    GoingDown(d);
}

void MWCWater::Remove_splash(Ref<MWBehaviour> sender) {
    if (!sender)
        return;
    if (const Ref<Extensions::MWEObjectAnimation> animation = sender->Get<Extensions::MWEObjectAnimation>())
        animation->onEndAnimReached.Remove<&MWCWater::Remove_splash>(this);
    Engine::Destroy(sender->Owner());
}

// --- Sink and rise.

void MWCWater::GoingDown(Ref<MWDraggableObject> draggable) {
    Engine::Transform& t = draggable->GetTransform();
    if (draggable->Owner().CompareTag("fish")) {
        // Held as a Ref and checked in the callback, because the sea or the fish can be gone by
        // the time the tween ends.
        const Ref<MWCWater> self(this);
        Engine::Tween::Move(t, {0, t.LocalPosition().y - FishDive, 0}, SinkSeconds)
            .Axes(Engine::Axes::Y)
            .Local()
            .Ease(Engine::Ease::Linear)
            .Name("fishGoingDown")
            .OnComplete([self, draggable] {
                if (self && draggable)
                    self->DestroyFish(draggable);
            });
    } else {
        const Ref<Extensions::MWECharacterController> character = CharacterOf(*draggable);
        const float h = character ? BodyHeight(*draggable, *character) : SpriteBounds(draggable->Owner()).height;
        // Three quarters of the height go under, and GoingUp then brings part of it back: a figure
        // 2 tall sinks by 1.5.
        GoingDownTween(draggable, -0.75f * h);
    }
    AddWaterEffect(draggable);
}

void MWCWater::GoingDownTween(Ref<MWDraggableObject> draggable, float yOffset) {
    Engine::Transform& t = draggable->GetTransform();
    const Ref<MWCWater> self(this);
    Engine::Tween::Move(t, {0, t.LocalPosition().y + yOffset, 0}, SinkSeconds)
        .Axes(Engine::Axes::Y)
        .Local()
        .Ease(Engine::Ease::Linear)
        .Name("goingDown")
        .OnComplete([self, draggable] {
            if (self && draggable)
                self->GoingUp(draggable);
        });
}

// Lowers the rest of adults and teenagers by 0.3, or by 0.15 with a floater in the accesory
// socket, so the ring holds them higher; other bodies and plain things get 0.
float MWCWater::RestOffset(const MWDraggableObject& draggable) {
    const Ref<Extensions::MWECharacterController> character = CharacterOf(draggable);
    if (!character)
        return 0;
    const Extensions::CharacterBodyType type = character->bodyType;
    if (type != Extensions::CharacterBodyType::Adult && type != Extensions::CharacterBodyType::Teenager)
        return 0;
    const Ref<MWSocket> ring = character->socketData.accesory;
    const Ref<MWDraggableObject> worn = ring ? ring->FirstChild() : nullptr;
    return worn && worn->Owner().CompareTag("floater") ? -0.15f : -0.3f;
}

void MWCWater::GoingUp(Ref<MWDraggableObject> draggable) {
    float r = 0;
    if (const Ref<Extensions::MWECharacterController> character = CharacterOf(*draggable)) {
        // After the sink of 0.75 of the height this brings back a quarter, less the offset. An
        // adult 2 tall sinks 1.5 and rises 0.5 - 0.3 = 0.2, or 0.35 with a floater; a figure of
        // another body type rises 0.5.
        r = 0.25f * BodyHeight(*draggable, *character) + RestOffset(*draggable);
    } else {
        const Ref<Core::MWSprites> sprites = draggable->Sprites();
        // The landing hop of the pictures is finished first, so that the rest is measured from where they stand.
        if (sprites)
            Engine::PropertyTween::Complete(sprites->GetTransform());
        const Ref<Engine::SpriteRenderer> main = sprites ? sprites->MainSprite() : nullptr;
        // Without a main picture, all its pictures stand for it.
        const Core::Rectangle b = SpriteBounds(draggable->Owner(), main && main->GetSprite() ? main.Get() : nullptr);
        // Rests with a quarter of its height under the line: if a picture 2 high has its bottom
        // 1.5 below the line, it rises 1.5 - 0.5 = 1 and the bottom ends 0.5 below.
        r = WaterLine() - b.yMin() - 0.25f * b.height;
    }
    if (IsBoard(*draggable))
        if (const Ref<Extensions::MWEDataHolder> data = BoardData(*draggable)) {
            // The rest height is kept as a whole number of ten-thousandths, cut off towards zero,
            // and HandleHold divides it again: -1.23456 becomes -12345, then -1.2345. It is the
            // height after the rise, stored before the rise begins, so a board grabbed half way up
            // still rides at its rest height.
            data->ints = static_cast<int>((draggable->WorldPositionY() + r) * 10000);
            data->floats = NoLastX;
        }
    GoingUpTween(draggable, r);
}

void MWCWater::GoingUpTween(Ref<MWDraggableObject> draggable, float yOffset) {
    Engine::Transform& t = draggable->GetTransform();
    Engine::Tween::Move(t, {0, t.LocalPosition().y + yOffset, 0}, RiseSeconds)
        .Axes(Engine::Axes::Y)
        .Local()
        .Ease(Engine::Ease::OutElastic)
        .Name("goingUp");
}

// --- The end of a fish.

void MWCWater::DestroyFish(Ref<MWDraggableObject> draggable) {
    // The heart copies the fish's position and sorting order, and the wave is found by the fish's
    // ID, so both steps come before DestroyMe.
    InstantiateHeart(draggable);
    if (const Ref<Core::MWPhysics> physics = draggable->Physics())
        if (const Ref<Engine::Collider2D> drag = physics->DraggableCollider())
            drag->SetEnabled(true);
    RemoveWaterEffect(Ref<MWBehaviour>(draggable.Get()), Vec2{draggable->WorldPositionX(), WaterLine()});
    draggable->DestroyMe();
}

void MWCWater::InstantiateHeart(Ref<MWDraggableObject> draggable) {
    if (!heartPrefab || !Features::MWGiftItem::GetRandomGift())
        return;
    if (!(Engine::GameRandom().Value() > 0.5f))
        return;
    Engine::SceneObject* made = Engine::SceneObject::Instantiate(*heartPrefab);
    if (!made)
        return;
    made->SetActive(true); // a template's copy comes switched off, as the template waits
    made->GetTransform().SetPosition(draggable->WorldPosition());
    made->GetTransform().SetRotation(Engine::Quat::Identity());
    made->GetTransform().SetParent(&GetTransform(), true);
    if (const Ref<Engine::SortingGroup> g = made->Get<Engine::SortingGroup>())
        g->SetSortingOrder(SortingOrderOf(draggable->Owner()));
    heart = Ref<Engine::SceneObject>(made);
    const Ref<MWCWater> self(this);
    // The callback keeps its own reference, since the member heart may already name a later fish's
    // heart by the time this one has risen.
    const Ref<Engine::SceneObject> risen = heart;
    Engine::Transform& t = made->GetTransform();
    Engine::Tween::Move(t, {0, t.LocalPosition().y + HeartRise, 0}, HeartRiseSeconds)
        .Axes(Engine::Axes::Y)
        .Local()
        .Ease(Engine::Ease::OutElastic)
        .OnComplete([self, risen] {
            if (self)
                self->EnableHeart(risen);
        });
}

void MWCWater::EnableHeart(Ref<Engine::SceneObject> risen) {
    if (!risen)
        return;
    if (const Ref<MWCHeart> h = risen->Get<MWCHeart>())
        h->EnableMe();
}

// --- Waves and presses.

std::string MWCWater::WaveName(const MWDraggableObject& draggable) {
    // ID 42 gives 42_wave. Things without an identifier would share 0_wave, but HasObject refuses
    // them, so AddWaterEffect makes no wave for them.
    const Ref<Core::MWIdentifier> id = draggable.Owner().Get<Core::MWIdentifier>();
    return std::to_string(id ? id->ID : 0) + "_wave";
}

Ref<Engine::SceneObject> MWCWater::WaveOf(const MWDraggableObject& draggable) const {
    const std::string name = WaveName(draggable);
    for (const Ref<Engine::SceneObject>& w : waves)
        if (w && !w->IsDestroyed() && w->Name() == name)
            return w;
    return {};
}

bool MWCWater::HasWave(const MWDraggableObject& draggable) const {
    return static_cast<bool>(WaveOf(draggable));
}

bool MWCWater::HasObject(const MWDraggableObject& draggable) const {
    const Ref<Core::MWIdentifier> id = draggable.Owner().Get<Core::MWIdentifier>();
    if (!id || !placementCollider)
        return false;
    // Compares IDs, not objects, so the thing counts as floating when a draggable under the
    // placement collider carries its ID; it must be parented there before AddWaterEffect is
    // called.
    for (const Ref<MWDraggableObject>& d : placementCollider->Owner().GetAllInChildren<MWDraggableObject>(true)) {
        const Ref<Core::MWIdentifier> other = d->Owner().Get<Core::MWIdentifier>();
        if (other && other->ID == id->ID)
            return true;
    }
    return false;
}

Ref<Extensions::MWEDataHolder> MWCWater::BoardData(const MWDraggableObject& draggable) {
    return draggable.Owner().Get<Extensions::MWEDataHolder>();
}

bool MWCWater::IsBoard(const MWDraggableObject& draggable) {
    const Ref<Extensions::MWEDataHolder> data = BoardData(draggable);
    if (!data)
        return false;
    std::string s = data->strings;
    // Lower case on a copy, so SurfBoard matches as well; the unsigned char keeps tolower defined
    // for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s.find("surfboard") != std::string::npos;
}

void MWCWater::AddWaterEffect(Ref<MWDraggableObject> draggable) {
    // Runs again for things already subscribed, as when a load is followed by a start, so the
    // handler is removed before it is added, or one press would call it twice.
    draggable->OnPointerDown.Remove<&MWCWater::RemoveWaterEffect>(this);
    draggable->OnPointerDown.Add<&MWCWater::RemoveWaterEffect>(this);
    const bool floats = HasObject(*draggable);
    // Ahead of the checks below, so a board that already has its wave, or one on a sea without a
    // wave template, still gets its riding handlers.
    if (floats && IsBoard(*draggable))
        Register(*draggable);
    if (!floats || HasWave(*draggable) || !wave)
        return;
    Engine::Transform* container =
        waterEffectsContainer.Target() ? &waterEffectsContainer.Target()->GetTransform() : &GetTransform();
    Engine::SceneObject* made = Engine::SceneObject::Instantiate(*wave, container);
    if (!made)
        return;
    made->SetActive(true);
    made->GetTransform().SetPosition({draggable->WorldPositionX(), WaterLine(), 0});
    const float w = SpriteBounds(draggable->Owner()).width;
    // Every frame picture is resized, not just the one on show, or the width would jump as the
    // animation runs. A thing 1.5 wide gets a wave 1.7 wide, and each frame keeps its own height.
    if (const Ref<Extensions::MWEObjectAnimation> frames = made->Get<Extensions::MWEObjectAnimation>())
        for (const Ref<Engine::SceneObject>& frame : frames->objects)
            if (frame)
                if (const Ref<Engine::SpriteRenderer> r = frame->Get<Engine::SpriteRenderer>())
                    r->SetSize({w + WaveMargin, r->Size().y});
    const int order = SortingOrderOf(Owner()) + 1;
    if (const Ref<Engine::SortingGroup> g = made->Get<Engine::SortingGroup>())
        g->SetSortingOrder(order);
    if (waterSpriteRenderer)
        waterSpriteRenderer->SetSortingOrder(order);
    made->SetName(WaveName(*draggable));
    waves.emplace_back(made);
}

void MWCWater::RemoveWave(const MWDraggableObject& draggable) {
    const std::string name = WaveName(draggable);
    const auto it = std::find_if(waves.begin(), waves.end(),
                                 [&](const Ref<Engine::SceneObject>& w) { return w && w->Name() == name; });
    if (it == waves.end())
        return;
    // Destroyed at once rather than later, so that a save straight after does not meet it.
    if (*it && !(*it)->IsDestroyed())
        Engine::DestroyImmediate(**it);
    waves.erase(it);
}

// Ends the floating when the thing is pressed. A board keeps its hold and release handlers here,
// since this same press may begin a ride; HandleUp takes them off when it is let go empty.
void MWCWater::RemoveWaterEffect(Ref<MWBehaviour> sender, Vec2) {
    const Ref<MWDraggableObject> d = sender ? sender->Get<MWDraggableObject>() : nullptr;
    if (!d)
        return;
    // Only the pressed thing's sink and rise stop; the others float on.
    Engine::Tween::Stop(d->Owner());
    d->OnPointerDown.Remove<&MWCWater::RemoveWaterEffect>(this);
    if (IsBoard(*d) && Loaded(*d))
        if (const Ref<Extensions::MWEInstantiateParticleSystem> ps =
                d->Owner().GetInChildren<Extensions::MWEInstantiateParticleSystem>(true))
            ps->Play();
    RemoveWave(*d);
}

void MWCWater::RemoveWaterEffect2(Ref<MWDraggableObject> draggable) {
    if (IsBoard(*draggable))
        Unregister(*draggable);
    Engine::Tween::Stop(draggable->Owner());
    RemoveWave(*draggable);
}

// --- Riding a surfboard.

void MWCWater::Register(MWDraggableObject& board) {
    const Ref<Extensions::MWEDataHolder> data = BoardData(board);
    // Slot 0 holds the wave for a board at rest and slot 1 the one for a board on the move; with
    // fewer than two, the board floats but gets no riding handlers.
    if (!data || data->gameObjectsArray.size() < 2)
        return;
    surfboardStaticAnimation = data->gameObjectsArray[0];
    surfboardDynamicAnimation = data->gameObjectsArray[1];
    // One looping controller serves every registration; it is silent until a ridden board moves.
    if (surfboardMovingSound && !surfboardAC)
        surfboardAC = BorrowSound(*this, surfboardMovingSound, {.keep = true, .at = this});
    if (surfboardAC) {
        surfboardAC->SetLoop(true);
        surfboardAC->SetVolume(0);
        if (!surfboardAC->IsPlaying())
            surfboardAC->Play();
    }
    Unregister(board);
    board.OnPointerHold.Add<&MWCWater::HandleHold>(this);
    board.OnPointerUp.Add<&MWCWater::HandleUp>(this);
}

void MWCWater::Unregister(MWDraggableObject& board) {
    board.OnPointerHold.Remove<&MWCWater::HandleHold>(this);
    board.OnPointerUp.Remove<&MWCWater::HandleUp>(this);
}

void MWCWater::SetSurfboardWaves(bool staticWave, bool dynamicWave, bool reverse) {
    if (surfboardAC)
        surfboardAC->SetVolume(dynamicWave ? MovingVolume : 0);
    if (surfboardStaticAnimation)
        surfboardStaticAnimation->SetActive(staticWave);
    if (surfboardDynamicAnimation) {
        surfboardDynamicAnimation->SetActive(dynamicWave);
        Engine::Transform& t = surfboardDynamicAnimation->GetTransform();
        // Scale -1 on x mirrors the moving wave for a ride to the left. The world rotation is
        // cleared below, so the wave stays level.
        t.SetLocalScale({reverse ? -1.f : 1.f, 1, 0});
        t.SetRotation(Engine::Quat::Identity());
    }
}

void MWCWater::HandleHold(Ref<MWBehaviour> sender, Vec2 pos) {
    const Ref<MWDraggableObject> board = sender ? sender->Get<MWDraggableObject>() : nullptr;
    if (!board)
        return;
    if (!board->Owner().GetInChildren<Extensions::MWECharacterController>(true)) {
        SetSurfboardWaves(false, false, false);
        return;
    }
    if (placementCollider)
        if (const Ref<Engine::SortingGroup> g = placementCollider->SortingGroup())
            board->UpdateSorting(g->SortingOrder(), g->SortingLayerId());
    if (coll && coll->Points().size() >= 2) {
        // The ends of the edge are taken to world space and moved in by the limits. Should the
        // limits cross, such as left 3 and right 1, the upper bound becomes 3, because clamp needs
        // its bounds in order.
        const float left = GetTransform().TransformPoint({coll->Points()[0].x, 0, 0}).x + leftLimit;
        const float right = GetTransform().TransformPoint({coll->Points()[1].x, 0, 0}).x - rightLimit;
        board->SetWorldPositionX(std::clamp(pos.x, left, std::max(left, right)));
    }
    const Ref<Extensions::MWEDataHolder> data = BoardData(*board);
    if (!data)
        return;
    board->SetWorldPositionY(static_cast<float>(data->ints) / 10000);
    const float x = board->WorldPositionX();
    const Ref<Core::MWSprites> sprites = board->Sprites();
    auto tilt = [&](float degrees) {
        if (sprites)
            sprites->GetTransform().SetLocalEulerAngles({0, 0, degrees});
    };
    if (data->floats == NoLastX) {
        // The first frame of a ride: nothing to compare with yet.
    } else if (data->floats != x) {
        // A last x of 2 and a new one of 1.8 mean left: tilt -5 and a mirrored wave. The x is the
        // clamped one, so a finger pushed past the end of the water leaves it unchanged and the
        // board counts as still.
        const bool left = data->floats > x;
        tilt(left ? -BoardTilt : BoardTilt);
        SetSurfboardWaves(false, true, left);
    } else {
        tilt(0);
        SetSurfboardWaves(true, false, false);
    }
    data->floats = x;
}

void MWCWater::HandleUp(Ref<MWBehaviour> sender, Vec2) {
    const Ref<MWDraggableObject> board = sender ? sender->Get<MWDraggableObject>() : nullptr;
    SetSurfboardWaves(false, false, false);
    if (!board)
        return;
    if (!Loaded(*board) || !placementCollider) {
        // Let go empty, it falls like any thing, and may land on the water again.
        Unregister(*board);
        return;
    }
    board->StopFalling();
    if (const Ref<Core::MWPhysics> physics = board->Physics())
        physics->SetKinematic(true);
    // Parenting comes before AddWaterEffect, because HasObject looks only under the placement
    // collider; otherwise the board would get neither a wave nor riding handlers.
    board->SetCurrentPlacementParent(placementCollider);
    Core::MWUtilities::SetParent(*board, placementCollider.Get());
    // Still ridden: it floats on where it was let go, with a new wave, and rides again at the next hold.
    AddWaterEffect(board);
    if (const Ref<Engine::SortingGroup> g = placementCollider->SortingGroup())
        board->UpdateSorting(g->SortingOrder(), g->SortingLayerId());
}

// --- Letting go in front of the water.

void MWCWaterHelper::WhenStarted() {
    // Collects the seas of every scene present at the start, so that a release needs no search.
    waterColliders.clear();
    for (Engine::Scene* scene : Engine::World::Current().Scenes())
        for (Engine::SceneObject* root : scene->Roots())
            for (const Ref<MWCWater>& w : root->GetAllInChildren<MWCWater>(true))
                waterColliders.push_back(w);
}

void MWCWaterHelper::EachFrame() {
    const Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance;
    if (!cameras)
        return;
    // The list is filled again in place, so that a frame with things held allocates nothing.
    touchedItems.clear();
    for (const Core::MWCameraManager::HeldFinger& f : cameras->InputsWithObjects())
        if (f.data.Input())
            touchedItems.push_back(f.data.holder);
    // Only the counts are compared. A held item that is no draggable keeps them unequal, so the
    // list is rebuilt each frame meanwhile; handlers are removed before they are added, so they do
    // not pile up.
    if (touchedItems.size() != draggedObjects.size())
        GetCurrentDraggables(touchedItems);
}

void MWCWaterHelper::GetCurrentDraggables(const std::vector<Ref<Engine::Component>>& items) {
    draggedObjects.clear();
    for (const Ref<Engine::Component>& c : items) {
        // The type must be exactly MWDraggableObject, which also makes the cast below valid; a
        // derived type is passed over.
        if (!c || Engine::TypeInfo::Of(*c) != &Engine::TypeOf<MWDraggableObject>())
            continue;
        const Ref<MWDraggableObject> d(static_cast<MWDraggableObject*>(c.Get()));
        if (std::find(draggedObjects.begin(), draggedObjects.end(), d) != draggedObjects.end())
            continue;
        draggedObjects.push_back(d);
        d->OnPointerUp.Remove<&MWCWaterHelper::CheckStuff>(this);
        d->OnPointerUp.Add<&MWCWaterHelper::CheckStuff>(this);
    }
}

void MWCWaterHelper::CheckStuff(Ref<MWBehaviour> sender, Vec2) {
    const Ref<MWDraggableObject> d = sender ? sender->Get<MWDraggableObject>() : nullptr;
    if (!d)
        return;
    d->OnPointerUp.Remove<&MWCWaterHelper::CheckStuff>(this);
    IgnoreCollider(*d);
}

void MWCWaterHelper::IgnoreCollider(MWDraggableObject& draggable) {
    const Ref<Core::MWPhysics> physics = draggable.Physics();
    const Ref<Engine::Collider2D> support = physics ? physics->SupportCollider() : nullptr;
    if (!support)
        return;
    const float bottom = support->GetBounds().Min().y;
    for (const Ref<MWCWater>& w : waterColliders) {
        if (!w)
            continue;
        const Ref<Engine::Collider2D> surface = w->Get<Engine::Collider2D>();
        // The pair is ignored when the thing is let go with its bottom less than LandingHeight
        // above the line, and it then falls past the surface; let go higher, the same call turns
        // the collision on again. A bottom at 1 over a line at -2 compares 3 with LandingHeight.
        if (surface)
            Engine::Physics2D::IgnoreCollision(*support, *surface, bottom - w->WaterLine() < LandingHeight);
    }
}

MW_COMPONENT(MWCWater, MWBehaviour, splashSound, surfboardMovingSound, wave, waterEffectsContainer, water_splash,
             leftLimit, rightLimit, width, height, heartPrefab);
MW_COMPONENT(MWCWaterHelper, MWBehaviour);

} // namespace Mirrowen::Locations
