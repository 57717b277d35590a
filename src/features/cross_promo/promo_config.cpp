/*
 * Turns the promotion's JSON texts into typed objects and answers questions about their options.
 * Each FromJson first passes its text through ParseObject, which refuses it as a whole, and then
 * lets a Reader copy the fields, dropping unusable parts one at a time so that one bad entry does
 * not cost the rest. Lookups by key walk the option lists in a fixed order, and an A/B option
 * picks one of its weighted values from its own offset plus a given fraction. ABIdentifier
 * supplies a fraction that stays the same between runs by way of the stored preferences.
 */
#include "features/cross_promo/promo_config.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>

#include "engine/device/preferences.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/json_depth.hpp"

namespace Mirrowen::Features {

namespace {

using Json = nlohmann::json;

// The offsets of options that leave theirs out are drawn apart from the game's randomness, so that a download
// arriving a frame earlier or later never changes the game.
Engine::Random& OffsetRandom() {
    // Seeded once, at the first draw, and shared by all later ones.
    static Engine::Random random(std::random_device{}());
    return random;
}

// Divides by 2 to the 32nd, so a draw of 2147483648 gives 0.5. A result of 1.0 or more is drawn
// again, which keeps to the range below 1 that the Reader demands of offsets in a file.
double DrawOffset() {
    double offset = 0;
    do
        offset = OffsetRandom().Next() / 4294967296.0;
    while (offset >= 1.0);
    return offset;
}

// Reads what a file gives of the fields, and says what it leaves out.
struct Reader {
    // Names the text in log messages. It is a view, so what it points to must outlive the Reader;
    // the callers here pass literals.
    std::string_view file;

    void Skip(std::string_view what, const std::string& why) const {
        Engine::LogWarning("Cross promotion: {} leaves out {}: {}", file, what, why);
    }

    // A member set to null counts as absent. The pointer leads into the object and holds only
    // while that object lives unchanged.
    static const Json* Member(const Json& object, const char* name) {
        auto it = object.find(name);
        return it == object.end() || it->is_null() ? nullptr : &*it;
    }

    // False means a member of the wrong kind. An absent one gives true and leaves out as it was,
    // so callers keep their default.
    bool Text(const Json& object, const char* name, std::string& out) const {
        const Json* value = Member(object, name);
        if (!value)
            return true;
        if (!value->is_string()) {
            Skip(name, "not a text");
            return false;
        }
        out = value->get<std::string>();
        return true;
    }

    // An option or an entry without a key of its own is no option: it is left out.
    bool Key(const Json& object, std::string& out, std::string_view list) const {
        const Json* key = Member(object, "Key");
        if (!key || !key->is_string()) {
            Skip(list, "an option without a key");
            return false;
        }
        out = key->get<std::string>();
        return true;
    }

    // The kind has to match exactly: a boolean option refuses 1 and "true", and the other kinds
    // take nothing but a text. On false, out is untouched.
    template <class V>
    bool Value(const Json& json, V& out) const {
        if constexpr (std::is_same_v<V, bool>) {
            if (!json.is_boolean())
                return false;
            out = json.get<bool>();
        } else {
            if (!json.is_string())
                return false;
            out = json.get<std::string>();
        }
        return true;
    }

    // Keeps the file's order and any repeated keys. An option without a "Value" stays in with the
    // default of its type, while one with a value of the wrong kind is dropped alone.
    template <class P>
    void Plain(const Json& object, const char* list, std::vector<P>& out) const {
        const Json* array = Member(object, list);
        if (!array)
            return;
        if (!array->is_array())
            return Skip(list, "not a list");
        for (const Json& item : *array) {
            if (!item.is_object()) {
                Skip(list, "an option that is not an object");
                continue;
            }
            P option;
            if (!Key(item, option.Key, list))
                continue;
            const Json* value = Member(item, "Value");
            if (value && !Value(*value, option.Value)) {
                Skip(option.Key, "a value of the wrong kind");
                continue;
            }
            out.push_back(std::move(option));
        }
    }

