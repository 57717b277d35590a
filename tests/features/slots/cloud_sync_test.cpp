// Slots and the slot server together: two devices of one account, the reconciliation panel's two choices, a change
// written during an upload, a server that is stopped, stalls or answers garbage, refused accounts and keys.
#include <gtest/gtest.h>

#include "engine/object/world.hpp"
#include "features/slots/continue_game.hpp"
#include "features/slots/slot_fixture.hpp"
#include "features/slots/slot_prompts.hpp"
#include "features/slots/web_slots.hpp"

namespace Mirrowen::Features {
namespace {

using namespace Testing;
using Status = SyncSaveBehaviour::SyncStatus;

// One device of the family: its local slots, its cloud login, its synchronisation and its start-up.
struct Phone {
    // Every device has its own content folder and its own folder for slots, so two phones in one
    // test share nothing but the server. The start-up component is added to boot, which must live
    // as long as the phone is used.
    Phone(Engine::SceneObject& boot, const fs::path& scratch, const std::string& name) : device(scratch / name) {
        const fs::path content = scratch / ("content-" + name);
        localVar = &LoadAsset<SaveSlotControllerVar>(content, "slots/local", "SaveSlotControllerVar: {}");
        cloudVar = &LoadAsset<CloudSlotControllerVar>(content, "slots/cloud", "CloudSlotControllerVar: {}");
        slotVar = &LoadAsset<SaveSlotVar>(content, "slots/playing", "SaveSlotVar: {}");
        sync = &LoadAsset<SyncSaveBehaviour>(content, "slots/sync", "SyncSaveBehaviour: {}");
        // The synchronisation and the start-up refer to the same cloud variable, so a later LogIn
        // changes the server for both at once.
        sync->_slotControllerVariable = Ref<CloudSlotControllerVar>(cloudVar);
        localVar->SetValue(device.NewController());
        continuing = &boot.Add<ContinueGameBehaviour>();
        continuing->_localControllerVariable = Ref<SaveSlotControllerVar>(localVar);
        continuing->_cloudControllerVariable = Ref<CloudSlotControllerVar>(cloudVar);
        continuing->_slotVariable = Ref<SaveSlotVar>(slotVar);
        continuing->_syncBehaviour = Ref<SyncSaveBehaviour>(sync);
    }
    // The slot server is a real program: a busy machine may keep it from answering for a while, so only the tests
    // of a server that never answers wait less than the game would.
    void LogIn(const std::string& address, const std::string& user, const std::string& password,
               std::chrono::milliseconds patience = std::chrono::seconds(5)) {
        // A login puts a new controller in the variable and leaves the local slots alone, so a
        // test can change server or account midway. The total time-out is twice the patience: 800
        // ms allows 1.6 seconds for a request, even if its answer keeps trickling.
        auto web = std::make_shared<WebSlotController>(address, std::make_shared<BasicAuthorizer>(user, password));
        web->connectTimeout = patience;
        web->stallTimeout = patience;
        web->totalTimeout = 2 * patience;
        cloudVar->SetValue(web);
    }
    // Looked up at each call, because Restart puts another controller in the variable; a reference
    // kept from before would be to the old one.
    SaveSlotController& Local() { return *localVar->Value(); }
    // The device started again: its slots read from disk.
    void Restart() { localVar->SetValue(device.NewController()); }

    // Its folder on disk is what survives Restart: a slot not written there is gone from the new
    // controller.
    Device device;
    // These point at assets that LoadAsset made and at a component of the boot object; the phone
    // deletes none of them.
    SaveSlotControllerVar* localVar;
    CloudSlotControllerVar* cloudVar;
    SaveSlotVar* slotVar;
    SyncSaveBehaviour* sync;
    ContinueGameBehaviour* continuing;
};

// A real slot server with one account, and two phones logged in to it, so whatever one uploads the
// other can fetch. The tests change slots on the phones, run the synchronisation to its end with
// Await, and compare its status with the records, the link and the dirty flag of the slots.
struct CloudSync : DownloadTest {
    fs::path db = scratch / "slots.db";
    // Declared after db, whose path it is started with, and before the phones, which are therefore
    // destroyed while the server object still exists.
    Mirrowen::Testing::LoopbackProgram server{"mirrowen-slots", {"--db", db.string()}};
    std::unique_ptr<Phone> a, b;

