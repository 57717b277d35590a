// A cup or glass: bottles pour into it, taps and machines fill it, and a mouth drinks from it. Its fill loop ends by
// itself and reports once the cup is full of the wanted colour. Times are seconds of game time.
#pragma once

#include <string>

#include "core/tags/mw_tags_definitions.hpp"
#include "engine/time/routine.hpp"
#include "extensions/liquids/liquid_container.hpp"

namespace Mirrowen::Extensions {

class MWECup : public MWELiquidItem {
public:
    Ref<MWSocket> strawSocket;
    bool autoRefill = false; // full again once out of sight
    Core::SensitiveType mouthSocket, petMouthSocket;
    float refillDelay = 1.5f;
    float drinkDelay = 0.5f; // of holding at a mouth before each drink

    // Fills by speed every 0.1 s towards col until the cup is full of it; replaces a running fill.
    void FillAll(float speed, Color col);
    void StopFilling();

    void Drink() override;
    bool Pour(float speed) override;
    bool Fill(float speed, Color target) override;

protected:
    void WhenStarted() override;
    void OnOverHoverHold(Ref<MWBehaviour> sender, Ref<MWHovering> hover) override;

private:
    MW_REFLECTED(MWECup);
    std::string Tag() const;
    void RefitCollider(Ref<MWDraggableObject> draggable);
    void AfterLevelChange();
    Engine::Routine YFill(float speed, Color col);
    Engine::Routine YRefill();

    bool stopCor = true;
    Ref<MWSocket> firstSocket;
    Engine::RoutineSlot refillRoutine;
};

} // namespace Mirrowen::Extensions
