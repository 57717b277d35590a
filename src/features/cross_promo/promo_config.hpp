// What the promotion of the family's other locations shows, as the web host describes it: one configuration file
// of groups of games, one game-info file per promoted app and the table of short identifiers that impressions are
// reported by. Every record carries named, typed options; an A/B option holds weighted values of which each device
// picks one, the same one every time.
//
//   std::optional<CrossPromoConfiguration> config = CrossPromoConfiguration::FromJson(text);
//   if (const BooleanDynamicProperty* gate = TryGetProperty<BooleanDynamicProperty>(group, "parental_gate")) ...
//
// The files come from outside: an option or an entry without its key, a value of the wrong kind or a weight that
// is not a 32-bit integer is left out with a warning, and the rest of the file is read.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/random.hpp"

namespace Mirrowen::Features {

struct DynamicProperty {
    DynamicProperty() = default;
    DynamicProperty(const DynamicProperty&) = default;
    DynamicProperty& operator=(const DynamicProperty&) = default;
    DynamicProperty(DynamicProperty&&) = default;
    DynamicProperty& operator=(DynamicProperty&&) = default;
    virtual ~DynamicProperty() = default;
    std::string Key;
};
struct StringDynamicProperty : DynamicProperty {
    std::string Value;
};
struct BooleanDynamicProperty : DynamicProperty {
    bool Value = false;
};
struct TextureAssetDynamicProperty : DynamicProperty {
    std::string Value; // the file key of a picture
};

// The base of the A/B options: Offset shifts this option's choice against the device's fraction, so that one device
// makes independent but stable choices.
struct ABPropertyBase : DynamicProperty {
    ABPropertyBase();
    double Offset = 0;
    // Before the record is written out: a zero offset is drawn anew.
    void OnBeforeSerialize();
    void OnAfterDeserialize() {}
};

template <class V>
struct ABEntry {
    std::int32_t Weight = 0;
    V Value{};
};

struct ABStringDynamicProperty : ABPropertyBase {
    std::vector<ABEntry<std::string>> Values;
};
struct ABBooleanDynamicProperty : ABPropertyBase {
    std::vector<ABEntry<bool>> Values;
};
struct ABTextureAssetDynamicProperty : ABPropertyBase {
    std::vector<ABEntry<std::string>> Values;
    // The entry for the device's fraction, and its position. Throws std::out_of_range with no values.
    const ABEntry<std::string>& GetEntry(double percent, int& index) const;
};

// Everything that carries options. Lookups walk them in this order: texts, switches, pictures, then the A/B texts,
// switches and pictures; the first option of a key wins.
struct HaveDynamicProperties {
    std::vector<BooleanDynamicProperty> BooleanOptions;
    std::vector<TextureAssetDynamicProperty> AssetOptions;
    std::vector<StringDynamicProperty> StringOptions;
    std::vector<ABBooleanDynamicProperty> ABBooleanOptions;
    std::vector<ABTextureAssetDynamicProperty> ABAssetOptions;
    std::vector<ABStringDynamicProperty> ABStringOptions;

    // Walks every option in lookup order until the visitor answers true.
    void ForEachOption(const std::function<bool(const DynamicProperty&)>& visit) const;
};

struct GameInfoReference : HaveDynamicProperties {
    std::string GameInfoKey; // the file key of the game's info
};

struct GamesGroup : HaveDynamicProperties {
    std::string GroupKey;
    std::vector<GameInfoReference> Items;
};

struct CrossPromoConfiguration : HaveDynamicProperties {
    std::string PublicName;
    std::vector<GamesGroup> Groups;
    // None when the text is not a JSON object; the reasons are logged.
    static std::optional<CrossPromoConfiguration> FromJson(std::string_view text);
};

struct GameInfo : HaveDynamicProperties {
    std::string BundleIdentifier; // the promoted app's package id
    std::string PublicName;
    static std::optional<GameInfo> FromJson(std::string_view text);
};

struct BundleIdentifierShortner {
    struct Entry {
        std::string ShortIdentifier;
        std::string BundleIdentifier;
    };
    std::vector<Entry> _entries;
    bool TryGetShortIdentifier(std::string_view bundleIdentifier, std::string& shortIdentifier) const;
    static std::optional<BundleIdentifierShortner> FromJson(std::string_view text);
};

// The first option of the key of any type, or of type T.
const DynamicProperty* TryGetProperty(const HaveDynamicProperties& properties, std::string_view search);
template <class T>
const T* TryGetProperty(const HaveDynamicProperties& properties, std::string_view search) {
    const T* found = nullptr;
    properties.ForEachOption([&](const DynamicProperty& option) {
        if (option.Key != search)
            return false;
        found = dynamic_cast<const T*>(&option);
        return found != nullptr;
    });
    return found;
}
// Whether a switch of the key is there and set.
bool IsSwitchedOn(const HaveDynamicProperties& properties, std::string_view key);

namespace CrossPromoUtils {
// The device's A/B fraction in [0, 1): its source is kept in the app's preferences, so a device keeps its choices
// across runs. Read once a run.
double ABIdentifier();
inline constexpr std::string_view ABIdentifierKey = "CrossPromoABIdentifier";
// Forgets the fraction read (tests).
void ResetABIdentifier();
} // namespace CrossPromoUtils

// Each position swaps with a position drawn from the whole list, with the game's randomness.
template <class T>
void Randomize(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        const int j = Engine::GameRandom().Range(0, n);
        std::swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(i)]);
    }
}
template <class T>
void CheckRandomize(const HaveDynamicProperties& properties, std::vector<T>& list, std::string_view key) {
    if (IsSwitchedOn(properties, key))
        Randomize(list);
}
// With the switch on, the items that shouldBeFirst marks move to the front, in their order.
template <class T, class F>
void CheckOrder(const HaveDynamicProperties& properties, std::vector<T>& list, std::string_view key, F shouldBeFirst) {
    if (!IsSwitchedOn(properties, key))
        return;
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (shouldBeFirst(list[i]))
            continue;
        for (std::size_t j = i + 1; j < n; ++j)
            if (shouldBeFirst(list[j])) {
                std::swap(list[i], list[j]);
                break;
            }
    }
}

} // namespace Mirrowen::Features
