// Translation with the shipped tables: the player's language, English for what a table lacks or a language without
// one, the translators of a first scene, and the per-language exceptions.
#include <gtest/gtest.h>

#include "engine/device/preferences.hpp"
#include "engine/render/font.hpp"
#include "engine/render/world_text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "features/services/shipped_content.hpp"
#include "features/services/translation.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// The chosen language rests in three places that outlive a test: the manager, the device language
// set for it and the stored preference. Forget clears all three, before and after each test. Look
// then asks for one key as the game's texts do.
struct Translation : Mirrowen::Testing::WorldTest {
    ShippedContent content;
    Translation() { Forget(); }
    ~Translation() override { Forget(); }
    static void Forget() {
        TranslationManager::Reset();
        TranslationManager::SetDeviceLanguage(std::nullopt);
        Engine::Preferences::App().DeleteKey("language");
    }
    // The text starts as "(none)" and is returned as it stands, so a key that no table holds can
    // be told from one whose translation is empty.
    static std::string Look(std::string_view key) {
        std::string text = "(none)";
        TranslationManager::GetDataFromKey(key, text);
        return text;
    }
};

TEST_F(Translation, ThePlayersLanguageWithEnglishForWhatItLacks) {
    struct Case {
        std::optional<SystemLanguage> device;
        const char* stored; // the "language" preference, or none
        const char* key;
        const char* shown;
        // True when the language as a whole has no table. A single missing key does not count:
        // "review_thanks" comes out in English under German while this stays false.
        bool fallback;
    };
    // The cases set the order of choice. The preference beats the device, so "Russian" wins over
    // an English device. A preference that names no language does not fall back to the device:
    // "Klingon" on a Russian device gives the English "OK".
    const Case cases[] = {
        {SystemLanguage::German, nullptr, "review_send", "Senden", false},
        {SystemLanguage::German, nullptr, "review_thanks", "Thank you!", false}, // not in the German table
        {SystemLanguage::Russian, nullptr, "try_again", "Попробуй ещё раз", false},
        {SystemLanguage::Greek, nullptr, "review_later", "Όχι τώρα", false},
        {SystemLanguage::Japanese, nullptr, "try_again", "Try again", true}, // no table ships
        {SystemLanguage::English, "Russian", "ok", "ОК", false},             // the preference wins over the device
        {SystemLanguage::Russian, "Klingon", "ok", "OK", true},              // a name that is no language
        {SystemLanguage::Russian, nullptr, "no_such_key", "(none)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + (c.stored ? c.stored : ""));
        // Without this a stored "Russian" or "Klingon", or a table already loaded, would decide
        // the cases after it.
        Forget();
        TranslationManager::SetDeviceLanguage(c.device);
        // Left unset when the case has none, since an absent preference and a stored one take
        // different paths.
        if (c.stored)
            Engine::Preferences::App().SetString("language", c.stored);
        EXPECT_EQ(Look(c.key), c.shown);
        EXPECT_EQ(TranslationManager::IsUsingFallback(), c.fallback);
    }
}

TEST_F(Translation, TheFirstScenesTranslatorsFindTheTablesAndAKeySetWhileOffWritesAtOnce) {
    // Set before the scene is loaded, because its translators look up their texts during the load.
    TranslationManager::SetDeviceLanguage(SystemLanguage::Russian);
    LoadScene(R"(
- name: Canvas
  Canvas: {}
  children:
    - {name: Again, RectTransform: {}, Text: {text: "Try again"}, UserInterfaceTranslator: {_key: try_again}}
    - {name: Off, active: false, RectTransform: {}, Text: {text: ""}, UserInterfaceTranslator: {_key: ok}}
    - {name: Unknown, RectTransform: {}, Text: {text: "As it was"}, UserInterfaceTranslator: {_key: nothing}}
)");
    // No frame has run since the load, so the very first scene already finds the tables there.
    EXPECT_EQ(Find("Canvas/Again").Get<Engine::Text>()->text, "Попробуй ещё раз");
    EXPECT_EQ(Find("Canvas/Unknown").Get<Engine::Text>()->text, "As it was");
    Engine::SceneObject& off = Find("Canvas/Off");
    // The translator on a switched-off object has not worked yet, which leaves the text empty.
    EXPECT_EQ(off.Get<Engine::Text>()->text, "");
    off.Get<UserInterfaceTranslator>()->SetKey("review_send");
    // SetKey writes without waiting for the object to be switched on; the object is still off
    // here.
    EXPECT_EQ(off.Get<Engine::Text>()->text, "Отправить");
}

TEST_F(Translation, ExceptionsApplyOnlyForTheSelectedLanguageWithATableTheLaterEntryLast) {
    TranslationManager::SetDeviceLanguage(SystemLanguage::Russian);
    // Two Russian entries stand in the first list to show their order: the later one wins, with 30
    // over 34, 1.1 over 1.2 and -12 over -10. The second component then sets the size to 36 and
    // brings the bold face.
    const char* scene = R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Title
      RectTransform: {anchoredPosition: [0, 0]}
      Text: {text: "", fontSize: 40}
      TranslationException:
        list:
          - {language: German, fontSize: 20, fontLineSpacing: 2, position: [1, 1]}
          - {language: Russian, fontSize: 34, fontLineSpacing: 1.2, position: [0, -10]}
          - {language: Russian, fontSize: 30, fontLineSpacing: 1.1, position: [0, -12]}
      TranslationExeptionGlyphsmithPaneline:
        list:
          - {language: English, fontSize: 40}
          - {language: Russian, fontSize: 36, fontAsset: NotoSans-Bold.ttf}
)";
    LoadScene(scene);
    Frames(1);
    Engine::SceneObject& canvas = Find("Canvas");
    Engine::SceneObject& title = Find("Canvas/Title");
    const auto* text = title.Get<Engine::Text>().Get();
    EXPECT_EQ(text->fontSize, 36) << "the face's size, set after the exception's";
    EXPECT_FLOAT_EQ(text->lineSpacing, 1.1f);
    EXPECT_EQ(title.Get<Engine::RectTransform>()->AnchoredPosition(), Engine::Vec2(0, -12));
    // The text holds its font through a more general type, so the cast is needed to reach the file
    // path, and it gives null if the font is of another kind or missing.
    const auto* font = dynamic_cast<const Engine::Font*>(text->font.Get());
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->FilePath().ends_with("NotoSans-Bold.ttf"));

    // A language without a table: the exception stays out, the faces take their first entry.
    Engine::DestroyImmediate(canvas);
    Forget();
    TranslationManager::SetDeviceLanguage(SystemLanguage::Japanese);
    LoadScene(scene, "second.yaml");
    Frames(1);
    const auto* second = Find("Canvas/Title").Get<Engine::Text>().Get();
    // For Japanese neither list has an entry. The size is that of the first entry of the face
    // list, English with 40, which names no font; the spacing stays at 1 because nothing from the
    // other list is applied.
    EXPECT_EQ(second->fontSize, 40);
    EXPECT_FLOAT_EQ(second->lineSpacing, 1.f);
    EXPECT_FALSE(second->font);
}

