// The promotion's smaller pieces: translations, group updates that overtake each other, a page that reads its
// picture at once, the interface helpers, launching, and the events after their component is gone.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/objects/sharing_hooks.hpp"
#include "engine/animation/animator.hpp"
#include "engine/device/device.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_operations.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "features/cross_promo/carousel_screen.hpp"
#include "features/cross_promo/horizontal_banner.hpp"
#include "features/cross_promo/installed_games.hpp"
#include "features/cross_promo/promo_events.hpp"
#include "features/cross_promo/promo_interface.hpp"
#include "features/cross_promo/promo_placement.hpp"
#include "features/cross_promo/promo_translation.hpp"
#include "features/cross_promo/safe_area_pivot.hpp"
#include "features/downloads/web_host_fixture.hpp"
#include "features/travel/app_launching.hpp"

namespace Mirrowen::Features {
namespace {

using Testing::WriteFile;

// Serves files of a folder by key, each after as many frames as it is told, and lists what it holds.
class SlowClient final : public IFileClient {
public:
    std::filesystem::path folder;
    std::map<std::string, int> frames; // per key
    bool online = true;
    int reads = 0;
    InitializationState InitState() const override { return InitializationState::Initialized; }
    Engine::Task<void> InitializeAsync(bool, Engine::CancellationToken) override { co_return; }
    Engine::Task<std::optional<std::string>> GetFileAsync(GetFileParameters p, Engine::CancellationToken) override {
        ++reads;
        for (int i = frames.contains(p.Key) ? frames[p.Key] : 0; i > 0; --i)
            co_await Engine::NextFrame();
        const auto path = folder / p.Key;
        co_return online&& std::filesystem::exists(path) ? std::optional(path.string()) : std::nullopt;
    }
    Engine::Task<bool> ProcessFile(std::string, PreprocessDelegate, Engine::CancellationToken) override {
        co_return false;
    }
    Engine::Task<FileState> GetFileState(std::string, Engine::CancellationToken) override {
        co_return FileState::Ready;
    }
    Engine::Task<std::vector<std::string>> ListFilesAsync(std::string directory, Engine::CancellationToken) override {
        std::vector<std::string> keys;
        if (online && std::filesystem::exists(folder / directory))
            for (const auto& e : std::filesystem::directory_iterator(folder / directory))
                keys.push_back(directory + "/" + e.path().filename().string());
        std::sort(keys.begin(), keys.end());
        co_return keys;
    }
    Engine::Task<void> DeleteCache() override { co_return; }
};

// The slow client as the file-client core's asset.
struct SlowAsset : ScriptableFileClient {
    std::shared_ptr<SlowClient> client;
    Engine::Task<void> InitializeAsync(bool f, Engine::CancellationToken c) override {
        return client->InitializeAsync(f, c);
    }
    Engine::Task<std::optional<std::string>> GetFileAsync(GetFileParameters p, Engine::CancellationToken c) override {
        return client->GetFileAsync(std::move(p), c);
    }
    Engine::Task<bool> ProcessFile(std::string k, PreprocessDelegate d, Engine::CancellationToken c) override {
        return client->ProcessFile(std::move(k), std::move(d), c);
    }
    Engine::Task<FileState> GetFileState(std::string k, Engine::CancellationToken c) override {
        return client->GetFileState(std::move(k), c);
    }
    Engine::Task<std::vector<std::string>> ListFilesAsync(std::string d, Engine::CancellationToken c) override {
        return client->ListFilesAsync(std::move(d), c);
    }
    Engine::Task<void> DeleteCache() override { return client->DeleteCache(); }
};
MW_COMPONENT(SlowAsset, ScriptableFileClient);

class Loader : public GroupLoader {
public:
    std::vector<std::vector<std::string>> shown;

protected:
    bool ShouldShow(const GamesGroup&) override { return true; }
    void UseShownGames() override {
        shown.emplace_back();
        for (const ResolvedGameInfo& g : ShownGames())
            shown.back().push_back(g.Info->BundleIdentifier);
    }
};
MW_COMPONENT(Loader, GroupLoader);

class PiecesTest : public Testing::DownloadTest {
protected:
    void SetUp() override {
        Testing::DownloadTest::SetUp();
        client = std::make_shared<SlowClient>();
        client->folder = scratch.Path();
    }
    void Write(const std::string& key, const std::string& text) { WriteFile(scratch.Path() / key, text); }
    // Frames with time for the workers that read the files.
    void Settle() {
        for (int i = 0; i < 100; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The slow client as the file-client core of an object.
    FileClientCore& SlowFiles(Engine::SceneObject& o) {
        auto asset = Ref<SlowAsset>(new SlowAsset());
        asset->client = client;
        auto& files = o.Add<FileClientCore>();
        files._releaseFileClient = files._developmentClient = asset;
        files._localPathInProvider = "";
        return files;
    }
    // A horizontal banner over the slow client, with a picture element, and the games of these ids, each with the
    // same strip picture.
    HorizontalBanner& Strip(std::initializer_list<const char*> ids) {
        Engine::Texture* picture = Engine::Texture::Create(40, 10);
        const std::vector<std::uint8_t> png = picture->EncodeToPng();
        Engine::DestroyImmediate(*picture);
        Write("strip.png", std::string(png.begin(), png.end()));
        for (const char* id : ids)
            Write(
                std::string(id) + ".json",
                std::string(R"({"BundleIdentifier": "org.mirrowen.)") + id +
                    R"(", "ABAssetOptions": [{"Key": "horizontal_banner_icon", "Values": [{"Weight": 1, "Value": "strip.png"}]}]})");
        Engine::SceneObject& o = Make("Strip");
        FileClientCore& files = SlowFiles(o);
        auto& strip = o.Add<HorizontalBanner>();
        strip.FileClientCore = &files;
        strip._showInstalledApps = true;
        strip.rawImageBanner = &Make("Picture", &o).Add<Engine::RawImage>();
        AllowError("is missing _groupKey");
        return strip;
    }
    std::shared_ptr<SlowClient> client;
};

TEST_F(PiecesTest, TranslationsMergeOverTheFallbackAndKeepNoTableBuiltFromNoFile) {
    Translator translator;
    translator.UseClient(client);
    client->online = false;
    EXPECT_FALSE(Await(translator.PreloadLanguageAsync(SystemLanguage::German)));
    client->online = true; // the host comes: the next lookup lists again, and the fallback is read this time
    Write("Translations/Default.json", R"({"Entries": [{"Key": "title", "Translation": "Our places"},
        {"Translation": "no key"}, {"Key": "only", "Translation": "fallback"}]})");
    Write("Translations/German.json", R"({"Entries": [{"Key": 7, "Translation": "x"},
        {"Key": "title", "Translation": "Unsere Orte"}]})");
    EXPECT_EQ(Await(translator.GetTranslationAsync(SystemLanguage::German, "title", {})), "Unsere Orte");
    EXPECT_EQ(Await(translator.GetTranslationAsync(SystemLanguage::German, "only", {})), "fallback");
    EXPECT_EQ(Await(translator.GetTranslationAsync(SystemLanguage::German, "absent", {})), std::nullopt);
    EXPECT_EQ(translator.Listings(), 2);
}

