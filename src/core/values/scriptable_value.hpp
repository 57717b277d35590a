// Scriptable values: one observable value (a flag, a number, a text, a picture) held in a data asset, so that every
// scene object, manager and scene that refers to the same asset shares it and hears of its changes without knowing the
// others.
//
// Setting a value to what it already holds notifies nobody. On a real change the typed listeners (ValueChanged) run
// first and the untyped ones (BaseValueChanged, where savers listen) after them.
#pragma once

#include <cstdint>
#include <string>

#include "core/json/json.hpp"
#include "engine/object/event.hpp"
#include "engine/scene/data_asset.hpp"

namespace Mirrowen::Core {

enum class ScriptableValueKind : std::uint8_t { Bool, Int, Float, String, Sprite };

class ScriptableValueBase : public Engine::DataAsset {
public:
    Engine::Event<ScriptableValueBase*> BaseValueChanged;

    // Tells the typed listeners again, with no change; the untyped ones hear nothing.
    virtual void ForceNotifyValueChanged() = 0;
    virtual ScriptableValueKind GetValueType() const = 0;
    // The value as a plain value: a flag, an integer, a real or a text.
    virtual JsonValue GetValue() const = 0;
    // Sets the value from a plain value of the held kind exactly; anything else is std::bad_variant_access.
    virtual void SetUntypedValue(const JsonValue& value) = 0;
    // Same holder, or both of one kind with equal values.
    virtual bool Equals(const ScriptableValueBase* other) const = 0;

protected:
    void SendChangedEvent();
};

template <class T>
class IObservableValue {
public:
    virtual ~IObservableValue() = default;
    virtual Engine::Event<IObservableValue<T>*>& ValueChanged() = 0;
    virtual const T& Value() const = 0;
    virtual void SetValue(T value) = 0;
};

template <class T>
class ScriptableValue : public ScriptableValueBase, public IObservableValue<T> {
public:
    const T& Value() const override { return _value; }
    void SetValue(T value) override {
        const bool changed = !(_value == value);
        _value = std::move(value);
        if (!changed)
            return;
        Changed();
        if (_valueChanged.HasHandlers())
            _valueChanged.Raise(this);
        SendChangedEvent();
    }
    const T& DefaultValue() const { return _defaultValue; }
    Engine::Event<IObservableValue<T>*>& ValueChanged() override { return _valueChanged; }

    void ForceNotifyValueChanged() override {
        if (_valueChanged.HasHandlers())
            _valueChanged.Raise(this);
    }
    ScriptableValueKind GetValueType() const override;
    JsonValue GetValue() const override { return JsonValue(_value); }
    void SetUntypedValue(const JsonValue& value) override;
    bool Equals(const ScriptableValueBase* other) const override {
        if (other == this)
            return true;
        const auto* same = dynamic_cast<const ScriptableValue<T>*>(other);
        return same && same->GetValueType() == GetValueType() && same->_value == _value;
    }
    bool Equals(const ScriptableValue<T>* other) const { return other && other->_value == _value; }

    T _value{};
    bool _setToDefaultOnEnable = false;
    T _defaultValue{};

protected:
    // Called on every real change, before any listener.
    virtual void Changed() {}
    void WhenEnabled() override {
        if (_setToDefaultOnEnable)
            _value = _defaultValue;
    }

private:
    Engine::Event<IObservableValue<T>*> _valueChanged;
};

template <>
inline ScriptableValueKind ScriptableValue<bool>::GetValueType() const {
    return ScriptableValueKind::Bool;
}
template <>
inline ScriptableValueKind ScriptableValue<std::int32_t>::GetValueType() const {
    return ScriptableValueKind::Int;
}
template <>
inline ScriptableValueKind ScriptableValue<float>::GetValueType() const {
    return ScriptableValueKind::Float;
}
template <>
inline ScriptableValueKind ScriptableValue<std::string>::GetValueType() const {
    return ScriptableValueKind::String;
}

template <>
inline void ScriptableValue<bool>::SetUntypedValue(const JsonValue& v) {
    SetValue(std::get<bool>(v.Get()));
}
template <>
inline void ScriptableValue<std::int32_t>::SetUntypedValue(const JsonValue& v) {
    SetValue(static_cast<std::int32_t>(std::get<std::int64_t>(v.Get())));
}
template <>
inline void ScriptableValue<float>::SetUntypedValue(const JsonValue& v) {
    SetValue(std::get<float>(v.Get()));
}
template <>
inline void ScriptableValue<std::string>::SetUntypedValue(const JsonValue& v) {
    SetValue(v.IsNone() ? std::string() : std::get<std::string>(v.Get()));
}

class ScriptableBoolValue : public ScriptableValue<bool> {};
class ScriptableIntValue : public ScriptableValue<std::int32_t> {};
class ScriptableFloatValue : public ScriptableValue<float> {};
class ScriptableStringValue : public ScriptableValue<std::string> {};

namespace ScriptableValueExtensions {
// Sets the value from a plain value, converting between flags, numbers and texts where that is exact enough (an
// integer into a real, a real into a rounded integer within range, a text that reads as a number). Returns whether
// it was set; none sets a text to empty and a picture to none, and fails for the other kinds. A picture takes no other
// value.
bool TrySetValue(ScriptableValueBase& holder, const JsonValue& value);
} // namespace ScriptableValueExtensions

} // namespace Mirrowen::Core