    CloudSync() {
        AddSlotAccount(db, "anna", "tulip 7");
        server.Start();
        a = std::make_unique<Phone>(Make("Boot a"), scratch.Path(), "a");
        b = std::make_unique<Phone>(Make("Boot b"), scratch.Path(), "b");
        a->LogIn(server.Address(), "anna", "tulip 7");
        b->LogIn(server.Address(), "anna", "tulip 7");
    }

    // The reconciliation panel's template: a side for the device and one for the cloud, each a button.
    Engine::SceneObject& PanelTemplate() {
        auto& root = Make("Reconcile");
        auto& panel = root.Add<ReconciliationPanel>();
        for (const char* side : {"Local", "Cloud"}) {
            auto& object = Make(side, &root);
            auto& element = object.Add<SlotReconciliationElement>();
            element._button = Ref<Engine::Button>(&object.Add<Engine::Button>());
            // The conditional picks which of the panel's two fields is assigned, so one loop
            // builds both sides.
            element._text = Ref<Engine::Text>(&Make("Title", &object).Add<Engine::Text>());
            (std::string(side) == "Local" ? panel._local : panel._cloud) = Ref<SlotReconciliationElement>(&element);
        }
        // The template is switched off because ShownPanel takes an active root for the panel on
        // screen, and would otherwise find the template itself.
        root.SetActive(false);
        return root;
    }
    // The panel on screen, if one is.
    Ref<ReconciliationPanel> ShownPanel() {
        Ref<ReconciliationPanel> shown;
        // Searches all scenes, as the panel need not stand in the active one, and skips inactive
        // roots. The result is null when no panel is shown.
        world.ForEachScene([&shown](const Engine::Scene& scene) {
            for (Engine::SceneObject* root : scene.Roots())
                if (root->ActiveInHierarchy())
                    if (Ref<ReconciliationPanel> p = root->Get<ReconciliationPanel>())
                        shown = p;
        });
        return shown;
    }
    // Presses the button through its click handler, so no canvas layout or touch position is
    // needed.
    void Tap(const Ref<Engine::Button>& button) { button->WhenPointerClick({}); }
};

TEST_F(CloudSync, ProgressMadeOnOneDeviceReachesTheOther) {
    auto slot = a->Local().CreateNew();
    slot->Set("DailyState", "{\"CurrentDay\":3,\"CurrentYearDay\":40}", true);
    slot->Set("Hearts", "{\"hearts\":12}", true);
    EXPECT_EQ(Await(a->sync->TrySync(slot)), Status::Uploaded);
    EXPECT_FALSE(slot->IsDirty);
    // The upload links the local slot to its cloud counterpart: the slot now carries the cloud's
    // name for it and the change tag of the state both sides share.
    EXPECT_EQ(slot->SyncedSlotName.size(), 32u);
    EXPECT_FALSE(slot->LastSynchronizedChangeTag.empty());
    // Nothing was written since the upload and the tag is unchanged, so there is nothing to send
    // or fetch.
    EXPECT_EQ(Await(a->sync->TrySync(slot)), Status::AlreadySynced);

    // A new device with no slots downloads the account's and plays the newest.
    Await(b->continuing->ContinueGameAsync());
    ASSERT_TRUE(b->slotVar->Value());
    auto there = b->slotVar->Value();
    EXPECT_EQ(there->LoadAll(), slot->LoadAll());
    EXPECT_EQ(there->SyncedSlotName, slot->SyncedSlotName);
    EXPECT_FALSE(there->IsDirty);

    // Back the other way; a key removed there is removed here.
    there->Set("Hearts", "{\"hearts\":30}", true);
    there->Delete("DailyState", true);
    EXPECT_EQ(Await(b->sync->TrySync(there)), Status::Uploaded);
    EXPECT_EQ(Await(a->sync->TrySync(slot)), Status::Downloaded);
    // The comparison is with the whole set of records. "DailyState", deleted on the other device,
    // must be gone, so a download replaces the records and does not merge them.
    EXPECT_EQ(slot->LoadAll(), (SlotData{{"Hearts", "{\"hearts\":30}"}}));
    EXPECT_EQ(slot->LastSynchronizedChangeTag, there->LastSynchronizedChangeTag);
}

TEST_F(CloudSync, BothSidesChangedAskTheOneWhoPlaysAndKeepExactlyTheChosenSide) {
    for (const bool keepLocal : {true, false}) {
        SCOPED_TRACE(keepLocal ? "keeps the device's" : "takes the cloud's");
        a->sync->_reconciliationPanel = Ref<Engine::SceneObject>(&PanelTemplate());
        auto mine = a->Local().CreateNew();
        mine->Set("RoomState", "{\"RoomName\":\"Kitchen\"}", true);
        ASSERT_EQ(Await(a->sync->TrySync(mine)), Status::Uploaded);
        b->Restart();
        Await(b->continuing->DownloadCloudSavesAsync(b->cloudVar->Value()));
        std::shared_ptr<SaveSlot> theirs;
        // Found by the cloud name, because in the second turn the account still holds the slot of
        // the first as well.
        for (const auto& s : b->Local().GetSlots())
            if (s->SyncedSlotName == mine->SyncedSlotName)
                theirs = s;
        ASSERT_TRUE(theirs);
        theirs->Set("RoomState", "{\"RoomName\":\"Garden\"}", true);
        ASSERT_EQ(Await(b->sync->TrySync(theirs)), Status::Uploaded);
        // Now both sides have moved on from the state they last shared: the cloud through the
        // other device's upload, this device through these unsent writes. That is the case in
        // which a choice is needed.
        mine->Set("RoomState", "{\"RoomName\":\"Bathroom\"}", true);
        mine->Set("OnlyHere", "1", true);

        // The task is kept and not awaited, because it cannot end before a side is tapped and
        // Await would hold up the tap. The loop below runs frames until the panel appears.
        Engine::Task<Status> sync = a->sync->TrySync(mine);
        for (int i = 0; i < 600 && !ShownPanel(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Ref<ReconciliationPanel> panel = ShownPanel();
        ASSERT_TRUE(panel) << "the panel is shown";
        EXPECT_EQ(panel->_local->_text->text, "Local");
        EXPECT_EQ(panel->_cloud->_text->text, "Cloud");
        Tap(keepLocal ? panel->_local->Button() : panel->_cloud->Button());
        EXPECT_EQ(Await(sync), keepLocal ? Status::Uploaded : Status::Downloaded);
        Frames(2);
        EXPECT_FALSE(ShownPanel()) << "the panel is gone";

        // "OnlyHere" exists just on the device. It must survive one choice and vanish with the
        // other; a mixture of the two sides would show up here.
        const SlotData local{{"RoomState", "{\"RoomName\":\"Bathroom\"}"}, {"OnlyHere", "1"}};
        const SlotData cloud{{"RoomState", "{\"RoomName\":\"Garden\"}"}};
        EXPECT_EQ(mine->LoadAll(), keepLocal ? local : cloud);
        EXPECT_FALSE(mine->IsDirty);
        // If the device's side was kept, it was uploaded and is new to the other phone. If the
        // cloud's was taken, that is what the other phone sent itself, so it has nothing to do.
        EXPECT_EQ(Await(b->sync->TrySync(theirs)), keepLocal ? Status::Downloaded : Status::AlreadySynced);
        EXPECT_EQ(theirs->LoadAll(), keepLocal ? local : cloud);
    }
}

TEST_F(CloudSync, AChangeWrittenDuringAnUploadIsSentNextTime) {
    auto slot = a->Local().CreateNew();
    slot->Set("Hearts", "1", true);
    Engine::Task<Status> upload = a->sync->TrySync(slot);
    // This asks for another slot while the first run is under way. It starts no run of its own,
    // and what it returns is the outcome of the run it joined.
    Engine::Task<Status> shared = a->sync->TrySync(a->Local().CreateNew());
    // Written after the upload began but before anything was awaited. The run may report success,
    // yet it must not clear the mark for this later write.
    slot->Set("Hearts", "2", true);
    EXPECT_EQ(Await(upload), Status::Uploaded);
    EXPECT_EQ(Await(shared), Status::Uploaded) << "a call during a run shares it";
    EXPECT_TRUE(slot->IsDirty) << "the cloud lacks what was written meanwhile";
    EXPECT_FALSE(slot->SyncedSlotName.empty());
    a->Restart();
    // Read again from disk through a new controller, so the mark must have been saved with the
    // slot and not just held in memory.
    auto reread = a->Local().TryGetSlot(slot->SlotId);
    ASSERT_TRUE(reread);
    EXPECT_TRUE(reread->IsDirty) << "and stays so across a restart";
    EXPECT_EQ(Await(a->sync->TrySync(reread)), Status::Uploaded);
    Await(b->continuing->ContinueGameAsync());
    // The other device sees the later value, which shows that the second synchronisation sent it.
    EXPECT_EQ(*b->slotVar->Value()->TryGet("Hearts"), "2");
}

TEST_F(CloudSync, AnUploadThatIsNotDoneLeavesTheSlotChanged) {
    // A cloud slot whose save ends normally but answers false, to tell a refused upload apart from
    // one that throws.
    struct Refusing : MemoryCloudSlot {
        using MemoryCloudSlot::MemoryCloudSlot;
        Engine::Task<bool> SaveDataAsync() override { return No(); }
        static Engine::Task<bool> No() { co_return false; }
    };
    auto slot = a->Local().CreateNew();
    slot->Set("Hearts", "5", true);
    auto cloud = std::make_shared<Refusing>("CLOUD");
    AllowError("was not done");
    EXPECT_FALSE(Await(SyncUtilities::MoveDataAsync(slot, cloud)));
    EXPECT_TRUE(slot->IsDirty);
    // The link is written after a successful save. A slot linked too early would pass for one that
    // the cloud already holds.
    EXPECT_FALSE(slot->WasSynced());
}

// The server stopped, silent, or answering what no slot server says: the game starts on the device's slots within
// the time-out, and synchronises once the server is back.
TEST_F(CloudSync, AServerThatIsGoneStallsOrTalksGarbageCostsOnlyTheTimeOut) {
    auto played = a->Local().CreateNew();
    played->Set("Hearts", "7", true);
    // Marks this slot as the last one chosen, which is how the start-up knows to play it when the
    // cloud gives no help.
    ContinueGameBehaviour::SetPlaying(*played);
    RefusingPort stopped;
    LoopbackServer silent([](const std::string&) { return std::string(); }, true);
    LoopbackServer garbage([](const std::string&) { return Reply(200, "<html>\x01\xff{[</html>"); }, false);
    LoopbackServer wrongJson([](const std::string&) { return Reply(200, "{\"Slots\": 12, \"ChangeTag\": []}"); },
                             false);
    // Two kinds of trouble are told apart: no answer at all is NoInternet, while an answer that
    // cannot be read as slot records is Exception.
    const struct {
        const char* what;
        std::string address;
        Status status;
    } cases[] = {{"stopped", stopped.Address(), Status::NoInternet},
                 {"stalled", silent.Address(), Status::NoInternet},
                 {"garbage", garbage.Address(), Status::Exception},
                 {"wrong records", wrongJson.Address(), Status::Exception}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        a->LogIn(c.address, "anna", "tulip 7", std::chrono::milliseconds(800));
        b->Restart();
        b->LogIn(c.address, "anna", "tulip 7", std::chrono::milliseconds(800));
        for (int i = 0; i < 4; ++i)
            AllowError("");
        const auto started = std::chrono::steady_clock::now();
        Await(a->continuing->ContinueGameAsync());
        EXPECT_EQ(a->slotVar->Value(), played) << "the slot chosen last is played";
        EXPECT_EQ(Await(a->sync->TrySync(played)), c.status);
        Await(b->continuing->ContinueGameAsync());
        ASSERT_TRUE(b->slotVar->Value()) << "a device with no slots starts a new one";
        EXPECT_TRUE(b->slotVar->Value()->LoadAll().empty());
        // With 800 ms of patience a request ends within 1.6 seconds, so three runs that each wait
        // out one request take up to 4.8 seconds. The limit leaves a little above that.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(6));
        EXPECT_TRUE(played->IsDirty);
        EXPECT_EQ(*played->TryGet("Hearts"), "7");
    }
    // A new login alone is enough to recover: the slot kept its changes and its mark through all
    // four failures, so they are sent now.
    a->LogIn(server.Address(), "anna", "tulip 7");
    EXPECT_EQ(Await(a->sync->TrySync(played)), Status::Uploaded) << "the server is back";
    EXPECT_FALSE(played->IsDirty);
}

// Answers built to hurt: JSON nested 100,000 deep inside "Keys" or in place of the listing, and a server that drips
// its answer a byte at a time, never silent for as long as the stall time. Each costs at most the total time-out,
// the slot being played is untouched, and a device with no slot starts a new one.
TEST_F(CloudSync, DeepOrDrippingAnswersCostOnlyTheTotalTimeOut) {
    using namespace std::chrono_literals;
    auto played = a->Local().CreateNew();
    played->Set("Hearts", "7", true);
    ContinueGameBehaviour::SetPlaying(*played);
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Every member but "Keys" is sound, so the nesting in that member is the sole reason for
    // refusing the record.
    const std::string slot = R"({"SlotName":"S1","ChangeTag":"t","ModificationDateBinary":1,"Keys":)" + deep + "}";
    LoopbackServer deepKeys(
        [slot](const std::string& request) {
            return Reply(200,
                         request.find("/api/ListSlots") != std::string::npos ? R"({"Slots":[)" + slot + "]}" : slot);
        },
        false);
    LoopbackServer deepListing([deep](const std::string&) { return Reply(200, R"({"Slots":)" + deep + "}"); }, false);
    // A byte every 300 ms stays below the stall time of 800 ms, and the 100 promised bytes would
    // take 30 seconds. Only the total time-out of 1.6 seconds can end this one.
    StreamingServer drips("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n", " ", 300ms);
    const struct {
        const char* what;
        std::string address;
        Status status;
    } cases[] = {{"deep keys", deepKeys.Address(), Status::Exception},
                 {"deep listing", deepListing.Address(), Status::Exception},
                 {"dripping", drips.Address(), Status::NoInternet}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        a->LogIn(c.address, "anna", "tulip 7", 800ms);
        b->Restart();
        b->LogIn(c.address, "anna", "tulip 7", 800ms);
        for (int i = 0; i < 4; ++i)
            AllowError("");
        const auto started = std::chrono::steady_clock::now();
        Await(a->continuing->ContinueGameAsync());
        EXPECT_EQ(a->slotVar->Value(), played);
        EXPECT_EQ(Await(a->sync->TrySync(played)), c.status);
        Await(b->continuing->ContinueGameAsync());
        ASSERT_TRUE(b->slotVar->Value());
        EXPECT_TRUE(b->slotVar->Value()->LoadAll().empty());
        EXPECT_LT(std::chrono::steady_clock::now() - started, 8s);
        EXPECT_TRUE(played->IsDirty);
        EXPECT_EQ(*played->TryGet("Hearts"), "7");
    }
}

TEST_F(CloudSync, TheServerRefusesAWrongPasswordAndAnUnknownAccount) {
    AddSlotAccount(db, "ben", "blue kite");
    auto slot = a->Local().CreateNew();
    slot->Set("Hearts", "7", true);
    // The three pairs fail for different reasons: a wrong password, a user who does not exist, and
    // ben with anna's password. The last shows that a password counts for its own account alone.
    for (const auto& [user, password] : std::vector<std::pair<std::string, std::string>>{
             {"anna", "tulip 8"}, {"carl", "tulip 7"}, {"ben", "tulip 7"}}) {
        SCOPED_TRACE(user + " / " + password);
        a->LogIn(server.Address(), user, password);
        EXPECT_EQ(Await(a->sync->TrySync(slot)), Status::NotAuthenticated);
        // A refusal must not pass for a completed upload, or the changes would not be sent after a
        // proper login.
        EXPECT_TRUE(slot->IsDirty);
        b->Restart();
        b->LogIn(server.Address(), user, password);
        // A refused login makes the download answer false; it does not throw, so the start-up can
        // go on with local slots.
        EXPECT_FALSE(Await(b->continuing->DownloadCloudSavesAsync(b->cloudVar->Value())));
    }
}

TEST_F(CloudSync, KeysThatWouldLeaveASlotAreRefusedInBothDirections) {
    // The texts are already escaped for JSON, as they are pasted between quotes below: a\"b
    // reaches the client as a"b, and \r\n as a real line break. "sub/../../x" goes down one folder
    // and then up two, ending outside the slot.
    const std::vector<std::string> bad = {"../x", "a\\\"b", "a\\r\\nb", "..", "sub/../../x"};
    for (const std::string& key : bad) {
        SCOPED_TRACE(key);
        const std::string slotRecord =
            "{\"SlotName\":\"S1\",\"ChangeTag\":\"t\",\"ModificationDateBinary\":1,\"Keys\":[\"" + key + "\"]}";
        // The same bad text serves as a slot name too, since a name from the server is no more fit
        // for a path than a key is.
        const std::string namedBadly =
            "{\"SlotName\":\"" + key + "\",\"ChangeTag\":\"t\",\"ModificationDateBinary\":1,\"Keys\":[]}";
        for (const std::string& record : {slotRecord, namedBadly}) {
            LoopbackServer evil(
                [record](const std::string& request) {
                    if (request.find("/api/ListSlots") != std::string::npos)
                        return Reply(200, "{\"Slots\":[" + record + "]}");
                    // The space after the name ends the path in the request line. Without it
                    // "/api/GetSlotData" would match as well and get the record in place of the
                    // data.
                    if (request.find("/api/GetSlot ") != std::string::npos)
                        return Reply(200, record);
                    return Reply(200, "owned");
                },
                false);
            b->Restart();
            b->LogIn(evil.Address(), "anna", "tulip 7");
            AllowError("not downloaded");
            EXPECT_FALSE(Await(b->continuing->DownloadCloudSavesAsync(b->cloudVar->Value())));
            // The refusal has to come before the data is asked for, so the server's list of
            // requests must hold none for a key.
            for (const std::string& request : evil.Requests())
                EXPECT_EQ(request.find("/api/GetSlotData"), std::string::npos) << "no key was fetched";
        }
    }
    // Outside LocalSaves nothing was written on the device.
    for (const auto& entry : fs::recursive_directory_iterator(b->device.root))
        EXPECT_TRUE(entry.path().string().find("LocalSaves") != std::string::npos || entry.is_directory())
            << entry.path();
    EXPECT_TRUE(b->Local().GetSlots().empty());

    // The client sends no such key: the upload fails before a request is made.
    LoopbackServer listening([](const std::string&) { return Reply(200, "{}"); }, false);
    auto web = std::make_shared<WebSlotController>(listening.Address(), nullptr);
    auto slot = std::make_shared<WebSlot>(web, "S1");
    slot->Set("../x", "bytes");
    // The exception comes out of Await, as the save is a task. That the server saw no request
    // shows the keys are checked before any part of the slot is sent.
    EXPECT_THROW(Await(slot->SaveDataAsync()), BadSlotKey);
    EXPECT_TRUE(listening.Requests().empty());
    // A quote or a line break would end the quoted name in a form header early, so they are
    // written as %22, %0D and %0A.
    EXPECT_EQ(MultipartForm::Escape("a\"b\r\nc"), "a%22b%0D%0Ac");
}

// A download is taken only whole and only as the slot asked for: an answer that lacks a member or names another
// slot fails the synchronisation, logged with its cause, and the slot keeps its records and its link.
TEST_F(CloudSync, AnAnswerThatLacksAMemberOrNamesAnotherSlotChangesNothing) {
    auto slot = a->Local().CreateNew();
    MemoryCloudSlot was("S1", "t1", SlotDate::NowUtc());
    was.Raw() = {{"Currencies", "{\"hearts\":5}"}, {"DailyState", "{\"CurrentDay\":2}"}};
    // Gives the local slot two records, the link "S1" and the tag "t1" without any server, as if
    // an earlier synchronisation had left them.
    slot->CopyFrom(was);
    const SlotData before = slot->LoadAll();
    // The first five records lack at least one member, and the last is complete but belongs to
    // another slot. Most of them carry an empty "Keys": taken at their word, they would delete
    // both records of the local slot.
    const struct {
        const char* record;
        const char* cause;
    } cases[] = {
        {R"({"SlotName":"S1"})", "it has no \"ChangeTag\""},
        {R"({"SlotName":"S1","ModificationDateBinary":1,"Keys":[]})", "it has no \"ChangeTag\""},
        {R"({"SlotName":"S1","ChangeTag":"t2","ModificationDateBinary":1})", "it has no \"Keys\""},
        {R"({"SlotName":"S1","ChangeTag":"t2","Keys":[]})", "it has no \"ModificationDateBinary\""},
        {R"({"ChangeTag":"t2","ModificationDateBinary":1,"Keys":[]})", "it has no \"SlotName\""},
        {R"({"SlotName":"x","ChangeTag":"t2","ModificationDateBinary":1,"Keys":[]})",
         "answered with the slot \"x\" for the slot \"S1\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const std::string record = c.record;
        LoopbackServer wrong(
            [record](const std::string& request) {
                // Matches the request for the slot's description alone; any other request is
                // answered with 500.
                if (request.find("/api/GetSlot ") != std::string::npos)
                    return Reply(200, record);
                return Reply(500, "no");
            },
            false);
        a->LogIn(wrong.Address(), "anna", "tulip 7");
        AllowError(c.cause);
        // Counted before the run, so the check below sees exactly one new message and reads its
        // cause from the last entry.
        const std::size_t logged = Errors().size();
        EXPECT_EQ(Await(a->sync->TrySync(slot)), Status::Exception);
        ASSERT_EQ(Errors().size(), logged + 1) << "the failed download is logged";
        EXPECT_NE(Errors().back().find(c.cause), std::string::npos) << Errors().back();
        EXPECT_EQ(slot->LoadAll(), before) << "no record deleted";
        EXPECT_EQ(slot->SyncedSlotName, "S1") << "no link to another slot";
        EXPECT_EQ(slot->LastSynchronizedChangeTag, "t1");
        // The slot had no changes before and must not be marked by a failed download, or the next
        // run would take it for a conflict or an upload.
        EXPECT_FALSE(slot->IsDirty);
    }
}

TEST_F(CloudSync, ADeletedCloudSlotIsGoneFromTheServerAndItsLocalCopyIsFound) {
    auto kept = a->Local().CreateNew();
    auto dropped = a->Local().CreateNew();
    kept->Set("Hearts", "1", true);
    dropped->Set("Hearts", "2", true);
    ASSERT_EQ(Await(a->sync->TrySync(kept)), Status::Uploaded);
    ASSERT_EQ(Await(a->sync->TrySync(dropped)), Status::Uploaded);
    auto cloud = a->cloudVar->Value();
    // The slot is fetched by its cloud name, which the upload wrote into the local slot.
    std::shared_ptr<ICloudSaveSlot> there = Await(cloud->GetSlotAsync(dropped->SyncedSlotName, {}));
    ASSERT_TRUE(there);
    Await(there->DeleteSelfAsync());
    EXPECT_FALSE(Await(cloud->GetSlotAsync(dropped->SyncedSlotName, {}))) << "404 is no slot, and no error";
    const CloudSlots listed = Await(cloud->GetSlotsAsync({}));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]->Data(), kept->LoadAll());
    // Compares the links of the local slots with the cloud's listing: dropped has a link whose
    // slot is no longer listed, while kept is still there. The local copy itself is not removed;
    // it is only reported.
    const auto gone = SyncUtilities::GetDeletedSlots(a->Local().GetSlots(), listed);
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0], dropped);
}

} // namespace
} // namespace Mirrowen::Features

