/*
 * Keeps two separate stores: a liquid level in scale, shown through the controller, and a list of
 * solid pieces, each a sprite under spriteContainer. Cutlery draws on both through GetItem, and
 * holding the bowl at a mouth takes a sip and one random piece. Code that removes a piece must
 * drop it from the list as well as destroy its object, since Count, FoodLevel and IsFull read the
 * list alone.
 */
#include "extensions/liquids/bowl.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/math/random.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/liquids/water_sprite.hpp"

namespace Mirrowen::Extensions {

void MWEBowl::WhenStarted() {
    // Qualified because the bowl's own Fill, which adds liquid, hides the inherited one that looks
    // up references.
    MWBehaviour::Fill(mwo);
    if (mwo) {
        mwo->OnDestroyEvent.Add<&MWEBowl::BowlReturn>(this);
        mwo->OnOverHoverHold.Add<&MWEBowl::HoverHold>(this);
    }
    LiquidSetup();
    sprites.clear();
    // Pieces already placed in the scene join the list and count towards the capacity.
    if (spriteContainer)
        for (const Ref<Engine::SpriteRenderer>& r : spriteContainer->GetAllInChildren<Engine::SpriteRenderer>(false))
            sprites.push_back(r);
}

// Clears out the pieces when the draggable is destroyed, unless the bowl has fillOnSpawn set. It
// goes by the children of the container, not by the list.
void MWEBowl::BowlReturn() {
    if (fillOnSpawn || !spriteContainer)
        return;
    for (const Ref<Engine::SpriteRenderer>& r : spriteContainer->GetAllInChildren<Engine::SpriteRenderer>(false))
        Engine::DestroyImmediate(r->Owner());
    sprites.clear();
}

void MWEBowl::AddItem(Ref<Engine::Sprite> sp) {
    if (!spriteContainer || Count() >= cerealCapacity)
        return;
    Engine::Random& random = Engine::GameRandom();
    const float u1 = random.Value(), u2 = random.Value(), u3 = random.Value();
    // The angle and two independent radius shares keep each piece inside the ellipse. With xradius
    // 2, u1 0.5 and an angle of 0, it lands 1 to the right of offsetx.
    const float theta = 2 * std::numbers::pi_v<float> * u3;
    Engine::SceneObject& piece = *Engine::SceneObject::Create("sprite", spriteContainer->GetScene());
    piece.GetTransform().SetParent(&spriteContainer->GetTransform(), false);
    piece.GetTransform().SetLocalPosition(
        {xradius * u1 * std::cos(theta) + offsetx, yradius * u2 * std::sin(theta) + offsety, -0.01f});
    Engine::SpriteRenderer& r = piece.Add<Engine::SpriteRenderer>();
    r.SetSprite(sp);
    // Inside the bowl's sorting group: in front of what it holds, behind its shine.
    r.SetSortingLayerName("S_INTERACTIVE");
    r.SetSortingOrder(1);
    sprites.push_back(Ref<Engine::SpriteRenderer>(&r));
}

void MWEBowl::AddItem(Ref<Engine::Material> mat) {
    if (!mat)
        return;
    if (Ref<Engine::Texture> t = mat->GetTexture("_MainTex"))
        AddItem(Ref<Engine::Sprite>(Engine::Sprite::Create(t)));
}

// Takes a piece off the list but leaves its object alive; destroying it is up to the caller.
Ref<Engine::SpriteRenderer> MWEBowl::TakeRandom() {
    if (sprites.empty())
        return {};
    const int i = Engine::GameRandom().Range(0, Count());
    Ref<Engine::SpriteRenderer> r = sprites[static_cast<std::size_t>(i)];
    sprites.erase(sprites.begin() + i);
    return r;
}

// A bowl without pieces gives nothing and keeps its liquid.
Ref<Engine::SpriteRenderer> MWEBowl::GetItem(float num) {
    if (num <= 0 || FoodLevel() == 0)
        return {};
    Ref<Engine::SpriteRenderer> first = TakeRandom();
    if (first)
        Engine::Destroy(first->Owner());
    // The first piece is already taken, hence the minus one. With capacity 5 and num 0.5 the share
    // is ceil(2.5) = 3, so two more go, or fewer if the list runs out.
    for (int more = static_cast<int>(std::ceil(cerealCapacity * num)) - 1; more > 0 && !sprites.empty(); --more)
        if (Ref<Engine::SpriteRenderer> r = TakeRandom())
            Engine::Destroy(r->Owner());
    scale = std::max(scale - num, 0.f);
    if (controller)
        controller->fill = Level();
    return first;
}

void MWEBowl::RemoveRandom() {
    if (Ref<Engine::SpriteRenderer> r = TakeRandom())
        Engine::Destroy(r->Owner());
}

void MWEBowl::RemoveAll() {
    for (const Ref<Engine::SpriteRenderer>& r : sprites)
        if (r)
            Engine::Destroy(r->Owner());
    // The list has to be emptied here, or the destroyed pieces would still count towards the
    // capacity.
    sprites.clear();
}

bool MWEBowl::CheckType(CulteryType type) const {
    return std::find(canTakeWith.begin(), canTakeWith.end(), type) != canTakeWith.end();
}

bool MWEBowl::Pour(float speed) {
    if (scale <= 0)
        return false;
    if (scale - speed >= 0) {
        scale -= speed;
        if (controller)
            controller->fill = Level();
        return true;
    }
    scale = 0;
    if (controller)
        controller->fill = Level();
    return false;
}

// Returns true while the bowl is still below full after the step; 0.75 plus 0.25 gives false.
// Without a controller nothing changes. A colour is mixed in even when the bowl is already full.
bool MWEBowl::Fill(float speed, Color target) {
    if (!controller)
        return false;
    if (!(target == Color{0, 0, 0, 0})) {
        color = CombineColors(color, target, 4 * Engine::DeltaTime());
        controller->SetColor(color);
    }
    if (IsFilled())
        return false;
    scale += speed;
    const bool below = scale < 1;
    scale = std::min(scale, 1.f);
    controller->fill = Level();
    return below;
}

void MWEBowl::HoverHold(Ref<MWHovering> hover) {
    // Enabled is tested here because this handler is called through mwo's event.
    if (!Enabled() || !canDrink || !hover || !mwo)
        return;
    const std::string& tag = hover->hoverTag.name;
    if ((tag.find("CharMouth") != std::string::npos || tag == "Animals\\AnimalMouth") &&
        mwo->TimeHoverSocket() > 0.5f) {
        Drink();
        // The sound has to come before RemoveRandom: once the last piece is gone FoodLevel is 0
        // and it would stay silent.
        if (FoodLevel() > 0)
            Core::PlayOnce(*this, eatingSound);
        RemoveRandom();
        mwo->SetTimeHoverSocket(0);
    }
}

void MWEBowl::Drink() {
    MWELiquidItem::Drink();
    Engine::StopRoutine(*this, "glasspour" + std::to_string(Id()));
    Pour(pourSpeed);
}

MW_COMPONENT(MWEBowl, MWELiquidItem, showRadius, xradius, yradius, offsetx, offsety, cerealCapacity, canTakeWith,
             sprites, spriteContainer, eatingSound);

} // namespace Mirrowen::Extensions