// A text whose key changed before the answer came, or that is gone, is not written by the late answer.
TEST_F(PiecesTest, ALateTranslationIsDroppedForAChangedKey) {
    Translator translator;
    translator.UseClient(client);
    TranslationSystem::Set(Ref<Translator>(&translator));
    Write("Translations/Default.json",
          R"({"Entries": [{"Key": "a", "Translation": "A"}, {"Key": "b", "Translation": "B"}]})");
    client->frames["Translations/Default.json"] = 5;
    Engine::SceneObject& o = Make("Label");
    auto& text = o.Add<Engine::Text>();
    auto& label = o.Add<TranslatedText>();
    label._text = &text;
    label._key = "";
    label.UpdateKey("a");
    Frames(1);
    label.UpdateKey("b");
    Settle();
    EXPECT_EQ(text.text, "B");
    label.UpdateKey("missing");
    Settle();
    EXPECT_EQ(text.text, "MISSING_KEY:'missing'");
    TranslationSystem::Set({});
}

// An update overtaken by a newer group leaves the shown games to the newer one, even when it ends after it.
TEST_F(PiecesTest, ACancelledGroupUpdateNeverOverwritesANewerOne) {
    Write("slow.json", R"({"BundleIdentifier": "org.mirrowen.airport"})");
    Write("fast.json", R"({"BundleIdentifier": "org.mirrowen.school"})");
    client->frames["slow.json"] = 10;
    Engine::SceneObject& o = Make("Banner");
    FileClientCore& files = SlowFiles(o);
    auto& loader = o.Add<Loader>();
    loader.FileClientCore = &files;
    loader._showInstalledApps = true;
    AllowError("is missing _groupKey");
    auto group = [](const std::string& key) {
        auto g = std::make_shared<GamesGroup>();
        g->GroupKey = "corner";
        g->Items.resize(1);
        g->Items[0].GameInfoKey = key;
        return GroupPtr(g);
    };
    loader.Updated(group("slow.json"));
    Frames(2);
    loader.Updated(group("fast.json"));
    Settle();
    EXPECT_EQ(loader.shown, (std::vector<std::vector<std::string>>{{"org.mirrowen.school"}}));
    ASSERT_EQ(loader.ShownGames().size(), 1u);
    EXPECT_EQ(loader.ShownGames()[0].Info->BundleIdentifier, "org.mirrowen.school");
}

