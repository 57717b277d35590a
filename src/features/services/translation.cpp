#include "features/services/translation.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/device/files.hpp"
#include "engine/device/preferences.hpp"
#include "engine/log/log.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/font.hpp"
#include "engine/render/world_text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace Mirrowen::Features {
namespace {

constexpr std::array<std::pair<SystemLanguage, std::string_view>, 23> Names{{
    {SystemLanguage::English, "English"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::Arabic, "Arabic"},
    {SystemLanguage::Danish, "Danish"},
    {SystemLanguage::Dutch, "Dutch"},
    {SystemLanguage::Finnish, "Finnish"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Norwegian, "Norwegian"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Swedish, "Swedish"},
    {SystemLanguage::Thai, "Thai"},
    {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::Greek, "Greek"},
    {SystemLanguage::Polish, "Polish"},
    {SystemLanguage::Ukrainian, "Ukrainian"},
}};

// Locale codes of the environment ("ru_RU.UTF-8" -> "ru").
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 23> Codes{{
    {"en", SystemLanguage::English},
    {"de", SystemLanguage::German},
    {"es", SystemLanguage::Spanish},
    {"ru", SystemLanguage::Russian},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"zh", SystemLanguage::ChineseSimplified},
    {"ar", SystemLanguage::Arabic},
    {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},
    {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},
    {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},
    {"nb", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},
    {"pt", SystemLanguage::Portuguese},
    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},
    {"el", SystemLanguage::Greek},
    {"pl", SystemLanguage::Polish},
    {"uk", SystemLanguage::Ukrainian},
}};

std::optional<SystemLanguage>& DeviceOverride() {
    static std::optional<SystemLanguage> language;
    return language;
}

} // namespace

std::string_view LanguageName(SystemLanguage language) {
    for (const auto& [l, name] : Names)
        if (l == language)
            return name;
    return "Unknown";
}

std::optional<SystemLanguage> LanguageFromName(std::string_view name) {
    for (const auto& [l, n] : Names)
        if (n == name)
            return l;
    if (name == "Unknown")
        return SystemLanguage::Unknown;
    return std::nullopt;
}

SystemLanguage DeviceLanguage() {
    if (DeviceOverride())
        return *DeviceOverride();
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        std::string_view text(value);
        if (text == "C" || text == "POSIX" || text.starts_with("C."))
            return SystemLanguage::English;
        if (text.starts_with("zh_TW") || text.starts_with("zh_HK"))
            return SystemLanguage::ChineseTraditional;
        for (const auto& [code, language] : Codes)
            if (text.starts_with(code) && (text.size() == 2 || text[2] == '_' || text[2] == '.' || text[2] == ':'))
                return language;
        return SystemLanguage::English;
    }
    return SystemLanguage::English;
}

const std::string* LanguageObject::GetData(std::string_view key) const {
    for (const TranslationEntry& e : entrys)
        if (e.key == key)
            return &e.data;
    return nullptr;
}

void TranslationManager::SetDeviceLanguage(std::optional<SystemLanguage> language) {
    DeviceOverride() = language;
}

void TranslationManager::Reset() {
    _fallbackLanguageData.reset();
    _currentLanguageData.reset();
    selected_ = SystemLanguage::English;
    initialized_ = false;
}

