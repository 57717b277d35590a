/*
 * Builds and compares the full names of the built-in tags, each made of a category, a backslash
 * and an entry. Two name tables, indexed by the enum values, feed both FullName and IsEqual, so a
 * name written by ToDefault is equal to the tag it was made from. The same tables fill the
 * built-in categories that UpdateDefault adds to the asset. The registrations at the end give the
 * enums and nested types their names for reflection.
 */
#include "core/tags/mw_tags_definitions.hpp"

#include <algorithm>
#include <array>

#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

namespace {
constexpr std::string_view DefaultSocketName = "Default";
constexpr std::string_view DefaultHoverName = "DefaultHover";

// Looked up by the numeric value of DefaultSocketTags, so the order here has to follow the enum;
// swapping two entries would swap the names of two tags.
constexpr std::array<std::string_view, 16> SocketNames{
    "CharSitArea", "CharStandArea", "CharSleepAreaLeft", "CharSleepAreaRight", "CharLeftHand", "CharRightHand",
    "CharShoes",   "CharHat",       "CharOutfit",        "CharNeck",           "CharMask",     "CharGlasses",
    "CharWig",     "CharAccessory", "CharGloveRight",    "CharGloveLeft"};
// Indexed by DefaultHoverTags in the same way.
constexpr std::array<std::string_view, 2> HoverNames{"Character", "CharMouth"};

template <std::size_t N>
MWTagsDefinitions::TagCategory Builtin(std::string_view name, MWTagsDefinitions::TagCategory::Type type,
                                       const std::array<std::string_view, N>& entries) {
    // The entries are stored bare, such as CharHat, without the category in front.
    MWTagsDefinitions::TagCategory c;
    c.editable = false;
    c.name = name;
    c.type = type;
    for (std::string_view e : entries)
        c.socketTypes.push_back({std::string(e)});
    return c;
}

// Whether a tag's name is the category, a backslash and the entry, without building the full name.
bool NameIs(std::string_view name, std::string_view category, std::string_view entry) {
    // For Default and CharHat the length must be 7 + 1 + 7 = 15. Checking it first keeps the index
    // of the backslash in range and stops the two parts from overlapping. The backslash test tells
    // Default from DefaultHover, which begins with the same letters.
    return name.size() == category.size() + 1 + entry.size() && name.starts_with(category) &&
           name[category.size()] == '\\' && name.ends_with(entry);
}

bool Has(const std::vector<MWTagsDefinitions::TagCategory>& categories, std::string_view name) {
    // Compares whole names, so a category called DefaultHover does not count as Default.
    return std::any_of(categories.begin(), categories.end(), [&](const auto& c) { return c.name == name; });
}
} // namespace

std::string MWTagsDefinitions::FullName(DefaultSocketTags def) {
    // A value outside the table makes at() throw std::out_of_range.
    return std::string(DefaultSocketName) + "\\" + std::string(SocketNames.at(static_cast<std::size_t>(def)));
}

std::string MWTagsDefinitions::FullName(DefaultHoverTags def) {
    return std::string(DefaultHoverName) + "\\" + std::string(HoverNames.at(static_cast<std::size_t>(def)));
}

bool SensitiveType::IsEqual(DefaultSocketTags def) const {
    return NameIs(name, DefaultSocketName, SocketNames.at(static_cast<std::size_t>(def)));
}
bool SensitiveType::IsEqual(DefaultHoverTags def) const {
    return NameIs(name, DefaultHoverName, HoverNames.at(static_cast<std::size_t>(def)));
}
void SensitiveType::ToDefault(DefaultSocketTags def) {
    name = MWTagsDefinitions::FullName(def);
}
void SensitiveType::ToDefault(DefaultHoverTags def) {
    name = MWTagsDefinitions::FullName(def);
}

std::vector<MWTagsDefinitions::TagCategory> MWTagsDefinitions::GetDefault() const {
    // Presence is judged by category name alone: an existing category called Default keeps the
    // built-in one out, whatever entries it holds.
    std::vector<TagCategory> out;
    if (!Has(categories, DefaultSocketName))
        out.push_back(Builtin(DefaultSocketName, TagCategory::Type::Socket, SocketNames));
    if (!Has(categories, DefaultHoverName))
        out.push_back(Builtin(DefaultHoverName, TagCategory::Type::Hover, HoverNames));
    return out;
}

void MWTagsDefinitions::UpdateDefault() {
    if (Has(categories, DefaultSocketName))
        return;
    // GetDefault returns a list of its own, so growing categories inside the loop does not disturb
    // the iteration, and its elements can be moved out. Existing categories keep their places,
    // with the new ones after them.
    for (TagCategory& c : GetDefault())
        categories.push_back(std::move(c));
}

MW_REGISTER(DefaultSocketTags, Engine::NoBase) {
    using enum Mirrowen::Core::DefaultSocketTags;
    // Pairs each name with its enumerator, not with a position, so a new tag needs an entry here
    // as well as in SocketNames.
    type.Values({{"CharSitArea", CharSitArea},
                 {"CharStandArea", CharStandArea},
                 {"CharSleepAreaLeft", CharSleepAreaLeft},
                 {"CharSleepAreaRight", CharSleepAreaRight},
                 {"CharLeftHand", CharLeftHand},
                 {"CharRightHand", CharRightHand},
                 {"CharShoes", CharShoes},
                 {"CharHat", CharHat},
                 {"CharOutfit", CharOutfit},
                 {"CharNeck", CharNeck},
                 {"CharMask", CharMask},
                 {"CharGlasses", CharGlasses},
                 {"CharWig", CharWig},
                 {"CharAccessory", CharAccessory},
                 {"CharGloveRight", CharGloveRight},
                 {"CharGloveLeft", CharGloveLeft}});
}
MW_REGISTER(DefaultHoverTags, Engine::NoBase) {
    type.Values({{"Character", DefaultHoverTags::Character}, {"CharMouth", DefaultHoverTags::CharMouth}});
}
MW_REGISTER(MWTagsDefinitions::SensitiveType, Engine::NoBase) {
    // The plus sign stands for nesting, as in .NET type names, where C++ would write a double
    // colon.
    type.FullName("Mirrowen.Core.MWTagsDefinitions+SensitiveType");
    type.Field<&SensitiveType::name>("name");
}
MW_REGISTER(MWTagsDefinitions::TagCategory::Type, Engine::NoBase) {
    type.FullName("Mirrowen.Core.MWTagsDefinitions+TagCategory+Type");
    type.Values({{"Socket", MWTagsDefinitions::TagCategory::Type::Socket},
                 {"Hover", MWTagsDefinitions::TagCategory::Type::Hover}});
}
MW_REGISTER(MWTagsDefinitions::TagCategory, Engine::NoBase) {
    type.FullName("Mirrowen.Core.MWTagsDefinitions+TagCategory");
    using TC = MWTagsDefinitions::TagCategory;
    type.Fields<&TC::editable, &TC::name, &TC::socketTypes, &TC::type>("editable", "name", "socketTypes", "type");
}
MW_REGISTER(MWTagsDefinitions, Engine::DataAsset) {
    type.Field<&MWTagsDefinitions::categories>("categories");
}

} // namespace Mirrowen::Core