TEST_F(PiecesTest, APageReadAtOnceCountsAFileThatDoesNotDecodeAsNoPicture) {
    Write("broken.png", "not a picture at all");
    AllowError("is not a picture that can be read");
    Engine::SceneObject& o = Make("Page");
    auto& page = o.Add<CarouselScreenElement>();
    GameInfo info;
    info.BundleIdentifier = "org.mirrowen.airport";
    info.ABAssetOptions.push_back({});
    info.ABAssetOptions[0].Key = "carousel_banner";
    info.ABAssetOptions[0].Values.push_back({1, "broken.png"});
    Await(page.Setup(*client, ResolvedGameInfo(std::make_shared<GameInfoReference>(), std::make_shared<GameInfo>(info)),
                     true));
    EXPECT_FALSE(page.Texture());
    EXPECT_EQ(o.Name(), "org.mirrowen.airport");
}

TEST_F(PiecesTest, ARectangleWithoutRectangleChildrenHasNoExtent) {
    Engine::SceneObject& canvas = Make("Canvas");
    canvas.Add<Engine::Canvas>();
    Engine::SceneObject& box = Make("Box", &canvas);
    auto& rect = box.Add<Engine::RectTransform>();
    rect.SetSizeDelta({200, 100});
    Make("Plain", &box); // a child that is no rectangle
    UIUtils::UpdateSize(&rect, 10, 10, true, true);
    EXPECT_EQ(rect.Size(), Engine::Vec2(0, 0));
    auto& child = Make("Child", &box).Add<Engine::RectTransform>();
    child.SetSizeDelta({50, 40});
    UIUtils::UpdateSize(&rect, 10, 4, true, false);
    EXPECT_NEAR(rect.Size().x, 60, 0.01);
    EXPECT_THROW(UIUtils::UpdateSize(nullptr, 0, 0, true, true), std::invalid_argument);
}

// Callers of a time slicer that come together go one slot apart, in the order they came; after an idle time the
// next goes at once. The checked wait watches the slicer's own clock; a cancelled wait fails.
TEST_F(PiecesTest, CheckedTimeSlotsSpaceOutCallersThatComeTogether) {
    TimeSlicer slicer(40);
    std::vector<std::int64_t> resumed;
    auto wait = [&slicer, &resumed]() -> Engine::Task<> {
        co_await slicer.WaitPerfect({});
        resumed.push_back(slicer.ElapsedMilliseconds());
    };
    auto all = [](std::vector<Engine::Task<>> tasks) -> Engine::Task<> {
        for (Engine::Task<>& t : tasks)
            co_await t;
    };
    std::vector<Engine::Task<>> waits;
    for (int i = 0; i < 3; ++i)
        waits.push_back(wait());
    Await(all(std::move(waits)));
    ASSERT_EQ(resumed.size(), 3u);
    EXPECT_GE(resumed[0], 40);
    EXPECT_GE(resumed[1], 80);
    EXPECT_GE(resumed[2], 120);
    EXPECT_LE(resumed[0], resumed[1]);
    EXPECT_LE(resumed[1], resumed[2]);

    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::int64_t asked = slicer.ElapsedMilliseconds();
    Await(wait());
    EXPECT_LT(resumed.back() - asked, 40) << "after an idle time, at once";

    Engine::CancellationSource cancel;
    Engine::Task<> late = slicer.WaitPerfect(cancel.Token());
    cancel.Cancel();
    EXPECT_THROW(Await(std::move(late)), Engine::TaskCancelled);
}

