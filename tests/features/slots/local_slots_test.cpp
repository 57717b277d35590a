// The slots of one device: what a write changes, keys that would leave the slot, the listing, dates, and a save
// that breaks at any storage call.
#include <gtest/gtest.h>

#include "features/slots/continue_game.hpp"
#include "features/slots/login_steps.hpp"
#include "features/slots/slot_fixture.hpp"
#include "storage/failing_file_interface.hpp"
#include "storage/file_interface_extensions.hpp"
#include "testing/scratch_folder.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features {
namespace {

using namespace Testing;
namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    return Features::Testing::ReadFile(p);
}

// Members are built in the order written: the device's folder lies inside the scratch folder, and
// the controller comes from the device. They are destroyed in reverse, so the folder outlives what
// works in it. Changing the order would use a member before it is built.
struct LocalSlots : Mirrowen::Testing::WorldTest {
    Mirrowen::Testing::ScratchFolder scratch{"mw-slots"};
    Device device{scratch / "device"};
    // The tests write through this controller. Wherever they call device.NewController() again,
    // they want one that knows only what is on disk, as after a restart.
    std::shared_ptr<SaveSlotController> controller = device.NewController();
    fs::path Folder(const SaveSlot& slot) const { return fs::path(slot.Directory()); }
};

TEST_F(LocalSlots, AWriteChangesTheSlotOnlyWhenItsBytesDiffer) {
    auto slot = controller->CreateNew();
    // The id is also the name of the slot's folder under LocalSaves, so its length and its
    // alphabet of upper-case hex digits decide the path.
    EXPECT_EQ(slot->SlotId.size(), 32u);
    EXPECT_EQ(slot->SlotId.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_FALSE(fs::exists(Folder(*slot))) << "a new slot has no folder until its first write";

    // The last argument says whether the write counts as a change by the player: false leaves the
    // slot clean, true marks it dirty, provided the bytes differ.
    slot->Set("DailyState", "{\"CurrentDay\":2}", false);
    EXPECT_FALSE(slot->IsDirty);
    EXPECT_EQ(Read(Folder(*slot) / "DailyState.data"), "{\"CurrentDay\":2}");
    // The first write, clean too, comes with a description, so that the slot is found after a restart.
    const std::string clean = Read(Folder(*slot) / "SlotData.json");
    EXPECT_EQ(nlohmann::json::parse(clean)["IsDirty"], false);
    ASSERT_TRUE(device.NewController()->TryGetSlot(slot->SlotId));
    EXPECT_EQ(*device.NewController()->TryGetSlot(slot->SlotId)->TryGet("DailyState"), "{\"CurrentDay\":2}");
    slot->Set("DailyState", "{\"CurrentDay\":4}", false);
    EXPECT_EQ(Read(Folder(*slot) / "SlotData.json"), clean) << "a clean write leaves a description alone";
    // Puts day 2 back first, so that the write after the removal is truly an equal one. The
    // missing description then acts as a tripwire: a write that went through could make it again,
    // as the slot's first write did.
    slot->Set("DailyState", "{\"CurrentDay\":2}", false);
    fs::remove(Folder(*slot) / "SlotData.json");
    slot->Set("DailyState", "{\"CurrentDay\":2}", false);
    EXPECT_FALSE(fs::exists(Folder(*slot) / "SlotData.json")) << "equal bytes write nothing at all";

    // The comparison of bytes comes before the dirty mark. Day 2 over day 2 leaves the slot clean
    // even with true, and only day 3 marks it.
    slot->Set("DailyState", "{\"CurrentDay\":2}", true);
    EXPECT_FALSE(slot->IsDirty) << "the same bytes again change nothing";
    slot->Set("DailyState", "{\"CurrentDay\":3}", true);
    EXPECT_TRUE(slot->IsDirty);
    const nlohmann::json description = nlohmann::json::parse(Read(Folder(*slot) / "SlotData.json"));
    EXPECT_EQ(description["IsDirty"], true);
    // The date is stored as one signed 64-bit number with its kind in the top bits, so it must be
    // read as an int64 for the kind to survive.
    EXPECT_EQ(SlotDate::FromBinary(description["LastWriteBinary"].get<std::int64_t>()).kind, DateKind::Local);

    EXPECT_FALSE(slot->Delete("RoomState", true)) << "nothing to delete";
    EXPECT_TRUE(slot->Delete("DailyState", true));
    // The folder still holds SlotData.json here, but LoadAll gives records only, so the slot
    // counts as empty.
    EXPECT_TRUE(slot->LoadAll().empty());
    EXPECT_FALSE(TryGetJson(*slot, "ProfileData"));

    // A record that is not JSON reads as a missing one, and says so.
    slot->Set("ProfileData", "{not json", true);
    AllowError("is no JSON");
    EXPECT_FALSE(TryGetJson(*slot, "ProfileData"));
}

TEST_F(LocalSlots, AKeyThatIsNotOnePlainWordIsRefusedAndNothingIsWrittenOutsideTheSlot) {
    auto slot = controller->CreateNew();
    slot->Set("Kept", "old", false);
    // The 200 letters are plain ones, so it is the length alone that gets that key refused.
    const std::vector<std::string> bad = {
        "../x", "..", "a/b", "a\"b", "a\r\nContent-Type: x", "line\nbreak", "", std::string(200, 'k'), "sp ace"};
    for (const std::string& key : bad) {
        SCOPED_TRACE(key);
        EXPECT_THROW(slot->Set(key, "bytes", true), BadSlotKey);
        EXPECT_THROW(slot->TryGet(key), BadSlotKey);
        EXPECT_THROW(slot->Delete(key, true), BadSlotKey);

        // A cloud slot naming such a key fails the whole copy before any file is touched.
        MemoryCloudSlot cloud("CLOUD1");
        // A good key stands beside the bad one on purpose. If the copy wrote records as it went
        // and checked each key on the way, "Kept" could already read "new" when the exception
        // comes.
        cloud.Raw()["Kept"] = "new";
        cloud.Raw()[key] = "bytes";
        EXPECT_THROW(slot->CopyFrom(cloud), BadSlotKey);
        EXPECT_EQ(*slot->TryGet("Kept"), "old");
        EXPECT_FALSE(slot->WasSynced());
    }
    // Lists the whole scratch folder and not just the slot's own. A key such as "../x" taken as it
    // stands would land beside the slot's folder, in LocalSaves, and show up here.
    std::vector<std::string> everything;
    for (const auto& entry : fs::recursive_directory_iterator(scratch.Path()))
        everything.push_back(fs::relative(entry.path(), scratch.Path()).string());
    // A directory iterator promises no order, so the paths are sorted before they are compared
    // with the list.
    std::sort(everything.begin(), everything.end());
    const std::string folder = "device/LocalSaves/" + slot->SlotId;
    EXPECT_EQ(everything, (std::vector<std::string>{"device", "device/LocalSaves", folder, folder + "/Kept.data",
                                                    folder + "/SlotData.json"}));
}

TEST_F(LocalSlots, CopyingReplacesOneSideByTheOther) {
    auto slot = controller->CreateNew();
    slot->Set("DailyState", "day 2", true);
    // Only the device has this key. CopyFrom must remove it, since a copy that merely added and
    // overwrote would leave "Gone" in LoadAll.
    slot->Set("Gone", "only here", true);
    // A tick is 100 ns, so 36,000,000,000 ticks are one hour. The gap lets the check on
    // LastWriteBinary tell the cloud's own date from the moment of copying.
    const SlotDate uploaded = SlotDate::FromBinary(SlotDate::NowUtc().ToBinary() - 36000000000);
    MemoryCloudSlot cloud("CLOUDSLOT", "tag-7", uploaded);
    cloud.Raw() = {{"DailyState", "day 5"}, {"RoomState", "kitchen"}};

    slot->CopyFrom(cloud);
    EXPECT_EQ(slot->LoadAll(), (SlotData{{"DailyState", "day 5"}, {"RoomState", "kitchen"}}));
    EXPECT_FALSE(slot->IsDirty);
    EXPECT_EQ(slot->SyncedSlotName, "CLOUDSLOT");
    EXPECT_EQ(slot->LastSynchronizedChangeTag, "tag-7");
    const nlohmann::json description = nlohmann::json::parse(Read(Folder(*slot) / "SlotData.json"));
    EXPECT_EQ(description["LastWriteBinary"], uploaded.ToBinary());
    EXPECT_EQ(description["SlotName"], "CLOUDSLOT");

    // Up again: keys the device lacks are staged for deletion on the cloud.
    slot->Delete("RoomState", true);
    // Starts the record of deletions empty, so that what it holds afterwards comes from CopyTo
    // alone.
    cloud.deleted.clear();
    slot->CopyTo(cloud);
    EXPECT_EQ(cloud.Data(), (SlotData{{"DailyState", "day 5"}}));
    EXPECT_EQ(cloud.deleted, std::set<std::string>{"RoomState"});
}

// A slot whose description is damaged is listed all the same, made again from what its folder holds: the damaged
// file kept aside and logged, the cloud slot's name kept where it still stands whole, and the slot marked changed.
// Only a folder that holds no record of a player is left out.
TEST_F(LocalSlots, ADamagedDescriptionIsMadeAgainFromTheSlotsRecords) {
    // The cuts are found by searching this text. Cutting before "IsDirty" leaves name and tag both
    // closed by their quotes, so both are kept. Cutting two characters into 9f3a leaves an
    // unclosed "9f, so the tag is dropped and the name kept. In the flipped case CLO is closed but
    // followed by DB, and must not pass for a name.
    const std::string whole = "{\n  \"SlotName\": \"CLOUDB\",\n  \"LastSynchronizedChangeTag\": \"9f3a\",\n"
                              "  \"IsDirty\": false,\n  \"LastWriteBinary\": 5249767773123456789\n}";
    const struct {
        const char* name;
        std::optional<std::string> bytes; // none: deleted; "/": a folder
        std::string slotName, tag;
    } cases[] = {
        {"deleted", std::nullopt, "", ""},
        {"cut short", whole.substr(0, whole.find("\"IsDirty")), "CLOUDB", "9f3a"},
        {"cut inside the tag", whole.substr(0, whole.find("9f3a") + 2), "CLOUDB", ""},
        {"zeroed", std::string(whole.size(), '\0'), "", ""},
        {"a quote flipped in", "{\"SlotName\": \"CLO\"DB\", \"LastWriteBinary\": 1}", "", ""},
        {"a folder", "/", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty save folder, or the slots of the case before would be
        // listed too. What the last case leaves behind is used after the loop.
        fs::remove_all(device.root / SaveSlotController::SaveDirectoryName);
        fs::create_directories(device.root / SaveSlotController::SaveDirectoryName);
        auto made = device.NewController();
        auto a = made->CreateNew();
        auto b = made->CreateNew();
        auto never = made->CreateNew();
        for (const auto& slot : {a, b})
            slot->Set("DailyState", "x", true);
        // As earlier builds left one at every start: the characters' places alone, no description.
        fs::create_directories(Folder(*never));
        Features::Testing::WriteFile(Folder(*never) / "ObjectsState.data", "{}");
        const fs::path description = Folder(*b) / "SlotData.json";
        // Removed in every case: the deleted one needs no more than this, and the folder case
        // needs the name free. That folder gets another inside it, so a plain remove of an empty
        // directory cannot clear it away.
        fs::remove(description);
        if (c.bytes == "/")
            fs::create_directories(description / "inside");
        else if (c.bytes)
            Features::Testing::WriteFile(description, *c.bytes);

        auto again = device.NewController();
        AllowError(b->SlotId);
        std::vector<std::string> listed;
        for (const auto& slot : again->GetSlots())
            listed.push_back(slot->SlotId);
        std::sort(listed.begin(), listed.end());
        std::vector<std::string> expected{a->SlotId, b->SlotId};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listed, expected) << "the folder that holds no player's record is left out";
        const auto rebuilt = again->TryGetSlot(b->SlotId);
        ASSERT_TRUE(rebuilt);
        EXPECT_TRUE(rebuilt->IsDirty);
        EXPECT_EQ(rebuilt->SyncedSlotName, c.slotName);
        EXPECT_EQ(rebuilt->LastSynchronizedChangeTag, c.tag);
        EXPECT_EQ(*rebuilt->TryGet("DailyState"), "x");
        // Something is set aside exactly when something stood there, the folder included. The
        // deleted case has nothing to keep and so no .bad file.
        EXPECT_EQ(fs::exists(Folder(*b) / "SlotData.json.bad"), c.bytes.has_value());
        const StoredSlotData written = StoredSlotData::FromJson(Read(description));
        EXPECT_EQ(written.SlotName, c.slotName);
        EXPECT_TRUE(written.IsDirty);
        // 600,000,000 ticks of 100 ns are 60 seconds, which allows for the time between writing
        // the record and this check.
        EXPECT_LE(std::abs(SlotDate::FromBinary(written.LastWriteBinary).utcTicks - SlotDate::NowUtc().utcTicks),
                  600'000'000LL)
            << "its last write is its newest record's";
    }

    auto again = device.NewController();
    // The last case left two slots, and this is whichever is listed first, not necessarily the
    // loop's a.
    auto a = again->GetSlots().front();
    std::string lower = a->SlotId;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    EXPECT_FALSE(again->TryGetSlot(lower));
    ASSERT_TRUE(again->TryGetSlot(a->SlotId));

    auto fresh = again->CreateNew();
    // Delete answers whether there was a folder to remove. The slot leaves the list either way, so
    // false does not mean that it is still there.
    EXPECT_FALSE(again->Delete(fresh)) << "its folder was never made";
    EXPECT_FALSE(again->TryGetSlot(fresh->SlotId)) << "yet it is gone from the list";
    EXPECT_TRUE(again->Delete(again->TryGetSlot(a->SlotId)));
    EXPECT_FALSE(fs::exists(Folder(*a)));
}

TEST_F(LocalSlots, DatesCompareAsInstantsWhateverClockTheyWereTakenOn) {
    const SlotDate local = SlotDate::NowLocal();
    const SlotDate utcLater{local.utcTicks + 10000000, DateKind::Utc};
    for (const SlotDate& d : {local, utcLater})
        EXPECT_EQ(SlotDate::FromBinary(d.ToBinary()), d);
    // Bit 63 is the sign bit, so a local date's number is negative, while a UTC date carries bit
    // 62. The raw numbers therefore do not sort by time, and dates must be decoded before they are
    // compared.
    EXPECT_TRUE(SlotDate::FromBinary(local.ToBinary()).ToBinary() < 0) << "the local kind is bit 63";
    EXPECT_TRUE(utcLater.ToBinary() & (std::int64_t{1} << 62));
    EXPECT_LT(SlotDate::FromBinary(local.ToBinary()), SlotDate::FromBinary(utcLater.ToBinary()));

    // A slot adopted from the cloud a second later than another was written here is the latest.
    auto written = controller->CreateNew();
    // Saves the description with a chosen date and no record. For the downloaded slot below, that
    // alone is enough to be listed.
    written->SaveStoredSlotData(local);
    auto downloaded = controller->CreateNew();
    downloaded->SaveStoredSlotData(utcLater);
    auto listed = device.NewController();
    auto& variable = LoadAsset<SaveSlotControllerVar>(scratch / "content", "slots/local", "SaveSlotControllerVar: {}");
    variable.SetValue(listed);
    auto& continuing = Make("Boot").Add<ContinueGameBehaviour>();
    // The behaviour gets its controller through the variable asset, so the asset must hold the
    // fresh controller before the latest save is asked for.
    continuing._localControllerVariable = Ref<SaveSlotControllerVar>(&variable);
    ASSERT_TRUE(continuing.TryGetLatestLocalSave());
    EXPECT_EQ(continuing.TryGetLatestLocalSave()->SlotId, downloaded->SlotId);

    // These ticks are 12:26:40, so the seconds are dropped and not rounded up to 12:27. The extra
    // parentheses keep the macro from splitting its argument at the comma inside the braces.
    EXPECT_EQ((SlotDate{637000000000000000, DateKind::Unspecified}.Format("MMMM dd, yyyy HH:mm")),
              "July 29, 2019 12:26");
}

// A save of a slot (a download into it, then a saver's write) breaks at each storage call in turn, once or for
// good: every file is then wholly old or wholly new, the description reads, and the slot is listed.
TEST_F(LocalSlots, ASaveBrokenAtAnyStorageCallLeavesNoTornFile) {
    using FileInterface::Testing::FailingFileInterface;
    using FileInterface::Testing::FailurePlan;
    // The two sets cover a record replaced by a longer one, one removed and one added. The lengths
    // 3000 and 5000 and the different letters make a half-written DailyState match neither side.
    const SlotData old{{"DailyState", std::string(3000, 'o')}, {"Gone", "old"}, {"RoomState", "old room"}};
    const SlotData now{{"DailyState", std::string(5000, 'n')}, {"RoomState", "new room"}, {"Added", "new"}};
    for (const FailurePlan::Kind kind : {FailurePlan::Kind::Once, FailurePlan::Kind::FromThenOn}) {
        int failAt = 1;
        // Has no end condition of its own: it breaks one storage call further along each round,
        // and stops after the first round that ends before reaching the chosen call.
        for (;; ++failAt) {
            SCOPED_TRACE(::testing::Message() << "kind " << int(kind) << ", failing call " << failAt);
            fs::remove_all(device.root / "LocalSaves");
            fs::create_directories(device.root / "LocalSaves");
            auto seed = device.NewController()->CreateNew();
            for (const auto& [key, bytes] : old)
                seed->Set(key, bytes, true);

            auto plan = std::make_shared<FailurePlan>();
            auto failing = std::make_shared<FailingFileInterface>(device.files, plan);
            SaveSlotController broken(failing, (device.root / "LocalSaves").string());
            auto slot = broken.TryGetSlot(seed->SlotId);
            ASSERT_TRUE(slot);
            MemoryCloudSlot cloud("CLOUD", "t2", SlotDate::NowUtc());
            cloud.Raw() = now;
            // The plan is armed only now, after the slot was found through the failing files, so
            // that the failure is aimed at the save and not at the loading.
            plan->kind = kind;
            plan->failAt = failAt;
            bool failed = false;
            try {
                slot->CopyFrom(cloud);
                slot->Set("ProfileData", "{\"UserName\":\"Mia\"}", true);
            } catch (const std::exception&) {
                failed = true;
            }
            // Kept apart from failed, because a storage call may break without the save throwing.
            // Such a round must still pass the checks for a completed save.
            const bool reached = plan->calls >= failAt;
            plan->failAt = 0;

            auto reread = device.NewController();
            auto found = reread->TryGetSlot(seed->SlotId);
            ASSERT_TRUE(found) << "the slot is still listed";
            const SlotData after = found->LoadAll();
            // Old and new records may stand side by side after a broken save; what is ruled out is
            // one file holding neither version. ProfileData is in neither set and is let through
            // by name.
            for (const auto& [key, bytes] : after) {
                const bool wasOld = old.contains(key) && old.at(key) == bytes;
                const bool isNew = now.contains(key) && now.at(key) == bytes;
                EXPECT_TRUE(wasOld || isNew || key == "ProfileData") << key << " is torn";
            }
            if (!failed) {
                EXPECT_TRUE(found->IsDirty);
                EXPECT_EQ(found->SyncedSlotName, "CLOUD");
                // The three records of the cloud and ProfileData. "Gone" must have been removed,
                // or there would be five.
                EXPECT_EQ(after.size(), 4u);
            }
            if (!reached)
                break;
            // A bound for the loop, should the save keep reaching the failing call however high it
            // is.
            ASSERT_LT(failAt, 300);
        }
        // Guards against an empty success: if the plan counted no calls, the loop would end at 1
        // with nothing ever broken.
        EXPECT_GT(failAt, 20);
    }
}

} // namespace
} // namespace Mirrowen::Features

