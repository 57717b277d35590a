// The promotion in a world: its configuration from a folder of web files, the banners, the gates and the events.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/device/date_time.hpp"
#include "engine/device/device.hpp"
#include "engine/input/input.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "features/cross_promo/carousel_screen.hpp"
#include "features/cross_promo/corner_banner.hpp"
#include "features/cross_promo/parental_gates.hpp"
#include "features/cross_promo/promo_events.hpp"
#include "features/cross_promo/promo_placement.hpp"
#include "features/cross_promo/promotion_screen.hpp"
#include "features/downloads/web_host_fixture.hpp"
#include "features/services/analytics_startup.hpp"
#include "features/services/shipped_content.hpp"
#include "storage/simple_file_interface.hpp"

namespace Mirrowen::Features {
namespace {

namespace fs = std::filesystem;
using Testing::WriteFile;

// Hears one group key.
class GroupProbe : public Core::MWBehaviour {
public:
    std::vector<GroupPtr> heard;
    void Heard(GroupPtr group) { heard.push_back(group); }
};

// Keeps what would go to analytics, and the addresses the platform was asked to open.
class RecordingTracker : public IInstallTracker {
public:
    std::vector<std::string>* written;
    explicit RecordingTracker(std::vector<std::string>* w) : written(w) {}
    Engine::Task<std::optional<InstallTrackEntry>> TryGetInstallTrackEntry() override { co_return std::nullopt; }
    Engine::Task<void> AddInstallTrackEntry(InstallTrackEntry entry) override {
        written->push_back(entry.TargetApplication);
        co_return;
    }
};

class RecordingEvents : public ScriptableCrossPromoEvents {
public:
    std::vector<std::string> clicks, impressions, records;
    bool ready = true;
    Engine::Task<bool> WaitAnalyticsReady() override { co_return ready; }
    void SendClickEvent(const GameInfo& game, const std::string& sender, const Customizer&) override {
        clicks.push_back(game.BundleIdentifier + "@" + sender);
    }
    void SendImpression(const BundledImpressionData& bundle) override {
        impressions.push_back(bundle.Sender + ":" + bundle.GetTargetString());
    }

protected:
    // The family's file service is not looked for: a tracker that keeps what it is given stands in.
    std::unique_ptr<IInstallTracker> CreateInstallTracker() override {
        return std::make_unique<RecordingTracker>(&records);
    }
};

MW_COMPONENT(GroupProbe, Core::MWBehaviour);
MW_COMPONENT(RecordingEvents, ScriptableCrossPromoEvents);

class Opener : public Engine::DesktopPlatform {
public:
    std::vector<std::string>* opened;
    std::vector<std::string> installed;
    explicit Opener(std::vector<std::string>* o) : opened(o) {}
    void OpenAddress(std::string_view address) override { opened->emplace_back(address); }
    bool IsAppInstalled(std::string_view id) const override {
        return std::find(installed.begin(), installed.end(), id) != installed.end();
    }
};

std::string Game(const std::string& id, const std::string& icon, const std::string& extra = "") {
    return R"({"BundleIdentifier": ")" + id + R"(", "PublicName": ")" + id + R"(", "ABAssetOptions": [)" +
           R"({"Key": "corner_icon", "Offset": 0.5, "Values": [{"Weight": 1, "Value": ")" + icon + R"("}]},)" +
           R"({"Key": "carousel_banner", "Offset": 0.5, "Values": [{"Weight": 1, "Value": ")" + icon + R"("}]}])" +
           extra + "}";
}

class PromotionTest : public Testing::DownloadTest {
protected:
    void SetUp() override {
        Testing::DownloadTest::SetUp();
        Engine::App::SetIdentifier("org.mirrowen.house");
        Engine::Platform::Set(std::make_unique<Opener>(&opened));
        Picture("wide.png", 600, 300);
        Picture("square.png", 300, 300);
        Write("Games/airport.json", Game("org.mirrowen.airport", "wide.png"));
        Write("Games/school.json", Game("org.mirrowen.school", "square.png"));
        Write("Games/hospital.json", Game("org.mirrowen.hospital", "square.png"));
        Write("Games/house.json", Game("org.mirrowen.house", "square.png"));
        Write("Short.json", R"({"_entries": [{"ShortIdentifier": "ap", "BundleIdentifier": "org.mirrowen.airport"},
                                            {"ShortIdentifier": "sc", "BundleIdentifier": "org.mirrowen.school"}]})");
    }
    void TearDown() override {
        Engine::Platform::Set(nullptr);
        Engine::App::SetIdentifier("com.mirrowen.game");
        Testing::DownloadTest::TearDown();
    }
    void Write(const std::string& key, const std::string& text) {
        WriteFile(scratch.Path() / "CrossPromo" / key, text);
    }
    void Picture(const std::string& key, int w, int h) {
        Engine::Texture* t = Engine::Texture::Create(w, h);
        const std::vector<std::uint8_t> png = t->EncodeToPng();
        Engine::DestroyImmediate(*t);
        WriteFile(scratch.Path() / "CrossPromo" / key, std::string(png.begin(), png.end()));
    }
    // The promotion's services on one object, reading the folder as the web host's files.
    Engine::SceneObject& Services(const std::string& config) {
        Write("org.mirrowen.house.json", config);
        auto client = Engine::Ref<DirectoryFileClient>(new DirectoryFileClient());
        client->_basePath = scratch.Path().string();
        Engine::SceneObject& o = Make("Promotion");
        auto& files = o.Add<FileClientCore>();
        files._releaseFileClient = files._developmentClient = client;
        core = &o.Add<CrossPromoCoreBehaviour>();
        core->_fileClientCore = &files;
        core->FallbackConfigurationKey = "{0}.json"; // org.mirrowen.house.json
        events = &o.Add<RecordingEvents>();
        events->_coreBehaviour = core;
        events->_fileClientCore = &files;
        events->_identifierShortnerKey = "Short.json";
        return o;
    }
    // Runs frames until the test holds.
    template <class F>
    void RunUntil(F test, float limit = 20) {
        for (float t = 0; t < limit && !test(); t += 1 / 60.f) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        ASSERT_TRUE(test());
    }

