/*
 * Holds several small household behaviours that share no state with each other. They follow one
 * pattern: at creation or start a component finds its neighbours on the same object and subscribes
 * to their events, and the handlers then change a picture, an angle, a scale or what is visible.
 * The globe and the gift box also use routines for steps spread over time, and the scaler uses
 * tweens that must be stopped before it goes.
 */
#include "extensions/household/mwe_small_objects.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/food/food.hpp"
#include "extensions/sockets/places_in_a_socket.hpp"

namespace Mirrowen::Extensions {


// --- Globe.

void MWEEarthGlobe::WhenStarted() {
    Engine::StartRoutine(*this, Turn());
}

// Shows the sprites in a circle, 0.1 seconds each: with three of them the index runs 0, 1, 2, 0
// and a full turn takes 0.3 seconds. Without a renderer or sprites the routine ends at once.
Engine::Routine MWEEarthGlobe::Turn() {
    const Ref<Engine::SpriteRenderer> picture = GetInChildren<Engine::SpriteRenderer>(true);
    for (std::size_t i = 0; picture && !sprites.empty(); i = (i + 1) % sprites.size()) {
        picture->SetSprite(sprites[i]);
        co_await Engine::Seconds(0.1f);
    }
}

// --- Puzzle.

void MWEPuzzle::WhenCreated() {
    MWInteractive::WhenCreated();
    // The draggable asks this piece about sockets through the delegate, so WhenDestroyed has to
    // take the answer out again.
    if (const Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>())
        d->socketIgnoreInterogations.Add<&MWEPuzzle::DistanceIsBiggerThanOne>(this);
}

void MWEPuzzle::WhenDestroyed() {
    MWInteractive::WhenDestroyed();
    if (const Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>())
        d->socketIgnoreInterogations.Remove<&MWEPuzzle::DistanceIsBiggerThanOne>(this);
}

// Answers true when the piece is more than 1 unit from its own place in the socket on either axis.
// For a place at (2, 3), a piece at (3.5, 3) is too far, while (2.9, 3.9) is near enough because
// the axes are tested separately. A socket that has no place for this piece gives false.
bool MWEPuzzle::DistanceIsBiggerThanOne(Ref<MWSocket> socket) {
    const Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>();
    const Ref<MWEPositionInSocket> places = socket ? socket->Get<MWEPositionInSocket>() : nullptr;
    Engine::Transform* place = places && d ? places->GetTransformFromRGameObject(*d) : nullptr;
    if (!place)
        return false;
    const Engine::Vec3 p = place->Position();
    return std::abs(p.x - WorldPositionX()) > 1 || std::abs(p.y - WorldPositionY()) > 1;
}

void MWEPuzzle::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    // A piece that already sits in a socket stays there; one let go anywhere else is sent back to
    // its box, if it has one.
    if (GetInParent<MWSocket>(true) || !puzzleBoxSocket)
        return;
    if (const Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>())
        puzzleBoxSocket->Receive(*d, puzzleBoxSocketTag);
}

// --- Safe.

void MWESafe::WhenStarted() {
    if (const Ref<Core::MWClickableObject> click = Get<Core::MWClickableObject>())
        click->OnPointerUp.Add<&MWESafe::Released>(this);
}

void MWESafe::Released(Ref<MWBehaviour>, Vec2) {
    // Brings the counter round: 3 is kept, 4 or more becomes 0.
    if (clicknum > 3)
        clicknum = 0;
}

// --- Scale.

void MWEWeight::WhenStarted() {
    sock = Get<MWSocket>();
    // The events come from a socket on the same object; without one the pointer is never moved.
    if (!sock)
        return;
    sock->OnReceivedObject.Add<&MWEWeight::Received>(this);
    sock->OnRemovedObject.Add<&MWEWeight::Removed>(this);
}

void MWEWeight::Point(float degrees) {
    if (const Ref<Engine::Transform> pointer = rotateThis.GetTarget<Engine::Transform>())
        pointer->SetLocalEulerAngles({0, 0, degrees});
}

void MWEWeight::Received(Ref<MWBehaviour>, Ref<Core::MWDraggableObject>) {
    // The reading is random and does not depend on the object received, so the same thing can give
    // a different angle each time.
    Point(static_cast<float>(Engine::GameRandom().Range(-30, 51)));
}

void MWEWeight::Removed(Ref<MWBehaviour>, Ref<Core::MWDraggableObject>) {
    Point(0);
}

// --- Objects scaler.

