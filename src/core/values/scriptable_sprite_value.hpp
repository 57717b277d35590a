// A picture held as a scriptable value, shown by the binders that follow it. Its plain value is the sprite's name,
// which is written into a save but cannot be read back: savers are not meant to list pictures.
#pragma once

#include <variant>

#include "core/values/scriptable_value.hpp"
#include "engine/render/sprite.hpp"

namespace Mirrowen::Core {

template <>
inline ScriptableValueKind ScriptableValue<Engine::Ref<Engine::Sprite>>::GetValueType() const {
    return ScriptableValueKind::Sprite;
}
template <>
inline JsonValue ScriptableValue<Engine::Ref<Engine::Sprite>>::GetValue() const {
    return _value ? JsonValue(_value->Name()) : JsonValue();
}
// Only none is a picture's plain value.
template <>
inline void ScriptableValue<Engine::Ref<Engine::Sprite>>::SetUntypedValue(const JsonValue& v) {
    if (!v.IsNone())
        throw std::bad_variant_access();
    SetValue(nullptr);
}

class ScriptableSpriteValue : public ScriptableValue<Engine::Ref<Engine::Sprite>> {};

} // namespace Mirrowen::Core
