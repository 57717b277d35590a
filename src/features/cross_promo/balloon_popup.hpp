// A balloon of the promotion: a message that grows in beside a place on the screen, with an optional button and an
// advert notice, and shrinks away by itself three seconds later. Nothing in the game opens one yet; a location may.
#pragma once

#include <functional>
#include <string>

#include "features/behaviour.hpp"
#include "menus/widgets/ui_widgets.hpp"

namespace Mirrowen::Engine {
class Button;
class Image;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

class UserInterfaceTranslator;

class UIPopUpBalloonCrossPromo : public Menus::UIPopup {
public:
    Ref<UserInterfaceTranslator> Message;
    Ref<Engine::Button> Ok; // its text is a translator below it
    Ref<Engine::Image> icon;
    Ref<Engine::SceneObject> _adTextGO;
    Ref<Engine::SceneObject> _initialPosition; // the object the balloon stays on while it shows

    // Shows the message (a translation key) with the picture; the button only when showOk, with its own text key and
    // the action; the advert notice when adNotice. The balloon stays on the position object when one is given.
    void ShowPopup(std::string messageKey, bool showOk, std::string okTextKey, Ref<Engine::Object> iconPicture,
                   std::function<void()> okAction, Ref<Engine::SceneObject> position, bool adNotice);
    // Gone at once: scale 0, the notice off, no position; the balloon's object stays active.
    void Hide() override;

protected:
    void LateInFrame() override;

private:
    MW_REFLECTED(UIPopUpBalloonCrossPromo);
    Routine Life();
    void Pressed();
    std::function<void()> okAction_;
    RoutineSlot life_;
};

} // namespace Mirrowen::Features
