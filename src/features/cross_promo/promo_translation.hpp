// The promotion's own texts, in tables downloaded from the family's web host: one file per language in a folder,
// merged over a fallback table, kept per language for the run. A table is kept only when some file was read for
// it, so that a start without a host does not keep an empty one: the next lookup tries again.
//
//   std::optional<std::string> text = co_await translator->GetTranslationAsync(SystemLanguage::German, "title", {});
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/objects/mw_behaviour.hpp"
#include "engine/scene/data_asset.hpp"
#include "engine/time/task.hpp"
#include "features/downloads/file_client.hpp"
#include "features/services/translation.hpp"

namespace Mirrowen::Engine {
class Text;
}

namespace Mirrowen::Features {

class Translator : public Engine::DataAsset {
public:
    std::string DefaultTranslationFile = "Default.json";
    std::string TranslationsDirectory = "Translations";
    Engine::Ref<ScriptableFileClient> FileClient, DevelopmentFileClient;

    using Table = std::map<std::string, std::string, std::less<>>;

    // The key's text in the language; none when the key or the language's table is not there.
    Engine::Task<std::optional<std::string>> GetTranslationAsync(SystemLanguage language, std::string key,
                                                                 Engine::CancellationToken cancel);
    // Whether the language's table is there, loading it when it is not; loads of one language are shared.
    Engine::Task<bool> PreloadLanguageAsync(SystemLanguage language);
    // Merges into the table every listed file whose name ends with fileName; an entry without a key is left out.
    static Engine::Task<Table> Get(IFileClient& client, std::vector<std::string> files, std::string fileName,
                                   Table table);

    // Stands in for the asset's clients (tests).
    void UseClient(std::shared_ptr<IFileClient> client) { client_ = std::move(client); }
    int Listings() const { return listings_; }

private:
    MW_REFLECTED(Translator);
    struct Load {
        bool done = false;
        std::optional<Table> table;
        std::exception_ptr failure;
    };
    Engine::Task<> Initialize(SystemLanguage language, std::shared_ptr<Load> load);
    IFileClient* Client();

    std::map<SystemLanguage, Table> _translationDatas;
    std::map<SystemLanguage, std::shared_ptr<Load>> _initTasks;
    std::optional<Table> fallback_;
    std::shared_ptr<IFileClient> client_;
    int listings_ = 0;
};

// The one translation service of the promotion, over the translator asset.
class TranslationSystem {
public:
    static constexpr const char* TranslatorName = "cross_promo/translator";
    // The translator; none, with an error, when there is no such asset (the next call tries again).
    static Engine::Ref<Translator> Instance();
    static void Set(Engine::Ref<Translator> translator) { translator_ = translator; }

private:
    static inline Engine::Ref<Translator> translator_;
};

// A text of the promotion in the device's language. A late answer for a key the text no longer shows, or for a text
// that is gone, is dropped.
class TranslatedText : public Core::MWBehaviour {
public:
    std::string _key = "translation_key";
    Engine::Ref<Engine::Text> _text;
    bool _showMissingKey = true;
    Engine::Event<Engine::Ref<TranslatedText>> OnTextSet;

    void UpdateKey(std::string key);

protected:
    void WhenStarted() override { UpdateKey(_key); }

private:
    MW_REFLECTED(TranslatedText);
    Engine::Task<> Show(std::string key, std::uint64_t request);
    std::uint64_t request_ = 0;
};

// A text's font and size for chosen languages: every entry for the device's language, in order, sets the font (when
// it names one) and multiplies the size, once, when the component is made.
class FontChanger : public Core::MWBehaviour {
public:
    struct LanguageObject {
        SystemLanguage language = SystemLanguage::English;
        Engine::Ref<Engine::Object> fontAsset;
        float fontSizeMultiplier = 1;
    };
    Engine::Ref<Engine::Text> _text;
    std::vector<LanguageObject> _fonts;

    void ValidateFont(SystemLanguage language);

protected:
    void WhenCreated() override { ValidateFont(DeviceLanguage()); }

private:
    MW_REFLECTED(FontChanger);
};

// Asks for the device language's table once the scene is made, so that later lookups are quick.
class TranslationPreloader : public Core::MWBehaviour {
protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(TranslationPreloader);
};

} // namespace Mirrowen::Features
