// Remote values from the real web host on a free loopback port: the hand-over to the assets and its notice, the
// shipped values for keys the host lacks, and a host that is not there, stalls, is throttled or sends a value an
// asset cannot take.
#include <gtest/gtest.h>

#include "engine/reflect/register.hpp"
#include "features/downloads/web_host_fixture.hpp"
#include "features/services/remote_config.hpp"
#include "features/services/remote_config_web_file_client.hpp"
#include "features/services/shipped_content.hpp"
#include "features/services/web_host.hpp"

namespace Mirrowen::Features::Testing {

// A network list as the advert system keeps one.
struct TestNetwork {
    std::int32_t priority = 0;
    std::string network;
    bool enabled = false;
};
class TestNetworks : public Engine::DataAsset {
public:
    std::vector<TestNetwork> info;
    // The served text never names this member, so its first value shows whether filling the asset
    // touches more than it was told to.
    std::string note = "kept";
};
// The member names registered here are the ones the remote JSON text uses: "priority", "network"
// and "enabled" inside "info".
MW_STRUCT(TestNetwork, priority, network, enabled);
MW_COMPONENT(TestNetworks, Engine::DataAsset, info, note);

// Lets a test see the address a client would use.
class PeekingClient : public ScriptableRemoteConfigWebFileClient {
public:
    // Hands out the base class's task unawaited, so a test can look at it while it is still
    // waiting.
    Engine::Task<void> Create() { return CheckCreatedClient(); }
};
MW_COMPONENT(PeekingClient, ScriptableRemoteConfigWebFileClient);

namespace {

using Service = RemoteConfigService;

// Every test here shares one service, RemoteConfigService::DefaultInstance(), and one chain of
// assets. Serve puts a document on the host, Handler starts a component that fetches it and passes
// the values to the list's assets, Settle waits for the outcome, and the test then looks at the
// assets and at the count of notices.
struct RemoteValues : DownloadTest {
    ShippedContent content;
    // Built with its folder but not yet running; a test that never calls Serve has no host.
    WebHostProcess host{scratch / "web"};
    Engine::Ref<TestNetworks> networks;
    Engine::Ref<FirebaseAdsPriority> priority;
    Engine::Ref<FirebaseCDNRemoteConfig> cdn;
    Engine::Ref<FirebaseRemoteConfig> list;
    int notices = 0;

