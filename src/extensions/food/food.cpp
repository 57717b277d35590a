/*
 * Runs a food through its states, from whole to eaten. Bites at a mouth, portions taken by cutlery
 * and cooking by picture all go through ConsumeFood, which counts currentState down, raises the
 * events and, past the last state, can take the food away; shrinking goes round it. One routine
 * spaces the bites and another browns the food, with isCooked, isCooking and _canBeConsumed
 * telling the other methods how far they are. Reset makes the food whole and raw for its next use.
 * The plate methods keep a veto on one plate at a time and must take it off when the food leaves.
 */
#include "extensions/food/food.hpp"

#include <algorithm>
#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/picture_by_place.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/crumbs.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr const char* PlateTag = "Consumables\\Plate";
constexpr const char* AnimalMouth = "Animals\\AnimalMouth";

// A missing draggable or sprite set gives a null renderer, so callers test the result.
Ref<Engine::SpriteRenderer> MainRenderer(const Ref<MWDraggableObject>& d) {
    if (!d)
        return {};
    Ref<Core::MWSprites> sprites = d->Sprites();
    return sprites ? sprites->MainSprite() : nullptr;
}
} // namespace

const char* EatingSoundName(Core::GeneralConsumingSound kind) {
    switch (kind) {
    case Core::GeneralConsumingSound::Bite:
        return "Bite";
    case Core::GeneralConsumingSound::Drink:
        return "Drink";
    case Core::GeneralConsumingSound::Custom:
        return "Custom";
    default:
        return "Default";
    }
}

void MWEFoodItem::WhenCreated() {
    FillInteractiveObject(_draggableObject);
    if (!_draggableObject)
        Fill(_draggableObject);
    Ref<Engine::SpriteRenderer> main = MainRenderer(_draggableObject);
    // A food given neither pictures nor pieces takes its present picture as its single state, so
    // one bite finishes it.
    if (foodSprites.empty() && foodGameObjects.empty() && main && main->GetSprite())
        foodSprites.push_back(main->GetSprite());
    // Three pictures turn -1 into 2. The pieces are tested second so that their count wins when
    // both lists are filled.
    if (currentState == -1) {
        if (!foodSprites.empty())
            currentState = static_cast<int>(foodSprites.size()) - 1;
        if (!foodGameObjects.empty())
            currentState = static_cast<int>(foodGameObjects.size()) - 1;
    }
    if (currentState >= 0)
        UpdateSprite();
    if (_draggableObject) {
        _draggableObject->OnDestroyEvent.Add<&MWEFoodItem::HandleDestroy>(this);
        _draggableObject->bonusOrderWhenHeld = 200;
    }
    // isCooked is a registered field and can be set before any cooking has run here, so OnCooked
    // is raised for listeners just as CookFood would.
    if (isCooked) {
        // A food cooked by its picture already shows it; only colour-cooked food is browned again.
        if (cookType == CookType::CookWithColor)
            Tint(CookedColor);
        isCooking = false;
        OnCooked(Ref<MWBehaviour>(this));
    }
}

// A colour routine cut off here would leave the collider off and isCooking set, and CookFood would
// then refuse the food.
void MWEFoodItem::WhenDisabled() {
    FinishInterruptedCooking();
}

void MWEFoodItem::WhenDestroyed() {
    FreePlate();
}

int MWEFoodItem::StateCount() const {
    return !foodSprites.empty() ? static_cast<int>(foodSprites.size()) : static_cast<int>(foodGameObjects.size());
}

// Four states give 2 / 4 = 0.5 seconds a bite. A food without states keeps the full 2 seconds,
// which also avoids dividing by zero.
float MWEFoodItem::ConsumeDelay() const {
    const int n = StateCount();
    return n == 0 ? consumeDelay : consumeDelay / static_cast<float>(n);
}

bool MWEFoodItem::CheckType(CulteryType type) {
    return std::find(canTakeWith.begin(), canTakeWith.end(), type) != canTakeWith.end();
}

// Each call uses up one state, yet the picture returned is the same foodSprite whatever the state.
// A finished or inactive food gives none and is left unchanged.
Ref<Engine::Sprite> MWEFoodItem::GetItem(bool silent) {
    if (currentState < 0 || !Owner().ActiveInHierarchy())
        return {};
    ConsumeFood(silent);
    return foodSprite;
}

