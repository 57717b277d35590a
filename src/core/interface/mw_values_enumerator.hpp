// A value picker over the indexes 0 to Lenght() - 1: a tap on the outer 15 % of either side steps left or right,
// wrapping round, and a tap in the middle confirms. Every change of the index is reported with the graphic that
// shows the value, also when the index stays the same.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Core {

class MWValuesEnumerator : public Engine::Behaviour, public Engine::PointerClickHandler {
public:
    Engine::Ref<Engine::Graphic> targetObject;
    std::function<void(int, Engine::Ref<Engine::Graphic>)> indexChanged;
    std::function<void(MWValuesEnumerator&)> selected;

    std::uint32_t Lenght() const { return lenght; }
    // Keeps the index within the new length.
    void SetLenght(std::uint32_t value);
    int GetCurrentIndex() const { return index; }
    // Clamped into 0..Lenght() - 1; returns where it ended.
    int SetCurrentIndex(int i);
    void Left();
    void Right();

    void WhenPointerClick(const Engine::PointerEventData& e) override;

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWValuesEnumerator);
    void Changed();

    std::uint32_t lenght = 0;
    Engine::Ref<Engine::RectTransform> rectTransform;
    int index = 0;
};

} // namespace Mirrowen::Core
