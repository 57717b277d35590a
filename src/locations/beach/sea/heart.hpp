// The beach's heart: it rises where something good happened (a fish that dived, a full recycle bin) and waits. A tap
// pops it, leaves a fading burst behind and flies it into the next slot of the hearts bar, shrinking as it nears,
// where it counts one heart in each heart currency. With the bar hidden (the start room, or every gift revealed) it
// shrinks away on the spot and counts nothing. It is never saved with the room.
#pragma once

#include <vector>

#include "features/rewards/currency.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHeart : public MWInteractive, public Features::IChangeCurrency {
public:
    static constexpr int TopOrder = 32767;
    static constexpr float PopSpeed = 6; // progress a second of the pop and the burst

    float animationSpeed = 13; // the pop-in's progress a second, and the flight's units a second
    Ref<Features::CurrencyType> heartShared;
    Ref<Features::CurrencyType> heartOrlan;
    Engine::Event<Ref<Features::CurrencyType>, int> CurrencyChanged;
    Engine::Event<Ref<Features::CurrencyType>, int>& CurrencyChangedEvent() override { return CurrencyChanged; }

    // Live and tappable, at its normal size and drawing order.
    void EnableMe();
    bool Tappable() const;
    int Order() const { return order; }

protected:
    void WhenCreated() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCHeart);
    Routine YSetScale(float targetScale);
    Routine ScaleTo(float target, float speed);
    Routine YGoToMenu();
    Routine Fade(float speed);
    void SetScale(float s);
    void Count();

    std::vector<Ref<Engine::SpriteRenderer>> renderers;
    Ref<Engine::Collider2D> collider2D;
    int order = 0;
    RoutineSlot routine;
};

} // namespace Mirrowen::Locations