    // Works like Plain, but with two levels of dropping: a bad key or offset costs the whole
    // option, whereas a bad weight or value costs just that entry. An option can therefore end up
    // with no values, which GetEntry answers with an exception.
    template <class P>
    void AB(const Json& object, const char* list, std::vector<P>& out) const {
        const Json* array = Member(object, list);
        if (!array)
            return;
        if (!array->is_array())
            return Skip(list, "not a list");
        for (const Json& item : *array) {
            if (!item.is_object()) {
                Skip(list, "an option that is not an object");
                continue;
            }
            P option;
            if (!Key(item, option.Key, list))
                continue;
            if (const Json* offset = Member(item, "Offset")) {
                // Anything but a number becomes -1 and so fails the same range test. 0 is accepted
                // and 1 is refused. Without this member the offset drawn by the constructor stays.
                const double value = offset->is_number() ? offset->get<double>() : -1;
                if (!(value >= 0 && value < 1)) {
                    Skip(option.Key, "an offset outside 0..1");
                    continue;
                }
                option.Offset = value;
            }
            if (const Json* values = Member(item, "Values"); values && values->is_array()) {
                for (const Json& entry : *values) {
                    using Entry = typename decltype(option.Values)::value_type;
                    Entry e;
                    const Json* weight = entry.is_object() ? Member(entry, "Weight") : nullptr;
                    // Compared in 64 bits before the narrowing below: 2147483647 is kept, while
                    // 2147483648 is left out instead of wrapping to a negative weight.
                    if (weight && !(weight->is_number_integer() &&
                                    weight->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                    weight->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max())) {
                        Skip(option.Key, "a weight that is not a 32-bit integer");
                        continue;
                    }
                    if (!entry.is_object()) {
                        Skip(option.Key, "a value that is not an object");
                        continue;
                    }
                    if (weight)
                        e.Weight = static_cast<std::int32_t>(weight->get<std::int64_t>());
                    const Json* value = Member(entry, "Value");
                    if (value && !Value(*value, e.Value)) {
                        Skip(option.Key, "a value of the wrong kind");
                        continue;
                    }
                    option.Values.push_back(std::move(e));
                }
            }
            out.push_back(std::move(option));
        }
    }

    // The configuration, its groups, their games and a game info all carry these same six lists,
    // so they share this one reading.
    void Options(const Json& object, HaveDynamicProperties& out) const {
        Plain(object, "BooleanOptions", out.BooleanOptions);
        Plain(object, "AssetOptions", out.AssetOptions);
        Plain(object, "StringOptions", out.StringOptions);
        AB(object, "ABBooleanOptions", out.ABBooleanOptions);
        AB(object, "ABAssetOptions", out.ABAssetOptions);
        AB(object, "ABStringOptions", out.ABStringOptions);
    }
};

std::optional<Json> ParseObject(std::string_view text, std::string_view what) {
    // Measured on the raw text, so that one nested too deeply is refused before the parser builds
    // anything from it.
    if (Engine::JsonNesting(text) > Engine::MaxJsonDepth) {
        Engine::LogError("Cross promotion: the {} is refused: {}", what, Engine::JsonTooDeepText());
        return std::nullopt;
    }
    // The last argument switches exceptions off: a malformed text comes back as a discarded value,
    // which the next test catches together with a top level that is not an object.
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Engine::LogError("Cross promotion: the {} is not a JSON object", what);
        return std::nullopt;
    }
    return json;
}

} // namespace

ABPropertyBase::ABPropertyBase() : Offset(DrawOffset()) {}

// An offset of 0 counts as not yet drawn and is replaced before it is written out.
void ABPropertyBase::OnBeforeSerialize() {
    if (Offset == 0)
        Offset = DrawOffset();
}

