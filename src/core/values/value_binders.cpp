// Components that show a scriptable value and follow its changes while they are enabled: a picture on an interface
// image, a raw image or a sprite renderer, a text on an interface label.
#include "core/values/scriptable_sprite_value.hpp"
#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace Mirrowen::Core {

using Engine::Ref;
using Engine::Sprite;
using SpriteValue = IObservableValue<Ref<Sprite>>;

// Registers the same three field names as the other holders, for the picture kind.
MW_REGISTER(ScriptableSpriteValue, ScriptableValueBase) {
    type.Field<&ScriptableSpriteValue::_value>("_value");
    type.Field<&ScriptableSpriteValue::_setToDefaultOnEnable>("_setToDefaultOnEnable");
    type.Field<&ScriptableSpriteValue::_defaultValue>("_defaultValue");
}

// Listens from enable to disable. Changes made while it is disabled are not heard, so enabling
// also applies the current value.
class SetImageSpriteBehaviour : public Engine::Behaviour {
public:
    Ref<ScriptableSpriteValue> _scriptableValue;
    Ref<Engine::Image> _image;

protected:
    void WhenEnabled() override {
        if (!_scriptableValue)
            return;
        // The event reports later changes only, so the next line shows the present value by hand.
        _scriptableValue->ValueChanged().Add<&SetImageSpriteBehaviour::Apply>(this);
        Apply(_scriptableValue.Get());
    }
    void WhenDisabled() override {
        // Removal goes to the holder the reference names now, so the reference must not be swapped
        // between enabling and disabling.
        if (_scriptableValue)
            _scriptableValue->ValueChanged().Remove<&SetImageSpriteBehaviour::Apply>(this);
    }

private:
    void Apply(SpriteValue* value) {
        // A missing image skips the update but not the subscription, so an image assigned later
        // shows the next change.
        if (_image)
            _image->sprite = value->Value();
    }
    MW_REFLECTED(SetImageSpriteBehaviour);
};
MW_COMPONENT(SetImageSpriteBehaviour, Engine::Behaviour, _scriptableValue, _image);

// Shows the whole texture the picture is cut from; no picture, no texture.
class SetRawImageSpriteBehaviour : public Engine::Behaviour {
public:
    Ref<ScriptableSpriteValue> _scriptableValue;
    Ref<Engine::RawImage> _rawImage;

protected:
    // With no holder there is nothing to follow, and the raw image keeps the texture it has.
    void WhenEnabled() override {
        if (!_scriptableValue)
            return;
        _scriptableValue->ValueChanged().Add<&SetRawImageSpriteBehaviour::Apply>(this);
        // The holder is passed as its IObservableValue base, the same type the event hands over,
        // so one method serves both paths.
        Apply(_scriptableValue.Get());
    }
    void WhenDisabled() override {
        if (_scriptableValue)
            _scriptableValue->ValueChanged().Remove<&SetRawImageSpriteBehaviour::Apply>(this);
    }

private:
    void Apply(SpriteValue* value) {
        if (!_rawImage)
            return;
        // Refers to the picture inside the holder, so it is used within this call and not kept.
        const Ref<Sprite>& sprite = value->Value();
        // Both branches build a Ref<Engine::Object> to give the conditional a single type. An
        // empty picture clears the texture, so the previous one does not stay on screen.
        _rawImage->texture = sprite ? Ref<Engine::Object>(sprite->GetTexture().Get()) : Ref<Engine::Object>();
    }
    MW_REFLECTED(SetRawImageSpriteBehaviour);
};
MW_COMPONENT(SetRawImageSpriteBehaviour, Engine::Behaviour, _scriptableValue, _rawImage);

// Follows the holder as the image binders do, but hands the picture over through SetSprite instead
// of assigning a field.
class SetSpriteRendererSpriteBehaviour : public Engine::Behaviour {
public:
    Ref<ScriptableSpriteValue> _scriptableValue;
    Ref<Engine::SpriteRenderer> _renderer;

protected:
    void WhenEnabled() override {
        if (!_scriptableValue)
            return;
        // Added on each enable and removed on each disable, so repeated toggling does not pile up
        // handlers.
        _scriptableValue->ValueChanged().Add<&SetSpriteRendererSpriteBehaviour::Apply>(this);
        Apply(_scriptableValue.Get());
    }
    void WhenDisabled() override {
        if (_scriptableValue)
            _scriptableValue->ValueChanged().Remove<&SetSpriteRendererSpriteBehaviour::Apply>(this);
    }

private:
    // An empty picture is passed on as well, so setting the holder to none reaches the renderer.
    void Apply(SpriteValue* value) {
        if (_renderer)
            _renderer->SetSprite(value->Value());
    }
    MW_REFLECTED(SetSpriteRendererSpriteBehaviour);
};
MW_COMPONENT(SetSpriteRendererSpriteBehaviour, Engine::Behaviour, _scriptableValue, _renderer);

// The text counterpart of the picture binders, following a string holder. It listens to the typed
// event, so ForceNotifyValueChanged makes it write the label again even when the text is
// unchanged.
class SetGlyphTextBehaviour : public Engine::Behaviour {
public:
    Ref<ScriptableStringValue> _scriptableValue;
    Ref<Engine::Text> _text;

protected:
    void WhenEnabled() override {
        if (!_scriptableValue)
            return;
        _scriptableValue->ValueChanged().Add<&SetGlyphTextBehaviour::Apply>(this);
        Apply(_scriptableValue.Get());
    }
    void WhenDisabled() override {
        if (_scriptableValue)
            _scriptableValue->ValueChanged().Remove<&SetGlyphTextBehaviour::Apply>(this);
    }

private:
    // Reads the text from the holder that raised the event. SetValue stores the new text before
    // raising, so this is already the new one.
    void Apply(IObservableValue<std::string>* value) {
        if (_text)
            _text->text = value->Value();
    }
    MW_REFLECTED(SetGlyphTextBehaviour);
};
MW_COMPONENT(SetGlyphTextBehaviour, Engine::Behaviour, _scriptableValue, _text);

} // namespace Mirrowen::Core
