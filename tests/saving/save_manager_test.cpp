// The settings files under real frames, over local files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "core/content_fixture.hpp"
#include "engine/device/device.hpp"
#include "engine/reflect/type_info.hpp"
#include "saving/settings/build_info.hpp"
#include "saving/settings/mw_save_manager.hpp"
#include "storage/app_file_interface.hpp"
#include "storage/failing_file_interface.hpp"
#include "storage/file_interface_connection.hpp"
#include "storage/file_interface_extensions.hpp"
#include "storage/file_interface_sandbox.hpp"
#include "storage/service_process.hpp"
#include "storage/simple_file_interface.hpp"
#include "storage/stream.hpp"

namespace Mirrowen::Core {
namespace {

using namespace FileInterface;

constexpr std::int64_t Build = 5250529346427387904; // 2025-06-01, UTC
// Any listed build other than Build would do here: a record that holds only this one lacks the
// running build, and so counts as an update.
constexpr std::int64_t OlderBuild = 5250529000000000000;
// The number in the list is Build written out by hand, so the two have to change together;
// otherwise the "valid" case below would read as an update.
const std::string Versioning =
    R"({"recievedGameUpdates":[5250529346427387904],"lastAppId":"org.mirrowen.farm","gameName":"street","lastReset":3})";

// The manager is only constructed here. Tests call HandleAwake, Load, Save and the other handlers
// themselves, so each one decides what lies on disk before the settings are first read.
class SaveManagerTest : public Testing::ContentTest {
protected:
    SaveManagerTest() {
        std::filesystem::create_directories(Persistent() / "store");
        store = std::make_shared<SimpleFileInterface>((Persistent() / "store").string());
        AppFileInterface::SetFileInterface(store);
        // The share folder is a full path under the store's root, so it can only be named once the
        // store exists. With the folder name from the scene below, the two files become
        // v5/Save.json and v5/street/Save.json.
        MWSaveManager::SetShareFolderDirectory(store->RootPath() + "/v5");
        LoadScene("- {name: Folder, SaveFolderNameBehaviour: {_defaultGameSaveFolder: street}}");
        WriteContent("managers/build_info.yaml", "BuildInfo: {_buildDate: " + std::to_string(Build) + "}\n");
        std::string error;
        // The loaded asset is what BuildInfo::Instance finds afterwards, and so what the update
        // check compares with. Tests that need it absent unload it through this pointer.
        buildInfo = Engine::Assets::Load(Engine::TypeOf<BuildInfo>(), Content(), "managers/build_info", error);
        manager = new MWSaveManager();
    }
    ~SaveManagerTest() override {
        if (!manager->IsDestroyed())
            Engine::DestroyImmediate(*manager);
        // Instance and the installed interface are static; cleared here, they cannot lead the next
        // test to this one's manager or store.
        MWSaveManager::Instance = nullptr;
        AppFileInterface::SetFileInterface(nullptr);
    }
    std::string Local() const { return store->RootPath() + "/v5/street/Save.json"; }
    std::string General() const { return store->RootPath() + "/v5/Save.json"; }
    // Reads and writes of the tests go straight to the store, not through the installed interface,
    // so they show what is really on disk even when a test has put a wrapper in front of it.
    std::string Read(const std::string& path) const { return ReadAllText(*store, path); }
    void Write(const std::string& path, const std::string& text) const {
        // The path is cut at its last slash, so v5/street/Save.json makes v5/street first. Tests
        // write files before any save has made that folder.
        store->CreateDirectory(path.substr(0, path.rfind('/')));
        WriteAllText(*store, path, text);
    }

