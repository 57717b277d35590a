/*
 * Loads the promotion's translation tables, keeps them per language and puts the texts found in
 * them on screen. A TranslatedText passes its key to the shared Translator, which answers from
 * _translationDatas or first has Initialize list the files and merge them through Get. Callers
 * that want the same language in the meantime wait on one Load record, which carries the table or
 * the failure from Initialize to them. FontChanger stands apart and only adjusts a text's font and
 * size.
 */
#include "features/cross_promo/promo_translation.hpp"

#include <nlohmann/json.hpp>

#include "engine/device/device.hpp"
#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/json_depth.hpp"
#include "engine/reflect/register.hpp"
#include "engine/scene/assets.hpp"
#include "engine/ui/text.hpp"
#include "features/downloads/file_client_extensions.hpp"

namespace Mirrowen::Features {

IFileClient* Translator::Client() {
    if (client_)
        return client_.get();
    const Engine::Ref<ScriptableFileClient>& asset = Engine::App::IsDebugBuild() ? DevelopmentFileClient : FileClient;
    return asset.Get();
}

// Takes the table by value and hands it back, so the caller's own copy is untouched. Of two
// entries with one key the later wins, within a file and across files. An empty translation counts
// as a value here and replaces an earlier text.
Engine::Task<Translator::Table> Translator::Get(IFileClient& client, std::vector<std::string> files,
                                                std::string fileName, Table table) {
    for (const std::string& file : files) {
        if (!file.ends_with(fileName))
            continue;
        const std::optional<std::string> text = co_await Detail::ReadKeyText(client, file, {}, false);
        if (!text)
            continue;
        if (Engine::JsonNesting(*text) > Engine::MaxJsonDepth) {
            Engine::LogWarning("Cross promotion: the translations {} are refused: {}", file, Engine::JsonTooDeepText());
            continue;
        }
        // With exceptions off, broken text gives a discarded value, which the check below sorts
        // out together with a wrong shape.
        const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        const auto entries = json.is_object() ? json.find("Entries") : json.end();
        if (json.is_discarded() || !json.is_object() || entries == json.end() || !entries->is_array()) {
            Engine::LogWarning("Cross promotion: the translations {} do not read", file);
            continue;
        }
        for (const nlohmann::json& entry : *entries) {
            // An entry without a key is no entry; the ones after it still count.
            const auto key = entry.is_object() ? entry.find("Key") : entry.end();
            const auto value = entry.is_object() ? entry.find("Translation") : entry.end();
            if (!entry.is_object() || key == entry.end() || !key->is_string() || value == entry.end() ||
                !value->is_string())
                continue;
            table[key->get<std::string>()] = value->get<std::string>();
        }
    }
    co_return table;
}

// Its caller does not await it: the outcome travels in the record alone. No connection or an empty
// listing leaves both table and failure unset.
Engine::Task<> Translator::Initialize(SystemLanguage language, std::shared_ptr<Load> load) {
    try {
        IFileClient* client = Client();
        if (!client)
            throw std::invalid_argument("FileClient");
        ++listings_;
        std::vector<std::string> files = co_await client->ListFilesAsync(TranslationsDirectory, {});
        // No file listed (no host, say): no table, not even an empty fallback, so that the next lookup tries again.
        if (!files.empty()) {
            if (!fallback_)
                fallback_ = co_await Get(*client, files, DefaultTranslationFile, {});
            // The fallback is copied and the language laid over it: with "title" and "ok" in the
            // fallback and only "title" in the language's file, "title" is replaced and "ok"
            // stays.
            load->table = co_await Get(*client, files, std::string(LanguageName(language)) + ".json", *fallback_);
        }
    } catch (const InternetNotReachableException&) {
        Engine::LogWarning("Could not fetch translations for {} because there is no connection!",
                           LanguageName(language));
    } catch (...) {
        load->failure = std::current_exception();
    }
    // Set last, whatever happened, since the waiters read the record as soon as they see it.
    load->done = true;
}

Engine::Task<bool> Translator::PreloadLanguageAsync(SystemLanguage language) {
    if (_translationDatas.contains(language))
        co_return true;
    std::shared_ptr<Load> load;
    if (auto it = _initTasks.find(language); it != _initTasks.end()) {
        load = it->second;
    } else {
        load = std::make_shared<Load>();
        // Entered before the load starts, so that a second caller finds it; the shared pointer
        // keeps the record alive for those still waiting.
        _initTasks[language] = load;
        Initialize(language, load);
    }
    while (!load->done)
        co_await Engine::NextFrame();
    if (_initTasks[language] == load)
        _initTasks.erase(language);
    if (load->failure)
        std::rethrow_exception(load->failure);
    if (!load->table)
        co_return false;
    // Several waiters can get here with the same table; the first stores it and the others change
    // nothing.
    _translationDatas.try_emplace(language, *load->table);
    co_return true;
}

Engine::Task<std::optional<std::string>> Translator::GetTranslationAsync(SystemLanguage language, std::string key,
                                                                         Engine::CancellationToken) {
    const bool loaded = co_await PreloadLanguageAsync(language);
    if (!loaded)
        co_return std::nullopt;
    const Table& table = _translationDatas[language];
    const auto it = table.find(key);
    co_return it == table.end() ? std::nullopt : std::optional<std::string>(it->second);
}

Engine::Ref<Translator> TranslationSystem::Instance() {
    if (translator_)
        return translator_;
    std::string error;
    Engine::Object* asset =
        Engine::Assets::Load(Engine::TypeOf<Translator>(), Engine::Folders::ShippedAssets(), TranslatorName, error);
    translator_ = Engine::Ref<Translator>(dynamic_cast<Translator*>(asset));
    if (!translator_)
        Engine::LogError("Could not find a scriptable of type translator with name {} in Resources", TranslatorName);
    return translator_;
}

void TranslatedText::UpdateKey(std::string key) {
    // The first key is request 1. If another key makes it 2 before the answer comes, the answer
    // for 1 no longer matches in Show. An empty key counts up too, and leaves the text as it
    // stands.
    _key = key;
    ++request_; // an answer still on its way for the key before is no longer wanted
    if (key.empty())
        return;
    Show(std::move(key), request_);
}

void FontChanger::ValidateFont(SystemLanguage language) {
    if (!_text)
        return;
    for (const LanguageObject& entry : _fonts) {
        if (entry.language != language)
            continue;
        if (entry.fontAsset)
            _text->font = entry.fontAsset;
        // Works on the current size and cuts off the fraction: 25 at 0.9 gives 22, and a second
        // entry for the language goes on from 22.
        _text->fontSize = static_cast<int>(static_cast<float>(_text->fontSize) * entry.fontSizeMultiplier);
    }
}

Engine::Task<> TranslatedText::Show(std::string key, std::uint64_t request) {
    const Engine::Ref<Translator> translator = TranslationSystem::Instance();
    if (!translator) {
        Engine::LogError("No translation system!");
        co_return;
    }
    std::optional<std::string> text;
    try {
        text = co_await translator->GetTranslationAsync(DeviceLanguage(), key, {});
    } catch (const std::exception& e) {
        Engine::LogError("Cross promotion: no translation of {}: {}", key, e.what());
        co_return;
    }
    const Engine::CancellationToken alive = Engine::CancellationToken::WhenDestroyed(*this);
    if (alive.IsCancelled() || request != request_ || !_text)
        co_return;
    // An empty translation is treated like a missing one. Without _showMissingKey the text keeps
    // what it had and OnTextSet is not raised.
    if (text && !text->empty())
        _text->text = *text;
    else if (_showMissingKey)
        _text->text = "MISSING_KEY:'" + key + "'";
    else
        co_return;
    if (OnTextSet.HasHandlers())
        OnTextSet.Raise(Engine::Ref<TranslatedText>(this));
}

void TranslationPreloader::WhenCreated() {
    // The result is not waited for; a text that asks before the load ends joins it.
    if (const Engine::Ref<Translator> translator = TranslationSystem::Instance())
        translator->PreloadLanguageAsync(DeviceLanguage());
}

MW_COMPONENT(Translator, Engine::DataAsset, DefaultTranslationFile, TranslationsDirectory, FileClient,
             DevelopmentFileClient);
MW_COMPONENT(TranslatedText, Core::MWBehaviour, _key, _text, _showMissingKey);
MW_COMPONENT(TranslationPreloader, Core::MWBehaviour);
MW_STRUCT(FontChanger::LanguageObject, language, fontAsset, fontSizeMultiplier);
MW_COMPONENT(FontChanger, Core::MWBehaviour, _text, _fonts);

} // namespace Mirrowen::Features
