// How the daily calendar looks and moves: the panel scales in, the seven day circles pop in one after another with a
// shrinking wait, past days show their prize and a check, today's circle grows, turns once and shows its prize, which
// then bounces every few seconds; a heart day's hearts fly as icons to the heart counter.
#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "features/behaviour.hpp"
#include "menus/widgets/ui_satellites.hpp"

namespace Mirrowen::Features {

class DayRewardPanelAnimation : public Engine::Behaviour {
public:
    struct DayGift {
        Ref<Engine::SceneObject> parent, gift, check, ray, hide, prize;
        Ref<Engine::Image> backgroundImage;
        Ref<Engine::Text> text;
        std::string dayName;
    };
    static constexpr int MinAnimationStartDelay = 2, MaxAnimationStartDelay = 5;
    static constexpr float PricePunchScale = 0.5f, DurationPunchScale = 0.4f, ElasticityPunchScale = 0.8f;
    static constexpr int VibrationPunchScale = 7;

    float windowScaleTime = 0.4f;
    float dayCircleScaleTime = 0.3f;
    float dayCircleAppearDelay = 0.3f;
    float showDayGiftTime = 0.3f;
    Engine::Ease ease = Engine::Ease::OutBack;
    Ref<Engine::SceneObject> particleGO;
    Ref<Engine::Sprite> todaySprite, normalDaySprite, lastDaySprite;
    Ref<Menus::UISatellite> heart;
    Ref<Engine::Transform> parentTransform;
    Ref<Engine::Button> _collectButton;
    std::vector<DayGift> gifts;
    Color _inactiveColor{0.6f, 0.6f, 0.6f, 1};
    Ref<Engine::Image> buttonImage;
    Ref<Engine::Text> buttonText;

    void ShowPanel(int day);
    void SetDayReward(int day);
    void ResetAnimation();
    void RewardAnimation(int amount);
    void HidePanel();
    void GiveRewardAnimation();
    void ResetPrize();
    int Day() const { return _day; }

protected:
    void WhenDestroyed() override;

private:
    MW_REFLECTED(DayRewardPanelAnimation);
    Routine ShowDays();
    Routine PrizeAnimation();
    void Tint(Color c);
    DayGift* Today();

    Ref<Engine::SceneObject> particleObject;
    int _day = 0;
    RoutineSlot days, bounce;
};

} // namespace Mirrowen::Features