    Testing::ShippedContent shipped;
    std::vector<std::string> opened;
    CrossPromoCoreBehaviour* core = nullptr;
    RecordingEvents* events = nullptr;
};

constexpr const char* Config = R"json({"PublicName": "House",
    "StringOptions": [{"Key": "click_url", "Value": "market://details?id={TARGET_IDENTIFIER}&s={SENDER}"}],
    "Groups": [{"Items": [{"GameInfoKey": "Games/school.json"}]},
               {"GroupKey": "corner", "Items": [{"GameInfoKey": "Games/house.json"}, {"GameInfoKey": "Games/airport.json"}, {"GameInfoKey": "Games/missing.json"},
                                                 {"GameInfoKey": "Games/school.json"}, {"GameInfoKey": "Games/hospital.json"}]},
               {"GroupKey": "free", "BooleanOptions": [{"Key": "parental_gate", "Value": false}],
                "Items": [{"GameInfoKey": "Games/school.json",
                           "StringOptions": [{"Key": "click_url", "Value": "javascript:alert({TARGET_IDENTIFIER})"}]}]}]})json";

TEST_F(PromotionTest, TheCoreHandsEachGroupToItsKeyOnceAndLateSubscribersAtOnce) {
    Services(Config);
    auto& early = Make("Early").Add<GroupProbe>();
    core->SubscribeGroupChange<&GroupProbe::Heard>(&early, "corner");
    EXPECT_TRUE(early.heard.empty());
    RunUntil([&] { return core->Configuration() != nullptr; });
    ASSERT_EQ(early.heard.size(), 1u);
    EXPECT_EQ(early.heard[0]->Items.size(), 5u);
    auto& late = Make("Late").Add<GroupProbe>();
    core->SubscribeGroupChange<&GroupProbe::Heard>(&late, "free");
    EXPECT_EQ(late.heard.size(), 1u);
    EXPECT_EQ(early.heard.size(), 1u);
    EXPECT_THROW(core->SubscribeGroupChange<&GroupProbe::Heard>(&late, ""), std::invalid_argument);
}