std::optional<LanguageObject> TranslationManager::Load(std::string_view name) {
    const std::filesystem::path file = Engine::Folders::ShippedAssets() / "languages" / (std::string(name) + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    LanguageObject table;
    const auto entries = doc.is_object() ? doc.find("entrys") : doc.end();
    if (doc.is_discarded() || !doc.is_object() || entries == doc.end() || !entries->is_array()) {
        Engine::LogError("translation: {} is no table of entries; its language shows English", file.string());
        return table;
    }
    for (const nlohmann::json& e : *entries) {
        if (!e.is_object() || !e.contains("key") || !e["key"].is_string())
            continue;
        const auto data = e.find("data");
        table.entrys.push_back({e["key"].get<std::string>(),
                                data != e.end() && data->is_string() ? data->get<std::string>() : std::string()});
    }
    return table;
}

void TranslationManager::Initializer() {
    initialized_ = true;
    _fallbackLanguageData = Load("English");
    const SystemLanguage system = DeviceLanguage();
    Engine::Preferences& prefs = Engine::Preferences::App();
    if (!prefs.HasKey("language")) {
        ChangeLanguage(system);
        return;
    }
    const std::string stored = prefs.GetString("language");
    if (const auto language = LanguageFromName(stored)) {
        ChangeLanguage(*language);
    } else {
        // A stored name that is no language: English, with no table of the player's own.
        selected_ = SystemLanguage::Unknown;
        _currentLanguageData.reset();
    }
}

void TranslationManager::ChangeLanguage(SystemLanguage language) {
    if (!initialized_) {
        initialized_ = true;
        _fallbackLanguageData = Load("English");
    }
    selected_ = language;
    _currentLanguageData = language == SystemLanguage::Unknown ? std::nullopt : Load(LanguageName(language));
}

bool TranslationManager::GetDataFromKey(std::string_view key, std::string& result) {
    EnsureLoaded();
    if (_currentLanguageData)
        if (const std::string* text = _currentLanguageData->GetData(key)) {
            result = *text;
            return true;
        }
    if (_fallbackLanguageData)
        if (const std::string* text = _fallbackLanguageData->GetData(key)) {
            result = *text;
            return true;
        }
    return false;
}

Engine::Font* FontByName(std::string_view fileName) {
    static std::map<std::string, Engine::Ref<Engine::Font>, std::less<>> fonts;
    if (fileName.empty() || fileName.find('/') != std::string_view::npos || fileName.find("..") != fileName.npos)
        return nullptr;
    if (auto it = fonts.find(fileName); it != fonts.end() && it->second)
        return it->second.Get();
    for (const std::string& known : {Engine::Font::PlainPath(), Engine::Font::DefaultPath()}) {
        const std::filesystem::path path = std::filesystem::path(known).parent_path() / std::string(fileName);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec))
            continue;
        Engine::Font* font = Engine::Font::Create(path.string());
        font->SetHideFlags(Engine::HideFlags::HideAndDontSave);
        fonts[std::string(fileName)] = Engine::Ref<Engine::Font>(font);
        return font;
    }
    Engine::LogWarning("translation: there is no font {}", fileName);
    return nullptr;
}

void UserInterfaceTranslator::SetKey(std::string key) {
    _key = std::move(key);
    Translate();
}

void UserInterfaceTranslator::Translate() {
    std::string text;
    if (!TranslationManager::GetDataFromKey(_key, text))
        return;
    if (Engine::Text* label = Get<Engine::Text>().Get())
        label->text = std::move(text);
    else if (Engine::WorldText* world = Get<Engine::WorldText>().Get())
        world->text = std::move(text);
}

void UserInterfaceTranslatorStatewright::WhenStarted() {
    std::string text;
    if (!TranslationManager::GetDataFromKey(key, text))
        return;
    if (Engine::StateMachine* machine = Get<Engine::StateMachine>().Get())
        if (Engine::MachineVariable* v = machine->FindVariable(variableName);
            v && v->kind == Engine::VariableKind::Text)
            v->text = std::move(text);
}

void UserInterfaceTranslatorTextMesh::WhenStarted() {
    std::string text;
    if (!TranslationManager::GetDataFromKey(key, text))
        return;
    if (Engine::WorldText* world = Get<Engine::WorldText>().Get())
        world->text = std::move(text);
}

void UserInterfaceTranslatorGlyphsmith::WhenStarted() {
    std::string text;
    if (!TranslationManager::GetDataFromKey(key, text))
        return;
    if (Engine::WorldText* world = Get<Engine::WorldText>().Get()) {
        world->text = std::move(text);
        if (TranslationExceptionGlyphsmith* exception = Get<TranslationExceptionGlyphsmith>().Get())
            exception->Format();
    }
}

