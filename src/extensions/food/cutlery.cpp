/*
 * Moves food between sockets, hover areas and the cutlery as hold events come in. What is carried
 * is either a picture in foodSprite or a whole object in foodObj, parented under foodSprite;
 * isEmpty looks at the picture and the children, and nearly every branch depends on it.
 * OnOverSocketHold deals with trash, pots, bowls and plates, OnOverHoverHold with mouths and loose
 * food. Both need mwo, which WhenCreated sets up.
 */
#include "extensions/food/cutlery.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/sound/sounds.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/cooking/soup_pot.hpp"
#include "extensions/food/crumbs.hpp"
#include "extensions/food/plate.hpp"
#include "extensions/liquids/bowl.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr const char* CutleryTrashTag = "Miscs\\TrashCan";
constexpr const char* PotTag = "Kitchen\\Pot";
constexpr const char* CutleryAnimalMouth = "Animals\\AnimalMouth";
constexpr Engine::Vec3 PortionScale{0.1f, 0.2f, 0};

// The first food among the object and what lies below it.
MWEIFoodItem* FirstFood(const Engine::SceneObject& o) {
    for (const Ref<Engine::Component>& c : o.GetAllInChildren<Engine::Component>())
        if (auto* food = dynamic_cast<MWEIFoodItem*>(c.Get()))
            return food;
    return nullptr;
}
} // namespace

void MWESilverware::WhenCreated() {
    FillInteractiveObject(mwo);
    if (mwo)
        mwo->OnDestroyEvent.Add<&MWESilverware::DestroyEvent>(this);
}

// A sprite whose name contains "transparent" counts as no food, whatever hangs below it. With no
// sprite at all, a child still means something is carried, which is how a whole food is noticed.
bool MWESilverware::isEmpty() const {
    if (!foodSprite)
        return true;
    const Ref<Engine::Sprite> picture = foodSprite->GetSprite();
    if (picture && picture->Name().find("transparent") != std::string::npos)
        return true;
    return !picture && foodSprite->GetTransform().ChildCount() == 0;
}

bool MWESilverware::IsSpoon() const {
    return type == CulteryType::SPOON || type == CulteryType::BIGSPOON || type == CulteryType::SMALLSPOON;
}

// A fallback: a sound already taken from a food stays.
void MWESilverware::CheckEatingSound() {
    if (!_eatingSound)
        _eatingSound = Core::DefaultEatingSound();
}

// A null picture changes nothing, so a source that yields no portion leaves the cutlery as it was.
void MWESilverware::Show(Ref<Engine::Sprite> picture, Engine::Color colour, bool soupScale) {
    if (!foodSprite || !picture)
        return;
    foodSprite->SetSprite(picture);
    foodSprite->SetColor(colour);
    if (soupScale)
        foodSprite->GetTransform().SetLocalScale(PortionScale);
    foodSprite->Owner().SetActive(true);
    foodSprite->SetEnabled(true);
}

void MWESilverware::ClearPicture() {
    if (foodSprite)
        foodSprite->SetSprite({});
}

// A carried object goes before a picture. A draggable one is handed to the trash socket, another
// behaviour is destroyed directly, and foodObj is then cleared so it is not handled twice.
void MWESilverware::DropIntoTrash(MWSocket& trash) {
    if (foodObj) {
        if (Ref<MWDraggableObject> d = foodObj->Get<MWDraggableObject>())
            trash.Receive(*d, Core::MWSocketTag(trash.socketTag, {0, 0}, 0, false));
        else if (Ref<MWBehaviour> b = foodObj->Get<MWBehaviour>())
            b->DestroyMe();
        foodObj = {};
        return;
    }
    if (foodSprite && foodSprite->GetSprite())
        ClearPicture();
}