// Switched off while a step waits for its icon, the banner ends the cycle; the step, which outlives it, ends on its
// own and turns to no game (under the address sanitizer this catches a step writing into the ended cycle).
TEST_F(PromotionTest, TheCornerBannerSwitchedOffWhileItsIconLoadsEndsCleanly) {
    Engine::SceneObject& services = Services(Config);
    auto& loader = services.Add<ParentalViewLoader>();
    auto provider = Engine::Ref<PrefabProvider>(new PrefabProvider());
    provider->_fallbackSetup.ResourcesKey = "templates/cross_promo/corner_banner";
    BannerSystem<CornerBanner> system(core, events, services.Get<FileClientCore>(), loader.System(), provider);
    system.SetShow(true);
    RunUntil([&] { return system.Screen() && system.Screen()->Active(); });
    CornerBanner& banner = *system.Screen();
    ASSERT_FALSE(banner.ShownTexture()) << "the first icon is still on its way";
    system.SetShow(false);
    RunFor(3);
    ASSERT_TRUE(system.Screen());
    EXPECT_FALSE(banner.Active());
    EXPECT_FALSE(banner.ActiveGameIndex());
}

// Turns through the games of its group, leaves out this app, a game without its info and an installed one, sizes
// itself to each icon, reports each game once, and skips a step that finds its games taken away.
TEST_F(PromotionTest, TheCornerBannerTurnsThroughItsGamesAndSizesToEachIcon) {
    static_cast<Opener&>(Engine::Platform::Current()).installed = {"org.mirrowen.hospital"};
    Engine::SceneObject& services = Services(Config);
    auto& loader = services.Add<ParentalViewLoader>();
    auto provider = Engine::Ref<PrefabProvider>(new PrefabProvider());
    provider->_fallbackSetup.ResourcesKey = "templates/cross_promo/corner_banner";
    BannerSystem<CornerBanner> system(core, events, services.Get<FileClientCore>(), loader.System(), provider);
    system.SetShow(true);
    RunUntil([&] { return system.Screen() && system.Screen()->Active(); });
    CornerBanner& banner = *system.Screen();
    ASSERT_EQ(banner.ShownGames().size(), 2u); // the airport and the school: the hospital is installed
    RunUntil([&] { return banner.ActiveGameIndex() == 0 && banner.ShownTexture(); });
    RunFor(1.5f);
    const Engine::Vec2 wide = banner._rectToScale->Size();
    EXPECT_NEAR(wide.x, 300, 1); // 150 across for a 300 px icon: twice that for 600
    EXPECT_NEAR(wide.y, 150, 1);
    RunUntil([&] { return banner.ActiveGameIndex() == 1; });
    RunFor(1.5f);
    EXPECT_NEAR(banner._rectToScale->Size().x, 150, 1);
    RunUntil([&] { return banner.ActiveGameIndex() == 0; });

    const std::vector<ResolvedGameInfo> games = banner.ShownGames();
    banner.InitializeList({}); // as a newer group that left nothing to show
    RunFor(7);
    banner.InitializeList(games);
    RunUntil([&] { return banner.ActiveGameIndex() == 1; });
    RunFor(6.5f); // the first impressions go out six seconds after the first
    EXPECT_EQ(events->impressions, (std::vector<std::string>{"cornerbanner:ap:-1;sc:-1"}));
    system.SetLoadBanner(false);
    Frames(2);
    EXPECT_FALSE(system.Screen());
}

