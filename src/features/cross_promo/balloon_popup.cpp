/*
 * Fills the balloon's parts from one call and then lets a timed routine carry the showing from
 * growing in to hiding. Each new show restarts that routine, and hiding stops it together with the
 * running tween, so an earlier showing does not shrink a later one. While a position object is
 * set, the late step holds the balloon on it.
 */
#include "features/cross_promo/balloon_popup.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "features/services/translation.hpp"

namespace Mirrowen::Features {

void UIPopUpBalloonCrossPromo::ShowPopup(std::string messageKey, bool showOk, std::string okTextKey,
                                         Ref<Engine::Object> iconPicture, std::function<void()> okAction,
                                         Ref<Engine::SceneObject> position, bool adNotice) {
    Show();
    // The button does only what this balloon tells it.
    if (Ok) {
        // Removing first keeps the handler single when the balloon is shown again, so one press
        // runs the action once.
        Ok->OnClick.Remove<&UIPopUpBalloonCrossPromo::Pressed>(this);
        Ok->OnClick.Add<&UIPopUpBalloonCrossPromo::Pressed>(this);
        Ok->clickTarget = nullptr;
        Ok->clickOperation.clear();
    }
    okAction_ = nullptr;
    if (Message)
        Message->SetKey(std::move(messageKey));
    if (adNotice && _adTextGO)
        _adTextGO->SetActive(true);
    _initialPosition = position;
    if (Ok)
        if (const Ref<UserInterfaceTranslator> label = Ok->Owner().GetInChildren<UserInterfaceTranslator>(true))
            label->SetKey(std::move(okTextKey));
    if (icon)
        icon->sprite = iconPicture;
    okAction_ = std::move(okAction);
    if (Ok)
        Ok->Owner().SetActive(showOk);
    life_.Restart(this, Life());
}

// The shrink begins after 3 seconds and takes 0.5, so Hide comes at about 3.5 seconds; without the
// second wait Hide would cut the shrink off.
Routine UIPopUpBalloonCrossPromo::Life() {
    Engine::Tween::Scale(*this, {0.5f, 0.5f, 1}, 0.5f).Ease(Engine::Ease::OutElastic);
    co_await Seconds(3);
    Engine::Tween::Scale(*this, {0, 0, 1}, 0.5f).Ease(Engine::Ease::InElastic);
    co_await Seconds(0.5f);
    Hide();
}

void UIPopUpBalloonCrossPromo::Pressed() {
    if (okAction_)
        okAction_();
}

void UIPopUpBalloonCrossPromo::Hide() {
    if (_adTextGO)
        _adTextGO->SetActive(false);
    life_.Stop();
    Engine::Tween::Stop(*this);
    GetTransform().SetLocalScale({0, 0, 1});
    _initialPosition = nullptr;
}

void UIPopUpBalloonCrossPromo::LateInFrame() {
    // Hide clears the position object, which ends the following.
    if (_initialPosition && _initialPosition->GetTransform().Position() != GetTransform().Position())
        GetTransform().SetPosition(_initialPosition->GetTransform().Position());
}

MW_REGISTER(UIPopUpBalloonCrossPromo, Menus::UIPopup) {
    MW_FIELDS(UIPopUpBalloonCrossPromo, Message, Ok, icon, _adTextGO, _initialPosition)
    type.Operation<&UIPopUpBalloonCrossPromo::Hide>("Hide");
}

} // namespace Mirrowen::Features
