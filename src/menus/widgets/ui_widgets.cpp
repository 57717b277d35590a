#include "menus/widgets/ui_widgets.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Menus {

MW_ENUM(UIClickable::Type, BigBanner, Icon, Button, SmallBanner, Answer, Ok);
MW_COMPONENT(UIObject, Engine::Behaviour, uniqueID);
MW_REGISTER(UIClickable, UIObject) {
    type.Fields<&UIClickable::type, &UIClickable::scale>("type", "scale");
    type.Event<&UIClickable::OnClick>("OnClick");
}
MW_COMPONENT(UIPopup, Engine::Behaviour);
MW_COMPONENT(UIPopUpMessage, UIPopup, btnOk);

void UIClickable::WhenPointerClick(const Engine::PointerEventData&) {
    if (!_isClickable)
        return;
    _isClickable = false;
    const Engine::Ref<UIClickable> self(this);
    Engine::Tween::ScaleFrom(Owner(), {scale, scale, 1}, 0.2f).Unscaled().OnComplete([self] {
        if (!self)
            return;
        self->_isClickable = true;
        self->OnClick.Raise();
        if (self)
            self->OnClickWithType.Raise(self->type);
        if (self)
            self->OnClickThis.Raise(self);
    });
}

void UIPopUpMessage::WhenStarted() {
    if (btnOk)
        btnOk->OnClick.Add<&UIPopUpMessage::Close>(this);
}

void UIPopUpMessage::WhenDestroyed() {
    if (btnOk)
        btnOk->OnClick.Remove<&UIPopUpMessage::Close>(this);
}

} // namespace Mirrowen::Menus