namespace Mirrowen::Features {
namespace {

TEST_F(CloudSync, WithoutACloudLoginOrWithAPlainAddressElsewhereTheGamePlaysOnTheDevicesSlots) {
    b->cloudVar->SetValue(nullptr); // the platform's cloud login, which this build lacks, sets none
    const std::size_t before = Errors().size();
    AllowError("No cloud slot controller is set");
    Await(b->continuing->ContinueGameAsync());
    ASSERT_EQ(Errors().size(), before + 1) << "the missing controller is an error";
    EXPECT_NE(Errors().back().find("No cloud slot controller is set"), std::string::npos);
    ASSERT_TRUE(b->slotVar->Value()) << "a new local slot";
    b->slotVar->Value()->Set("Hearts", "3", true);
    // Without a controller the synchronisation fails as an error of set-up and not as a lost
    // connection, and the slot keeps its mark.
    EXPECT_EQ(Await(b->sync->TrySync(b->slotVar->Value())), Status::Exception);
    EXPECT_TRUE(b->slotVar->Value()->IsDirty);

    // The password never goes in the clear to another machine: the request fails unsent.
    b->LogIn("http://slots.invalid", "anna", "tulip 7");
    EXPECT_EQ(Await(b->sync->TrySync(b->slotVar->Value())), Status::NoInternet);
}

} // namespace
} // namespace Mirrowen::Features