// A tap asks the gate; a pass opens only an address of an allowed kind, with its record written first.
TEST_F(PromotionTest, ARedirectOpensOnlyAPlainStoreAddressAfterItsRecord) {
    Services(Config);
    RunUntil([&] { return core->Configuration() != nullptr && events->Shortner(); });
    const ConfigurationPtr config = core->Configuration();
    auto resolve = [&](const GamesGroup& group, std::size_t i, const std::string& id) {
        GameInfo info;
        info.BundleIdentifier = id;
        return ResolvedGameInfo(std::make_shared<GameInfoReference>(group.Items[i]), std::make_shared<GameInfo>(info));
    };
    auto& e = *events;
    e.ListenGameClick(config->Groups[0], resolve(config->Groups[0], 0, "org.mirrowen.airport"), Customizer{"corner"});
    RunFor(0.2f);
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=org.mirrowen.airport&s=corner"}));
    EXPECT_EQ(e.clicks, (std::vector<std::string>{"org.mirrowen.airport@corner"}));
    AllowError("is not http, https or the store's");
    e.ListenGameClick(config->Groups[1], resolve(config->Groups[1], 0, "org.mirrowen.school"), Customizer{"corner"});
    RunFor(0.2f);
    EXPECT_EQ(opened.size(), 1u); // the reference's own template is not an address that may leave the game
    EXPECT_EQ(e.clicks.size(), 1u);
    static_cast<Opener&>(Engine::Platform::Current()).installed = {"org.mirrowen.airport"};
    e.ListenGameClick(config->Groups[0], resolve(config->Groups[0], 0, "org.mirrowen.airport"), Customizer{"corner"});
    RunFor(0.2f);
    EXPECT_EQ(opened.size(), 1u); // installed but not a launchable location of this build: nothing is started
    EXPECT_EQ(e.records, (std::vector<std::string>{"org.mirrowen.airport"})); // written before its address opened
}

TEST_F(PromotionTest, ARecordForAnIdThatIsNoPackageIsNotWritten) {
    AndroidFileInterfaceInstallTracker tracker("org.mirrowen.house", "");
    InstallTrackEntry entry;
    entry.TargetApplication = "../../outside";
    AllowError("which is not a package id");
    Await(tracker.AddInstallTrackEntry(entry));
    // In an area, a record is read once and taken away; a stale one is taken too, and not reported.
    FileInterface::SimpleFileInterface area((scratch.Path() / "area").string());
    fs::create_directories(scratch.Path() / "area");
    entry.TargetApplication = "org.mirrowen.triptown";
    entry.SenderApplication = "org.mirrowen.house";
    entry.SetTime(Engine::DateTime::Now());
    AndroidFileInterfaceInstallTracker::WriteTrackEntry(area, entry);
    EXPECT_TRUE(fs::exists(scratch.Path() / "area/CrossPromoInstallTracker/org.mirrowen.triptown.json"));
    EXPECT_FALSE(fs::exists(scratch.Path() / "outside.json"));
    const auto found = AndroidFileInterfaceInstallTracker::TryGetTrackEntry(area, "org.mirrowen.triptown");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->SenderApplication, "org.mirrowen.house");
    EXPECT_FALSE(AndroidFileInterfaceInstallTracker::TryGetTrackEntry(area, "org.mirrowen.triptown"));
    entry.SetTime(Engine::DateTime::Now().AddSeconds(-61 * 60));
    AndroidFileInterfaceInstallTracker::WriteTrackEntry(area, entry);
    EXPECT_FALSE(AndroidFileInterfaceInstallTracker::TryGetTrackEntry(area, "org.mirrowen.triptown"));
    EXPECT_FALSE(fs::exists(scratch.Path() / "area/CrossPromoInstallTracker/org.mirrowen.triptown.json"));
}

