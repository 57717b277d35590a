// A bottle, jug or carton. Held next to a cup or bowl it tilts towards it and pours: its level falls in steps of
// 0.1 s while the receiver rises (by twice as much) and takes on its colour. Held at a mouth it is drunk from. An
// auto-refilling bottle fills up again once it is out of sight. Angles are degrees, times seconds.
#pragma once

#include <functional>
#include <string>

#include "core/objects/require_order_and_layer_update.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/time/routine.hpp"
#include "extensions/liquids/liquid_container.hpp"

namespace Mirrowen::Core {
class MWAudioController;
}

namespace Mirrowen::Extensions {

class MWEBottle : public MWELiquidItem {
public:
    float drinkDelay = 0.5f;                   // of holding at a mouth before each drink
    Ref<Engine::ParticleSystem> waterParticle; // the stream
    bool autoRefill = false;
    bool infinite = false; // pouring never lowers the level
    Vec2 bottleEnd{0, 0};  // the mouth, from the bottle's position: where the tilt turns and targets are sought
    Ref<Engine::AudioClip> pourSound;
    float refillDelay = 1.5f;
    Ref<Engine::SpriteRenderer> targetPoint; // a marker at the watering point while held
    Vec2 wateringPoint;
    Core::SensitiveType bowlSocket, glassSocket, mouthSocket, petMouthSocket;
    std::function<void()> onConsumed; // when pouring empties it
    Vec2 offset;

    bool CanBeFilled() const override { return MWELiquidItem::CanBeFilled() && !infinite && !autoRefill; }
    bool Pouring() const { return pouring; }
    Ref<MWELiquidItem> Target() const { return _liquid; }

    void FillAll() { FillAll(0.05f); }
    void FillAll(float speed) { FillAll(speed, {0, 0, 0, 0}); }
    void FillAll(float speed, Color col);
    void Tilt(float speed, bool pour, bool left);
    void Untilt();
    void DecreaseLiquidLevel(float decreaseBy);
    Vec2 WateringPoint() const;

    void Drink() override;
    bool Pour(float speed) override;
    bool Fill(float speed, Color target) override;

protected:
    void WhenCreated() override;
    void WhenSaving() override { inited = false; }
    void WhenLoaded() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverHoverHold(Ref<MWBehaviour> sender, Ref<MWHovering> hover) override;

    void StartRefillCheck(float delay);
    std::string PourTag() const;
    std::string RotateTag() const;

    bool stopDrinkCorutine = true;

private:
    MW_REFLECTED(MWEBottle);
    void StopPourRoutines();
    void StopDrink();
    Ref<MWELiquidItem> GetClosest();
    Engine::Routine YPour(Ref<MWELiquidItem> first);
    Engine::Routine YTiltBack();
    Engine::Routine YFill(float speed, Color col);
    Engine::Routine YDrink(float speed);
    Engine::Routine YRefill(float delay);

    Color _defaultColor;
    bool inited = false;
    bool pouring = false;
    Ref<Core::MWAudioController> aud;
    Ref<MWELiquidItem> _liquid;
    Engine::RoutineSlot refillRoutine;
    // Reused by every hold frame, so that aiming allocates nothing.
    std::vector<Ref<Core::IRequireOrderAndLayerUpdate>> inputsUnder;
};

} // namespace Mirrowen::Extensions