    RemoteValues() {
        // The service outlives the fixture, so its address, time-outs and last status are cleared
        // here and again in the destructor.
        Service::DefaultInstance().Reset();
        networks = Engine::Ref<TestNetworks>(new TestNetworks());
        // One entry that differs from all served ones in name and number, so an untouched list can
        // be told from a filled one.
        networks->info = {{5, "mock", true}};
        priority = Engine::Ref<FirebaseAdsPriority>(new FirebaseAdsPriority());
        priority->_jsonKey = "ads_banner_priority";
        // Refers to the same object as networks, so what the priority asset writes can be read
        // through networks->info.
        priority->scriptableAdNetworks = Engine::Ref<Engine::DataAsset>(networks.Get());
        cdn = Engine::Ref<FirebaseCDNRemoteConfig>(new FirebaseCDNRemoteConfig());
        cdn->_releaseValue = "cdn_config";
        list = Engine::Ref<FirebaseRemoteConfig>(new FirebaseRemoteConfig());
        // The order is part of the tests: the address asset comes first and the network list
        // second, and a failure in the second must leave the first one filled.
        list->configParams = {Engine::Ref<FirebaseCustomRemoteConfig>(cdn.Get()),
                              Engine::Ref<FirebaseCustomRemoteConfig>(priority.Get())};
    }
    ~RemoteValues() override {
        Service::DefaultInstance().Reset();
        // The assets were made with plain new and belong to the fixture, so they are destroyed by
        // hand. Tests that make further assets destroy those themselves.
        for (Engine::Object* o :
             {static_cast<Engine::Object*>(networks.Get()), static_cast<Engine::Object*>(priority.Get()),
              static_cast<Engine::Object*>(cdn.Get()), static_cast<Engine::Object*>(list.Get())})
            Engine::DestroyImmediate(*o);
    }
    // The document is written before the host starts, and the address is read after the start
    // because the port is not known earlier.
    void Serve(const std::string& document) {
        WriteFile(host.Root() / "RemoteConfig.json", document);
        host.Start();
        Service::DefaultInstance().address = host.Address();
    }
    void Count() { ++notices; }
    FirebaseRemoteConfigHandler& Handler(bool autoFetch = true) {
        auto& o = Make("Remote values");
        // The object is off while its fields are filled in, so the component is enabled with its
        // list, its fetch flag and the notice listener already in place.
        o.SetActive(false);
        auto& h = o.Add<FirebaseRemoteConfigHandler>();
        h._firebaseRemoteConfigGame = list;
        h._autoFetchData = autoFetch;
        h.OnDataSet.Add<&RemoteValues::Count>(this);
        o.SetActive(true);
        return h;
    }
    // Frames until the fetch has an outcome (a few seconds of the wall clock at most).
    void Settle() {
        // The sleep gives the real host time between frames: 3000 turns of at least 1 ms. The loop
        // looks at nothing but the status, so one left by an earlier fetch ends it at once; a test
        // that fetches in a loop must call Reset first.
        for (int i = 0;
             i < 3000 && Service::DefaultInstance().Info().lastFetchStatus == Service::LastFetchStatus::Pending; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The outcome of the fetch comes before its effects; these frames let the assets be filled
        // and the notice go out.
        Frames(2);
    }
};

TEST_F(RemoteValues, TheHostsValuesFillTheAssetsInOrderAndTheShippedOnesAnswerForTheRest) {
    // The value is itself JSON text held in a JSON string, hence the escaped quotes. "cdn_config"
    // is missing on purpose, so that key has to be answered by the shipped defaults.
    Serve(R"({"ads_banner_priority": "{\"info\":[{\"priority\":2,\"network\":\"kidoz\",\"enabled\":true},)"
          R"({\"priority\":1,\"network\":\"admob\",\"enabled\":false}]}"})");
    FirebaseRemoteConfigHandler& handler = Handler();
    EXPECT_EQ(FirebaseRemoteConfigHandler::Instance().Get(), &handler);
    // No frame has run since the handler was made, so nothing can have been handed over yet.
    EXPECT_FALSE(handler.HasValidRemoteData());
    Settle();
    ASSERT_TRUE(handler.HasValidRemoteData());
    EXPECT_EQ(notices, 1);
    // Two entries mean the served list replaced the old one; adding to the "mock" entry would give
    // three.
    ASSERT_EQ(networks->info.size(), 2u);
    EXPECT_EQ(networks->info[0].network, "kidoz");
    EXPECT_EQ(networks->info[1].priority, 1);
    EXPECT_FALSE(networks->info[1].enabled);
    EXPECT_EQ(networks->note, "kept") << "members the text does not name keep their values";
    // The host sent no address: the shipped document's empty one makes the asset ready with none.
    EXPECT_TRUE(cdn->IsReady());
    EXPECT_EQ(cdn->GetURL(), "");
}

TEST_F(RemoteValues, WithNoHostOrAStalledOneNothingChangesAndNothingIsAnnounced) {
    for (bool stalls : {false, true}) {
        SCOPED_TRACE(stalls ? "a host that stalls" : "no host");
        // Reset brings the status back to Pending. Without it the second turn would find the
        // Failure of the first, and Settle would return before the stalled host was tried.
        Service::DefaultInstance().Reset();
        // Made in both turns, but its address is used just in the second. It accepts a request and
        // says nothing, so the fetch can end only by the time-out.
        LoopbackServer silent([](const std::string&) { return std::string(); }, true);
        Service::DefaultInstance().address = stalls ? silent.Address() : "http://127.0.0.1:9";
        // Kept far below the three seconds that Settle waits at the least, so the stalled fetch
        // fails while it is still being watched.
        Service::DefaultInstance().stallTimeout = std::chrono::milliseconds(300);
        FirebaseRemoteConfigHandler& handler = Handler();
        Settle();
        EXPECT_EQ(Service::DefaultInstance().Info().lastFetchStatus, Service::LastFetchStatus::Failure);
        EXPECT_FALSE(handler.HasValidRemoteData());
        EXPECT_EQ(notices, 0);
        EXPECT_FALSE(cdn->IsReady());
        ASSERT_EQ(networks->info.size(), 1u);
        EXPECT_EQ(networks->info[0].network, "mock");
        // The next turn makes its own handler, so this one must be gone, or two would listen to
        // the same service.
        Engine::DestroyImmediate(handler.Owner());
    }
}

// Values built to hurt: a document whose value nests 100,000 deep (writing it back as text would recurse to the
// stack's end), and a host that drips a byte at a time. Neither changes anything, and the dripping one ends at the
// total time-out.
TEST_F(RemoteValues, ADeepOrDrippingDocumentChangesNothing) {
    using namespace std::chrono_literals;
    // The nested value stands bare, not in quotes, so it is part of the document itself. The sound
    // "cdn_config" beside it shows that the document is refused as a whole: that asset must not
    // become ready either.
    Serve(R"({"cdn_config": "{\"url\": \"\"}", "ads_banner_priority": )" + std::string(100000, '[') +
          std::string(100000, ']') + "}");
    // The header promises 100 bytes and one comes every 200 ms, so the whole answer would take 20
    // seconds. No silence is longer than 200 ms, which leaves the total time-out to end it.
    StreamingServer drips("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n", " ", 200ms);
    for (const std::string& address : {host.Address(), drips.Address()}) {
        SCOPED_TRACE(address);
        Service::DefaultInstance().Reset();
        Service::DefaultInstance().address = address;
        Service::DefaultInstance().totalTimeout = 1000ms;
        const auto started = std::chrono::steady_clock::now();
        FirebaseRemoteConfigHandler& handler = Handler();
        Settle();
        // Three seconds leaves room above the total time-out of one second, yet is far less than
        // the 20 seconds the dripping answer would need.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
        EXPECT_EQ(Service::DefaultInstance().Info().lastFetchStatus, Service::LastFetchStatus::Failure);
        EXPECT_EQ(notices, 0);
        EXPECT_FALSE(cdn->IsReady());
        ASSERT_EQ(networks->info.size(), 1u);
        EXPECT_EQ(networks->info[0].network, "mock");
        Engine::DestroyImmediate(handler.Owner());
    }
}

TEST_F(RemoteValues, AValueAnAssetCannotTakeEndsTheHandOverThere) {
    // The document is valid JSON; it is the text inside the second value, "{oops", that cannot be
    // read. The failure therefore comes during the hand-over and not in the fetch.
    Serve(R"({"cdn_config": "{\"url\": \"https://files.example/FileConfig.json\"}", "ads_banner_priority": "{oops"})");
    // A third asset after the one that fails keeps its value.
    auto* third = new FirebaseCDNRemoteConfig();
    // It asks for the same key as the first asset, whose value is good. If it stays unready, the
    // hand-over stopped before it and its value was not the reason.
    third->_releaseValue = "cdn_config";
    list->configParams.push_back(Engine::Ref<FirebaseCustomRemoteConfig>(third));
    FirebaseRemoteConfigHandler& handler = Handler();
    Settle();
    // Values handed over before the failure stay; there is no rollback.
    EXPECT_EQ(cdn->GetURL(), "https://files.example/FileConfig.json");
    EXPECT_EQ(networks->info[0].network, "mock");
    EXPECT_FALSE(third->IsReady());
    // One filled asset out of three does not count as valid data, and no notice tells listeners to
    // read it.
    EXPECT_FALSE(handler.HasValidRemoteData());
    EXPECT_EQ(notices, 0);
    Engine::DestroyImmediate(*third);
}

TEST_F(RemoteValues, NothingIsFetchedWithoutAutoFetchAndASecondFetchTooSoonIsThrottled) {
    Serve(R"({"cdn_config": "{\"url\": \"RemoteFiles.json\"}"})");
    FirebaseRemoteConfigHandler& idle = Handler(false);
    RunFor(1);
    // Pending is also the status of a service that has not fetched, so after a run of frames it
    // shows that no fetch was begun.
    EXPECT_EQ(Service::DefaultInstance().Info().lastFetchStatus, Service::LastFetchStatus::Pending);
    EXPECT_FALSE(cdn->IsReady());
    Engine::DestroyImmediate(idle.Owner());

    // Any second fetch within twelve hours is now too soon. The first one still goes through, as
    // there is none before it to measure from.
    Service::DefaultInstance().minimumFetchInterval = std::chrono::hours(12);
    Handler();
    Settle();
    EXPECT_EQ(notices, 1);
    auto* later = new FirebaseCDNRemoteConfig();
    later->_releaseValue = "cdn_config";
    // The list now holds one fresh asset, so a hand-over of the values fetched earlier would show
    // by making it ready. A throttled fetch must hand over nothing, not even those.
    list->configParams = {Engine::Ref<FirebaseCustomRemoteConfig>(later)};
    Handler();
    Settle();
    EXPECT_EQ(Service::DefaultInstance().Info().lastFetchFailureReason, Service::FetchFailureReason::Throttled);
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(later->IsReady());
    Engine::DestroyImmediate(*later);
}

// The client waits until its address asset has a value, then uses that value if it has text, or
// else its own file name on the web host.
TEST_F(RemoteValues, AWebFileClientTakesItsAddressFromTheRemoteValueOrKeepsItsOwn) {
    for (const char* url : {"https://files.example/Other.json", ""}) {
        SCOPED_TRACE(url);
        auto* client = new PeekingClient();
        client->_configFileUrl = "FileConfig.json";
        auto* address = new FirebaseCDNRemoteConfig();
        client->_firebaseCdnRemoteConfig = Engine::Ref<FirebaseCDNRemoteConfig>(address);
        Engine::Task<void> made = client->Create();
        RunFor(1);
        EXPECT_FALSE(made.IsDone()) << "it waits for the value";
        address->FromJson(std::string(R"({"url": ")") + url + "\"}");
        Frames(2);
        ASSERT_TRUE(made.IsDone());
        // The test of *url is false for the empty string, whose first character is the terminator.
        // In that turn "FileConfig.json" is expected behind the web host's address.
        EXPECT_EQ(client->ResolvedConfigUrl(), *url ? url : WebHostAddress() + "/FileConfig.json");
        Engine::DestroyImmediate(*client);
        Engine::DestroyImmediate(*address);
    }
}

} // namespace
} // namespace Mirrowen::Features::Testing