// A Custom kind without a clip falls through to the entry named "Custom"; with no entry the result
// is null.
Ref<Engine::AudioClip> MWEFoodItem::GetFoodSound() {
    if (generalConsumeSound == Core::GeneralConsumingSound::Custom && customConsumeSound)
        return customConsumeSound;
    const Core::SoundData* d = Core::FoodSound(EatingSoundName(generalConsumeSound));
    return d ? d->audio : nullptr;
}

// Pictures and pieces run in opposite directions. With four pictures, currentState 3 shows
// foodSprites[0] and 0 shows foodSprites[3]; with four pieces, 3 shows them all and 0 leaves just
// the first.
void MWEFoodItem::UpdateSprite() {
    if (!foodSprites.empty()) {
        const int index = static_cast<int>(foodSprites.size()) - 1 - currentState;
        // currentState can lie outside the pictures: below zero once eaten, or too high when a
        // longer list of pieces set it. The picture then stays as it is.
        if (index >= 0 && index < static_cast<int>(foodSprites.size())) {
            if (Ref<Engine::SpriteRenderer> main = MainRenderer(_draggableObject))
                main->SetSprite(foodSprites[static_cast<std::size_t>(index)]);
            // onDrag follows the bites only if it already held a picture; an empty one stays
            // empty.
            if (Ref<MWESpriteManager> manager = Get<MWESpriteManager>(); manager && manager->onDrag)
                manager->onDrag = foodSprites[static_cast<std::size_t>(index)];
        }
    }
    if (!foodGameObjects.empty()) {
        // Hiding all pieces before showing the front ones works both ways, after a bite and after
        // a Reset that brings pieces back.
        for (const Ref<Engine::SceneObject>& piece : foodGameObjects)
            if (piece)
                piece->SetActive(false);
        for (int i = 0; i <= currentState && i < static_cast<int>(foodGameObjects.size()); ++i)
            if (const Ref<Engine::SceneObject>& piece = foodGameObjects[static_cast<std::size_t>(i)])
                piece->SetActive(true);
    }
}

void MWEFoodItem::OnOverHoverHold(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    if (!hover || !_draggableObject)
        return;
    if (Core::ISensitive::HoveringData* data = hover->GetHoverData(_draggableObject))
        ChechFood(hover, *data);
}

void MWEFoodItem::ChechFood(Ref<MWHovering> hover, Core::ISensitive::HoveringData& hoverData) {
    if (!hover)
        return;
    // Only a mouth tells whether a raw food that must be cooked is being eaten: over a pan or a plate it stays
    // whole, so that it can still be cooked and then bitten.
    if (!hover->hoverTag.IsEqual(Core::DefaultHoverTags::CharMouth) && hover->hoverTag.name != AnimalMouth)
        return;
    // Shrinking ignores the bite pause and eatOnlyIfCooked. ConsumeDelay() serves here as a speed
    // in scale units per second: a food of one state going from scale 1 to 0.2 covers about 1.39
    // units at 2 a second, so about 0.7 seconds of holding.
    if (shrink) {
        Ref<Engine::SpriteRenderer> main = MainRenderer(_draggableObject);
        if (!main)
            return;
        Engine::Transform& t = main->GetTransform();
        const Engine::Vec3 target{0.2f, 0.2f, 0.2f};
        const Engine::Vec3 now = t.LocalScale();
        const Engine::Vec3 d = target - now;
        const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        const float step = ConsumeDelay() * Engine::DeltaTime();
        // The step is capped at the distance left, so the scale can't overshoot, and the zero test
        // keeps the division from running on no distance.
        const Engine::Vec3 next = distance <= step || distance == 0 ? target : now + d * (step / distance);
        t.SetLocalScale(next);
        const Engine::Vec3 left = target - next;
        if (left.x * left.x + left.y * left.y + left.z * left.z < 1e-10f) {
            // Full size is put back before the food goes, because Reset doesn't touch the scale
            // and a reused food would come back tiny.
            t.SetLocalScale({1, 1, 1});
            DestroyMe();
        }
        return;
    }
    if (!_canBeConsumed)
        return;
    // A raw food that must be cooked goes in one bite however many states it has: currentState is
    // forced to -1 and ConsumeFood takes it to -2, past the end.
    const bool rawSwallow = eatOnlyIfCooked && !isCooked;
    if (rawSwallow)
        currentState = -1;
    // The pause has to start before the bite. A last bite may call Reset, which stops the pause
    // and allows bites again; started afterwards, it would hold back the renewed food.
    pauseRoutine.Restart(this, YBitePause());
    Engine::LogDebug("eating {} consume :{}", hoverData.hoverTime, ConsumeDelay());
    // From here _draggableObject is used untested. OnOverHoverHold has checked it; a direct caller
    // must do the same.
    _draggableObject->SetTimeHoverSocket(0);
    if (currentState >= 0 || rawSwallow) {
        const Engine::Vec3 at = hover->GetTransform().Position();
        Ref<Engine::SortingGroup> group = hover->SortingGroup();
        MWEFoodParticle::ShowFoodParticle(at, group ? group->SortingLayerId() : 0,
                                          (group ? group->SortingOrder() : 0) + 1, eatParticleColor);
        ConsumeFood(false);
    }
}

