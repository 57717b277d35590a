/*
 * Keeps an index within a length and reports it through Changed, whether it was set, stepped or
 * clamped. WhenCreated fetches the rectangle that WhenPointerClick needs to turn a tap into a step
 * or a confirmation.
 */
#include "core/interface/mw_values_enumerator.hpp"
#include "engine/object/scene_object.hpp"

#include <algorithm>

namespace Mirrowen::Core {

MW_REGISTER(MWValuesEnumerator, Engine::Behaviour) {
    type.Field<&MWValuesEnumerator::targetObject>("targetObject");
    type.Field<&MWValuesEnumerator::lenght>("lenght").Private();
    type.Field<&MWValuesEnumerator::rectTransform>("rectTransform").Internal();
    type.Field<&MWValuesEnumerator::index>("index").Internal();
}

void MWValuesEnumerator::WhenCreated() {
    if (lenght == 0)
        lenght = 1;
    rectTransform = Get<Engine::RectTransform>();
}

void MWValuesEnumerator::Changed() {
    if (indexChanged)
        indexChanged(index, targetObject);
}

void MWValuesEnumerator::SetLenght(std::uint32_t value) {
    lenght = value;
    // Signed 64-bit, because 0 - 1 would wrap round in the unsigned type. With length 0, last is
    // -1 and the outer max still gives index 0.
    const long long last = static_cast<long long>(value) - 1;
    index = static_cast<int>(std::max(0LL, std::min<long long>(index, last)));
    Changed();
}

int MWValuesEnumerator::SetCurrentIndex(int i) {
    const long long last = static_cast<long long>(lenght) - 1;
    index = static_cast<int>(std::max(0LL, std::min<long long>(i, last)));
    Changed();
    return index;
}

void MWValuesEnumerator::Left() {
    index = index <= 0 ? static_cast<int>(lenght) - 1 : index - 1;
    Changed();
}

void MWValuesEnumerator::Right() {
    index = index + 1 >= static_cast<int>(lenght) ? 0 : index + 1;
    Changed();
}

void MWValuesEnumerator::WhenPointerClick(const Engine::PointerEventData& e) {
    Engine::RectTransform* rect = rectTransform.Get();
    Engine::Vec2 local;
    if (!rect || !rect->ScreenToLocal(e.position, local))
        return;
    const float width = rect->Size().x;
    // The local point is measured from the pivot, so the pivot's share is added back: width 200,
    // pivot 0.5 and x = 80 give 180 / 200 = 0.9, a step right.
    const float fraction = (local.x + width * rect->Pivot().x) / width;
    if (fraction > 0.85f)
        Right();
    else if (fraction < 0.15f)
        Left();
    else if (selected)
        selected(*this);
}

} // namespace Mirrowen::Core
