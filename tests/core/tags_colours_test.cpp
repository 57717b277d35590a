/*
 * Pins down two small pieces of core logic that need no scene: tag names with their built-in
 * categories, and the search for a picture's predominant colours. The tag tests cover exact
 * comparison and when the default categories are filled in. The colour tests feed tiny pictures
 * row by row and check which pixels count, how many colours come back and in what order.
 */
#include <gtest/gtest.h>

#include "core/colours/kmeans_predominant_color.hpp"
#include "core/tags/mw_tags_definitions.hpp"

namespace Mirrowen::Core {
namespace {

using Engine::Color;

TEST(Tags, AreEqualByExactName) {
    SensitiveType a{"Kitchen\\Pot"}, b{"Kitchen\\Pot"}, none{};
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == none);
    SensitiveType hat{"Default\\CharHat"};
    EXPECT_TRUE(hat.IsEqual(DefaultSocketTags::CharHat));
    // Letter case, the direction of the slash and a trailing space each make a different tag.
    for (const char* near : {"default\\CharHat", "Default/CharHat", "Default\\CharHat "})
        EXPECT_FALSE(SensitiveType{near}.IsEqual(DefaultSocketTags::CharHat)) << near;
    SensitiveType mouth;
    mouth.ToDefault(DefaultHoverTags::CharMouth);
    EXPECT_EQ(mouth.ToString(), "DefaultHover\\CharMouth");
}

TEST(Tags, TheBuiltInCategoriesAreAddedOnlyWhenTheSocketOneIsMissing) {
    MWTagsDefinitions empty;
    empty.UpdateDefault();
    ASSERT_EQ(empty.categories.size(), 2u);
    EXPECT_EQ(empty.categories[0].socketTypes.size(), 16u);
    EXPECT_EQ(empty.categories[0].socketTypes[6].name, "CharShoes");
    EXPECT_FALSE(empty.categories[1].editable);
    EXPECT_EQ(empty.categories[1].type, MWTagsDefinitions::TagCategory::Type::Hover);

    MWTagsDefinitions partial;
    partial.categories.push_back({true, "Default", {}, MWTagsDefinitions::TagCategory::Type::Socket});
    partial.UpdateDefault();
    EXPECT_EQ(partial.categories.size(), 1u) << "nothing is added, even the missing hover category";
    EXPECT_EQ(partial.GetDefault().size(), 1u);
}

TEST(KMeansPredominantColor, FindsTheOpaqueColoursOnly) {
    const Color red{1, 0, 0, 1}, clear{0, 1, 0, 0.5f};
    std::vector<Color> pixels(16, red);
    pixels[3] = pixels[7] = clear;
    // Half-transparent pixels are left out just as clear ones are. The loop checks the colours
    // returned, not how many there are.
    for (const Color& c : KMeansPredominantColor::Compute(pixels, 4, 4, 3))
        EXPECT_EQ(c, red);
}

TEST(KMeansPredominantColor, FewerPixelsThanClustersRepeatWhatWasFound) {
    const Color blue{0, 0, 1, 1}, clear{1, 1, 1, 0};
    // One opaque pixel for three clusters: its blue fills all three places.
    EXPECT_EQ(KMeansPredominantColor::Compute({blue, clear, clear, clear}, 2, 2, 3),
              (std::vector<Color>{blue, blue, blue}));
    // With no opaque pixel at all the asked number of colours still comes back, as transparent
    // black.
    EXPECT_EQ(KMeansPredominantColor::Compute({clear}, 1, 1, 2), (std::vector<Color>{{0, 0, 0, 0}, {0, 0, 0, 0}}));
}

TEST(KMeansPredominantColor, TheLargestClusterIsLast) {
    // Two colours in two halves: the bigger half (three columns of four) comes last.
    const Color yellow{1, 1, 0, 1}, teal{0, 0.5f, 0.5f, 1};
    std::vector<Color> pixels(16);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            pixels[static_cast<std::size_t>(y * 4 + x)] = x < 3 ? yellow : teal;
    const auto colours = KMeansPredominantColor::Compute(pixels, 4, 4, 2);
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[1], yellow);
    EXPECT_EQ(colours[0], teal);
}

} // namespace
} // namespace Mirrowen::Core
