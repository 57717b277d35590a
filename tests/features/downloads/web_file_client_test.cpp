/*
 * Runs the web file client against small local hosts and checks what it downloads, keeps and
 * refuses. The fixture writes a configuration and its files into one scratch folder for the host
 * to serve, while the clients cache into another, so a second client in a test starts from what
 * the first left on disk. A fetch reads the configuration, compares the key's hash with the cached
 * one and downloads only on a difference. Hosts that refuse, stall, redirect or drip take the real
 * host's place where failures are tested. Expected errors have to be allowed before the call that
 * logs them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "features/downloads/web_file_client.hpp"
#include "features/downloads/web_host_fixture.hpp"

namespace Mirrowen::Features {
namespace {

namespace fs = std::filesystem;
using Testing::ReadFile;
using Testing::WriteFile;

// Short limits so that stalled hosts end in about a second. The time bounds in the tests below
// leave room above these values, so raising them means raising those bounds too.
constexpr WebFileClient::Timeouts Quick{std::chrono::milliseconds(1000), std::chrono::milliseconds(1000)};

class WebFileClientTest : public Testing::DownloadTest {
protected:
    // Members are built before this body runs, so the folder appears after host is constructed but
    // before any test starts it.
    WebFileClientTest() { fs::create_directories(Site()); }

    fs::path Site() const { return scratch.Path() / "site"; }
    // Replaces the whole configuration. Keys and hashes are pasted in without escaping, so they
    // must hold no quote or backslash. A client that has already read its configuration does not
    // notice the change until it initializes again.
    void Configure(const std::vector<std::pair<std::string, std::string>>& files, const std::string& base = "files") {
        std::string infos;
        for (const auto& [key, hash] : files)
            infos += std::string(infos.empty() ? "" : ",") + "{\"Key\": \"" + key + "\", \"Hash\": \"" + hash + "\"}";
        WriteFile(Site() / "FileConfig.json", "{\"BaseUrl\": \"" + base + "\", \"FileInfos\": [" + infos + "]}");
    }
    // Writes under "files", which matches the default base of Configure. The hash in the
    // configuration is free text and is not worked out from this content, so a test must change it
    // by hand to announce a new version.
    void Put(const std::string& key, const std::string& text) { WriteFile(Site() / "files" / key, text); }

    // The data folder is the same for every client of a test, which is what lets one stand for the
    // next run of the program. Making a client asks nothing of the host; the first fetch does.
    std::shared_ptr<WebFileClient> Client(const std::string& address) {
        auto client = WebFileClient::Create(address + "/FileConfig.json", scratch.Path() / "data");
        client->SetTimeouts(Quick);
        return client;
    }
    // A nullopt and an exception mean different things here: nullopt for a key that cannot be
    // served, an exception for a download that failed with no older copy to fall back on.
    std::optional<std::string> Get(WebFileClient& client, const std::string& key) {
        return Await(client.GetFileAsync(GetFileParameters(key), {}));
    }
    // The files of the cache folder other than its index.
    std::size_t CachedFiles() const {
        // Counts anything beside the index, so a partial download left behind would show as well.
        // If the folder does not exist yet, the error code keeps the iterator from throwing and
        // the count is 0.
        std::size_t n = 0;
        std::error_code ec;
        for (const auto& f : fs::directory_iterator(scratch.Path() / "data" / "CacheFilesV2", ec))
            n += f.path().filename() != "CacheFile.json";
        return n;
    }

    Testing::WebHostProcess host{Site()};
};

TEST_F(WebFileClientTest, AHostsFileIsDownloadedOnceAndServedFromTheCacheOnceTheHostIsGone) {
    // The space in the key makes the fetch depend on the address being escaped on the way to the
    // host.
    Configure({{"Gifts/bath tub.json", "1"}});
    Put("Gifts/bath tub.json", "{\"n\": 1}");
    host.Start();
    std::vector<InitializationState> seen;
    auto client = Client(host.Address());
    // Added before the first fetch, as that fetch starts the initialization and both states would
    // otherwise be missed.
    client->InitStateChanged.Add(nullptr, [&](InitializationState s) { seen.push_back(s); });

    const std::optional<std::string> path = Get(*client, "Gifts/bath tub.json");
    ASSERT_TRUE(path);
    EXPECT_EQ(ReadFile(*path), "{\"n\": 1}");
    EXPECT_EQ(seen, (std::vector{InitializationState::Initializing, InitializationState::Initialized}));
    EXPECT_EQ(Await(client->GetFileState("Gifts/bath tub.json", {})), FileState::Ready);

    // The host stops mid-run: the current copy is served without asking it.
    host.Stop();
    // No error is allowed here: the configuration is already in memory and the hash matches, so
    // nothing is asked of the stopped host.
    EXPECT_EQ(Get(*client, "Gifts/bath tub.json"), path);

    // The next run finds no host: its configuration fails, and the cached copy still serves.
    client.reset();
    AllowError("Failed to get hosting config"); // once for each ask, as each tries again
    AllowError("Failed to get hosting config");
    // A new client has only the index on disk to go by, so the equal path below shows that the
    // index was saved and read back.
    auto next = Client(host.Address());
    EXPECT_EQ(Get(*next, "Gifts/bath tub.json"), path);
    EXPECT_EQ(next->InitState(), InitializationState::Failed);
    // With no configuration and no cached copy the key is unknown, which gives nullopt and not an
    // exception.
    EXPECT_EQ(Get(*next, "Gifts/never.json"), std::nullopt);
}

TEST_F(WebFileClientTest, ANewVersionIsDownloadedAgainAndOfflinePlayKeepsToTheCache) {
    Configure({{"a.json", "1"}, {"b.json", "1"}});
    Put("a.json", "[1]");
    Put("b.json", "[0]");
    host.Start();
    auto client = Client(host.Address());
    const std::string first = Get(*client, "a.json").value();

    Configure({{"a.json", "2"}, {"b.json", "2"}});
    Put("a.json", "[2]");
    // The true forces a second read of the configuration; the client already holds the first one
    // and would otherwise keep to hash "1".
    Await(client->InitializeAsync(true, {}));
    // The cached copy has hash "1" and the configuration now says "2". Reading the configuration
    // alone does not fetch the file; the next Get does.
    EXPECT_EQ(Await(client->GetFileState("a.json", {})), FileState::RequireUpdate);
    const std::string second = Get(*client, "a.json").value();
    EXPECT_EQ(ReadFile(second), "[2]");
    // The new version gets a path of its own and the old file is deleted, so a path kept from an
    // earlier fetch may no longer exist after an update.
    EXPECT_FALSE(fs::exists(first));
    // Just a.json: b.json is in the configuration but has not been asked for, and files are
    // fetched only on request.
    EXPECT_EQ(CachedFiles(), 1u);

    // Offline after the configuration was read: an out-of-date key has nothing to offer.
    Engine::Device::SetNetwork(Engine::NetworkKind::None);
    // The client cannot see this edit while offline. It still holds the configuration with hash
    // "2", so a.json counts as current and b.json stays listed although the new text drops it.
    Configure({{"a.json", "3"}});
    EXPECT_EQ(Get(*client, "a.json"), second);
    EXPECT_EQ(Get(*client, "b.json"), std::nullopt); // never fetched: "Internet not reachable"
    // The listing comes from the configuration in memory, so it names b.json even though that key
    // cannot be served now.
    EXPECT_EQ(Await(client->ListFilesAsync("", {})), (std::vector<std::string>{"a.json", "b.json"}));

    // Offline from the start: whatever is cached serves, with no version check, and only that is listed.
    auto offline = Client(host.Address());
    EXPECT_EQ(Get(*offline, "a.json"), second);
    EXPECT_EQ(Await(offline->ListFilesAsync("a", {})), std::vector<std::string>{"a.json"});
    // Offline, no attempt at the configuration is made at all, so the state stays at its start and
    // does not turn to Failed.
    EXPECT_EQ(offline->InitState(), InitializationState::NotInitialized);
}

// The path of a request's first line.
std::string PathOf(const std::string& request) {
    // For "GET /files/a.png HTTP/1.1" the first space is at 3, so start is 4; the next space is at
    // 16 and the 12 characters between are the path. Text without a space comes back whole, as
    // npos + 1 wraps to 0.
    const std::size_t start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
}

// A host of its own: the configuration names one file, which the answer gives.
Testing::LoopbackServer::Answer ConfigAnd(std::function<std::string()> file, const std::string& base) {
    // Both captures are copies, because the server calls the answer long after this function has
    // returned. Any path other than the configuration's gets the file answer, whatever key it
    // names.
    return [file, base](const std::string& request) {
        if (PathOf(request) == "/FileConfig.json")
            return Testing::Reply(200, "{\"BaseUrl\": \"" + base +
                                           "\", \"FileInfos\": [{\"Key\": \"a.png\", "
                                           "\"Hash\": \"1\"}]}");
        return file();
    };
}

TEST_F(WebFileClientTest, NoHostAndAStalledHostEndAsFailuresInTime) {
    // The two hosts fail differently: this one turns the connection away at once, while the other
    // accepts the request and sends nothing, so only a time limit ends the wait.
    Testing::RefusingPort nobody;
    Testing::LoopbackServer stalled([](const std::string&) { return std::string(); }, true);
    for (const std::string& address : {nobody.Address(), stalled.Address()}) {
        SCOPED_TRACE(address);
        AllowError("Failed to get hosting config");
        auto client = Client(address);
        const auto started = std::chrono::steady_clock::now();
        // A configuration that cannot be read is logged and gives nullopt; it does not throw.
        EXPECT_EQ(Get(*client, "a.png"), std::nullopt);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        EXPECT_EQ(client->InitState(), InitializationState::Failed);
    }
    EXPECT_EQ(CachedFiles(), 0u);
}

TEST_F(WebFileClientTest, AFileThatStallsOrFailsHalfWayLeavesNothingBehind) {
    // The headers promise 1000 bytes, but the whole reply is cut to 90 characters, headers
    // included, and the connection is then held open. The client has a body that has begun and
    // does not end.
    Testing::LoopbackServer stalls(
        ConfigAnd([] { return Testing::Reply(200, std::string(1000, 'x')).substr(0, 90); }, "/files"), true);
    Testing::LoopbackServer missing(ConfigAnd([] { return Testing::Reply(404, "no"); }, "/files"), false);
    // The redirect points at a local file. It must end as a failed download, with nothing of that
    // file in the cache.
    Testing::LoopbackServer redirects(
        ConfigAnd([] { return Testing::Reply(302, "", "Location: file:///etc/hostname\r\n"); }, "/files"), false);
    for (Testing::LoopbackServer* server : {&stalls, &missing, &redirects}) {
        auto client = Client(server->Address());
        const auto started = std::chrono::steady_clock::now();
        Engine::Task<std::optional<std::string>> fetch = client->GetFileAsync(GetFileParameters("a.png"), {});
        // The first request is for the configuration and the second for the file, so two requests
        // mean the download is under way. Frames have to be run for the fetch to move on.
        while (server == &stalls && server->Requests().size() < 2)
            Frames(1);
        if (server == &stalls) {
            // Asked while the body stalls: at once, without waiting for the download's hold on the key.
            EXPECT_EQ(Await(client->GetFileState("a.png", {})), FileState::Downloading);
        }
        EXPECT_ANY_THROW(Await(std::move(fetch)));
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
        // The state returns to None and does not stick at Downloading, so a failed key looks like
        // one that has not been fetched.
        EXPECT_EQ(Await(client->GetFileState("a.png", {})), FileState::None);
        EXPECT_EQ(CachedFiles(), 0u);
    }
}

// A new version that does not arrive whole, or does not read, never takes the place of the copy cached before: that
// copy stays in use, and is asked for again next time, and the cause is in the log.
TEST_F(WebFileClientTest, ABadDownloadOfANewVersionLeavesTheCachedCopyInUse) {
    using namespace std::chrono_literals;
    host.Start();
    Configure({{"a.json", "1"}});
    Put("a.json", R"({"n": 1})");
    // The temporary client lives until the end of this full expression, long enough for the fetch.
    // What it cached stays on disk for the clients in the loop.
    const std::string good = Get(*Client(host.Address()), "a.json").value();

    // One bad host: head is sent first, then chunk at each interval. The cause is a piece of the
    // expected log line, so each row must fail for its own reason and not for another row's.
    struct Row {
        const char* what;
        std::string head, chunk;
        std::chrono::milliseconds interval;
        const char* cause;
    };
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    // The cut reply promises 1000 bytes and sends 7. The endless one gives no length and sends 64
    // KiB of spaces again and again, so only a size limit stops it. The dripping one sends a byte
    // each 300 ms: no gap comes near the 1000 ms limits, yet its 100 bytes would take 30 seconds.
    for (const Row& row : {
             Row{"garbage", Testing::Reply(200, "<html>not the file</html>"), "", 1000ms, "it is not JSON"},
             Row{"too deep", Testing::Reply(200, std::string(100000, '[')), "", 1000ms, "nests deeper than 64"},
             Row{"cut half way", ok + "Content-Length: 1000\r\n\r\n{\"n\": 2", "", 10ms, "partial"},
             Row{"endless", ok + "\r\n", std::string(64 << 10, ' '), 0ms, "longer than the request allows"},
             Row{"dripping", ok + "Content-Length: 100\r\n\r\n", " ", 300ms, "too long in all"},
         }) {
        SCOPED_TRACE(row.what);
        Testing::StreamingServer bad(row.head, row.chunk, row.interval);
        // The base is a full address, so the configuration still comes from the good host and only
        // the file from the bad one.
        Configure({{"a.json", "2"}}, bad.Address()); // the files of the new version come from the bad host
        auto client = Client(host.Address());
        // Replaces the limits set in Client(). The third one bounds the whole download, and it is
        // what ends the dripping row after 2 seconds.
        client->SetTimeouts({1000ms, 1000ms, 2000ms});
        AllowError(row.cause);
        EXPECT_EQ(Get(*client, "a.json"), good);
        EXPECT_EQ(ReadFile(good), R"({"n": 1})");
        // The index still holds hash "1" against the configuration's "2", and that difference is
        // what makes the next ask try again.
        EXPECT_EQ(Await(client->GetFileState("a.json", {})), FileState::RequireUpdate);
        EXPECT_EQ(CachedFiles(), 1u);
    }
    // A key with no copy before has none after: the fetch fails.
    Testing::StreamingServer garbage(Testing::Reply(200, "garbage"), "", 1000ms);
    Configure({{"b.json", "1"}}, garbage.Address());
    EXPECT_ANY_THROW(Get(*Client(host.Address()), "b.json"));
}

TEST_F(WebFileClientTest, KeysAndBaseAddressesThatLeaveTheirPlaceCountAsMissing) {
    host.Start();
    Put("a.json", "a");
    Configure({{"a.json", "1"}});
    auto client = Client(host.Address());
    // a.json is configured and present, so "./a.json" is refused for its spelling alone. Keys are
    // not tidied up first: "a//b" is turned down as well, although it would stay inside the
    // folder.
    for (const std::string key :
         {"", "/etc/hostname", "../site/FileConfig.json", "files/../../x", "a\\b", "C:x", "a//b", "./a.json"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Get(*client, key), std::nullopt);
    }
    EXPECT_EQ(client->InitState(), InitializationState::NotInitialized); // refused before anything was asked

    // Each base either names a scheme other than http or https, or, as "//other.host/x" does,
    // names a host without a scheme. The whole configuration then fails, even though its key is
    // fine.
    for (const std::string base :
         {"file:///etc", "ftp://127.0.0.1/files", "javascript:alert(1)", "//other.host/x", "gopher://127.0.0.1"}) {
        SCOPED_TRACE(base);
        AllowError("Failed to get hosting config");
        Configure({{"a.json", "1"}}, base);
        auto refused = Client(host.Address());
        EXPECT_EQ(Get(*refused, "a.json"), std::nullopt);
        EXPECT_EQ(refused->InitState(), InitializationState::Failed);
        // The refused base is not kept, so no later download could be built on it.
        EXPECT_EQ(refused->BasePath(), "");
    }
    EXPECT_EQ(CachedFiles(), 0u);

    // A configuration key that leaves its folder is left out; the others stand.
    Configure({{"../escape.json", "1"}, {"a.json", "1"}});
    auto kept = Client(host.Address());
    EXPECT_EQ(Await(kept->ListFilesAsync("", {})), std::vector<std::string>{"a.json"});
}

TEST_F(WebFileClientTest, BaseAddressesResolveBesideTheConfigurationOrStandAsTheyAre) {
    // A relative base replaces the last part of this address: "files" gives /web/files, "/files/"
    // starts again at the root, and an empty base leaves /web. Slashes at the end are dropped, so
    // a key can be joined with exactly one.
    const std::string config = "http://127.0.0.1:9/web/FileConfig.json";
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"files", "http://127.0.0.1:9/web/files"},
        {"/files/", "http://127.0.0.1:9/files"},
        {"", "http://127.0.0.1:9/web"},
        {"https://cdn.example/x/", "https://cdn.example/x"},
        {"HTTP://cdn.example", "HTTP://cdn.example"},
        {"file:///etc", std::nullopt},
        {"data:text/plain,x", std::nullopt},
        {"//cdn.example/x", std::nullopt},
    };
    for (const auto& [base, want] : cases)
        EXPECT_EQ(WebFileClient::ResolveBaseUrl(config, base), want) << base;
    // The slash between folders stays, while the space, the plus sign and both UTF-8 bytes of the
    // é are escaped one by one, with lower-case hex digits.
    EXPECT_EQ(WebFileClient::KeyAddress("http://h", "Gifts/bath tub+é.json"),
              "http://h/Gifts/bath%20tub%2b%c3%a9.json");
}

TEST_F(WebFileClientTest, ADuplicateKeyFailsTheConfigurationAndLeavesNoKeyKnown) {
    host.Start();
    Put("a.json", "a");
    // The two entries for a.json disagree on the hash, so neither can be believed and the whole
    // configuration is refused. A key that leaves its folder is milder: it alone is dropped.
    Configure({{"a.json", "1"}, {"b.json", "1"}, {"a.json", "2"}});
    AllowError("Failed to get hosting config");
    auto client = Client(host.Address());
    EXPECT_EQ(Get(*client, "a.json"), std::nullopt);
    EXPECT_EQ(client->InitState(), InitializationState::Failed);
}

TEST_F(WebFileClientTest, AtMostFourDownloadsRunAtOnce) {
    Testing::LoopbackServer server(
        [](const std::string& request) {
            if (PathOf(request) != "/FileConfig.json")
                return Testing::Reply(200, std::string(100, 'x')).substr(0, 80); // a body that stalls
            std::string infos;
            for (int i = 0; i < 5; ++i)
                infos += std::string(i ? "," : "") + "{\"Key\": \"" + std::to_string(i) + "\", \"Hash\": \"1\"}";
            return Testing::Reply(200, "{\"BaseUrl\": \"/files\", \"FileInfos\": [" + infos + "]}");
        },
        true);
    auto client = Client(server.Address());
    // Takes off the one configuration request. The count is unsigned and would wrap while no
    // request has arrived, so it is read only after the wait below.
    const auto files = [&] { return server.Requests().size() - 1; };
    std::vector<Engine::Task<std::optional<std::string>>> fetches;
    // All five are started before any is awaited, so that they compete for the four places.
    for (int i = 0; i < 5; ++i)
        fetches.push_back(client->GetFileAsync(GetFileParameters(std::to_string(i)), {}));
    // Long enough for the downloads to start, but under the 1000 ms limits. A longer wait would
    // let a stalled download give up and free its place for the fifth.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    while (std::chrono::steady_clock::now() < until) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(files(), 4u);
    // Four are downloading; the fifth waits its turn, holding its key.
    std::vector<Engine::Task<FileState>> states;
    for (int i = 0; i < 5; ++i)
        states.push_back(client->GetFileState(std::to_string(i), {}));
    // A few frames let the states of the running downloads complete. They are not awaited, because
    // the one for the waiting key may not be done yet.
    Frames(3);
    EXPECT_EQ(std::count_if(states.begin(), states.end(),
                            [](const auto& t) { return t.IsDone() && t.Result() == FileState::Downloading; }),
              4);
    // Once the stalled four fail, the fifth goes.
    for (auto& fetch : fetches)
        EXPECT_ANY_THROW(Await(std::move(fetch)));
    // The fifth stalls and fails like the others, but it did reach the server: a failed download
    // gives its place back.
    EXPECT_EQ(files(), 5u);
}

TEST_F(WebFileClientTest, TwoAsksForOneKeyDownloadItOnceAndAPreprocessTakesTheFilesPlace) {
    Testing::LoopbackServer server(ConfigAnd([] { return Testing::Reply(200, "raw"); }, "/files"), false);
    auto client = Client(server.Address());
    GetFileParameters parameters("a.png");
    // Reads the downloaded file and writes its result elsewhere, so "raw" becomes "raw+done" in a
    // second file that the client then moves into the cache.
    parameters.Preprocess = [this](std::string path, Engine::CancellationToken) -> Engine::Task<std::string> {
        const std::string processed = (scratch.Path() / "processed").string();
        WriteFile(processed, ReadFile(path) + "+done");
        return Engine::RunOnWorker([processed] { return processed; });
    };
    Engine::Task<std::optional<std::string>> first = client->GetFileAsync(parameters, {});
    // Started before the first is awaited, so it meets a download in progress. It carries no
    // preprocess of its own, yet gets the processed file, as both asks share one cached copy.
    Engine::Task<std::optional<std::string>> second = client->GetFileAsync(GetFileParameters("a.png"), {});
    const std::optional<std::string> path = Await(first);
    EXPECT_EQ(Await(second), path);
    ASSERT_TRUE(path);
    EXPECT_EQ(ReadFile(*path), "raw+done");
    // Gone from where the preprocess wrote it, as the client took the file over.
    EXPECT_FALSE(fs::exists(scratch.Path() / "processed"));
    int files = 0, configs = 0;
    for (const std::string& request : server.Requests()) {
        files += PathOf(request) == "/files/a.png";
        configs += PathOf(request) == "/FileConfig.json";
    }
    EXPECT_EQ(files, 1);
    EXPECT_EQ(configs, 1); // the second ask shared the first one's configuration update
}

} // namespace
} // namespace Mirrowen::Features
