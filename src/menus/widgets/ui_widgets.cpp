/*
 * Turns a pointer click into a short scale tween and raises the click events when it ends, running
 * on unscaled time so that a stopped game clock does not hold it up.
 */
#include "menus/widgets/ui_widgets.hpp"

#include "engine/device/device.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"

namespace Mirrowen::Menus {

MW_ENUM(UIClickable::Type, BigBanner, Icon, Button, SmallBanner, Answer, Ok);

MW_COMPONENT(UIObject, Engine::Behaviour, uniqueID);

MW_REGISTER(UIClickable, UIObject) {
    MW_FIELDS(UIClickable, type, scale);
    type.Event<&UIClickable::OnClick>("OnClick");
}

MW_COMPONENT(UIPopup, Engine::Behaviour);

void UIClickable::WhenPointerClick(const Engine::PointerEventData&) {
    if (!_isClickable)
        return;
    // Further clicks are ignored until the tween ends, so a quick double tap raises the events
    // once.
    _isClickable = false;
    const Engine::Ref<UIClickable> self(this);
    Engine::Tween::ScaleFrom(Owner(), {scale, scale, 1}, 0.2f).Unscaled().OnComplete([self] {
        if (!self)
            return;
        self->_isClickable = true;
        self->OnClick.Raise();
        // A listener may destroy this button, so it is checked again before each further event.
        if (self)
            self->OnClickWithType.Raise(self->type);
        if (self)
            self->OnClickThis.Raise(self);
    });
}

} // namespace Mirrowen::Menus