Engine::Routine MWEFoodItem::YBitePause() {
    _canBeConsumed = false;
    co_await Engine::Seconds(ConsumeDelay());
    _canBeConsumed = true;
}

void MWEFoodItem::ConsumeFood(bool silent) {
    --currentState;
    if (currentState < 0) {
        OnConsumed(Ref<MWBehaviour>(this));
        // Without destroyAfterLastState the food stays where it is, below zero, with its last
        // picture and no sound. GetItem then gives nothing until a Reset.
        if (!destroyAfterLastState)
            return;
        if (!silent)
            PlaySound();
        // The food is made whole first, then released by the camera and by its socket, and only
        // then destroyed or pooled, so that neither still holds it when it goes.
        Reset(0);
        if (Ref<Core::MWCameraManager> camera = Core::MWCameraManager::Instance; camera && _draggableObject)
            camera->DropDraggable(*_draggableObject);
        if (_draggableObject)
            if (Ref<MWSocket> socket = _draggableObject->CurrentSocketParent())
                socket->Discard(*_draggableObject);
        isCooked = false;
        if (destroyForever)
            Engine::Destroy(Owner());
        else if (_draggableObject)
            _draggableObject->DestroyMe();
        else
            DestroyMe();
        return;
    }
    UpdateSprite();
    const int count = StateCount();
    // The share eaten: with four states the first bite takes currentState from 3 to 2 and reports
    // 1 - 3/4 = 0.25. The bite that finishes the food raises OnConsumed instead.
    if (count > 0)
        OnStateChanged(1 - static_cast<float>(currentState + 1) / static_cast<float>(count));
    if (!silent)
        PlaySound();
}

// audioController keeps the latest sound so that the next call can stop it; without
// stopPlayingSound the sounds may overlap.
void MWEFoodItem::PlaySound() {
    if (stopPlayingSound && audioController)
        audioController->Stop();
    if (generalConsumeSound == Core::GeneralConsumingSound::Custom && customConsumeSound)
        audioController = Core::PlayOnce(*this, customConsumeSound);
    else
        audioController = Core::PlayOnce(*this, generalConsumeSound);
}

// With four pictures, Reset(1) sets currentState to 2, the second picture. A food eaten only when
// cooked ignores `state` and starts whole.
void MWEFoodItem::Reset(int state) {
    isCooked = false;
    // The flag is set by hand because a stopped pause routine never reaches the line that sets it.
    _canBeConsumed = true;
    pauseRoutine.Stop();
    if (eatOnlyIfCooked)
        state = 0;
    if (!foodSprites.empty())
        currentState = static_cast<int>(foodSprites.size()) - 1 - state;
    if (!foodGameObjects.empty())
        currentState = static_cast<int>(foodGameObjects.size()) - 1 - state;
    if (_draggableObject)
        if (Ref<Core::MWSprites> sprites = _draggableObject->Sprites())
            sprites->ResetColors();
    UpdateSprite();
}

// Runs when the draggable is destroyed. Cooking is closed first, so that the collider is on again
// before the food is reused. Without respawnFull it keeps isCooked and comes back at its last
// state.
void MWEFoodItem::HandleDestroy() {
    FinishInterruptedCooking();
    if (destroyForever) {
        Engine::Destroy(Owner());
        return;
    }
    if (respawnFull) {
        Reset(0);
    } else {
        currentState = 0;
        UpdateSprite();
    }
}

