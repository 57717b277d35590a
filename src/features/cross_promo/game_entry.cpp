/*
 * Answers questions about a promoted game: which picture option applies, whether its app is
 * installed, and which text variables it adds. The GameInfoExtensions functions read the game's
 * properties and hand package ids to ApplicationHandler, which checks them before it asks the
 * platform or the launcher. AddDynamicReplacements feeds a replacer, whose Replace then fills the
 * variables into a text. Customizer turns a chain of nested names into dotted paths and flat rows.
 */
#include "features/cross_promo/game_entry.hpp"

#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "features/travel/app_launching.hpp"
#include "features/travel/family_apps.hpp"

namespace Mirrowen::Features {

// A malformed identifier and a failing platform query both read as not installed, so callers need
// no error handling of their own.
bool ApplicationHandler::IsAppInstalled(std::string_view identifier) {
    if (!IsWellFormedPackageId(identifier))
        return false;
    try {
        return Engine::Platform::Current().IsAppInstalled(identifier);
    } catch (const std::exception& e) {
        Engine::LogWarning("Cross promotion: the installed test of {} failed: {}", identifier, e.what());
        return false;
    }
}

bool ApplicationHandler::OpenApp(std::string_view identifier) {
    if (!IsAppInstalled(identifier))
        return false;
    // The travel map's launcher: a family package that has a launch entry, handed over as one argument.
    GPSAppHandler::GetInstalledApplications();
    return GPSAppHandler::OpenApplication(identifier);
}

// One pass is made per variable, so a value can itself contain a variable that stands later in the
// list: with {A} giving "{B}" and then {B} giving "x", "{A}" becomes "x". In the opposite order it
// stays "{B}". The search continues after the match in the old text, so a value that contains its
// own variable does not loop.
std::string SimpleVarReplacer::Replace(std::string input) const {
    for (const auto& [variable, value] : list_) {
        std::string out;
        std::size_t from = 0;
        for (std::size_t at; (at = input.find(variable, from)) != std::string::npos; from = at + variable.size())
            out.append(input, from, at - from).append(value);
        out.append(input, from, std::string::npos);
        input = std::move(out);
    }
    return input;
}

// The key comes without braces: "ID" is stored as "{ID}".
void SimpleVarReplacer::AddEntry(std::string_view key, std::string value) {
    std::string variable = "{" + std::string(key) + "}";
    for (auto& entry : list_)
        if (entry.first == variable) {
            entry.second = std::move(value);
            return;
        }
    list_.emplace_back(std::move(variable), std::move(value));
}

std::string Customizer::FullPath() const {
    return Children ? Name + "." + Children->FullPath() : Name;
}

// Rows of this level come before those of the inner ones. A "carousel" holding a "page" gives rows
// with the path "carousel", then rows with "carousel.page"; a given parent is put in front of
// both.
std::vector<FullABCustomization> Customizer::GetFullCustomizations(const std::optional<std::string>& parent) const {
    const std::string path = parent ? *parent + "." + Name : Name;
    std::vector<FullABCustomization> out;
    for (const ABCustomization& c : Customizations)
        out.push_back({path, c.Name, c.Option, c.OptionIndex, c.IsMainAB});
    if (Children)
        for (FullABCustomization& c : Children->GetFullCustomizations(path))
            out.push_back(std::move(c));
    return out;
}

ResolvedGameInfo::ResolvedGameInfo(std::shared_ptr<const GameInfoReference> reference,
                                   std::shared_ptr<const GameInfo> info)
    : Reference(std::move(reference)), Info(std::move(info)) {
    // The members are tested, not the parameters, which are empty after the move. Once
    // constructed, both pointers are set, so views read Info and Reference without a test.
    if (!Reference)
        throw std::invalid_argument("reference");
    if (!Info)
        throw std::invalid_argument("info");
}

namespace GameInfoExtensions {

// The outputs are reset first, so a false result leaves value empty, index 0 and multiple false.
bool TryGetAbTexture(const GameInfo& game, std::string_view key, std::string& value, int& index, bool& multiple) {
    value.clear();
    index = 0;
    multiple = false;
    const auto* option = TryGetProperty<ABTextureAssetDynamicProperty>(game, key);
    if (!option)
        return false;
    value = option->GetEntry(CrossPromoUtils::ABIdentifier(), index).Value;
    multiple = option->Values.size() > 1;
    return true;
}

bool IsAppInstalled(const GameInfo& game) {
    return ApplicationHandler::IsAppInstalled(game.BundleIdentifier);
}

bool TryOpenApp(const GameInfo& game) {
    return IsAppInstalled(game) && ApplicationHandler::OpenApp(game.BundleIdentifier);
}

void AddDynamicReplacements(const HaveDynamicProperties& game, IVarReplacer& replacer) {
    for (const StringDynamicProperty& option : game.StringOptions)
        if (option.Key.size() >= 2 && option.Key.front() == '{' && option.Key.back() == '}')
            replacer.AddEntry(std::string_view(option.Key).substr(1, option.Key.size() - 2), option.Value);
}

} // namespace GameInfoExtensions

} // namespace Mirrowen::Features