TEST_F(Translation, WorldTextsAreTranslatedWhenTheyStart) {
    TranslationManager::SetDeviceLanguage(SystemLanguage::Greek);
    LoadScene(R"(
- {name: Sign, WorldText: {text: "", fontSize: 48}, UserInterfaceTranslatorTextMesh: {key: ok}}
- name: Board
  WorldText: {text: "", fontSize: 48}
  UserInterfaceTranslatorGlyphsmith: {key: try_again}
  TranslationExceptionGlyphsmith: {list: [{language: English, fontSize: 48}, {language: Greek, fontSize: 40, fontAsset: NotoSans-Bold.ttf}]}
)");
    // The world texts are translated when their components start, so a frame has to run before
    // they are read.
    Frames(1);
    EXPECT_EQ(Find("Sign").Get<Engine::WorldText>()->text, "OK");
    const auto* board = Find("Board").Get<Engine::WorldText>().Get();
    EXPECT_EQ(board->text, "Δοκίμασε ξανά");
    // The Greek entry is the second in its list; a size of 48 would mean that the first entry, or
    // none, had been taken.
    EXPECT_EQ(board->fontSize, 40);
    ASSERT_TRUE(board->font);
    EXPECT_TRUE(board->font->FilePath().ends_with("NotoSans-Bold.ttf"));
}

} // namespace
} // namespace Mirrowen::Features::Testing