// The collider is off just while the colour routine runs. A save taken then would otherwise keep
// it off, with no routine left after loading to turn it on.
void MWEFoodItem::WhenSaving() {
    if (HasStarted() && isCooking)
        SetCollider(true);
}

void MWEFoodItem::SetCollider(bool on) {
    if (!_draggableObject)
        return;
    if (Ref<Core::MWPhysics> physics = _draggableObject->Physics())
        if (Ref<Engine::Collider2D> c = physics->DraggableCollider())
            c->SetEnabled(on);
}

void MWEFoodItem::Tint(Engine::Color c) {
    if (_draggableObject)
        if (Ref<Core::MWSprites> sprites = _draggableObject->Sprites())
            sprites->TintColors(c);
}

void MWEFoodItem::FinishInterruptedCooking() {
    if (!isCooking)
        return;
    cookRoutine.Stop();
    isCooking = false;
    SetCollider(true);
    // A Reset during cooking clears isCooked; the food then stays raw, with no tint and no event.
    if (isCooked) {
        Tint(CookedColor);
        OnCooked(Ref<MWBehaviour>(this));
    }
}

void MWEFoodItem::CookFood(bool withParticle) {
    if (isCooked || isCooking)
        return;
    switch (cookType) {
    case CookType::CookWithColor:
        if (Owner().ActiveInHierarchy()) {
            // A running YCook is told by isCooking, a finished one by isCooked, and the test at
            // the top refuses both.
            cookRoutine.Restart(this, YCook(1));
        } else {
            // An inactive owner gets the end result at once instead of starting a routine.
            isCooked = true;
            isCooking = false;
            Tint(CookedColor);
            OnCooked(Ref<MWBehaviour>(this));
        }
        break;
    case CookType::CookWithSprite:
        isCooked = true;
        // The next picture is the cooked one, so cooking uses up a state: with three pictures
        // currentState goes from 2 to 1 and shows foodSprites[1]. OnStateChanged is raised as for
        // a bite, but no sound plays.
        ConsumeFood(true);
        OnCooked(Ref<MWBehaviour>(this));
        break;
    case CookType::Drink:
    case CookType::Passive:
        break;
    }
    if (withParticle)
        PlayCookingParticleSystem();
}

// isCooked is set at the start, not the end, so an interruption can be finished as cooked;
// isCooking marks the time in between. OnCooked waits for the end. duration must be above zero.
Engine::Routine MWEFoodItem::YCook(float duration) {
    isCooked = true;
    isCooking = true;
    SetCollider(false);
    float t = 0;
    const float step = 1 / duration;
    PlayCookingParticleSystem();
    while (t < 1) {
        const float k = std::clamp(t, 0.f, 1.f);
        // Each channel moves from 1 towards CookedColor: halfway, red is 1 + (0.7 - 1) * 0.5 =
        // 0.85.
        Tint({1 + (CookedColor.r - 1) * k, 1 + (CookedColor.g - 1) * k, 1 + (CookedColor.b - 1) * k, 1});
        t += step * Engine::DeltaTime();
        co_await Engine::NextFrame();
    }
    SetCollider(true);
    isCooking = false;
    // The loop leaves before tinting with k at 1, so the exact final colour is set here.
    Tint(CookedColor);
    OnCooked(Ref<MWBehaviour>(this));
}

// Makes a copy of the pool manager's cooking effect, drawn in the food's sorting order, and sets
// it up before switching it on. Without that effect or a draggable, nothing happens.
void MWEFoodItem::PlayCookingParticleSystem() {
    Ref<Core::MWPoolManager> pools = Core::MWPoolManager::Instance;
    if (!pools || !pools->cookParticle || !_draggableObject)
        return;
    Engine::SceneObject* smoke = Engine::SceneObject::Instantiate(*pools->cookParticle);
    smoke->SetHideFlags(Engine::HideFlags::DontSave);
    const int order = _draggableObject->SortingOrder();
    for (const Ref<Engine::Renderer>& r : smoke->GetAllInChildren<Engine::Renderer>(true))
        r->SetSortingOrder(order);
    const Core::Rectangle bounds =
        Core::MWUtilities::CalculateBoundsFromRenderers(_draggableObject->Owner(), nullptr, {});
    if (Ref<Engine::ParticleSystem> ps = smoke->Get<Engine::ParticleSystem>()) {
        if (ps->shape == Engine::EmitShape::Edge && std::isfinite(bounds.width))
            ps->shapeLength = bounds.width;
    }
    // Bounds that aren't finite can't place the smoke, so the food's own position stands in.
    if (std::isfinite(bounds.x) && std::isfinite(bounds.y))
        smoke->GetTransform().SetPosition({bounds.x, bounds.yMin(), 0});
    else
        smoke->GetTransform().SetPosition(GetTransform().Position());
    // The smoke becomes a sibling of the food, not its child, so deactivating the food doesn't
    // hide it. The position set above is kept in the move.
    smoke->GetTransform().SetParent(GetTransform().Parent(), true);
    smoke->SetActive(true);
    Engine::Destroy(*smoke, 5);
}