// With analytics switched off (its starter never leaves its first state) or gone, nothing waits for it: the
// impressions are dropped and no install is looked for.
TEST_F(PromotionTest, TheAnalyticsOfThePromotionAnswerNoWhenSwitchedOffOrGone) {
    Engine::SceneObject& o = Make("Promotion");
    auto& handler = o.Add<CrossPromoEventsHandler>();
    AllowError("Null file client!");
    Engine::Task<bool> none = handler.WaitAnalyticsReady();
    Frames(1);
    ASSERT_TRUE(none.IsDone());
    EXPECT_FALSE(none.Result());
    Engine::Device::SetModel("HUAWEI P30");
    Make("Analytics").Add<FBManager>();
    Engine::Task<bool> off = handler.WaitAnalyticsReady();
    Frames(2);
    ASSERT_TRUE(off.IsDone());
    EXPECT_FALSE(off.Result());
    Engine::Device::SetModel(std::nullopt);
}

TEST_F(PromotionTest, AGateShowsOneCopyAtATimeAndTakesItAwayWhateverTheAnswer) {
    auto provider = Engine::Ref<PrefabProvider>(new PrefabProvider());
    provider->_fallbackSetup.ResourcesKey = "templates/cross_promo/sum_gate";
    ParentalViewSystem system(provider);
    GamesGroup group;
    Engine::Task<bool> first = system.ShowParentalByGroup(group);
    RunUntil([&] { return static_cast<bool>(system.Shown()); });
    Engine::Task<bool> second = system.Show();
    Frames(1);
    EXPECT_TRUE(second.IsDone() && !second.Result()); // one gate at a time
    Ref<ParentalGate> gate = system.Shown()->Get<ParentalGate>();
    Ref<Engine::SceneObject> copy = system.Shown();
    gate->ClickedNumber(gate->sum - 1);
    Frames(2);
    EXPECT_TRUE(first.IsDone() && first.Result());
    EXPECT_FALSE(copy); // the copy went with the pass
    EXPECT_FALSE(system.IsVisible());

    // Closed, or taken away by the back key: not passed, and nothing left on screen.
    Engine::Task<bool> closed = system.Show();
    RunUntil([&] { return static_cast<bool>(system.Shown()); });
    system.Shown()->Get<ParentalGate>()->CloseParentalGate();
    Frames(2);
    EXPECT_TRUE(closed.IsDone() && !closed.Result());
    group.BooleanOptions.push_back({});
    group.BooleanOptions[0].Key = "parental_gate";
    Engine::Task<bool> free = system.ShowParentalByGroup(group);
    EXPECT_TRUE(free.IsDone() && free.Result());

    provider->_fallbackSetup.ResourcesKey = "templates/cross_promo/carousel_tab"; // a template without a gate
    AllowError("does not have a IParentalGate");
    Engine::Task<bool> broken = system.Show();
    RunUntil([&] { return broken.IsDone(); });
    EXPECT_FALSE(broken.Result());
    EXPECT_FALSE(Engine::SceneObject::Find("Tab"));
}

TEST_F(PromotionTest, TheBackKeyTakesAnOpenGateAwayViewAndAll) {
    Engine::Input::Attach(world);
    Engine::SceneObject& o = Make("Promotion");
    auto& loader = o.Add<ParentalViewLoader>();
    loader._prefabProvider = Engine::Ref<PrefabProvider>(new PrefabProvider());
    loader._prefabProvider->_fallbackSetup.ResourcesKey = "templates/cross_promo/birth_year_gate";
    o.Add<ParentalViewDestroyOnBack>().parentalViewLoader = &loader;
    Frames(1);
    Engine::Task<bool> shown = loader.System()->Show();
    RunUntil([&] { return static_cast<bool>(loader.System()->Shown()); });
    Ref<Engine::SceneObject> copy = loader.System()->Shown();
    Frames(2);
    Engine::TouchScript::Back();
    Frames(3);
    EXPECT_FALSE(copy);
    ASSERT_TRUE(shown.IsDone());
    EXPECT_FALSE(shown.Result());
    Engine::Input::Reset();
}