void MWEObjectsScaler::WhenStarted() {
    // _isAtMinScale is taken from startScale before the loop, which uses it to choose the scale
    // each item starts with.
    _isAtMinScale = startScale == StartScale::Min;
    for (const ItemInfo& i : items)
        if (i.item) {
            const Vec2 s = _isAtMinScale ? i.initialScale : i.finalScale;
            i.item->SetLocalScale({s.x, s.y, 0});
        }
    if (animationSound)
        if (Core::MWSoundManager* sound = Core::MWSoundManager::Instance.Get()) {
            _curtainAudioController = sound->AllocForCustomUse(animationSound, true, true, &GetTransform());
            if (_curtainAudioController)
                _curtainAudioController->SetLoop(true);
        }
}

void MWEObjectsScaler::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // A press during the movement is dropped, not queued. Otherwise a second set of tweens would
    // start on the same items while the first was still running.
    if (_isAnimationInProgress)
        return;
    _isAnimationInProgress = true;
    bool first = true;
    for (const ItemInfo& i : items) {
        if (!i.item)
            continue;
        // The target is the end the items are not at: with an initial scale of (1, 1) and a final
        // one of (1, 3), the first press from Min goes to (1, 3) and the next back to (1, 1).
        const Vec2 to = _isAtMinScale ? i.finalScale : i.initialScale;
        Engine::LogInfo("Scale to ({}, {})", to.x, to.y);
        Engine::Tween t = Engine::Tween::Scale(i.item->Owner(), {to.x, to.y, 0}, duration).Local();
        // All items share the duration and end together: one of them reports the end.
        if (first)
            t.OnComplete([this] { Done(); });
        first = false;
    }
    // With no usable item there is no tween to call Done, so the object is released for the next
    // press here.
    if (first)
        _isAnimationInProgress = false;
    // Changed after the loop, which needs the old value to choose its targets; from here on it
    // names the end being approached.
    _isAtMinScale = !_isAtMinScale;
    if (_curtainAudioController)
        _curtainAudioController->Play();
}

void MWEObjectsScaler::Done() {
    _isAnimationInProgress = false;
    if (_curtainAudioController)
        _curtainAudioController->Stop();
}

// The completion callback holds a plain pointer to this object, so the tweens on the items are
// stopped before it can be called on a destroyed scaler.
void MWEObjectsScaler::WhenDestroyed() {
    MWInteractive::WhenDestroyed();
    for (const ItemInfo& i : items)
        if (i.item)
            Engine::Tween::Stop(i.item->Owner());
}

// --- Plate.

void MWEPlateFood::WhenStarted() {
    // The plate hears its own hover events through the interactive hooks alone, so the food is fed once a frame.
    _draggableObject = Get<Core::MWDraggableObject>();
    if (!_draggableObject)
        Engine::LogError("draggable null on {}", Owner().Name());
    _socket = GetInChildren<MWSocket>(true);
    if (_socket) {
        _socket->OnReceivedObject.Add<&MWEPlateFood::Received>(this);
        _socket->OnRemovedObject.Add<&MWEPlateFood::Removed>(this);
        // Food that lies on the plate from the start gives no received event, so it is looked up
        // once here.
        _food = FoodOnPlate();
    }
}

void MWEPlateFood::WhenDestroyed() {
    MWInteractive::WhenDestroyed();
}

// Searches below the socket instead of trusting what an event passed along, so an object without a
// food item leaves the plate empty.
Ref<MWEFoodItem> MWEPlateFood::FoodOnPlate() const {
    return _socket ? _socket->GetInChildren<MWEFoodItem>(true) : nullptr;
}

void MWEPlateFood::Received(Ref<MWBehaviour>, Ref<Core::MWDraggableObject>) {
    _food = FoodOnPlate();
}
void MWEPlateFood::Removed(Ref<MWBehaviour>, Ref<Core::MWDraggableObject>) {
    _food = {};
}

void MWEPlateFood::OnOverHoverHold(Ref<MWBehaviour>, Ref<Core::MWHovering> hover) {
    if (!hover || !_draggableObject)
        return;
    Core::ISensitive::HoveringData* data = hover->GetHoverData(_draggableObject);
    // With no hover data, or no food known yet, this call only looks for the food again; feeding
    // can go on at a later hold event.
    if (!data || !_food) {
        _food = FoodOnPlate();
        return;
    }
    const Ref<Core::MWDraggableObject> food = _food->DraggableObject();
    const Ref<Core::MWSprites> looks = food ? food->Sprites() : nullptr;
    // The food is fed only while its sprites are active in the scene; hidden food on the plate is
    // passed over.
    if (looks && looks->Owner().ActiveInHierarchy())
        _food->ChechFood(hover, *data);
}