// Turns the fraction into a place along the summed weights. With weights 1 and 3, Offset 0.5 and
// percent 0.75, p is 1.25 and wraps to 0.25; the target is 1, the sums are 1 and 4, and the first
// entry is chosen. With percent 0.25, p is 0.75, the target is 3 and the second is chosen. An
// option without values throws and leaves index alone.
const ABEntry<std::string>& ABTextureAssetDynamicProperty::GetEntry(double percent, int& index) const {
    if (Values.empty())
        throw std::out_of_range("the A/B option " + Key + " has no values");
    double p = Offset + percent;
    // One subtraction is enough while offset and percent are both at most 1. Exactly 1.0 is left
    // as it is and leads to the full total.
    if (p > 1.0)
        p -= 1.0;
    // The running sums are kept in 64 bits: downloaded weights may add up past what 32 bits hold.
    std::vector<std::int64_t> sums;
    sums.reserve(Values.size());
    std::int64_t total = 0;
    for (const auto& entry : Values)
        sums.push_back(total += entry.Weight);
    // Target and sums are compared as floats alike, so a target equal to the total still meets the
    // last sum after rounding. If all weights are 0 the target is 0 and the first entry is taken.
    const auto target = static_cast<float>(std::ceil(p * static_cast<double>(total)));
    for (std::size_t i = 0; i < Values.size(); ++i)
        if (target <= static_cast<float>(sums[i])) {
            index = static_cast<int>(i);
            return Values[i];
        }
    // Reached when no running sum meets the target; the last entry is taken so that index and
    // result still agree.
    index = static_cast<int>(Values.size()) - 1;
    return Values.back();
}

void HaveDynamicProperties::ForEachOption(const std::function<bool(const DynamicProperty&)>& visit) const {
    auto walk = [&](const auto& list) {
        for (const auto& option : list)
            if (visit(option))
                return true;
        return false;
    };
    // The first visit that returns true ends the walk, because || skips the lists that follow. The
    // order matters for repeated keys: a text option is seen before a boolean one, and plain
    // options before A/B ones.
    walk(StringOptions) || walk(BooleanOptions) || walk(AssetOptions) || walk(ABStringOptions) ||
        walk(ABBooleanOptions) || walk(ABAssetOptions);
}

// The first option with the key wins, in the order of ForEachOption. The result points into the
// given properties, so it must not be used after their lists change or go away; null means that no
// option has the key.
const DynamicProperty* TryGetProperty(const HaveDynamicProperties& properties, std::string_view search) {
    const DynamicProperty* found = nullptr;
    properties.ForEachOption([&](const DynamicProperty& option) {
        if (option.Key == search)
            found = &option;
        return found != nullptr;
    });
    return found;
}

// An absent option counts as off here, unlike the parental gate's option, whose absence still
// brings up the gate.
bool IsSwitchedOn(const HaveDynamicProperties& properties, std::string_view key) {
    const auto* option = TryGetProperty<BooleanDynamicProperty>(properties, key);
    return option && option->Value;
}

// Gives nothing only when ParseObject refuses the text. Otherwise the result holds whatever could
// be read, down to an empty configuration for "{}".
std::optional<CrossPromoConfiguration> CrossPromoConfiguration::FromJson(std::string_view text) {
    std::optional<Json> json = ParseObject(text, "configuration");
    if (!json)
        return std::nullopt;
    const Reader read{"the configuration"};
    CrossPromoConfiguration config;
    read.Text(*json, "PublicName", config.PublicName);
    read.Options(*json, config);
    const Json* groups = Reader::Member(*json, "Groups");
    if (groups && !groups->is_array())
        read.Skip("Groups", "not a list");
    else if (groups)
        for (const Json& g : *groups) {
            GamesGroup group;
            // A group without a text key is dropped together with its games.
            const Json* key = g.is_object() ? Reader::Member(g, "GroupKey") : nullptr;
            if (!key || !key->is_string()) {
                read.Skip("a group", "it has no key");
                continue;
            }
            group.GroupKey = key->get<std::string>();
            read.Options(g, group);
            if (const Json* items = Reader::Member(g, "Items"); items && items->is_array())
                for (const Json& item : *items) {
                    GameInfoReference reference;
                    const Json* infoKey = item.is_object() ? Reader::Member(item, "GameInfoKey") : nullptr;
                    // The order of the tests matters, since reading a value that is not a text as
                    // one would throw. An empty key is refused as well, and just this game is
                    // dropped from its group.
                    if (!infoKey || !infoKey->is_string() || infoKey->get<std::string>().empty()) {
                        read.Skip(group.GroupKey, "a game without a game-info key");
                        continue;
                    }
                    reference.GameInfoKey = infoKey->get<std::string>();
                    read.Options(item, reference);
                    group.Items.push_back(std::move(reference));
                }
            config.Groups.push_back(std::move(group));
        }
    return config;
}