TEST_F(PromotionTest, TheSumGateForgivesItsMistakesAndThenEndsNotPassed) {
    Engine::SceneObject& o = Make("Gate");
    auto& gate = o.Add<ParentalGate>();
    for (int i = 0; i < 9; ++i)
        gate._buttons.emplace_back(&Make("Number " + std::to_string(i + 1)).Add<Engine::Button>());
    for (int i = 0; i < 200; ++i) {
        gate.MathOperation();
        ASSERT_GE(gate.sum, 2);
        ASSERT_LE(gate.sum, 9);
    }
    gate.allowedMistakes = 2;
    const int wrong = gate.sum == 9 ? 0 : 8; // the index of a number that is not the sum
    gate.ClickedNumber(wrong);
    gate.ClickedNumber(wrong);
    EXPECT_FALSE(gate.Decided());
    gate.ClickedNumber(wrong);
    EXPECT_EQ(gate.Decided(), false);
    gate.allowedMistakes = 0;
}

TEST_F(PromotionTest, TheBirthYearGateOpensForAGrownUpOnly) {
    Engine::DateTime::SetClockOverride(Engine::DateTime(2026, 6, 1, 12, 0, 0, 0, Engine::DateKind::Utc).Ticks());
    struct Case {
        const char* year;
        bool opens;
    };
    for (const Case& c : std::vector<Case>{{"1926", true}, {"2008", true}, {"1925", false}, {"2009", false}}) {
        SCOPED_TRACE(c.year);
        Engine::SceneObject& o = Make("Gate");
        auto& gate = o.Add<ParentalGateBirthYear>();
        for (int i = 0; i < 4; ++i)
            gate._answerObjects.push_back({Ref<Engine::Text>(&Make("Slot").Add<Engine::Text>())});
        Engine::Task<bool> answer = gate.ShowAsync({});
        gate.ClearLastEnteredNumber(); // nothing to clear at the first slot
        EXPECT_EQ(gate.Position(), 0);
        for (const char* d = c.year; *d; ++d)
            gate.ClickedNumber(*d - '0');
        RunFor(1);
        EXPECT_EQ(answer.IsDone(), c.opens);
        if (!c.opens) {
            EXPECT_EQ(gate.Position(), 0); // emptied for another try
            EXPECT_EQ(gate._answerObjects[0].answerText->text, "_");
        }
        Engine::DestroyImmediate(o);
    }
    Engine::DateTime::SetClockOverride(std::nullopt);
}

// The gate's template moves its panel by the gate's triggers: a wrong year shakes it until the slots are empty again,
// a right one shrinks it away over the 0.9 s before the gate opens; closing shrinks it too.
TEST_F(PromotionTest, TheBirthYearGatesPanelShakesAtAWrongYearAndShrinksAsItGoes) {
    Engine::DateTime::SetClockOverride(Engine::DateTime(2026, 6, 1, 12, 0, 0, 0, Engine::DateKind::Utc).Ticks());
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "closed" : "passed");
        LoadScene("- {name: Gate, use: cross_promo/birth_year_gate}");
        Frames(1);
        Engine::SceneObject& root = Find("Gate");
        const Ref<ParentalGateBirthYear> gate = root.Get<ParentalGateBirthYear>();
        Engine::Animator& panel = *Find("Gate/Panel").Get<Engine::Animator>();
        ASSERT_EQ(gate->_parentalAnimator.Get(), &panel);
        Engine::Task<bool> answer = gate->ShowAsync(Engine::CancellationToken::WhenDestroyed(*gate));
        for (const char d : std::string("2024"))
            gate->ClickedNumber(d - '0');
        Frames(2);
        EXPECT_TRUE(panel.IsInState("wrong"));
        RunFor(0.45f);
        EXPECT_TRUE(panel.IsInState("shown")) << "reset once the slots are empty";
        EXPECT_FLOAT_EQ(panel.GetTransform().LocalEulerAngles().z, 0);
        if (close)
            gate->CloseParentalGate();
        else
            for (const char d : std::string("1980"))
                gate->ClickedNumber(d - '0');
        Frames(2);
        EXPECT_TRUE(panel.IsInState("closing"));
        RunFor(0.8f);
        EXPECT_LT(panel.GetTransform().LocalScale().x, 0.3f) << "shrinking away";
        EXPECT_FALSE(answer.IsDone());
        RunFor(0.2f);
        ASSERT_TRUE(answer.IsDone());
        if (close) {
            EXPECT_TRUE(answer.IsCancelled()) << "closed, the gate took itself away";
            EXPECT_FALSE(gate);
        } else {
            EXPECT_TRUE(answer.Result());
            Engine::DestroyImmediate(root);
        }
    }
    Engine::DateTime::SetClockOverride(std::nullopt);
}