// A text's font and size change for the device's language only: each matching entry in turn, the others not at all.
TEST_F(PiecesTest, AFontChangerActsOnlyForItsLanguages) {
    Engine::SceneObject& o = Make("Line");
    auto& text = o.Add<Engine::Text>();
    text.fontSize = 40;
    auto& changer = o.Add<FontChanger>();
    const Engine::Ref<Engine::Object> rounded(Engine::Texture::Create(1, 1)); // any asset stands for a font here
    changer._text = Ref<Engine::Text>(&text);
    changer._fonts = {
        {SystemLanguage::German, rounded, 0.5f}, {SystemLanguage::Japanese, {}, 2}, {SystemLanguage::German, {}, 0.9f}};
    changer.ValidateFont(SystemLanguage::English);
    EXPECT_EQ(text.fontSize, 40);
    EXPECT_FALSE(text.font);
    changer.ValidateFont(SystemLanguage::German);
    EXPECT_EQ(text.fontSize, 18) << "halved, then nine tenths";
    EXPECT_EQ(text.font, rounded);
    Engine::DestroyImmediate(*rounded.Get());
}

TEST_F(PiecesTest, IdleAnimationsWithNoIntervalFireAtMostOnceAFrame) {
    Engine::SceneObject& o = Make("Figure");
    o.Add<Engine::Animator>();
    auto& idle = o.Add<AnimationController>();
    idle.idleAnimations = {"Wave"};
    idle.animationInterval = 0.2f;
    idle.randomIntervalValue = 0.5f;
    idle.useSoftIntervalRandomiser = false;
    idle.animationInterval = -0.3f; // with its random offset below 0
    Frames(11);
    EXPECT_LE(idle.Fired(), 10);
    EXPECT_GE(idle.Fired(), 9);
}

TEST_F(PiecesTest, OnlyAnInstalledLocationOfTheFamilyIsOpened) {
    std::vector<std::string> launched;
    Engine::Platform::Set(std::make_unique<FamilyPlatform>(
        std::vector<std::string>{"org.mirrowen.triptown", "com.other.game", "org.mirrowen.triptown;rm"},
        [&](const FamilyApp& app) {
            launched.emplace_back(app.location);
            return true;
        },
        false));
    for (const char* id : {"com.other.game", "org.mirrowen.triptown;rm", "org.mirrowen.airport", "", "../x"})
        EXPECT_FALSE(ApplicationHandler::OpenApp(id)) << id;
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(ApplicationHandler::OpenApp("org.mirrowen.triptown"));
    EXPECT_EQ(launched, std::vector<std::string>{"trip_town"});
    Engine::Platform::Set(nullptr);
}

// The pause relay forgets a destroyed events component: going to the background sends nothing for it.
TEST_F(PiecesTest, TheEventsStopListeningToPausesWhenDestroyed) {
    ::setenv("XDG_RUNTIME_DIR", scratch.Path().c_str(), 1); // no service of the family is found from here
    Engine::SceneObject& o = Make("Promotion");
    auto& events = o.Add<ScriptableCrossPromoEvents>();
    events.Initialize();
    Ref<CrosspromoEvents> relay = CrosspromoEvents::Instance();
    EXPECT_EQ(relay->ApplicationPause.Count(), 1u);
    Engine::DestroyImmediate(o);
    Frames(1);
    relay->ApplicationPause.Raise(true);
    EXPECT_EQ(relay->ApplicationPause.Count(), 0u);
    Engine::DestroyImmediate(relay->Owner());
}

} // namespace
} // namespace Mirrowen::Features