void MWESilverware::OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket> over) {
    if (!over || !mwo)
        return;
    Ref<MWEPlate> plate = over->Get<MWEPlate>();
    if (plate)
        CheckEatingSound();
    // The hover must last longer than dipDelay; at exactly 0.5 s with the default, nothing happens
    // yet. This also holds back the trash, so brushing past it keeps the portion.
    if (over->GetHoverTime(mwo) <= dipDelay)
        return;
    if (over->socketTag.name == CutleryTrashTag) {
        DropIntoTrash(*over);
        return;
    }
    if (over->socketTag.name == PotTag) {
        // A pot serves empty spoons alone. Forks and filled spoons stop here and do not go on to
        // the bowl or plate cases.
        if (!isEmpty() || !IsSpoon())
            return;
        Engine::Transform* parent = over->GetTransform().Parent();
        Ref<MWESoupLaddleSpawner> pot = parent ? parent->Owner().GetInChildren<MWESoupLaddleSpawner>(true) : nullptr;
        if (pot && !pot->isEmpty()) {
            Show(pot->GetSoupSprite(), pot->GetSoupColor(), true);
            pot->ScaleSoup();
        }
        return;
    }
    // Filled cutlery skips the bowl and may still lay its food on a plate. Once a bowl is found,
    // the plate is not tried, even if the bowl is empty or refuses this type.
    if (Ref<MWDraggableObject> holder = over->DraggableParent(); holder && isEmpty())
        if (Ref<MWEBowl> b = holder->Get<MWEBowl>()) {
            if (b->FoodLevel() == 0 || !b->CheckType(type))
                return;
            if (Ref<Engine::SpriteRenderer> piece = b->GetItem(0.05f))
                Show(piece->GetSprite(), piece->GetColor(), false);
            return;
        }
    if (!plate)
        return;
    Ref<MWSocket> onPlate = plate->PlateSocket();
    if (!onPlate)
        return;
    // Laying down needs a whole food and a bare plate socket; a picture portion cannot be put
    // back.
    if (!isEmpty() && foodObj && onPlate->GetTransform().ChildCount() == 0 && plate->CheckType(type, false)) {
        if (Ref<MWDraggableObject> d = foodObj->Get<MWDraggableObject>())
            onPlate->Receive(*d, Core::MWSocketTag(onPlate->socketTag, {0, 0}, 0, false));
        // Forgetting the object gives it up to the plate; otherwise DestroyEvent could destroy
        // food that is already lying there.
        foodObj = {};
        return;
    }
    if (isEmpty() && onPlate->GetTransform().ChildCount() > 0) {
        if (MWEIFoodItem* food = FirstFood(onPlate->Owner()); food && food->CheckType(type)) {
            auto* item = dynamic_cast<MWEFoodItem*>(food);
            // The check applies to foods that are a MWEFoodItem; others give a null cast and pass.
            if (item && item->eatOnlyIfCooked && !item->isCooked)
                return;
            Ref<Engine::Sprite> picture = food->GetItem(true);
            _eatingSound = food->GetFoodSound();
            if (picture)
                Show(picture, Engine::Color::White(), false);
            return;
        }
    }
    // Reached when the plate's socket yielded no solid food. The soup's picture and colour are
    // copied before scaleSoup changes what is left on the plate.
    if (isEmpty() && plate->hasSoup && IsSpoon() && plate->soupInstance()) {
        if (Ref<Engine::SpriteRenderer> soup = plate->soupInstance()->GetInChildren<Engine::SpriteRenderer>(true)) {
            Show(soup->GetSprite(), soup->GetColor(), true);
            plate->scaleSoup();
        }
    }
}

void MWESilverware::OnOverHoverHold(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    if (!hover || !mwo)
        return;
    CheckEatingSound();
    const bool mouth =
        hover->hoverTag.IsEqual(Core::DefaultHoverTags::CharMouth) || hover->hoverTag.name == CutleryAnimalMouth;
    // Needs a picture with nothing parented below it, so a whole carried food is not eaten here.
    if (hover->GetHoverTime(mwo) > consumeDelay && mouth && !isEmpty() && foodSprite &&
        foodSprite->GetTransform().ChildCount() == 0) {
        Core::PlayOnce(*this, _eatingSound);
        // Cleared after the bite, so the next portion brings its own sound or gets the default.
        _eatingSound = {};
        MWEFoodParticle::ShowFoodParticle(hover->GetTransform().Position(), mwo->SortingLayerID(),
                                          mwo->SortingOrder() + 1, foodSprite->GetColor());
        ClearPicture();
        return;
    }
    MWEIFoodItem* food = nullptr;
    for (const Ref<Engine::Component>& c : hover->Owner().GetAll<Engine::Component>())
        if ((food = dynamic_cast<MWEIFoodItem*>(c.Get())))
            break;
    if (!food || !isEmpty())
        return;
    _eatingSound = food->GetFoodSound();
    // A type refused for portions may still be accepted by CheckTypeFood. Then the whole spawned
    // object is hung at the centre of foodSprite, and as its child it makes isEmpty false.
    if (!food->CheckType(type)) {
        if (food->CheckTypeFood(type) && food->SpawnFood())
            if (Ref<Engine::SceneObject> made = food->GetPrefab(); made && foodSprite) {
                foodObj = made;
                made->GetTransform().SetParent(&foodSprite->GetTransform(), false);
                made->GetTransform().SetLocalPosition({0, 0, 0});
            }
        return;
    }
    // The portion comes off the food, which stays where it is for the next one.
    if (Ref<Engine::Sprite> picture = food->GetItem(true))
        Show(picture, Engine::Color::White(), false);
}

// Runs from mwo's destroy event. A picture is cleared first and ends the handling; without one, a
// carried food is destroyed along with the cutlery.
void MWESilverware::DestroyEvent() {
    if (foodSprite && foodSprite->GetSprite()) {
        ClearPicture();
        return;
    }
    if (foodObj) {
        if (Ref<MWBehaviour> b = foodObj->Get<MWBehaviour>())
            b->DestroyMe();
        foodObj = {};
    }
}

MW_COMPONENT(MWESilverware, Core::MWInteractive, type, foodSprite, consumeDelay, dipDelay, mwo, socket, bowl, foodObj);

} // namespace Mirrowen::Extensions
