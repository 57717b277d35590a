/*
 * Covers shared value assets from a single change up to their storage on disk. A value tells its
 * listeners of a change; binders copy it into images, texts and renderers, and the saver writes
 * its entries to one JSON file and reads them back at its start. The fixture writes the value
 * assets as content files, and the tests reach the same loaded assets as the scene does, so
 * setting one there drives binders and saver alike. Tests of the saver put any stored file in
 * place and set the saver's options before the first frame, because that is when it loads.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/content_fixture.hpp"
#include "core/values/scriptable_sprite_value.hpp"
#include "core/values/scriptable_value.hpp"
#include "core/values/scriptable_value_saver.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace Mirrowen::Core {
namespace {

using Engine::Ref;

// Sets a text value when it starts: a change that comes in the same frame as the saver's start.
class EarlyChange : public Engine::Behaviour {
public:
    Engine::Ref<ScriptableStringValue> target;
    std::string text;

private:
    void WhenStarted() override { target->SetValue(text); }
};
MW_COMPONENT(EarlyChange, Engine::Behaviour, target, text);

struct Values : Testing::ContentTest {
    Values() {
        WriteContent("data/count.yaml", "ScriptableIntValue: {_value: 1, _defaultValue: 1}\n");
        WriteContent("data/ratio.yaml", "ScriptableFloatValue: {}\n");
        WriteContent("data/name.yaml", "ScriptableStringValue: {_value: start}\n");
        // Stored as true but reset on enable, with no default given, so a loaded copy reads false.
        WriteContent("data/seen.yaml", "ScriptableBoolValue: {_value: true, _setToDefaultOnEnable: true}\n");
    }
    std::filesystem::path File() const { return Persistent() / "ScriptableValues" / "progress.json"; }
    // Call this before the first frame, or the saver has already looked for its file.
    void Store(const std::string& text) const {
        std::filesystem::create_directories(File().parent_path());
        std::ofstream(File()) << text;
    }
    std::string Stored() const {
        std::ifstream in(File());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The saver is returned before it has started, which lets a test still change its delay or its
    // way of loading. The extra text is appended to the scene's YAML, so it must be further list
    // items at the outermost level.
    ScriptableValueSaver& Saver(const std::string& extra = {}) {
        LoadScene(R"(
- name: Saver
  ScriptableValueSaver:
    _saveKey: progress
    _entries:
      - {SaveKey: count, ValueBase: data/count}
      - {SaveKey: ratio, ValueBase: data/ratio}
      - {SaveKey: name, ValueBase: data/name}
)" + extra);
        return *Find("Saver").Get<ScriptableValueSaver>();
    }
    // T must be the type named in the content file, since the result of the cast is used
    // unchecked.
    template <class T>
    T& Value(const char* name) {
        std::string error;
        auto* asset = Engine::Assets::Load(Engine::TypeOf<T>(), Content(), name, error);
        return *dynamic_cast<T*>(asset);
    }
    // Frames until the saver's writes have landed.
    void Settle(ScriptableValueSaver& saver) {
        // Each pass lets both real time and a frame go by. The limit of 2000 passes turns a save
        // that never ends into a failure instead of a hang.
        for (int i = 0; i < 2000 && (saver.IsSaving() || saver.IsLoading()); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
        ASSERT_FALSE(saver.IsSaving() || saver.IsLoading());
    }
};

TEST(ScriptableValue, OnlyARealChangeNotifiesAndTypedListenersHearFirst) {
    ScriptableIntValue value;
    std::string heard;
    value.ValueChanged().Add(nullptr,
                             [&](IObservableValue<int>* v) { heard += "typed" + std::to_string(v->Value()) + " "; });
    value.BaseValueChanged.Add(nullptr, [&](ScriptableValueBase*) { heard += "base "; });
    // A new int value is already 0, so this is no change and nobody hears of it.
    value.SetValue(0);
    value.SetValue(4);
    // A forced notice reaches the typed listeners only, which is why no second "base" follows.
    value.ForceNotifyValueChanged();
    EXPECT_EQ(heard, "typed4 base typed4 ");

    ScriptableIntValue same;
    same.SetValue(4);
    ScriptableFloatValue other;
    other.SetValue(4);
    EXPECT_TRUE(value.Equals(static_cast<const ScriptableValueBase*>(&same)));
    EXPECT_TRUE(value.Equals(static_cast<const ScriptableValueBase*>(&value)));
    // Both hold 4, but values of different types are never equal here.
    EXPECT_FALSE(value.Equals(static_cast<const ScriptableValueBase*>(&other)));
    EXPECT_FALSE(value.Equals(static_cast<const ScriptableValue<int>*>(nullptr)));
}

TEST(ScriptableValue, PlainValuesConvertWhereTheyCan) {
    ScriptableIntValue i;
    ScriptableFloatValue f;
    ScriptableBoolValue b;
    ScriptableStringValue s;
    struct Case {
        ScriptableValueBase* holder;
        JsonValue in;
        bool set;
        JsonValue out;
    };
    // The holders keep their value from one case to the next, so the order matters. A refused
    // input leaves the last good value: 42 stays through "abc", through 2 to the power of 40,
    // which does not fit an int, and through null. Fractions are cut, 2.5 to 2. For text, null is
    // accepted and becomes empty, while a list is refused.
    for (const Case& c : {
             Case{&i, std::int64_t{3}, true, 3},
             Case{&i, 2.5, true, 2},
             Case{&i, "42", true, 42},
             Case{&i, "abc", false, 42},
             Case{&i, std::int64_t{1} << 40, false, 42},
             Case{&i, nullptr, false, 42},
             Case{&f, std::int64_t{3}, true, 3.0f},
             Case{&f, "0.25", true, 0.25f},
             Case{&b, std::int64_t{0}, true, false},
             Case{&b, "True", true, true},
             Case{&b, "yes", false, true},
             Case{&s, 1.5, true, "1.5"},
             Case{&s, nullptr, true, ""},
             Case{&s, JsonList{}, false, ""},
         }) {
        EXPECT_EQ(ScriptableValueExtensions::TrySetValue(*c.holder, c.in), c.set) << Json::Serialize(c.in);
        EXPECT_EQ(c.holder->GetValue(), c.out) << Json::Serialize(c.in);
    }
}

TEST_F(Values, BindersShowTheValueAndFollowItWhileEnabled) {
    WriteContent("data/picture.yaml", "ScriptableSpriteValue: {}\n");
    LoadScene(R"(
- {name: Canvas, Canvas: {}, children: [{name: Icon, Image: {}, RawImage: {}, Text: {}}]}
- {name: Toy, SpriteRenderer: {}}
- name: Binders
  SetImageSpriteBehaviour: {_scriptableValue: data/picture, _image: /Canvas/Icon}
  SetRawImageSpriteBehaviour: {_scriptableValue: data/picture, _rawImage: /Canvas/Icon}
  SetSpriteRendererSpriteBehaviour: {_scriptableValue: data/picture, _renderer: /Toy}
  SetGlyphTextBehaviour: {_scriptableValue: data/name, _text: /Canvas/Icon}
)");
    auto* value = &Value<ScriptableSpriteValue>("data/picture");
    Engine::SceneObject& icon = Find("Canvas/Icon");
    // No frame has run since the scene was loaded.
    EXPECT_EQ(icon.Get<Engine::Text>()->text, "start") << "shown at once";

    Engine::Texture* texture = Engine::Texture::Create(4, 4);
    Engine::Sprite* sprite = Engine::Sprite::Create(Engine::Ref<Engine::Texture>(texture));
    value->SetValue(Engine::Ref<Engine::Sprite>(sprite));
    EXPECT_EQ(icon.Get<Engine::Image>()->sprite.Get(), sprite);
    EXPECT_EQ(icon.Get<Engine::RawImage>()->texture.Get(), texture) << "the raw image takes the whole texture";
    EXPECT_EQ(Find("Toy").Get<Engine::SpriteRenderer>()->GetSprite().Get(), sprite);
    // The plain form is the sprite's name, but this works one way only: the name can't be set
    // back, as the next check shows.
    EXPECT_EQ(value->GetValue().AsString(), sprite->Name());

    // A picture's only plain value is none.
    EXPECT_FALSE(ScriptableValueExtensions::TrySetValue(*value, JsonValue(std::string("apple"))));
    EXPECT_TRUE(ScriptableValueExtensions::TrySetValue(*value, JsonValue()));
    EXPECT_FALSE(icon.Get<Engine::RawImage>()->texture);
    EXPECT_FALSE(Find("Toy").Get<Engine::SpriteRenderer>()->GetSprite());

    Find("Binders").SetActive(false);
    value->SetValue(Engine::Ref<Engine::Sprite>(sprite));
    EXPECT_FALSE(Find("Toy").Get<Engine::SpriteRenderer>()->GetSprite()) << "a disabled binder no longer follows";
    Find("Binders").SetActive(true);
    EXPECT_EQ(Find("Toy").Get<Engine::SpriteRenderer>()->GetSprite().Get(), sprite) << "and catches up when enabled";
    // The test made these two itself and so destroys them, the sprite before the texture it refers
    // to.
    Engine::DestroyImmediate(*sprite);
    Engine::DestroyImmediate(*texture);
}

TEST_F(Values, AnAssetCanGoBackToItsDefaultEachTimeItIsLoaded) {
    EXPECT_FALSE(Value<ScriptableBoolValue>("data/seen").Value());
    EXPECT_EQ(Value<ScriptableIntValue>("data/count").Value(), 1);
}

TEST_F(Values, StoredValuesLoadAtStartAndWhatCannotBeSetIsLogged) {
    Store(R"({"ratio": 3, "count": "abc", "name": "kitchen", "unknown": 7})");
    ScriptableValueSaver& saver = Saver();
    // Announced before the frame in which the saver loads and logs it.
    AllowError("Failed to set count (ScriptableIntValue) to abc");
    Frames(1);
    EXPECT_EQ(Value<ScriptableFloatValue>("data/ratio").Value(), 3.0f);
    // The text can't become an int, so the asset keeps the 1 from its content file, and the
    // entries after it still load.
    EXPECT_EQ(Value<ScriptableIntValue>("data/count").Value(), 1);
    EXPECT_EQ(Value<ScriptableStringValue>("data/name").Value(), "kitchen");
    EXPECT_FALSE(saver.IsSaving()); // loading wrote nothing
    // The file is untouched down to its spacing, its unknown key and the value that was refused.
    EXPECT_EQ(Stored(), R"({"ratio": 3, "count": "abc", "name": "kitchen", "unknown": 7})");
}

TEST_F(Values, ADelayedSaveCoversEveryChangeOfItsWait) {
    ScriptableValueSaver& saver = Saver();
    saver._delayedSave = 2;
    Frames(1);
    auto& count = Value<ScriptableIntValue>("data/count");
    count.ForceNotifyValueChanged();
    // Neither a forced notice nor setting the same value may start the delay.
    count.SetValue(count.Value());
    RunFor(3.f);
    EXPECT_FALSE(std::filesystem::exists(File())); // no change, no save
    for (int v : {2, 3, 4}) {
        count.SetValue(v);
        RunFor(0.3f);
    }
    // The two seconds run from the first change and are not restarted by later ones. The loop
    // takes 0.9 s, so this ends at 1.9 s with no file yet, and the next 0.2 s pass the mark.
    // Counted from the last change, at 0.6 s, the save would come only at 2.6 s.
    RunFor(1.0f);
    EXPECT_FALSE(std::filesystem::exists(File()));
    RunFor(0.2f);
    Settle(saver);
    // One save holds the latest count and every other entry too, in the order of the saver's list.
    EXPECT_EQ(Stored(), R"({"count":4,"ratio":0,"name":"start"})");
}

TEST_F(Values, AChangeDuringARunningSaveIsWrittenWhenItEnds) {
    ScriptableValueSaver& saver = Saver();
    Frames(1);
    Value<ScriptableIntValue>("data/count").SetValue(7);
    // Without a delay the save begins inside SetValue. No frame runs before the next change, so
    // that one falls into the running save and needs a second write.
    ASSERT_TRUE(saver.IsSaving());
    Value<ScriptableStringValue>("data/name").SetValue("garden");
    Settle(saver);
    EXPECT_EQ(Stored(), R"({"count":7,"ratio":0,"name":"garden"})");
}

TEST_F(Values, DestroyingASaverWhileASaveWaitsWritesAtOnce) {
    ScriptableValueSaver& saver = Saver();
    saver._delayedSave = 5;
    Frames(1);
    Value<ScriptableFloatValue>("data/ratio").SetValue(0.5f);
    world.DestroyImmediate(saver.Owner());
    // Read without settling first: the write has to be finished when the destruction returns, and
    // the five-second delay is not waited for.
    EXPECT_EQ(Stored(), R"({"count":1,"ratio":0.5,"name":"start"})");
}

TEST_F(Values, AChangeBeforeAnAsyncLoadEndsWaitsForTheStoredValues) {
    Store(R"({"count": 5, "name": "stored"})");
    ScriptableValueSaver& saver = Saver(R"(
- {name: Early, EarlyChange: {target: data/name, text: early}}
)");
    // Must be set before the first frame, in which the load begins and the early change arrives.
    saver._asyncLoad = true;
    Frames(1);
    Settle(saver);
    EXPECT_EQ(Value<ScriptableIntValue>("data/count").Value(), 5);
    EXPECT_EQ(Value<ScriptableStringValue>("data/name").Value(), "stored");
    // The stored file had no ratio, so its presence here proves that a save did follow the load,
    // and that it wrote the loaded name, not the early one.
    EXPECT_EQ(Stored(), R"({"count":5,"ratio":0,"name":"stored"})");
}

} // namespace
} // namespace Mirrowen::Core