namespace Mirrowen::Features {
namespace {

TEST_F(PiecesTest, TheInstalledGamesListKeepsItsIdsInAFolder) {
    EditorSaveLoadIds files(scratch.Path().string());
    EXPECT_FALSE(files.Load("Ids.json")); // no file: no list, and nothing said
    InstalledGamesList list("org.mirrowen.house");
    list.AddIdInList("org.mirrowen.house");
    files.Save(list, "Ids.json");
    const auto back = files.Load("Ids.json");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->gameIds, (std::vector<std::string>{"org.mirrowen.house", "org.mirrowen.house"}));
    EXPECT_TRUE(back->CheckIdInList("org.mirrowen.house"));
    EXPECT_FALSE(back->CheckIdInList("org.mirrowen.House"));
    Write("Ids.json", "[1]");
    AllowError("does not read");
    EXPECT_FALSE(files.Load("Ids.json"));
    // In the game neither component stays.
    auto& tracker = Make("Tracker").Add<InstalledGamesTracker>();
    Ref<InstalledGamesTracker> kept(&tracker);
    Frames(2);
    EXPECT_FALSE(kept);
}

} // namespace
} // namespace Mirrowen::Features

namespace Mirrowen::Features {
namespace {

// The strip starts at the second game, as it always has, turns through the rest, and skips its steps while a newer
// group has left it nothing to show.
TEST_F(PiecesTest, TheHorizontalBannerTurnsAndSkipsAStepWithNoGames) {
    HorizontalBanner& strip = Strip({"a", "b", "c"});
    Write("bare.json", R"({"BundleIdentifier": "org.mirrowen.bare", "PublicName": "Bare"})");
    for (int i = 0; i < 3; ++i)
        AllowError("Null Events"); // each game's first showing, with no events to hear it
    auto group = std::make_shared<GamesGroup>();
    group->GroupKey = "strip";
    for (const char* key : {"a.json", "bare.json", "b.json", "c.json"}) {
        group->Items.emplace_back();
        group->Items.back().GameInfoKey = key;
    }
    strip.SetCanShow(true);
    strip.Updated(group);
    Settle();
    ASSERT_EQ(strip.ShownGames().size(), 3u); // the game without its picture is left out
    EXPECT_EQ(strip.ActiveGameIndex(), 1);
    const std::vector<ResolvedGameInfo> games = strip.ShownGames();
    strip.InitializeList({});
    const int steps = strip.Steps();
    RunFor(5);
    EXPECT_EQ(strip.Steps(), steps);
    strip.InitializeList(games);
    RunFor(2.1f);
    Settle();
    EXPECT_GT(strip.Steps(), steps);
}

} // namespace
} // namespace Mirrowen::Features

namespace Mirrowen::Features {
namespace {

// Offline, a step whose picture is out of reach ends quietly: the strip keeps its picture and its place and counts
// no impression, and the next step tries the same game, which shows once the network is back.
TEST_F(PiecesTest, AHorizontalBannerOfflineKeepsItsPictureAndTriesTheSameGameAgain) {
    HorizontalBanner& strip = Strip({"a", "b"});
    Engine::RawImage& image = *strip.rawImageBanner;
    AllowError("Null Events"); // each game's first showing, with no events to hear it
    AllowError("Null Events");
    auto impressions = [&] {
        return std::count_if(Errors().begin(), Errors().end(),
                             [](const std::string& e) { return e.find("Null Events") != std::string::npos; });
    };
    auto group = std::make_shared<GamesGroup>();
    group->GroupKey = "strip";
    for (const char* key : {"a.json", "b.json"}) {
        group->Items.emplace_back();
        group->Items.back().GameInfoKey = key;
    }
    strip.SetCanShow(true);
    strip.Updated(group);
    Settle();
    ASSERT_EQ(strip.ActiveGameIndex(), 1);
    const Ref<Engine::Object> shown = image.texture;
    ASSERT_TRUE(shown);
    EXPECT_EQ(impressions(), 1);

    client->online = false;
    Engine::Device::SetNetwork(Engine::NetworkKind::None);
    RunFor(2.1f); // the next step, at 2 s, finds its picture out of reach
    EXPECT_EQ(strip.ActiveGameIndex(), 1);
    EXPECT_TRUE(shown) << "the picture is kept";
    EXPECT_EQ(image.texture, shown);
    EXPECT_EQ(impressions(), 1);

    client->online = true;
    Engine::Device::SetNetwork(std::nullopt);
    RunFor(0.5f); // the step after, at 4 s, tries the same game
    Settle();
    EXPECT_EQ(strip.ActiveGameIndex(), 0);
    EXPECT_FALSE(shown) << "the old picture went as the new one came";
    EXPECT_EQ(impressions(), 2);
}

TEST_F(PiecesTest, AnElementKeepsItsDistanceFromTheEdgeAndFromANotchBesideIt) {
    Engine::SceneObject& canvas = Make("Canvas");
    canvas.Add<Engine::Canvas>();
    Engine::SceneObject& element = Make("Element", &canvas);
    auto& rect = element.Add<Engine::RectTransform>();
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({100, 50});
    auto& pivot = element.Add<SafeAreaPivot>();
    pivot._pivotDirection = SafeAreaPivot::PivotDirection::AnchorLeft;
    pivot._distance = 10;
    struct Case {
        std::vector<Engine::Rect> cutouts;
        float left;
    };
    const float middle = Engine::Screen::Height() / 2.f;
    for (const Case& c : std::vector<Case>{{{}, 10},
                                           {{{0, middle - 40, 100, 80}}, 110},    // a notch at its height
                                           {{{0, middle + 200, 100, 40}}, 10}}) { // one above it
        SafeAreaPivot::SetCutouts(c.cutouts);
        pivot.UpdatePos();
        Engine::Canvas& root = *canvas.Get<Engine::Canvas>();
        EXPECT_NEAR(Engine::RectOperations::RectTransformExtension::GetPixelRect(rect, root).x, c.left, 0.5f);
    }
    SafeAreaPivot::SetCutouts({});
}

} // namespace
} // namespace Mirrowen::Features

