/*
 * Turns what is typed into two fields into the size of a frame, one side at a time as each field
 * changes, and separately offers a switch that flips an object's visibility.
 */
#include "diagnostics/banner_frame.hpp"

#include <charconv>

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_field.hpp"

namespace Mirrowen::Diagnostics {

MW_COMPONENT(CallBanner, Engine::Behaviour, widthField, heightField, frameTransform);

int WholeNumberOf(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "320" gives 320, while "320px" stops at the p and gives
    // 0. A value too large for an int gives 0 as well.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void CallBanner::WhenStarted() {
    if (widthField)
        widthField->OnValueChanged.Add<&CallBanner::WidthScale>(this);
    if (heightField)
        heightField->OnValueChanged.Add<&CallBanner::HeightScale>(this);
}

void CallBanner::WidthScale() {
    if (!widthField || widthField->text.empty() || !frameTransform)
        return;
    // Read afresh so that the height stays as it is.
    const Vec2 size = frameTransform->SizeDelta();
    frameTransform->SetSizeDelta({static_cast<float>(WholeNumberOf(widthField->text)), size.y});
}

void CallBanner::HeightScale() {
    if (!heightField || heightField->text.empty() || !frameTransform)
        return;
    const Vec2 size = frameTransform->SizeDelta();
    frameTransform->SetSizeDelta({size.x, static_cast<float>(WholeNumberOf(heightField->text))});
}

void CallBanner::CallMyBanner(Engine::SceneObject& banner) {
    banner.SetActive(!banner.ActiveInHierarchy());
}

} // namespace Mirrowen::Diagnostics
