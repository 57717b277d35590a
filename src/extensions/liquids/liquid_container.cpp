/*
 * Keeps a container's level and colour in step with what is drawn, and supplies the arithmetic
 * that pouring and filling build on. LiquidSetup has to run first, since it finds the water
 * controller and measures the water's bottom and height that SetWaterCollider uses. When the
 * draggable is destroyed, HandleDestroy resets the level and may raise setFullOnRespawn; a press
 * or a return to a water filler clears that flag again.
 */
#include "extensions/liquids/liquid_container.hpp"

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/liquids/water_sprite.hpp"

namespace Mirrowen::Extensions {

void MWELiquidItem::LiquidSetup() {
    MWBehaviour::Fill(mwo);
    controller = GetInChildren<MWEWaterSpriteController>(true);
    if (waterCollider)
        waterCollider->SetEnabled(false);
    if (mwo) {
        // Removed before it is added, so that a second setup does not leave HandleDestroy
        // subscribed twice.
        mwo->OnDestroyEvent.Remove<&MWELiquidItem::HandleDestroy>(this);
        mwo->OnDestroyEvent.Add<&MWELiquidItem::HandleDestroy>(this);
    }
    if (waterCollider && waterSprite) {
        const Engine::Bounds b = waterSprite->WorldBounds();
        _waterStart = b.Min().y;
        _waterHeight = b.Size().y;
    }
    if (controller) {
        controller->fill = Level();
        controller->SetColor(color);
        controller->circleShink = hasWaterTop ? waterAngle : 0;
    }
}

void MWELiquidItem::ShowLevel() {
    if (controller) {
        controller->fill = Level();
        controller->SetColor(color);
    }
}

void MWELiquidItem::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    setFullOnRespawn = false;
}

void MWELiquidItem::HandleDestroy() {
    if (fillOnSpawn) {
        scale = maxScale;
        setFullOnRespawn = true;
    } else {
        scale = 0;
    }
    ShowLevel();
}

void MWELiquidItem::SetWaterCollider() {
    if (!waterCollider || stopWaterCollider)
        return;
    Engine::Transform& t = waterCollider->GetTransform();
    Engine::Vec3 p = t.Position();
    // With the water's bottom at y 1.0, a height of 0.5 and a level of 0.4, the collider goes to y
    // 1.2.
    p.y = _waterStart + _waterHeight * Level();
    t.SetPosition(p);
}

float MWELiquidItem::MoveTorwards(float current, float target, float maxDistance) {
    // The last step lands on the target: 0.95 towards 1 by 0.1 gives 1, not 1.05.
    if (std::fabs(target - current) <= maxDistance)
        return target;
    return current + (target > current ? maxDistance : -maxDistance);
}

Color MWELiquidItem::CombineColors(Color current, Color target, float maxDist) {
    return {MoveTorwards(current.r, target.r, maxDist), MoveTorwards(current.g, target.g, maxDist),
            MoveTorwards(current.b, target.b, maxDist), MoveTorwards(current.a, target.a, maxDist)};
}

bool MWELiquidItem::FilledWithSameLiquid(Color c) const {
    if (!IsFilled())
        return false;
    Ref<MWEWaterSpriteController> water = GetInChildren<MWEWaterSpriteController>(true);
    if (!water)
        return true;
    const Color w = water->color();
    // Alpha is ignored. One channel off by 0.015 measures 0.0075 and passes; three channels off by
    // 0.01 each measure 0.015 and fail.
    return (std::fabs(c.r - w.r) + std::fabs(c.g - w.g) + std::fabs(c.b - w.b)) * 0.5f <= 0.01f;
}

void MWELiquidItem::OnSpawnedInWaterFiller(Color c) {
    scale = maxScale;
    if (controller) {
        controller->fill = Level();
        // A container that cannot be filled still gets the full level, but keeps the colour it
        // shows.
        if (CanBeFilled())
            controller->SetColor(c);
    }
    setFullOnRespawn = false;
}

void MWELiquidItem::Drink() {
    if (!IsEmpty())
        Core::PlayOnce(*this, drinkSound);
}

MW_REGISTER(MWELiquidItem, Core::MWInteractive) {
    using L = MWELiquidItem;
    type.Event<&L::OnIsFull>("OnIsFull");
    type.Event<&L::OnisEmtpy>("OnisEmtpy");
    MW_FIELDS(L, color, scale, maxScale, minScale, startTilt, endTilt, pourSpeed, drinkLevel, canDrink)
    MW_FIELDS(L, canPour, hasWaterTop, waterAngle, waterSprite, waterSocket, fillOnSpawn, drinkSound, waterCollider,
              stopWaterCollider)
}

} // namespace Mirrowen::Extensions