namespace Mirrowen::Features {
namespace {

TEST(SlotLogin, TheAccountComesFromLocalSettingsAndANameTheServerCannotTakeIsRefused) {
    const struct {
        const char* name;
        bool ok;
    } names[] = {{"anna", true},    {"Anna-2.b", true}, {"", false},    {"an na", false},
                 {"anna:7", false}, {"a\nb", false},    {"a\tb", false}};
    for (const auto& n : names)
        EXPECT_EQ(IsAcceptableUserName(n.name), n.ok) << n.name;

    // The password may hold a space, although a user name with one is refused above.
    const auto settings =
        SlotServerSettings::Parse(R"({"address": "http://127.0.0.1:47181/", "user": "anna", "password": "p w"})");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->address, "http://127.0.0.1:47181") << "no trailing slash before the paths";
    EXPECT_EQ(settings->user, "anna");
    EXPECT_EQ(settings->password, "p w");
    // Bad settings give an empty result and not an exception: a list in place of an object, an
    // address that is no http one, an address that is a number, and text that is no JSON.
    for (const char* bad : {"[]", "{\"address\": \"file:///etc\"}", "{\"address\": 4}", "not json"})
        EXPECT_FALSE(SlotServerSettings::Parse(bad)) << bad;
}

} // namespace
} // namespace Mirrowen::Features
