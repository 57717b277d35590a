// What the promotion's views ask of a promoted game: its picture for this device's A/B slot, whether its app is
// here and opening it, and the variables it adds to its store address. And the customizer: where a view showed or
// was tapped, as a chain of names (carousel, then its page) with the A/B choices each level made.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "features/cross_promo/promo_config.hpp"

namespace Mirrowen::Features {

// The family's apps on this device. Only a well-formed package id is asked about or started, only an installed
// app of the family is started, and never through a shell; nothing starts without a launch entry.
class ApplicationHandler {
public:
    static bool IsAppInstalled(std::string_view identifier);
    // Whether it was started.
    static bool OpenApp(std::string_view identifier);
};

class IVarReplacer {
public:
    virtual ~IVarReplacer() = default;
    virtual const std::vector<std::pair<std::string, std::string>>& ReplacementList() const = 0;
    virtual std::string Replace(std::string input) const = 0;
    virtual void AddEntry(std::string_view key, std::string value) = 0;
};

// Text variables "{NAME}" and their values, replaced in list order; text that names no variable stays as it is.
class SimpleVarReplacer : public IVarReplacer {
public:
    SimpleVarReplacer() = default;
    const std::vector<std::pair<std::string, std::string>>& ReplacementList() const override { return list_; }
    std::string Replace(std::string input) const override;
    // A variable already there keeps its place and takes the new value.
    void AddEntry(std::string_view key, std::string value) override;

private:
    std::vector<std::pair<std::string, std::string>> list_;
};

struct ABCustomization {
    std::string Name;   // the option
    std::string Option; // the value chosen
    std::int32_t OptionIndex = 0;
    bool IsMainAB = false;
};

struct FullABCustomization {
    std::string Path; // the names down to the level that chose, joined by "."
    std::string Key;
    std::string Value;
    std::int32_t ValueIndex = 0;
    bool IsMainAB = false;
    bool operator==(const FullABCustomization&) const = default;
};

struct Customizer {
    std::string Name;
    std::vector<ABCustomization> Customizations;
    std::shared_ptr<Customizer> Children; // the inner level, or none

    std::string FullPath() const;
    std::vector<FullABCustomization> GetFullCustomizations(const std::optional<std::string>& parent = {}) const;
};

// A game of a group with its loaded info: what every view passes around.
struct ResolvedGameInfo {
    // Throws std::invalid_argument ("reference" or "info") when either is missing.
    ResolvedGameInfo(std::shared_ptr<const GameInfoReference> reference, std::shared_ptr<const GameInfo> info);
    std::shared_ptr<const GameInfoReference> Reference;
    std::shared_ptr<const GameInfo> Info;
};

namespace GameInfoExtensions {
inline constexpr std::string_view GameIconKey = "game_icon";
inline constexpr std::string_view GameBannerKey = "game_banner";
inline constexpr std::string_view HorizontalBannerKey = "horizontal_banner_icon";

// The picture key of the A/B picture option for this device; multiple when the option has more than one value.
bool TryGetAbTexture(const GameInfo& game, std::string_view key, std::string& value, int& index, bool& multiple);
bool IsAppInstalled(const GameInfo& game);
// Opens the game's app when it is installed; whether it did.
bool TryOpenApp(const GameInfo& game);
// Each text option "{NAME}" of the game adds the variable NAME with the option's value.
void AddDynamicReplacements(const HaveDynamicProperties& game, IVarReplacer& replacer);
} // namespace GameInfoExtensions

} // namespace Mirrowen::Features