// --- Gift box.

void MWEGiftBox::WhenStarted() {
    Show();
}

// Exactly one of gift and wrapping is shown, according to revealed. The colliders are refreshed
// afterwards because the visible shape has changed, so this must come after the switch.
void MWEGiftBox::Show() {
    if (gift)
        gift->SetActive(revealed);
    if (wraper)
        wraper->SetActive(!revealed);
    if (const Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>())
        if (const Ref<Core::MWPhysics> physics = d->Physics()) {
            physics->UpdateDragCollider(true, true);
            physics->UpdateSupportCollider();
        }
}

void MWEGiftBox::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (revealed || !socket)
        return;
    // Only a character's hand opens the gift; other sockets leave it wrapped. Being received again
    // during the 0.3 second delay starts the wait afresh.
    if (socket->socketTag.name == "Default\\CharLeftHand" || socket->socketTag.name == "Default\\CharRightHand")
        unwrapping.Restart(this, Unwrap(0.3f));
}

Engine::Routine MWEGiftBox::Unwrap(float delay) {
    co_await Engine::Seconds(delay);
    // Set before the burst and its wait, so that being put into a hand again meanwhile does not
    // start a second unwrapping.
    revealed = true;
    if (wraper)
        wraper->SetActive(false);
    if (particle) {
        Engine::SceneObject& burst = *Engine::SceneObject::Instantiate(*particle);
        burst.SetHideFlags(Engine::HideFlags::DontSave);
        burst.GetTransform().SetPosition({WorldPositionX(), WorldPositionY(), 0});
        burst.SetActive(true);
        if (const Ref<Engine::ParticleSystem> ps = burst.Get<Engine::ParticleSystem>()) {
            const Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>();
            for (const Ref<Engine::Renderer>& r : burst.GetAllInChildren<Engine::Renderer>(true)) {
                // Drawn one step above the gift: with the draggable at sorting order 5 the burst
                // gets 6, and without a draggable it gets 1.
                r->SetSortingOrder((d ? d->SortingOrder() : 0) + 1);
                r->SetSortingLayerName("S_INTERACTIVE");
            }
            ps->Play();
            // The wrapping is already gone, and the gift appears 0.1 seconds later, when the burst
            // is under way. Without a particle system there is no such pause.
            co_await Engine::Seconds(0.1f);
        }
    }
    Show();
}

MW_REGISTER(MWEEarthGlobe, Core::MWInteractive) {
    type.Fields<&MWEEarthGlobe::sprites>("sprites");
}
MW_REGISTER(MWEPuzzle, Core::MWInteractive) {
    type.Fields<&MWEPuzzle::puzzleBoxSocket, &MWEPuzzle::puzzleBoxSocketTag>("puzzleBoxSocket", "puzzleBoxSocketTag");
}
MW_REGISTER(MWESafe, Core::MWBehaviour) {
    type.Fields<&MWESafe::clicknum>("clicknum");
}
MW_REGISTER(MWEWeight, Core::MWBehaviour) {
    type.Fields<&MWEWeight::rotateThis>("rotateThis");
}
MW_ENUM(MWEObjectsScaler::StartScale, Min, Max);
// The element type of items is registered too, so that the fields of each entry are known as well
// as the list.
MW_REGISTER(MWEObjectsScaler::ItemInfo, Engine::NoBase) {
    using I = MWEObjectsScaler::ItemInfo;
    type.Fields<&I::item, &I::initialScale, &I::finalScale>("item", "initialScale", "finalScale");
}
MW_REGISTER(MWEObjectsScaler, Core::MWInteractive) {
    using S = MWEObjectsScaler;
    type.Fields<&S::items, &S::duration, &S::startScale, &S::animationSound>("items", "duration", "startScale",
                                                                             "animationSound");
}
MW_REGISTER(MWEPlateFood, Core::MWInteractive) {}
MW_REGISTER(MWEGiftBox, Core::MWInteractive) {
    // revealed is registered along with the objects, so WhenStarted may find it already true and
    // show the gift unwrapped without the burst.
    type.Fields<&MWEGiftBox::wraper, &MWEGiftBox::gift, &MWEGiftBox::particle, &MWEGiftBox::revealed>(
        "wraper", "gift", "particle", "revealed");
}
MW_REGISTER(MWEBrochure, Core::MWInteractive) {}
MW_REGISTER(FixHats, Engine::Behaviour) {}

} // namespace Mirrowen::Extensions
