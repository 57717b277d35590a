// Collectible hearts: small hearts hidden about the rooms. A generator brings a few out every three minutes while
// hidden gifts remain; a tap on one leaves a growing, fading copy behind, opens the hearts bar and flies the heart
// to the gift box (to a slot of the bar when opening it closed the characters popup), shrinking as it goes, and then
// counts it in each heart currency it carries.
#pragma once

#include <vector>

#include "features/behaviour.hpp"
#include "features/rewards/currency.hpp"

namespace Mirrowen::Engine {
class SortingGroup;
}

namespace Mirrowen::Features {

class MWEHeart : public MWInteractive, public IChangeCurrency {
public:
    static constexpr int MostShown = 5;
    float animationSpeed = 13;     // world units per second
    Ref<CurrencyType> heartShared; // shown by the hearts bar: the heart flies there
    Ref<CurrencyType> heartOrlan;  // a second count of the heart

    // Shown hearts, and hidden ones ready to be shown. A heart is in one of them at most.
    static inline std::vector<Ref<MWEHeart>> activeHearts;
    static inline std::vector<Ref<MWEHeart>> innactiveHearts;

    Engine::Event<Ref<CurrencyType>, int> CurrencyChanged; // +1 for each currency counted
    Engine::Event<Ref<CurrencyType>, int>& CurrencyChangedEvent() override { return CurrencyChanged; }

    // Shows up to three hidden hearts, never more than five in all; nothing once every gift is revealed.
    static void GenereateHearts();
    // Switches every heart off for the rest of the scene.
    static void Disable();

    void EnableMe();
    void SendToMenu();
    bool Shown() const;
    bool Flying() const { return flying; }

protected:
    void WhenCreated() override;
    void WhenDisabled() override { Leave(); }
    void WhenDestroyed() override { Leave(); }
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEHeart);
    void Leave();
    void Hide();
    void MoveTo(std::vector<Ref<MWEHeart>>& to);
    void ShowSprites(bool shown);
    Routine Flight();
    Routine Fade(float speed);
    void Arrive();

    std::vector<Ref<Engine::SpriteRenderer>> _renderers;
    std::vector<int> _renderOrder;
    std::vector<Ref<Engine::SortingGroup>> _groups;
    std::vector<int> _groupsOrder;
    Ref<Engine::Collider2D> _collider2D;
    Vec3 _startPosition{};
    bool flying = false;
    RoutineSlot routine;
};

// Brings hearts out: the first time after about a minute, then about every three.
class HeartsGenerateBehaviour : public MWBehaviour {
public:
    int _generateHeartsFirstTime = 60; // seconds to the first generation
    int _generateHeartsTime = 180;     // seconds between generations

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(HeartsGenerateBehaviour);
    void Tick();
    int _second = 0;
    TimedCall _timer;
};

// Keeps its object out of the room save.
class MWEIgnoreSave : public MWBehaviour {
protected:
    void WhenCreated() override;
};

} // namespace Mirrowen::Features