std::optional<GameInfo> GameInfo::FromJson(std::string_view text) {
    std::optional<Json> json = ParseObject(text, "game info");
    if (!json)
        return std::nullopt;
    const Reader read{"a game info"};
    GameInfo info;
    // The result of Text is not needed here: a member of the wrong kind is logged and its field
    // keeps the default, while the rest is still read.
    read.Text(*json, "BundleIdentifier", info.BundleIdentifier);
    read.Text(*json, "PublicName", info.PublicName);
    read.Options(*json, info);
    return info;
}

// Compares whole identifiers, and the first match in the table wins. When it returns false,
// shortIdentifier is unchanged.
bool BundleIdentifierShortner::TryGetShortIdentifier(std::string_view bundleIdentifier,
                                                     std::string& shortIdentifier) const {
    for (const Entry& entry : _entries)
        if (entry.BundleIdentifier == bundleIdentifier) {
            shortIdentifier = entry.ShortIdentifier;
            return true;
        }
    return false;
}

std::optional<BundleIdentifierShortner> BundleIdentifierShortner::FromJson(std::string_view text) {
    std::optional<Json> json = ParseObject(text, "table of short identifiers");
    if (!json)
        return std::nullopt;
    const Reader read{"the table of short identifiers"};
    BundleIdentifierShortner table;
    if (const Json* entries = Reader::Member(*json, "_entries"); entries && entries->is_array())
        for (const Json& e : *entries) {
            Entry entry;
            // An entry goes when either member is of the wrong kind. One that merely lacks a
            // member stays, with that field at its default, because Text returns true for it.
            if (!e.is_object() || !read.Text(e, "ShortIdentifier", entry.ShortIdentifier) ||
                !read.Text(e, "BundleIdentifier", entry.BundleIdentifier))
                continue;
            table._entries.push_back(std::move(entry));
        }
    return table;
}

namespace CrossPromoUtils {

namespace {
// The fraction worked out at the first call, so later calls need not go to the preferences.
std::optional<double> fraction;
}

double ABIdentifier() {
    if (fraction)
        return *fraction;
    Engine::Preferences& preferences = Engine::Preferences::App();
    int source = 0;
    if (preferences.HasKey(ABIdentifierKey)) {
        source = preferences.GetInt(ABIdentifierKey);
    } else {
        std::random_device device;
        // The largest draw is one less than the divisor below, so the fraction stays under 1; a
        // draw of 1073741823 gives just under 0.5. The 64-bit draw fits an int after the cast.
        source = static_cast<int>(std::uniform_int_distribution<std::int64_t>(0, 2147483646)(device));
        // The whole number is stored, not the fraction, so the next run divides it again and gets
        // the same result. A different divisor would shift the fraction of devices that already
        // hold a number.
        preferences.SetInt(ABIdentifierKey, source);
    }
    fraction = source / 2147483647.0;
    return *fraction;
}

// Forgets just the fraction held in memory. The stored number stays, so the next call reads the
// preferences again and draws anew only if the key is gone.
void ResetABIdentifier() {
    fraction.reset();
}

} // namespace CrossPromoUtils

} // namespace Mirrowen::Features