// The screen builds the configuration's shown groups in their order, a header for the header group; a header with no
// game left to feature hides itself. Opened twice, it is one screen.
TEST_F(PromotionTest, ThePromotionScreenBuildsTheShownGroupsInTheConfigurationsOrder) {
    static_cast<Opener&>(Engine::Platform::Current()).installed = {"org.mirrowen.airport"};
    Engine::SceneObject& services = Services(R"json({"Groups": [
        {"GroupKey": "hidden", "Items": [{"GameInfoKey": "Games/school.json"}]},
        {"GroupKey": "second", "BooleanOptions": [{"Key": "show_in_promotion_screen", "Value": true}],
         "Items": [{"GameInfoKey": "Games/school.json"}, {"GameInfoKey": "Games/airport.json"}]},
        {"GroupKey": "PromotionScreenHeader", "BooleanOptions": [{"Key": "show_in_promotion_screen", "Value": true}],
         "Items": [{"GameInfoKey": "Games/airport.json"}]},
        {"GroupKey": "off", "BooleanOptions": [{"Key": "show_in_promotion_screen", "Value": false}]}]})json");
    auto& loader = services.Add<ParentalViewLoader>();
    RunUntil([&] { return core->Configuration() != nullptr; });
    auto provider = Engine::Ref<PrefabProvider>(new PrefabProvider());
    provider->_fallbackSetup.ResourcesKey = "templates/cross_promo/promotion_screen";
    PromotionScreenSystem<PromotionScreen> screens(core, events, services.Get<FileClientCore>(), loader.System(),
                                                   provider);
    Engine::Task<> first = screens.ShowAsync();
    Engine::Task<> second = screens.ShowAsync();
    RunUntil([&] { return static_cast<bool>(screens.Screen()); });
    EXPECT_TRUE(second.IsDone()); // already open: no second screen
    const Ref<PromotionScreen> screen = screens.Screen();
    EXPECT_EQ(screen->Built(), (std::vector<std::string>{"second", "PromotionScreenHeader"}));
    Engine::SceneObject& root = screen->Owner();
    // The header's only game is installed: nothing to feature, so it hid itself.
    RunUntil([&] {
        const auto headers = root.GetAllInChildren<PromotionScreenHeader>(true);
        return headers.size() == 1 && !headers[0]->Owner().ActiveSelf();
    });
    RunUntil([&] {
        const auto cells = root.GetAllInChildren<PromotionScreenGameElement>(true);
        return cells.size() == 2 && cells[0]->GameData && cells[1]->GameData;
    });
    // A cell shows its loading mark only while it works (its icon on the way).
    for (const Ref<PromotionScreenGameElement>& cell : root.GetAllInChildren<PromotionScreenGameElement>(true)) {
        Engine::Transform* loading = cell->GetTransform().Find("Loading");
        ASSERT_NE(loading, nullptr);
        cell->SetIsWorking(true);
        EXPECT_TRUE(loading->Owner().ActiveSelf());
        cell->SetIsWorking(false);
        EXPECT_FALSE(loading->Owner().ActiveSelf());
    }
    screen->Close();
    RunUntil([&] { return first.IsDone(); });
    EXPECT_FALSE(screens.IsVisible());
}