namespace Mirrowen::Features {
namespace {

// A location that keeps the two banners away holds their hide counters from its first load on, once each, and
// gives them back when it goes.
TEST_F(PiecesTest, ALocationCanKeepTheCornerAndVerticalBannersHidden) {
    auto corner = Ref<Core::ScriptableHandle>(new Core::ScriptableHandle());
    auto vertical = Ref<Core::ScriptableHandle>(new Core::ScriptableHandle());
    Engine::SceneObject& o = Make("Location");
    auto& hide = o.Add<CrossPromoHideHorizonalAndVerticalBanner>();
    hide.cornerbannerHideBehaviour = corner;
    hide.verticalBannerHideBehaviour = vertical;
    Frames(1);
    EXPECT_EQ(corner->Counter().RefCount(), 0u);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_EQ(corner->Counter().RefCount(), 1u);
    EXPECT_EQ(vertical->Counter().RefCount(), 1u);
    Engine::DestroyImmediate(o);
    EXPECT_EQ(corner->Counter().RefCount(), 0u);
    EXPECT_EQ(vertical->Counter().RefCount(), 0u);
}

} // namespace
} // namespace Mirrowen::Features

namespace Mirrowen::Features {
namespace {

class PipeProbe : public Core::MWBehaviour {
public:
    std::vector<std::string> heard;
    void Heard(const std::string& name, const Core::AnalyticEventPipe::Parameters& parameters) {
        std::string line = name;
        for (const auto& p : parameters)
            line += " " + p.parameterName + "=" + p.stringValue.value_or("");
        heard.push_back(line);
    }
};
MW_COMPONENT(PipeProbe, Core::MWBehaviour);

// The state report says what the banners showed since the last one; a second report without news says nothing
// showed.
TEST_F(PiecesTest, TheBannerStateReportSaysWhatShowedSinceTheLastOne) {
    auto pipe = Ref<Core::AnalyticEventPipe>(new Core::AnalyticEventPipe());
    auto& probe = Make("Probe").Add<PipeProbe>();
    pipe->OnInvokedCustomEvent.Add<&PipeProbe::Heard>(&probe);
    auto& state = Make("State").Add<CrossPromoBannersAnalytics>();
    state.mainPipe = pipe;
    Engine::Device::SetNetwork(Engine::NetworkKind::None);
    state.CrossPromoCornerShown(true);
    state.CrossPromoVerticalShown(false);
    state.PlayButtonPressed();
    state.PlayButtonPressed();
    Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    EXPECT_EQ(probe.heard, (std::vector<std::string>{
                               "crosspromo_state crosspromo_corner_shown=is_shown crosspromo_vertical_shown=hidden "
                               "internet_state=internet_is_not_working",
                               "crosspromo_state crosspromo_corner_shown=error_not_shown "
                               "crosspromo_vertical_shown=error_not_shown internet_state=internet_is_not_working"}));
}

} // namespace
} // namespace Mirrowen::Features
