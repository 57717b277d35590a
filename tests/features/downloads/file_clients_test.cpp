// The wrapper, the folder client, the client asset, the readers of records and pictures, and feature data.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/device/files.hpp"
#include "engine/reflect/register.hpp"
#include "features/downloads/feature_data.hpp"
#include "features/downloads/file_client_core.hpp"
#include "features/downloads/scriptable_web_file_client.hpp"
#include "features/downloads/web_host_fixture.hpp"
#include "features/services/web_host.hpp"

namespace Mirrowen::Features {

// The built-in values matter to the tests: gift.json sets only maximumGifts, so colour must come
// out as "red", and the shipped record is told from a default by 3 against the 1 here.
struct GiftData {
    int maximumGifts = 1;
    std::string colour = "red";
};
// The members are listed by name, and the JSON text in the tests uses the same names as its keys,
// so a renamed member needs the list and that text changed together.
MW_STRUCT(GiftData, maximumGifts, colour);

namespace {

namespace fs = std::filesystem;
using Testing::ReadFile;
using Testing::WriteFile;

// Answers what it is told for each key, and remembers what it was asked.
class KeyedClient final : public IFileClient {
public:
    // Key to path. A key that is not in here is answered with nullopt, which is how the reader
    // tests stand for an absent file.
    std::map<std::string, std::string> paths;
    // One list for all four asking methods, in call order and with duplicates kept, so a single
    // comparison checks both the keys and their sequence.
    std::vector<std::string> asked;
    InitializationState InitState() const override { return InitializationState::Initialized; }
    Engine::Task<void> InitializeAsync(bool, Engine::CancellationToken) override { co_return; }
    Engine::Task<std::optional<std::string>> GetFileAsync(GetFileParameters p, Engine::CancellationToken) override {
        asked.push_back(p.Key);
        const auto it = paths.find(p.Key);
        // Only the map decides; the disk is not looked at, so a test has to write the file behind
        // a path itself.
        co_return it == paths.end() ? std::nullopt : std::optional(it->second);
    }
    Engine::Task<bool> ProcessFile(std::string key, PreprocessDelegate, Engine::CancellationToken) override {
        asked.push_back(key);
        co_return false;
    }
    Engine::Task<FileState> GetFileState(std::string key, Engine::CancellationToken) override {
        asked.push_back(key);
        co_return FileState::Ready;
    }
    Engine::Task<std::vector<std::string>> ListFilesAsync(std::string directory, Engine::CancellationToken) override {
        asked.push_back(directory);
        // The directory is echoed in the answer, so a listing shows which directory reached this
        // client: "CrossPromo/" gives "CrossPromo/a.png".
        co_return std::vector<std::string>{directory + "a.png"};
    }
    Engine::Task<void> DeleteCache() override { co_return; }
    // Raises the event alone. InitState() goes on answering Initialized, so a listener has to go
    // by the value it is handed.
    void Change(InitializationState s) { InitStateChanged.Raise(s); }
};

// A client asset that learns its address at run time.
struct RemoteFiles : ScriptableWebFileClient {
    using ScriptableWebFileClient::OverrideConfigFileUrl;
};

class FileClientsTest : public Testing::DownloadTest {
protected:
    template <class T>
    Engine::Ref<T> MakeAsset() {
        // The fields start at their defaults, so a test sets the folder or address it needs before
        // its first call on the asset.
        return Engine::Ref<T>(new T());
    }
};

TEST_F(FileClientsTest, TheWrapperPrefixesACopyOfEachKeyAndRelaysTheState) {
    auto inner = std::make_shared<KeyedClient>();
    // The prefix carries its own slash, because it is put in front of the key as it stands:
    // "CrossPromo/" and "b" give "CrossPromo/b", and an empty directory gives "CrossPromo/".
    FileClientWrapper wrapper(inner, "CrossPromo/");
    std::vector<InitializationState> seen;
    wrapper.InitStateChanged.Add(nullptr, [&](InitializationState s) { seen.push_back(s); });

    GetFileParameters parameters("banner.png");
    Await(wrapper.GetFileAsync(parameters, {}));
    Await(wrapper.GetFileAsync(parameters, {})); // the same record again: the prefix does not pile up
    EXPECT_EQ(parameters.Key, "banner.png");
    Await(wrapper.GetFileState("b", {}));
    Await(wrapper.ProcessFile("c", nullptr, {}));
    // The wrapper does not strip its prefix from a listing: the names come back exactly as the
    // inner client gave them.
    EXPECT_EQ(Await(wrapper.ListFilesAsync("", {})), std::vector<std::string>{"CrossPromo/a.png"});
    EXPECT_EQ(inner->asked, (std::vector<std::string>{"CrossPromo/banner.png", "CrossPromo/banner.png", "CrossPromo/b",
                                                      "CrossPromo/c", "CrossPromo/"}));
    inner->Change(InitializationState::Failed);
    EXPECT_EQ(seen, std::vector{InitializationState::Failed});

    // Each null is typed to pick one of the two constructors. Both refuse at construction, so a
    // wrapper without an inner client does not come to exist.
    EXPECT_THROW(FileClientWrapper(std::shared_ptr<IFileClient>(), "x"), std::invalid_argument);
    EXPECT_THROW(FileClientWrapper(Engine::Ref<ScriptableFileClient>(), "x"), std::invalid_argument);
}

TEST_F(FileClientsTest, TheFolderClientServesOnlyWhatIsInsideItsFolder) {
    WriteFile(scratch / "base/CrossPromo/a.png", "a");
    WriteFile(scratch / "base/CrossPromo/sub/b.png", "b");
    WriteFile(scratch / "outside.png", "o");
    // The link's own path lies inside the folder and holds no "..", so a check of the key's text
    // alone would serve it. Refusing it takes a look at where the link leads.
    fs::create_symlink(scratch / "outside.png", scratch / "base/CrossPromo/link.png");
    auto client = MakeAsset<DirectoryFileClient>();
    // The base is the folder above CrossPromo, so keys keep their "CrossPromo/" part here, just as
    // the wrapper would send them.
    client->_basePath = (scratch / "base").string();

    EXPECT_EQ(Await(client->GetFileAsync(GetFileParameters("CrossPromo/a.png"), {})),
              (scratch / "base/CrossPromo/a.png").string());
    // outside.png does exist, so the keys that reach it are refused for their place and not for
    // want of a file. "CrossPromo/../../outside.png" climbs from CrossPromo to base and then to
    // scratch. An absolute key is listed because joining it to a path with the filesystem library
    // would replace the base altogether.
    for (const std::string key :
         {"../outside.png", "CrossPromo/../../outside.png", "/etc/hostname", "missing.png", "CrossPromo/link.png"})
        EXPECT_EQ(Await(client->GetFileAsync(GetFileParameters(key), {})), std::nullopt) << key;
    // The state says nothing about existence in this client: a missing file is Ready too, and only
    // GetFileAsync tells the difference.
    EXPECT_EQ(Await(client->GetFileState("missing.png", {})), FileState::Ready);
    // The listing goes down into subfolders, gives names relative to the base, so each can be used
    // as a key, and leaves out link.png, which GetFileAsync refuses as well.
    EXPECT_EQ(Await(client->ListFilesAsync("CrossPromo/", {})),
              (std::vector<std::string>{"CrossPromo/a.png", "CrossPromo/sub/b.png"}));
    EXPECT_TRUE(Await(client->ListFilesAsync("Nothing/", {})).empty());
    EXPECT_TRUE(Await(client->ListFilesAsync("../", {})).empty());

    // A preprocess that answers another file: it takes the original's place by a rename.
    bool called = false;
    // Answers the path it was given and notes that it ran, so the flag shows whether ProcessFile
    // got as far as the preprocess.
    PreprocessDelegate nothing = [&called](std::string path, Engine::CancellationToken) -> Engine::Task<std::string> {
        called = true;
        return Engine::RunOnWorker([path] { return path; });
    };
    // A missing file gives false before the preprocess is called, so a preprocess may count on its
    // input being there.
    EXPECT_FALSE(Await(client->ProcessFile("missing.png", nothing, {})));
    EXPECT_FALSE(called);
    const fs::path processed = scratch / "processed.png";
    // Writes its result beside the base folder and answers that path. The path is captured by
    // value, as the worker may run after this lambda has returned.
    PreprocessDelegate shrink = [processed](std::string, Engine::CancellationToken) -> Engine::Task<std::string> {
        WriteFile(processed, "small");
        return Engine::RunOnWorker([processed] { return processed.string(); });
    };
    // The key stays the same while its content changes from "a" to "small". The processed file is
    // gone afterwards because it was moved, not copied.
    EXPECT_TRUE(Await(client->ProcessFile("CrossPromo/a.png", shrink, {})));
    EXPECT_EQ(ReadFile(scratch / "base/CrossPromo/a.png"), "small");
    EXPECT_FALSE(fs::exists(processed));
}

TEST_F(FileClientsTest, TheCoreChoosesItsClientOnceAndNeedsOne) {
    auto release = MakeAsset<DirectoryFileClient>();
    Engine::SceneObject& object = Make("Promotion");
    auto& core = object.Add<FileClientCore>();
    core._releaseFileClient = release;
    // Set before the first FileClient() call, since that call reads the kind of build and fixes
    // the choice.
    Engine::App::SetDebugBuild(false);
    IFileClient& first = core.FileClient();
    Engine::App::SetDebugBuild(true);
    // The same object under a debug build, where a fresh choice would have needed a development
    // client and thrown, as the second core below does.
    EXPECT_EQ(&core.FileClient(), &first);
    auto& other = Make("Other").Add<FileClientCore>();
    EXPECT_THROW(other.FileClient(), std::invalid_argument); // a debug build and no development client
    Engine::App::SetDebugBuild(std::nullopt);
}

TEST_F(FileClientsTest, RecordsAndPicturesReadFromFilesOrStayEmpty) {
    KeyedClient client;
    // The file starts with a UTF-8 byte order mark, which the reader has to skip before it parses.
    // The brace after the last escape is no hex digit, so the escape ends at BF.
    WriteFile(scratch / "gift.json", "\xEF\xBB\xBF{\"maximumGifts\": 4}");
    WriteFile(scratch / "broken.json", "{\"maximumGifts\": ");
    WriteFile(scratch / "not-a-picture.png", "hello");
    // Makes a genuine PNG in memory, so no binary file has to lie beside the tests. The bytes are
    // copied out before the texture is destroyed.
    Engine::Texture* made = Engine::Texture::Create(3, 2);
    const std::vector<std::uint8_t> png = made->EncodeToPng();
    Engine::DestroyImmediate(*made);
    WriteFile(scratch / "small.png", std::string(png.begin(), png.end()));
    // A picture that says it is far wider than any downloaded picture may be.
    std::string huge(png.begin(), png.end());
    // In a PNG the width is a big-endian number that begins at byte 16, after the signature and
    // the header chunk's length and type. Changing its top byte turns 3 into 0x7f000003, over two
    // thousand million pixels, though the file stays tiny.
    huge[16] = 0x7f;
    WriteFile(scratch / "huge.png", huge);
    for (const char* name : {"gift.json", "broken.json", "not-a-picture.png", "small.png", "huge.png"})
        client.paths[name] = (scratch / name).string();

    // Both ways of reading must give the same record.
    for (const bool trySync : {false, true}) {
        const std::optional<GiftData> gift = Await(LoadObjectFromJsonAsync<GiftData>(client, "gift.json", {}, trySync));
        ASSERT_TRUE(gift);
        EXPECT_EQ(gift->maximumGifts, 4);
        EXPECT_EQ(gift->colour, "red"); // what the file leaves out keeps its built-in value
    }
    EXPECT_EQ(Await(LoadObjectFromJsonAsync<GiftData>(client, "absent.json", {})), std::nullopt);
    // Errors are announced before the call that logs them. An absent file needs no such line: it
    // gives nullopt quietly, while a file that is there but does not parse is logged.
    AllowError("Failed to parse json at location:broken.json value: {\"maximumGifts\":  exception : ");
    EXPECT_EQ(Await(LoadObjectFromJsonAsync<GiftData>(client, "broken.json", {})), std::nullopt);

    const Engine::Ref<Engine::Texture> small = Await(CreateTextureFromKeyAsync(client, "small.png", false, {}));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->Width(), 3);
    EXPECT_FALSE(Await(CreateTextureFromKeyAsync(client, "absent.png", false, {})));
    AllowError("files: not-a-picture.png is not a PNG or JPEG picture");
    EXPECT_FALSE(Await(CreateTextureFromKeyAsync(client, "not-a-picture.png", false, {})));
    AllowError("files: the picture huge.png is");
    EXPECT_FALSE(Await(CreateTextureFromKeyAsync(client, "huge.png", false, {})));
    // An empty key throws instead of giving an empty texture: that is a mistake of the caller, not
    // the state of a file.
    EXPECT_THROW(Await(CreateTextureFromKeyAsync(client, "", false, {})), std::invalid_argument);
}

TEST_F(FileClientsTest, AssetsOverOneCacheFolderShareItsIndex) {
    auto a = MakeAsset<ScriptableWebFileClient>();
    auto b = MakeAsset<ScriptableWebFileClient>();
    a->_configFileUrl = "http://127.0.0.1:9/a.json";
    // A bare name is taken relative to the web host's address; the full address given to the other
    // asset needs no host.
    b->_configFileUrl = "b.json";
    EXPECT_EQ(b->ResolvedConfigUrl(), WebHostAddress() + "/b.json");
    // With no network the state can be asked without a host to answer. The asks are still needed,
    // as they make the clients and the cache folder checked below.
    Engine::Device::SetNetwork(Engine::NetworkKind::None);
    Await(a->GetFileState("k", {}));
    Await(b->GetFileState("k", {}));
    EXPECT_TRUE(fs::is_directory(Engine::Folders::Persistent() / "WebFileClient" / "CacheFilesV2"));
    // Compares addresses, not contents: two assets with different configurations hold one cache
    // object, so neither works from an index that the other has since changed.
    EXPECT_EQ(&a->Client()->Cache(), &b->Client()->Cache());

    auto c = MakeAsset<RemoteFiles>();
    c->OverrideConfigFileUrl(""); // "Will not set config url to empty value. Using default!"
    c->OverrideConfigFileUrl("FileConfig.json");
    EXPECT_EQ(c->_configFileUrl, "FileConfig.json");
    // Clears the field directly, because the override just shown to ignore an empty value could
    // not bring this case about.
    c->_configFileUrl.clear();
    EXPECT_THROW(Await(c->GetFileState("k", {})), std::invalid_argument); // no address: no client
    EXPECT_FALSE(c->Client());
}

TEST_F(FileClientsTest, FeatureKeysFollowTheBuildAndTheScope) {
    auto provider = MakeAsset<FeatureDataProvider>();
    Engine::App::SetDebugBuild(false);
    // The last argument picks the fourth part of the key: true gives "General", false gives the
    // application's identifier. The kind of build picks the prefix, "release_" or "dev_".
    EXPECT_EQ(provider->KeyOf("FeatureManager", "Fennick", "Sample", true),
              "FeatureManager/Fennick/Google/General/release_Sample.json");
    // An empty name is not refused; it simply leaves nothing between the prefix and ".json".
    EXPECT_EQ(provider->KeyOf("FeatureManager", "Fennick", "", true),
              "FeatureManager/Fennick/Google/General/release_.json");
    Engine::App::SetDebugBuild(true);
    EXPECT_EQ(provider->KeyOf("FeatureManager", "Fennick", "RoombaGiftData", false),
              "FeatureManager/Fennick/Google/" + Engine::App::Identifier() + "/dev_RoombaGiftData.json");
    Engine::App::SetDebugBuild(std::nullopt);
}

// The shipped provider reads the shipped host's files through the real web host, and keeps the caller's values
// when there is no host or no network.
TEST_F(FileClientsTest, ShippedFeatureDataComesFromTheHostOrLeavesTheDefaults) {
    const fs::path content = Engine::Folders::DefaultContent();
    // The asset folder is set before Instance() is first asked for here, and the host serves the
    // web folder inside that same content.
    Engine::Folders::SetShippedAssets(content);
    Testing::WebHostProcess host(content / "web");
    host.Start();
    // The host address is shared by the whole process, so it is kept here and put back at the end.
    const std::string before = WebHostAddress();
    SetWebHostAddress(host.Address());
    Engine::App::SetDebugBuild(false);

    Engine::Ref<FeatureDataProvider> provider = FeatureDataProvider::Instance();
    ASSERT_TRUE(provider);
    EXPECT_EQ(FeatureDataProvider::Instance(), provider);
    const std::optional<GiftData> gift =
        Await(provider->GetFeatureDataIndividual<GiftData>("FeatureManager", "Fennick", "RoombaGiftData", {}));
    ASSERT_TRUE(gift);
    // Differs from the built-in 1, so the value can only have come from the host's file.
    EXPECT_EQ(gift->maximumGifts, 3);
    EXPECT_EQ(provider->releaseFileClient->InitState(),
              InitializationState::Initialized); // the asset mirrors its client

    Engine::Device::SetNetwork(Engine::NetworkKind::None);
    EXPECT_EQ(Await(provider->GetFeatureDataIndividual<GiftData>("FeatureManager", "Fennick", "Nothing", {})),
              std::nullopt);
    Engine::CancellationSource cancel;
    // Cancelled before the read begins, so the token is already spent when the provider first sees
    // it.
    cancel.Cancel();
    // A read its caller cancelled is no failure: no error in the log.
    EXPECT_EQ(Await(provider->GetFeatureDataGeneral<GiftData>("FeatureManager", "Fennick", "Sample", cancel.Token())),
              std::nullopt);

    SetWebHostAddress(before);
    Engine::App::SetDebugBuild(std::nullopt);
}

} // namespace
} // namespace Mirrowen::Features
