/*
 * Checks the data behind the promotion views without building any view: weighted choices, the
 * downloaded configuration, option lookups and ordering, store addresses, impression bundles,
 * customization paths and install records. Each test builds its input by hand or from inline JSON,
 * calls the code directly and compares the values that come back. Nothing is passed from one test
 * to the next, so they can run in any order. Several expected values are exact texts or lengths,
 * so a change of format shows up here even when the logic still holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/date_time.hpp"
#include "features/cross_promo/game_entry.hpp"
#include "features/cross_promo/install_records.hpp"
#include "features/cross_promo/promo_config.hpp"
#include "features/cross_promo/promo_events.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features {
namespace {

using PromoConfigTest = Testing::WorldTest;

// Each value is named after its position, so the text that comes back tells which entry was chosen
// and can be checked against the reported index.
ABTextureAssetDynamicProperty Pictures(double offset, std::vector<std::int32_t> weights) {
    ABTextureAssetDynamicProperty option;
    option.Key = "game_icon";
    option.Offset = offset;
    for (std::size_t i = 0; i < weights.size(); ++i)
        option.Values.push_back({weights[i], "pic" + std::to_string(i)});
    return option;
}

// The entry taken is the first whose running sum, as a share of the total, reaches the percent.
// Weights 1, 1, 2 end at 0.25, 0.5 and 1: 0.25 still belongs to entry 0, 0.3 to entry 1 and 0.6 to
// entry 2. A percent of 1.0 must not wrap to 0, or it would give entry 0 instead of the last. When
// all weights are 0, the first entry is taken.
TEST_F(PromoConfigTest, AnABChoiceFollowsTheRunningSumsOfTheWeights) {
    struct Case {
        double offset, percent;
        std::vector<std::int32_t> weights;
        int index;
    };
    for (const Case& c : std::vector<Case>{{0, 0.25, {1, 1, 2}, 0},
                                           {0, 0.3, {1, 1, 2}, 1},
                                           {0, 0.6, {1, 1, 2}, 2},
                                           {0, 1.0, {1, 1, 2}, 2},
                                           {0.8, 0.5, {1, 1, 2}, 1}, // 0.8 + 0.5 wraps to 0.3
                                           {0, 0, {0, 5}, 0},        // p = 0: the first, even of weight 0
                                           {0, 0.1, {0, 5}, 1},
                                           {0, 0.7, {0, 0, 0}, 0},
                                           // Weights whose sum passes what 32 bits hold: the sums stay right.
                                           {0, 0.6, {2000000000, 2000000000, 1}, 1},
                                           {0, 0.4, {2000000000, 2000000000, 1}, 0}}) {
        SCOPED_TRACE(c.offset + c.percent);
        int index = -1;
        EXPECT_EQ(Pictures(c.offset, c.weights).GetEntry(c.percent, index).Value, "pic" + std::to_string(c.index));
        EXPECT_EQ(index, c.index);
    }
    int index = 0;
    // With no values there is no entry to return, so the call throws and a caller must expect
    // that.
    EXPECT_THROW(Pictures(0, {}).GetEntry(0.5, index), std::out_of_range);
}

// A downloaded file whose options, groups or games lack their keys, or whose weights do not fit, keeps the rest.
TEST_F(PromoConfigTest, AConfigurationKeepsWhatReadsAndLeavesOutEntriesWithoutKeys) {
    const auto config = CrossPromoConfiguration::FromJson(R"({
        "PublicName": "House",
        "StringOptions": [{"Value": "no key"}, {"Key": "click_url", "Value": "https://store/{TARGET_IDENTIFIER}"}],
        "Groups": [
            {"Items": [{"GameInfoKey": "a.json"}]},
            {"GroupKey": "corner",
             "BooleanOptions": [{"Key": 3, "Value": true}, {"Key": "enabled", "Value": "yes"}, {"Key": "parental_gate", "Value": true}],
             "ABAssetOptions": [{"Key": "pic", "Offset": 0.5, "Values": [{"Weight": 99999999999, "Value": "x"}, {"Weight": 2, "Value": "y"}]}],
             "Items": [{"GameInfoKey": "a.json"}, {"StringOptions": []}, {"GameInfoKey": ""}, {"GameInfoKey": "b.json"}]},
            {"GroupKey": "carousel"}
        ]})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->PublicName, "House");
    // The option without a key is dropped and its neighbour stays. The same happens to the group
    // without a GroupKey, and its item goes with it, so "corner" becomes group 0.
    ASSERT_EQ(config->StringOptions.size(), 1u);
    ASSERT_EQ(config->Groups.size(), 2u);
    const GamesGroup& corner = config->Groups[0];
    EXPECT_EQ(corner.GroupKey, "corner");
    // The key 3 is not a text and "yes" is not a boolean, so both options are left out rather than
    // converted.
    ASSERT_EQ(corner.BooleanOptions.size(), 1u);
    EXPECT_EQ(corner.BooleanOptions[0].Key, "parental_gate");
    ASSERT_EQ(corner.ABAssetOptions.size(), 1u);
    // The weight 99999999999 does not fit 32 bits. Only that value is lost, and the option keeps
    // the other.
    ASSERT_EQ(corner.ABAssetOptions[0].Values.size(), 1u);
    EXPECT_EQ(corner.ABAssetOptions[0].Values[0].Value, "y");
    ASSERT_EQ(corner.Items.size(), 2u);
    EXPECT_EQ(corner.Items[1].GameInfoKey, "b.json");
    EXPECT_TRUE(config->Groups[1].Items.empty());
    // One allowance for each failed read below: an array is valid JSON but not an object, and the
    // second text breaks off. Both give an empty result and do not throw.
    AllowError("not a JSON object");
    AllowError("not a JSON object");
    EXPECT_FALSE(CrossPromoConfiguration::FromJson("[1, 2]"));
    EXPECT_FALSE(CrossPromoConfiguration::FromJson("{\"Groups\": "));
}

// The same key sits in a text and in two switches. The untyped lookup stops at the text, while the
// typed one passes over it to the first switch. Only the second switch is true, so reading false
// proves which one was found. Keys are case-sensitive.
TEST_F(PromoConfigTest, LookupsWalkTextsFirstAndTheTypedOneFindsItsType) {
    GamesGroup group;
    group.StringOptions.push_back({});
    group.StringOptions[0].Key = "enabled";
    group.BooleanOptions.resize(2);
    group.BooleanOptions[0].Key = group.BooleanOptions[1].Key = "enabled";
    group.BooleanOptions[1].Value = true;
    EXPECT_NE(dynamic_cast<const StringDynamicProperty*>(TryGetProperty(group, "enabled")), nullptr);
    const auto* flag = TryGetProperty<BooleanDynamicProperty>(group, "enabled");
    ASSERT_TRUE(flag);
    EXPECT_FALSE(flag->Value); // the first switch of the key
    EXPECT_EQ(TryGetProperty(group, "Enabled"), nullptr);
}

TEST_F(PromoConfigTest, MarkedItemsMoveToTheFrontOnlyWithTheSwitchOn) {
    GamesGroup group;
    std::vector<int> list{0, 1, 0, 1};
    CheckOrder(group, list, "order_new", [](int v) { return v == 1; });
    EXPECT_EQ(list, (std::vector<int>{0, 1, 0, 1}));
    group.BooleanOptions.push_back({});
    group.BooleanOptions[0].Key = "order_new";
    group.BooleanOptions[0].Value = true;
    std::vector<std::string> games{"a", "B", "c", "D"};
    CheckOrder(group, games, "order_new", [](const std::string& v) { return std::isupper(v[0]) != 0; });
    // Marked items keep their order, but the others may not. Swapping each marked item forward
    // gives this result: a B c D becomes B a c D, then B D c a.
    EXPECT_EQ(games, (std::vector<std::string>{"B", "D", "c", "a"}));
}

TEST_F(PromoConfigTest, AStoreAddressIsExpandedInTheVariablesOrder) {
    SimpleVarReplacer replacer;
    replacer.AddEntry("TARGET_IDENTIFIER_URL_SAFE", "abc");
    replacer.AddEntry("APPLICATION_IDENTIFIER", "x.y");
    replacer.AddEntry("SENDER", "Screen.Header");
    GameInfo game;
    game.StringOptions.resize(3);
    game.StringOptions[0].Key = "{SENDER}";
    game.StringOptions[0].Value = "corner";
    game.StringOptions[1].Key = "{CAMPAIGN";
    game.StringOptions[2].Key = "{CAMPAIGN}";
    game.StringOptions[2].Value = "winter";
    GameInfoExtensions::AddDynamicReplacements(game, replacer);
    // Three entries were added and the game brings one new name, CAMPAIGN, which makes four. Its
    // SENDER replaces the value already there instead of adding a second entry, and the key
    // without its closing brace is skipped.
    EXPECT_EQ(replacer.ReplacementList().size(), 4u);
    EXPECT_EQ(replacer.Replace("https://s/?id={TARGET_IDENTIFIER_URL_SAFE}&from={APPLICATION_IDENTIFIER}&s={SENDER}"
                               "&c={CAMPAIGN}&u={UNKNOWN}"),
              "https://s/?id=abc&from=x.y&s=corner&c=winter&u={UNKNOWN}");
}

TEST_F(PromoConfigTest, OnlyPlainHttpHttpsAndStoreAddressesLeaveTheGame) {
    for (const char* address : {"https://store.example/app?id=org.mirrowen.airport", "http://a.b/c",
                                "market://details?id=org.mirrowen.school"})
        EXPECT_TRUE(IsOpenableAddress(address)) << address;
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "intent://x", "https://", "",
                                "https://a.b/ c", "https://a.b/$(rm -rf ~)'", "https://a.b/\n--x", "-https://a"})
        EXPECT_FALSE(IsOpenableAddress(address)) << address;
}

TEST_F(PromoConfigTest, ImpressionsFillBundlesOfOneViewUpToTheirLength) {
    ImpressionBatcher batcher;
    for (int i = 0; i < 20; ++i)
        batcher.AddImpression("corner", 0, "abcdefg"); // 9 characters a pair
    batcher.AddImpression("carousel", -1, "x1");
    const auto& bundles = batcher.IterateImpressions();
    ASSERT_EQ(bundles.size(), 3u);
    // Ten pairs of 9 characters and nine separators make 99. An eleventh pair would bring it to
    // 109, so the next impression opens a new bundle. Repeated impressions are all kept, which is
    // why twenty equal ones fill two bundles.
    EXPECT_EQ(bundles[0].GetTargetString().size(), 99u);
    EXPECT_EQ(bundles[0].Targets.size(), 10u);
    EXPECT_EQ(bundles[1].Sender, "corner");
    EXPECT_EQ(bundles[1].Targets.size(), 10u);
    EXPECT_EQ(bundles[2].GetTargetString(), "x1:-1");
}

TEST_F(PromoConfigTest, ACustomizerGivesItsPathAndTheMainChoiceIndex) {
    Customizer outer{"verticalbanner", {}, std::make_shared<Customizer>()};
    outer.Children->Name = "element";
    outer.Children->Customizations.push_back({"game_icon", "icons/a.png", 2, true});
    outer.Children->Customizations.push_back({"frame", "red", 1, false});
    EXPECT_EQ(outer.FullPath(), "verticalbanner.element");
    const auto full = outer.GetFullCustomizations();
    ASSERT_EQ(full.size(), 2u);
    EXPECT_EQ(full[0].Path, "verticalbanner.element");
    // The index comes from the entry whose last field is true, not from the frame's 1. The path
    // must match in full: the outer name alone finds nothing and gives -1.
    EXPECT_EQ(CrossPromoUtils::GetABIndex(full, "verticalbanner.element"), 2);
    EXPECT_EQ(CrossPromoUtils::GetABIndex(full, "verticalbanner"), -1);
    EXPECT_TRUE(Customizer{"cornerbanner"}.GetFullCustomizations().empty());
}

TEST_F(PromoConfigTest, AnInstallRecordReadsBackAndCountsForAnHour) {
    const Engine::DateTime now = Engine::DateTime::Now();
    InstallTrackEntry entry;
    entry.SenderApplication = "org.mirrowen.house";
    entry.TargetApplication = "org.mirrowen.triptown";
    entry.Sender = "cornerbanner";
    entry.Customizations.push_back({"cornerbanner", "corner_icon", "a.png", 1, true});
    entry.SetTime(now);
    // The sign of the stored number carries the kind of time, so it has to survive the trip
    // through JSON for Time() to give the same moment back.
    EXPECT_LT(entry._generateTime, 0); // marked local
    const std::string json = entry.ToJson();
    // None of the values contains a space, so one found here could only come from the formatting.
    EXPECT_EQ(json.find(' '), std::string::npos);
    EXPECT_EQ(json.rfind("{\"SenderApplication\":", 0), 0u);
    const auto back = InstallTrackEntry::FromJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->TargetApplication, entry.TargetApplication);
    EXPECT_EQ(back->Customizations, entry.Customizations);
    EXPECT_EQ(back->Time(), now);
    const Engine::DateTime utc = Engine::DateTime::UtcNow();
    // The record was stamped in local time but is compared with UTC, so the zone must be taken
    // into account. One minute either side of the hour leaves room for the moment between the two
    // clock readings.
    EXPECT_TRUE(back->IsFresh(utc.AddSeconds(59 * 60)));
    EXPECT_FALSE(back->IsFresh(utc.AddSeconds(61 * 60)));
    EXPECT_FALSE(InstallTrackEntry::FromJson("not json"));
}

} // namespace
} // namespace Mirrowen::Features