namespace Mirrowen::Features {
namespace {

TEST_F(CloudSync, WhileItHoldsChangesTheSlotBeingPlayedIsSentEveryFewSeconds) {
    auto slot = a->Local().CreateNew();
    // The watch follows the variable and not a certain slot, so the slot being played is set there
    // before the component is added.
    a->slotVar->SetValue(slot);
    auto& watch = Make("Save slot").Add<SyncLocalChangesBehaviour>();
    watch._slotVariable = Ref<SaveSlotVar>(a->slotVar);
    watch._syncBehaviour = Ref<SyncSaveBehaviour>(a->sync);
    watch._syncDelay = 2;
    // Longer than the delay of 2, so the watch has come round at least once and left the unchanged
    // slot alone.
    RunFor(3);
    EXPECT_FALSE(slot->WasSynced()) << "a clean slot is not sent";

    slot->Set("Hearts", "4", true);
    // The upload goes to a real program and needs real time, so frames are run against the wall
    // clock, for ten seconds at most, and the loop ends as soon as the slot is clean.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (slot->IsDirty && std::chrono::steady_clock::now() < until) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(slot->IsDirty);
    EXPECT_TRUE(slot->WasSynced());

    // With the server gone the watch keeps trying, and the slot keeps its changes.
    server.Stop();
    slot->Set("Hearts", "5", true);
    for (int i = 0; i < 4; ++i)
        AllowError("");
    // Three seconds of real time give the watch room for a failed run and a new wait.
    const auto later = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < later) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(slot->IsDirty);
    // The timer must stay within one delay after a failure; a larger value would mean that the
    // watch had stopped starting runs.
    EXPECT_LE(watch.Timer(), watch._syncDelay) << "a failed run is tried again after the sync delay";
}

} // namespace
} // namespace Mirrowen::Features