void TranslationException::WhenStarted() {
    if (TranslationManager::IsUsingFallback())
        return;
    for (const LanguageObject& entry : list) {
        if (entry.language != TranslationManager::SelectedLanguage())
            continue;
        if (Engine::Text* label = Get<Engine::Text>().Get()) {
            label->fontSize = entry.fontSize;
            label->lineSpacing = entry.fontLineSpacing;
            if (Engine::RectTransform* rect = Get<Engine::RectTransform>().Get())
                rect->SetAnchoredPosition(entry.position);
        } else if (Engine::WorldText* world = Get<Engine::WorldText>().Get()) {
            world->fontSize = entry.fontSize;
            world->lineSpacing = entry.fontLineSpacing;
            GetTransform().SetLocalPosition({entry.position.x, entry.position.y, 0});
        }
    }
}

std::vector<GlyphsmithLanguageEntry> DefaultGlyphsmithEntries() {
    std::vector<GlyphsmithLanguageEntry> entries;
    for (std::size_t i = 0; i < 20; ++i)
        entries.push_back({Names[i].first, 1.f, {}});
    return entries;
}

namespace {

// Sets a face and a size per language on a text of either kind.
template <class SetFont, class SetSize>
void FormatText(const std::vector<GlyphsmithLanguageEntry>& list, SetFont setFont, SetSize setSize, bool logFallback) {
    if (TranslationManager::IsUsingFallback()) {
        if (list.empty())
            return;
        setFont(FontByName(list.front().fontAsset));
        setSize(list.front().fontSize);
        if (logFallback)
            Engine::LogInfo("Unsupported language. Using default one (English)");
        return;
    }
    for (const GlyphsmithLanguageEntry& entry : list) {
        if (entry.language != TranslationManager::SelectedLanguage())
            continue;
        if (Engine::Font* font = entry.fontAsset.empty() ? nullptr : FontByName(entry.fontAsset))
            setFont(font);
        setSize(entry.fontSize);
    }
}

int Rounded(float size) {
    return static_cast<int>(size + 0.5f);
}

} // namespace

void TranslationExceptionGlyphsmith::Format() {
    Engine::WorldText* text = Get<Engine::WorldText>().Get();
    if (!text)
        return;
    FormatText(
        list, [text](Engine::Font* font) { text->font = Engine::Ref<Engine::Font>(font); },
        [text](float size) { text->fontSize = Rounded(size); }, false);
}

void TranslationExeptionGlyphsmithPaneline::Format() {
    Engine::Text* text = Get<Engine::Text>().Get();
    if (!text)
        return;
    FormatText(
        list, [text](Engine::Font* font) { text->font = Engine::Ref<Engine::Object>(font); },
        [text](float size) { text->fontSize = Rounded(size); }, true);
}

MW_ENUM(SystemLanguage, English, German, Spanish, Russian, Japanese, Korean, ChineseSimplified, ChineseTraditional,
        Arabic, Danish, Dutch, Finnish, French, Indonesian, Italian, Norwegian, Portuguese, Swedish, Thai, Turkish,
        Greek, Polish, Ukrainian, Unknown);
MW_STRUCT(TranslationException::LanguageObject, language, fontSize, fontLineSpacing, position);
MW_STRUCT(GlyphsmithLanguageEntry, language, fontSize, fontAsset);
MW_COMPONENT(UserInterfaceTranslator, Core::MWBehaviour, _key);
MW_COMPONENT(UserInterfaceTranslatorStatewright, Core::MWBehaviour, variableName, key);
MW_COMPONENT(UserInterfaceTranslatorTextMesh, Core::MWBehaviour, key);
MW_COMPONENT(UserInterfaceTranslatorGlyphsmith, Core::MWBehaviour, key);
MW_COMPONENT(TranslationException, Core::MWBehaviour, list);
MW_COMPONENT(TranslationExceptionGlyphsmith, Core::MWBehaviour, list);
MW_COMPONENT(TranslationExeptionGlyphsmithPaneline, Core::MWBehaviour, list);

} // namespace Mirrowen::Features