// The header writes a featured game's name and its description's key as its info block folds away, 0.27 s after the
// step began; a game without a description leaves the one before.
TEST_F(PromotionTest, TheHeaderWritesTheNameAndDescriptionAsItsInfoFolds) {
    const std::string pictures = R"(, "StringOptions": [{"Key": "game_name", "Value": "School"},
        {"Key": "self_description", "Value": "school_description"}])";
    Write("Games/school.json",
          R"({"BundleIdentifier": "org.mirrowen.school", "ABAssetOptions": [
              {"Key": "game_icon", "Offset": 0.5, "Values": [{"Weight": 1, "Value": "square.png"}]},
              {"Key": "game_banner", "Offset": 0.5, "Values": [{"Weight": 1, "Value": "wide.png"}]}])" +
              pictures + "}");
    Engine::SceneObject& services = Services(R"json({"Groups": [
        {"GroupKey": "PromotionScreenHeader", "BooleanOptions": [{"Key": "show_in_promotion_screen", "Value": true}],
         "Items": [{"GameInfoKey": "Games/school.json"}]}]})json");
    auto& loader = services.Add<ParentalViewLoader>();
    RunUntil([&] { return core->Configuration() != nullptr; });
    auto provider = Engine::Ref<PrefabProvider>(new PrefabProvider());
    provider->_fallbackSetup.ResourcesKey = "templates/cross_promo/promotion_screen";
    PromotionScreenSystem<PromotionScreen> screens(core, events, services.Get<FileClientCore>(), loader.System(),
                                                   provider);
    // The description's translation asks the family's web host, which this test has not.
    AllowError("Failed to get hosting config");
    Engine::Task<> shown = screens.ShowAsync();
    RunUntil([&] { return static_cast<bool>(screens.Screen()); });
    Engine::SceneObject& root = screens.Screen()->Owner();
    Ref<PromotionScreenHeader> header;
    RunUntil([&] {
        const auto headers = root.GetAllInChildren<PromotionScreenHeader>(true);
        header = headers.empty() ? nullptr : headers[0];
        return header && header->_titleText && header->_titleText->text == "School";
    });
    ASSERT_TRUE(header->_translatedDescriptionText);
    EXPECT_EQ(header->_translatedDescriptionText->_key, "school_description");

    GameInfo plain;
    StringDynamicProperty name;
    name.Key = "game_name";
    name.Value = "Plain";
    plain.StringOptions.push_back(name);
    header->UpdateGameInfoText(plain);
    EXPECT_EQ(header->_titleText->text, "Plain");
    EXPECT_EQ(header->_translatedDescriptionText->_key, "school_description") << "no description: the one before";

    screens.Screen()->Close();
    RunUntil([&] { return shown.IsDone(); });
}

// A cell writes the game's name and description into its texts, and the missing keys' marks where the game has
// none.
TEST_F(PromotionTest, ACellShowsTheGamesNameAndDescriptionOrTheirMissingMarks) {
    Engine::SceneObject& o = Make("Cell");
    auto& cell = o.Add<PromotionScreenGameElement>();
    auto& title = Make("Title", &o).Add<Engine::Text>();
    auto& description = Make("Description", &o).Add<Engine::Text>();
    cell._titleText = Ref<Engine::Text>(&title);
    cell._descriptionText = Ref<Engine::Text>(&description);
    GameInfo game;
    for (const auto& [key, value] : {std::pair{"game_name", "School"}, std::pair{"game_description", "Lessons"}}) {
        StringDynamicProperty option;
        option.Key = key;
        option.Value = value;
        game.StringOptions.push_back(option);
    }
    cell.UpdateTitle(game);
    EXPECT_EQ(title.text, "School");
    EXPECT_EQ(description.text, "Lessons");
    cell.UpdateTitle(GameInfo{});
    EXPECT_EQ(title.text, "MISSING_TITLE_KEY");
    EXPECT_EQ(description.text, "MISSING_DESCRIPTION_KEY");
}

} // namespace
} // namespace Mirrowen::Features
