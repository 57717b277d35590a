// Translation of the interface's texts. Scenes write a key; one set of tables, read from the content's languages/
// folder (English.json and one file per language, named as SystemLanguage names it), maps it to the text of the
// player's language, with English for whatever a language lacks. The player's language is the "language"
// preference when one is stored, else the system's. The tables are read at the first look-up, so no translator,
// the first scene's included, ever looks before they are there.
//
// A table file: {"entrys": [{"key": "play", "data": "Играть"}, ...]}
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {
class Font;
class StateMachine;
class Text;
class WorldText;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

enum class SystemLanguage : std::int32_t {
    English,
    German,
    Spanish,
    Russian,
    Japanese,
    Korean,
    ChineseSimplified,
    ChineseTraditional,
    Arabic,
    Danish,
    Dutch,
    Finnish,
    French,
    Indonesian,
    Italian,
    Norwegian,
    Portuguese,
    Swedish,
    Thai,
    Turkish,
    Greek,
    Polish,
    Ukrainian,
    Unknown,
};

// The language's name as files know it ("ChineseSimplified"); nullopt for a name that is none.
std::string_view LanguageName(SystemLanguage language);
std::optional<SystemLanguage> LanguageFromName(std::string_view name);
// The system's language, from the locale settings of the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG);
// English when none names a known one.
SystemLanguage DeviceLanguage();

class LanguageObject {
public:
    struct TranslationEntry {
        std::string key, data;
    };
    std::vector<TranslationEntry> entrys;
    // The first entry's text for exactly this key.
    const std::string* GetData(std::string_view key) const;
};

class TranslationManager {
public:
    // Reads the English table and the player's language's once; every look-up does it first.
    static void Initializer();
    static bool GetDataFromKey(std::string_view key, std::string& result);
    // Selects a language and reads its table; a language without a file shows English. Texts already written stay.
    static void ChangeLanguage(SystemLanguage language);
    static bool IsUsingFallback() {
        EnsureLoaded();
        return !_currentLanguageData;
    }
    static SystemLanguage SelectedLanguage() {
        EnsureLoaded();
        return selected_;
    }

    // Stands in for the system's language (tests); nullopt gives it back. Takes effect at the next Initializer.
    static void SetDeviceLanguage(std::optional<SystemLanguage> language);
    // Forgets the tables, so the next look-up reads them again.
    static void Reset();

private:
    static void EnsureLoaded() {
        if (!initialized_)
            Initializer();
    }
    static std::optional<LanguageObject> Load(std::string_view name);
    static inline std::optional<LanguageObject> _fallbackLanguageData, _currentLanguageData;
    static inline SystemLanguage selected_ = SystemLanguage::English;
    static inline bool initialized_ = false;
};

// The font files the exceptions may name ("NotoSans-Bold.ttf"): the system's fonts of the game's kind. None when
// there is no such file.
Engine::Font* FontByName(std::string_view fileName);

// Writes its key's text into the interface text beside it (else the world text) each time it is enabled.
class UserInterfaceTranslator : public Core::MWBehaviour {
public:
    std::string _key;
    const std::string& Key() const { return _key; }
    // Stores the key and translates at once, enabled or not.
    void SetKey(std::string key);
    void Translate();

protected:
    void WhenEnabled() override { Translate(); }
};

// Writes its key's text into a text variable of the state machine beside it, once, when it starts.
class UserInterfaceTranslatorStatewright : public Core::MWBehaviour {
public:
    std::string variableName, key;

protected:
    void WhenStarted() override;
};

// Writes its key's text into the world text beside it, once, when it starts.
class UserInterfaceTranslatorTextMesh : public Core::MWBehaviour {
public:
    std::string key;

protected:
    void WhenStarted() override;
};

// The same for a world text that has its own per-language fonts (TranslationExceptionGlyphsmith beside it).
class UserInterfaceTranslatorGlyphsmith : public Core::MWBehaviour {
public:
    std::string key;

protected:
    void WhenStarted() override;
};

// Size, line spacing and place of a text for the languages whose texts need their own, applied when it starts.
class TranslationException : public Core::MWBehaviour {
public:
    struct LanguageObject {
        SystemLanguage language = SystemLanguage::English;
        std::int32_t fontSize = 14;
        float fontLineSpacing = 1;
        Engine::Vec2 position;
    };
    std::vector<LanguageObject> list;
    void SetLanguage(SystemLanguage) {}

protected:
    void WhenStarted() override;
};

// The per-language faces and sizes of a text. The first entry serves a language with no table of its own.
struct GlyphsmithLanguageEntry {
    SystemLanguage language = SystemLanguage::English;
    float fontSize = 1;
    std::string fontAsset; // a font file name; empty keeps the text's font
};
std::vector<GlyphsmithLanguageEntry> DefaultGlyphsmithEntries();

// For a world text; formatted by its UserInterfaceTranslatorGlyphsmith.
class TranslationExceptionGlyphsmith : public Core::MWBehaviour {
public:
    using LanguageObject = GlyphsmithLanguageEntry;
    std::vector<LanguageObject> list = DefaultGlyphsmithEntries();
    void Format();
};

// For an interface text; formats itself when it starts.
class TranslationExeptionGlyphsmithPaneline : public Core::MWBehaviour {
public:
    using LanguageObject = GlyphsmithLanguageEntry;
    std::vector<LanguageObject> list = DefaultGlyphsmithEntries();
    void Format();

protected:
    void WhenStarted() override { Format(); }
};

} // namespace Mirrowen::Features