    std::shared_ptr<SimpleFileInterface> store;
    Engine::Object* buildInfo = nullptr;
    MWSaveManager* manager = nullptr;
};

TEST_F(SaveManagerTest, TheFirstRunWritesBothFiles) {
    ASSERT_NE(buildInfo, nullptr);
    manager->HandleAwake();
    Frames();
    // Saves are written beside the frame, so reading the files before this wait could find them
    // missing or half done.
    MWSaveManager::WaitForWrites();
    // A file is a run of line pairs, a record's name and then its JSON on one line. The exact text
    // is compared, so renaming or reordering a member of the record shows up here.
    EXPECT_EQ(Read(Local()), "versioning\n"
                             R"({"recievedGameUpdates":[)" +
                                 std::to_string(Build) + R"(],"lastAppId":"","gameName":"street","lastReset":0})");
    EXPECT_EQ(Read(General()), "commonData\n"
                               R"({"lastReset":0,"showInFront":""})");
    EXPECT_FALSE(manager->versioning.IsUpdateInstall()) << "a first run is no update: this build is recorded";
}

// One manager goes through all the cases, so its record is emptied before each, and waiting for
// the writes keeps one still in turn from landing on the text the case puts down.
TEST_F(SaveManagerTest, ReadingTheLocalFile) {
    struct Case {
        const char* name;
        std::string local;
        std::vector<std::int64_t> updates; // after the load
        bool isUpdate;
        bool damaged = false; // said in the log
    };
    // Where no record can be read, the load enters the running build itself, which is why those
    // cases expect {Build} and no update. The older build is left alone: its list stays
    // {OlderBuild}, Build is not in it, and the update is seen.
    const std::vector<Case> cases = {
        {"valid", "versioning\n" + Versioning, {Build}, false},
        {"older build",
         "versioning\n{\"recievedGameUpdates\":[" + std::to_string(OlderBuild) + "]}",
         {OlderBuild},
         true},
        // A local file that exists but holds no readable record is no update: nothing is deleted.
        {"empty", "", {Build}, false, true},
        {"garbage", "\x01\x02 not json", {Build}, false, true},
        {"name without value", "versioning", {Build}, false, true},
        {"broken value", "versioning\n{\"recievedGameUpdates\":[1,", {Build}, false, true},
        {"unknown pair first", "other\n{}\nversioning\n" + Versioning, {Build}, false},
        {"zeroed", std::string(120, '\0'), {Build}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->versioning = {};
        MWSaveManager::WaitForWrites();
        Write(Local(), c.local);
        // The log is kept over all the cases, so each one counts from where it starts. Allowing an
        // error does not demand it; the comparison after the load does, with exactly one more for
        // a damaged file and none for the others.
        const std::size_t errors = Errors().size();
        if (c.damaged)
            AllowError("hold no versioning record: the file is damaged");
        manager->Load();
        EXPECT_EQ(Errors().size(), errors + (c.damaged ? 1 : 0));
        EXPECT_EQ(manager->versioning.recievedGameUpdates, c.updates);
        EXPECT_EQ(manager->versioning.IsUpdateInstall(), c.isUpdate);
    }
}

TEST_F(SaveManagerTest, TheGeneralFileWinsAndABadLineChangesNothing) {
    // The local file carries a commonData record too, and the general file is laid over it. Here
    // lastReset is 9 locally and 3 in the general file, so 3 stands, while showInFront is only in
    // the local one and stays "x".
    Write(Local(), "versioning\n" + Versioning + "\ncommonData\n{\"lastReset\":9,\"showInFront\":\"x\"}");
    Write(General(), "commonData\n{\"lastReset\":3}");
    manager->Load();
    EXPECT_EQ(manager->commonData.lastReset, 3);
    EXPECT_EQ(manager->commonData.showInFront, "x") << "members the JSON lacks keep their values";
    EXPECT_EQ(manager->versioning.lastAppId, "org.mirrowen.farm");

    // The manager still holds 3 from the first load. Getting 9 shows that the local record is read
    // afresh and that the cut-off general line neither replaces it nor leaves the old value
    // standing.
    Write(General(), "commonData\n{\"lastReset\":");
    AllowError("hold no commonData record: the file is damaged");
    manager->Load();
    EXPECT_EQ(manager->commonData.lastReset, 9) << "the local copy stands when the general line is unreadable";
}

TEST_F(SaveManagerTest, AStaleSaveNeverUndoesAnotherAppsReset) {
    manager->HandleAwake();
    MWSaveManager::WaitForWrites();
    Write(General(), "commonData\n{\"lastReset\":4,\"showInFront\":\"\"}"); // another app reset meanwhile
    // The manager still has lastReset 0 from its start while the file says 4. The save has to keep
    // the higher count, or the other app's reset would be lost to every game that shares the file.
    manager->Save();
    MWSaveManager::WaitForWrites();
    EXPECT_EQ(Read(General()), "commonData\n{\"lastReset\":4,\"showInFront\":\"\"}");

    // With the count in memory set back to 0, a result of 5 can only come from the 4 in the file
    // plus one; counting from memory would give 1. The game's own record takes the same number.
    manager->commonData.lastReset = 0;
    manager->RaiseResetCounter();
    EXPECT_EQ(manager->commonData.lastReset, 5);
    EXPECT_EQ(manager->versioning.lastReset, 5);
}

// A write of the settings in play (a heart gift box, the map pin) takes the text in its frame and writes it beside
// it, in turn: the frame makes no storage call, the last of two writes is what stays, and a read after them sees it.
TEST_F(SaveManagerTest, AWriteInPlayTakesItsTextInTheFrameAndTheLastOneStays) {
    // The plan is given no failures; the wrapper serves only for its watch, which is told of
    // storage calls and here counts those made on the test's own thread.
    auto plan = std::make_shared<FileInterface::Testing::FailurePlan>();
    AppFileInterface::SetFileInterface(std::make_shared<FileInterface::Testing::FailingFileInterface>(store, plan));
    manager->HandleAwake();
    // The writes of the start have to be over before the watch is set, so that only the two saves
    // below are counted.
    MWSaveManager::WaitForWrites();
    int inTheFrame = 0;
    const std::thread::id game = std::this_thread::get_id();
    plan->watch = [&](const std::string&) { inTheFrame += std::this_thread::get_id() == game ? 1 : 0; };
    manager->commonData.showInFront = "org.mirrowen.farm";
    manager->Save();
    manager->commonData.showInFront = "org.mirrowen.beach";
    manager->Save();
    // This is checked before Load, which may well read the storage on this thread.
    EXPECT_EQ(inTheFrame, 0);
    // Emptied in memory, the value can only come back from the file. There is no wait before Load
    // on purpose: the load itself has to let the writes in turn finish first.
    manager->commonData.showInFront.clear();
    manager->Load();
    // The watch refers to locals of this test, but the plan lives on in the installed interface
    // until the fixture goes, so it is taken off before they end.
    plan->watch = nullptr;
    EXPECT_EQ(manager->commonData.showInFront, "org.mirrowen.beach");
    EXPECT_EQ(Read(General()), "commonData\n{\"lastReset\":0,\"showInFront\":\"org.mirrowen.beach\"}");
}

TEST_F(SaveManagerTest, SettingsGoOnlyToTheStoreTheyWereReadFrom) {
    manager->HandleAwake();
    // This value is only in memory so far, so finding it in the store at the end proves that the
    // last save wrote it.
    manager->commonData.showInFront = "org.mirrowen.farm";

    std::filesystem::create_directories(Persistent() / "other");
    auto other = std::make_shared<SimpleFileInterface>((Persistent() / "other").string());
    AppFileInterface::SetFileInterface(other);
    // The share folder moves along with the storage, so a save that did not remember where its
    // settings came from would land on exactly the path checked below.
    MWSaveManager::SetShareFolderDirectory(other->RootPath() + "/v5");
    manager->HandleDisable(); // the old scene goes away after the change of storage
    EXPECT_FALSE(other->FileExists(other->RootPath() + "/v5/Save.json"));

    AppFileInterface::SetFileInterface(store);
    MWSaveManager::SetShareFolderDirectory(store->RootPath() + "/v5");
    auto sandbox = std::make_shared<FileInterfaceSandbox>(store, (Persistent() / "staging").string());
    AppFileInterface::SetFileInterface(sandbox);
    manager->Save();
    // The sandbox stages its files in a folder of its own, and the store is read only after Finish
    // has brought them over.
    sandbox->Finish();
    EXPECT_EQ(Read(General()), "commonData\n{\"lastReset\":0,\"showInFront\":\"org.mirrowen.farm\"}")
        << "a save sandbox over the store counts as the store";
}

TEST_F(SaveManagerTest, ResumingAfterTheTravelMapStartsInTheFirstRoom) {
    // The two values are made with plain new and belong to the test, which destroys them at its
    // end.
    manager->_lastRoom = new ScriptableStringValue();
    manager->_lastRoomPercent = new ScriptableFloatValue();
    manager->_lastRoom->SetValue("Kitchen");
    manager->_lastRoomPercent->SetValue(0.7f);
    manager->HandleAwake();
    MWSaveManager::WaitForWrites();
    const IRememberedRoom& memory = *manager;
    EXPECT_EQ(memory.LastRoomName(), "Kitchen");
    EXPECT_FLOAT_EQ(memory.LastRoomPercent(), 0.7f);
    // The app's own identifier in showInFront is the sign that the player came back by the map. It
    // is put in the file and not in memory, so HandleFocus has to read the file again to see it.
    Write(General(), "commonData\n{\"lastReset\":0,\"showInFront\":\"" + Engine::App::Identifier() + "\"}");
    manager->HandleFocus(nullptr);
    MWSaveManager::WaitForWrites();
    EXPECT_EQ(memory.LastRoomName(), "");
    EXPECT_EQ(memory.LastRoomPercent(), 0.f);
    // The sign is used up: it is emptied in the file as well, so the next return to the game does
    // not forget the room again.
    EXPECT_EQ(Read(General()), "commonData\n{\"lastReset\":0,\"showInFront\":\"\"}");
    Engine::DestroyImmediate(*manager->_lastRoom);
    Engine::DestroyImmediate(*manager->_lastRoomPercent);
}

TEST_F(SaveManagerTest, WithoutBuildInformationNothingIsAnUpdate) {
    Engine::Assets::Unload(*buildInfo);
    // The message is allowed twice, as two calls below need the build information: IsUpdateInstall
    // and AddCurrentGameVersion.
    AllowError("LoadGameData.asset is inexistent!!");
    AllowError("LoadGameData.asset is inexistent!!");
    MWSaveManager::UpdateInformations versioning;
    EXPECT_FALSE(versioning.IsUpdateInstall());
    versioning.AddCurrentGameVersion();
    // With no date to enter, the list stays empty instead of gaining a zero that a later load
    // would take for a build.
    EXPECT_TRUE(versioning.recievedGameUpdates.empty());
}

// The game's settings asset brings the release's build information with it, so that a load of the game compares the
// date kept in content.
TEST_F(SaveManagerTest, TheShippedSettingsHoldTheReleaseDate) {
    // The fixture has loaded a build record of its own. It has to go first, or Instance would be
    // found below even if the settings brought none.
    Engine::Assets::Unload(*buildInfo);
    const char* shipped = std::getenv("MW_CONTENT");
    const std::filesystem::path from = shipped ? std::filesystem::path(shipped) : std::filesystem::path("content");
    // The fixture already wrote a build_info.yaml to this folder, and copy_file throws on an
    // existing target unless it is told to overwrite.
    for (const char* name : {"managers/save.yaml", "managers/build_info.yaml"})
        std::filesystem::copy_file(from / name, Content() / name, std::filesystem::copy_options::overwrite_existing);
    std::string error;
    // Only managers/save is loaded by name; the build information has to come through the
    // reference the settings hold.
    auto* settings = dynamic_cast<MWSaveManager*>(
        Engine::Assets::Load(Engine::TypeOf<MWSaveManager>(), Content(), "managers/save", error));
    ASSERT_NE(settings, nullptr) << error;
    ASSERT_TRUE(BuildInfo::Instance());
    // This ties the constant to the shipped content: a new release date in build_info.yaml needs a
    // new Build, and with it a new number in Versioning.
    EXPECT_EQ(BuildInfo::Instance()->BuildDate(), Build) << "the release date of build_info.yaml";
    EXPECT_EQ(settings->buildInfo.Get(), BuildInfo::Instance().Get());
}

// Local files on a device without room left: every file written lands on one that is always full.
class FullDevice final : public IFileInterface {
public:
    explicit FullDevice(std::shared_ptr<IFileInterface> files) : files_(std::move(files)) {}
    const std::string& RootPath() const override { return files_->RootPath(); }
    // The path is ignored. Opening /dev/full succeeds and writing to it fails for lack of room, so
    // the error comes while the text is written, not when the file is made.
    std::unique_ptr<Stream> CreateFile(const std::string&) override {
        return std::make_unique<FileStream>("/dev/full", FileStream::Mode::OpenReadWrite);
    }
    std::unique_ptr<ILockFile> CreateLockFile(const std::string& path) override { return files_->CreateLockFile(path); }
    // Opening goes to the real files, so what was there before can still be read; only newly
    // created files hit the full device.
    std::unique_ptr<Stream> OpenFile(const std::string& path) override { return files_->OpenFile(path); }
    std::unique_ptr<Stream> OpenFileReadOnly(const std::string& path) override {
        return files_->OpenFileReadOnly(path);
    }
    void DeleteFile(const std::string& path) override { files_->DeleteFile(path); }
    bool FileExists(const std::string& path) override { return files_->FileExists(path); }
    void CreateDirectory(const std::string& path) override { files_->CreateDirectory(path); }
    void DeleteDirectory(const std::string& path) override { files_->DeleteDirectory(path); }
    bool DirectoryExists(const std::string& path) override { return files_->DirectoryExists(path); }
    std::vector<std::string> GetFiles(const std::string& path, const std::optional<std::string>& filter,
                                      SearchOption option) override {
        return files_->GetFiles(path, filter, option);
    }
    std::vector<std::string> GetDirectories(const std::string& path, const std::optional<std::string>& filter,
                                            SearchOption option) override {
        return files_->GetDirectories(path, filter, option);
    }
    std::string TypeName() const override { return "FullDevice"; }

private:
    std::shared_ptr<IFileInterface> files_;
};

// A save that fails says what failed; only a device without room left is reported as a full disk.
TEST_F(SaveManagerTest, AFailedSaveSaysWhatFailed) {
    namespace fs = std::filesystem;
    // Over the family's service, something that is no folder where the share folder should be.
    const fs::path base = fs::temp_directory_path() / ("mw_settings_" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "run");
    fs::permissions(base / "run", fs::perms::owner_all);
    fs::create_directories(base / "root");
    // A link in its place, which the service counts as nothing and will not replace: no save can get past it.
    fs::create_symlink(base, base / "root" / "v5");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // The value is copied into a string because the pointer from getenv may no longer hold once
    // setenv changes the variable.
    const std::optional<std::string> runtimeBefore = runtime ? std::optional<std::string>(runtime) : std::nullopt;
    ::setenv("XDG_RUNTIME_DIR", (base / "run").c_str(), 1);
    FileInterface::Testing::ServiceProcess service("org.mirrowen.core", (base / "root").string());
    service.Start();
    auto connection = FileInterfaceConnection::TryCreate(service.Package());
    ASSERT_TRUE(connection);
    AppFileInterface::SetFileInterface(connection->FileInterface());
    // Paths over the service start at its own name for the root, not at a folder of this machine,
    // which is why the expected message speaks of /v5/street.
    MWSaveManager::SetShareFolderDirectory("Root/v5");
    AllowError("The settings could not be saved: Cannot reach '/v5/street': Not a directory");
    manager->Save();
    // The write needs the connection and logs its error when it fails, so it has to be over before
    // the connection is disposed of and the errors are counted.
    MWSaveManager::WaitForWrites();
    connection->Dispose();
    service.Kill();
    fs::remove_all(base);
    // A variable that was not set before is removed again, not left empty, so later tests find the
    // environment as it was.
    if (runtimeBefore)
        ::setenv("XDG_RUNTIME_DIR", runtimeBefore->c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");

    // Over local files, on a device that is full.
    Write(Local(), "versioning\n" + Versioning);
    // The local file above was written through the store beforehand; from here on each file the
    // save creates lands on the full device.
    AppFileInterface::SetFileInterface(std::make_shared<FullDevice>(store));
    MWSaveManager::SetShareFolderDirectory(store->RootPath() + "/v5");
    AllowError("DISK IS FULL ON SAVE :Cannot write");
    manager->Save();
    MWSaveManager::WaitForWrites();

    // Each save has to log one error, in the order they ran. The assertion ends the test on any
    // other count, so that reading the first entry below cannot run past the list.
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_EQ(Errors()[0].find("DISK IS FULL"), std::string::npos) << Errors()[0];
}

} // namespace
} // namespace Mirrowen::Core
