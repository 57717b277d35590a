// The gift-choice screen: at 7 hearts it offers up to three hidden gifts as bubbles. A first tap on a bubble shows a
// picture of its gift, a second takes it: 7 hearts are paid and the gift shows up in its room. Opening and closing
// without a choice offers the same gifts in the same order; every choice draws a new order.
#pragma once

#include <vector>

#include "core/handles/ref_counter.hpp"
#include "core/singletons/behaviour_singleton.hpp"
#include "core/visibility/visibility_controller.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "menus/back/back_button_handler.hpp"

namespace Mirrowen::Engine {
class Texture;
}
namespace Mirrowen::Menus {
class MWInterfaceButton;
}

namespace Mirrowen::Features {

class GiftSystemPanel : public Core::BehaviourSingleton<GiftSystemPanel>, public IChangeCurrency {
public:
    static constexpr int GiftPrice = 7;

    Ref<Engine::SceneObject> UIGiftPrefab; // one bubble: a button with a picture inside
    int SizeUI = 300;                      // width and height of each bubble
    float ShowDelay = 0.5f;                // seconds before the first bubble grows
    float ScaleSpeed = 4;                  // growth per second of each bubble
    Ref<CurrencyType> _heartsCurrency;

    Engine::Event<Ref<CurrencyType>, int> CurrencyChanged; // the payment, as -7
    Engine::Event<Ref<CurrencyType>, int>& CurrencyChangedEvent() override { return CurrencyChanged; }

    // False when it shows already or no gift is hidden.
    bool ShowGiftScreen(int itemsCount);
    void Hide();
    bool IsVisible() const { return !_elements.empty(); }
    Core::RefCountedVisibilityControl* VisibilityControl();
    // The gifts the bubbles offer, in order.
    const std::vector<Ref<MWGiftItem>>& Offered() const { return _gifts; }
    // The bubbles on screen, in order.
    const std::vector<Ref<Engine::SceneObject>>& Bubbles() const { return _elements; }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(GiftSystemPanel);
    void SetVisible(bool visible);
    void FirstPress(std::size_t index);
    void SecondPress(std::size_t index);
    Routine Grow();
    static Routine Pulse(Ref<Engine::Transform> button);
    static int DrawSeed();
    static bool HoldsAFigure(const MWGiftItem& gift);

    int _seed = 1;
    std::vector<Ref<Engine::SceneObject>> _elements;
    std::vector<Ref<MWGiftItem>> _gifts;
    std::vector<Ref<Engine::Texture>> _textures;
    Ref<Core::RefCountedVisibilityControl> _visibilityControl;
    Core::RefCounter::Handle _visibleHandle;
    RoutineSlot growth;
};

// The back key closes the screen while it shows.
class GiftSystemBackButtonHandler : public Menus::BackButtonHandlerBase {
public:
    bool HandlesBack() const override;
    void HandleBackButton() override;

protected:
    int BackOrder() const override { return 1; }
};

// Leaving the app closes the screen.
class GiftSystemCloseOnUnfocus : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    void Unfocused();
};

} // namespace Mirrowen::Features