// Lets a food marked isOnlyFood claim the plate it lands on. A food that must be cooked makes no
// claim while raw. An earlier plate is freed first, since `plate` remembers just one.
void MWEFoodItem::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != PlateTag || !isOnlyFood || (eatOnlyIfCooked && !isCooked))
        return;
    if (plate != socket)
        FreePlate();
    plate = socket;
    socket->draggableIgnoreInterogations.Add<&MWEFoodItem::PlateVeto>(this);
    socket->OnRemovedObject.Remove<&MWEFoodItem::HandleSocketRemove>(this);
    socket->OnRemovedObject.Add<&MWEFoodItem::HandleSocketRemove>(this);
}

// True means refused. Draggables that aren't food pass, as does this food itself.
bool MWEFoodItem::PlateVeto(Ref<MWDraggableObject> draggable, Vec2) {
    // The plate keeps asking about what it already holds: the food itself stays welcome.
    return draggable && draggable != _draggableObject && draggable->Get<MWEFoodItem>();
}

// Frees the plate whichever draggable was removed. The sender is cast because the event passes it
// as a plain behaviour; a sender that isn't a socket is ignored.
void MWEFoodItem::HandleSocketRemove(Ref<MWBehaviour> sender, Ref<MWDraggableObject>) {
    auto* socket = dynamic_cast<MWSocket*>(sender.Get());
    if (!socket || socket->socketTag.name != PlateTag || !isOnlyFood)
        return;
    socket->draggableIgnoreInterogations.Remove<&MWEFoodItem::PlateVeto>(this);
    socket->OnRemovedObject.Remove<&MWEFoodItem::HandleSocketRemove>(this);
    if (plate.Get() == socket)
        plate = {};
}

// A plate reports only the removals that reset what it held; a food lifted off it frees it as well.
void MWEFoodItem::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket && socket == plate)
        FreePlate();
}

// Both handlers point to this food, so they must come off before it is destroyed or claims another
// plate. Calling it again does nothing, as `plate` is then empty.
void MWEFoodItem::FreePlate() {
    if (!plate)
        return;
    plate->draggableIgnoreInterogations.Remove<&MWEFoodItem::PlateVeto>(this);
    plate->OnRemovedObject.Remove<&MWEFoodItem::HandleSocketRemove>(this);
    plate = {};
}

MW_ENUM(CulteryType, SPOON, FORK, KNIFE, BIGSPOON, BIGFORK, BIGKNIFE, SMALLSPOON, SMALLFORK, SMALLKNIFE, SLICER);
MW_REGISTER(MWEFoodItem::CookType, Engine::NoBase) {
    using C = MWEFoodItem::CookType;
    type.Values({{"CookWithColor", C::CookWithColor},
                 {"CookWithSprite", C::CookWithSprite},
                 {"Drink", C::Drink},
                 {"Passive", C::Passive}});
}

MW_REGISTER(MWEFoodItem, Core::MWInteractive) {
    using F = MWEFoodItem;
    type.Event<&F::OnConsumed>("OnConsumed");
    type.Event<&F::OnStateChanged>("OnStateChanged");
    type.Event<&F::OnCooked>("OnCooked");
    // currentState and isCooked are registered here but isCooking isn't, so half-done cooking
    // can't be picked up from these fields.
    MW_FIELDS(F, foodSprite, shrink, eatParticleColor, foodSprites, foodGameObjects, currentState, eatOnlyIfCooked,
              canTakeWith)
    MW_FIELDS(F, cookType, isCooked, respawnFull, isOnlyFood, destroyAfterLastState, generalConsumeSound,
              customConsumeSound, stopPlayingSound, destroyForever)
}

} // namespace Mirrowen::Extensions
