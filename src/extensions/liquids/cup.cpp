/*
 * Holds a liquid level that containers pour into and a mouth drinks from. Fill raises the level
 * and mixes the colour, Pour lowers it and starts the refill check, and AfterLevelChange brings
 * the shown level and the water collider into line. FillAll repeats Fill in a routine that ends
 * when Fill reports the cup full through stopCor.
 */
#include "extensions/liquids/cup.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/liquids/water_sprite.hpp"

namespace Mirrowen::Extensions {

std::string MWECup::Tag() const {
    return "glasspour" + std::to_string(Id());
}

void MWECup::WhenStarted() {
    LiquidSetup();
    mouthSocket.name = "DefaultHover\\CharMouth";
    petMouthSocket.name = "Animals\\AnimalMouth";
    // Attached before the search for a socket, so the straw still refits the collider when the
    // early return below is taken.
    if (strawSocket) {
        strawSocket->OnReceivedObject.Add<&MWECup::RefitCollider>(this);
        strawSocket->OnRemovedObject.Add<&MWECup::RefitCollider>(this);
    }
    firstSocket = GetInChildren<MWSocket>(true);
    if (!firstSocket) {
        Engine::LogWarning("[MWECup] No socket detected!");
        return;
    }
    firstSocket->OnReceivedObject.Add<&MWECup::RefitCollider>(this);
    firstSocket->OnRemovedObject.Add<&MWECup::RefitCollider>(this);
}

void MWECup::RefitCollider(Ref<MWDraggableObject>) {
    if (Ref<Core::MWPhysics> physics = Get<Core::MWPhysics>())
        physics->UpdateDragCollider(true, true);
}

void MWECup::AfterLevelChange() {
    if (controller)
        controller->fill = Level();
    SetWaterCollider();
}

bool MWECup::Fill(float speed, Color target) {
    // An empty cup takes the new colour outright, so the last drink's colour does not mix in.
    if (IsEmpty())
        color = target;
    color = CombineColors(color, target, 4 * Engine::DeltaTime());
    if (controller)
        controller->SetColor(color);
    // A cup full of another liquid still gets here: its level is clamped back while repeated calls
    // shift the colour. OnIsFull waits until the colour matches too.
    if (!(IsFilled() && FilledWithSameLiquid(target))) {
        scale += speed;
        // With maxScale 1, a step of 0.1 from 0.95 overshoots to 1.05 and is cut back to 1.
        if (scale < maxScale) {
            AfterLevelChange();
            return true;
        }
        scale = maxScale;
        AfterLevelChange();
        if (!FilledWithSameLiquid(target))
            return false;
    }
    stopCor = true;
    OnIsFull(Ref<MWBehaviour>(this));
    return false;
}

// Returns whether the level covered the whole step. A positive step on an empty cup takes the
// second path and restarts the refill wait.
bool MWECup::Pour(float speed) {
    if (!IsFilled() && waterSocket)
        OnisEmtpy(Ref<MWBehaviour>(this));
    if (scale - speed >= 0) {
        scale -= speed;
        AfterLevelChange();
        // A drink that lands exactly on empty empties the cup as much as one that overshoots.
        if (scale <= 0)
            refillRoutine.Restart(this, YRefill());
        return true;
    }
    scale = 0;
    AfterLevelChange();
    if (Owner().ActiveInHierarchy())
        refillRoutine.Restart(this, YRefill());
    return false;
}

// A cup in view is checked again later instead of being filled before the player's eyes. A
// refillDelay of 4 waits 4 s once, then looks every second.
Engine::Routine MWECup::YRefill() {
    float delay = refillDelay;
    for (;;) {
        co_await Engine::Seconds(delay);
        if (!autoRefill || !IsEmpty())
            co_return;
        if (!mwo || !mwo->IsVisibleByCamera()) {
            scale = 1;
            if (controller)
                controller->fill = Level();
            SetWaterCollider();
            co_return;
        }
        delay = refillDelay < 3 ? refillDelay : 1;
    }
}

void MWECup::FillAll(float speed, Color col) {
    stopCor = true;
    Engine::StopRoutine(*this, Tag());
    // Cleared before the start, because YFill tests it ahead of its first step.
    stopCor = false;
    Engine::StartRoutine(*this, YFill(speed, col), Tag());
}

void MWECup::StopFilling() {
    Engine::StopRoutine(*this, Tag());
}

Engine::Routine MWECup::YFill(float speed, Color col) {
    while (!stopCor) {
        Fill(speed, col);
        co_await Engine::Seconds(0.1f);
    }
}

void MWECup::OnOverHoverHold(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    if (!canDrink || !hover || !mwo)
        return;
    const std::string& tag = hover->hoverTag.name;
    if ((tag == mouthSocket.name || tag == petMouthSocket.name) && mwo->TimeHoverSocket() > drinkDelay) {
        Drink();
        // Without this reset the cup would be drunk from on every hold event after the first
        // delay.
        mwo->SetTimeHoverSocket(0);
    }
}

void MWECup::Drink() {
    MWELiquidItem::Drink();
    stopCor = true;
    // A sip ends a running FillAll, which would otherwise go on raising the level.
    Engine::StopRoutine(*this, Tag());
    stopCor = false;
    Pour(drinkLevel > 0 ? drinkLevel : pourSpeed);
}

MW_COMPONENT(MWECup, MWELiquidItem, strawSocket, autoRefill, mouthSocket, petMouthSocket, refillDelay, drinkDelay);

} // namespace Mirrowen::Extensions
