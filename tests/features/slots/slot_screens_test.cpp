// The slot screens as a grown-up uses them, on the shipped templates: the slot panel's listing merged with the
// cloud, the slots an entry stands for at the tap, prompts that close while waited for, and the profile editor.
#include <gtest/gtest.h>

#include "core/visibility/visibility_controller.hpp"
#include "engine/object/world.hpp"
#include "engine/ui/text_field.hpp"
#include "features/slots/progress_savers.hpp"
#include "features/slots/slot_fixture.hpp"
#include "features/slots/slot_panel.hpp"
#include "testing/scratch_folder.hpp"

namespace Mirrowen::Features {
namespace {

using namespace Testing;
using Status = SyncSaveBehaviour::SyncStatus;

// A cloud account held in memory; its listing can be held back until the test lets it go.
class MemoryCloud : public ICloudSlotController {
public:
    // The test and the panel share this list, and a listing copies its pointers only when it
    // finishes. A change made between two listings therefore shows in the next one, not in one
    // already handed out.
    std::vector<std::shared_ptr<MemoryCloudSlot>> slots;
    bool hold = false;
    Engine::Task<CloudSlots> GetSlotsAsync(Engine::CancellationToken cancel) override { return List(this, cancel); }
    // The new slot is handed back but not put into slots, so a later listing or GetSlotAsync does
    // not find it. It has the default tag tag-1 and a default date.
    Engine::Task<std::shared_ptr<ICloudSaveSlot>> CreateSlotAsync(std::string name,
                                                                  Engine::CancellationToken) override {
        return Ready(std::make_shared<MemoryCloudSlot>(name));
    }
    // The first slot with the name wins. An unknown name completes with a null pointer rather than
    // throwing, so a caller has to look at the result.
    Engine::Task<std::shared_ptr<ICloudSaveSlot>> GetSlotAsync(std::string name, Engine::CancellationToken) override {
        for (const auto& s : slots)
            if (s->SlotName() == name)
                return Ready(s);
        return Ready(nullptr);
    }
    // Returns the very object the listing holds, so a later change to it is a change in the cloud.
    // Names are not checked: one added twice is listed twice.
    std::shared_ptr<MemoryCloudSlot> Add(std::string name, std::string tag, SlotData data) {
        auto s = std::make_shared<MemoryCloudSlot>(std::move(name), std::move(tag), SlotDate::NowUtc());
        s->Raw() = std::move(data);
        slots.push_back(s);
        return s;
    }

private:
    // The hold flag is read again each frame, and the token only once the hold has ended: a
    // listing cancelled while held stays pending until hold is cleared, and then throws. The raw
    // pointer means the cloud must outlive the task.
    static Engine::Task<CloudSlots> List(MemoryCloud* self, Engine::CancellationToken cancel) {
        while (self->hold)
            co_await NextFrame();
        if (cancel.IsCancelled())
            throw Engine::TaskCancelled();
        co_return CloudSlots(self->slots.begin(), self->slots.end());
    }
    static Engine::Task<std::shared_ptr<ICloudSaveSlot>> Ready(std::shared_ptr<ICloudSaveSlot> s) { co_return s; }
};

struct SlotScreens : DownloadTest {
    Device device{scratch / "device"};
    std::shared_ptr<MemoryCloud> cloud = std::make_shared<MemoryCloud>();
    // Null until the first OpenPanel. A test that destroys the object must set this back to null,
    // or the next OpenPanel would take the dead object for a loaded panel.
    Engine::SceneObject* panelObject = nullptr;
    SlotSelectionPanel* panel = nullptr;

    // The shipped panel over this test's device and cloud, listed afresh.
    void OpenPanel(std::shared_ptr<SaveSlotController> local, std::shared_ptr<SaveSlot> current) {
        if (!panelObject) {
            AllowError("no local slots to list"); // it lists once as it is made, before the test gives it any
            LoadScene("- {name: Players, use: slots/slot_panel}");
            panelObject = &Find("Players");
            panel = panelObject->Get<SlotSelectionPanel>().Get();
        }
        // All three variables are filled before Relist, so that the listing it starts works on
        // this test's slots and not on what the panel was loaded with.
        panel->_saveSlotController->SetValue(std::move(local));
        panel->_cloudSlotController->SetValue(cloud);
        panel->_saveSlotVar->SetValue(std::move(current));
        Relist();
    }
    // Switching the panel on starts a listing, so off and on again gives a fresh one. Three frames
    // let it finish, as the memory cloud answers at once unless hold is set.
    void Relist() {
        panelObject->SetActive(false);
        panelObject->SetActive(true);
        Frames(3);
    }
    std::vector<Ref<SlotSelectionElement>> Entries() { return panel->Pool().GetActiveItems(); }
    // Matches by the identity of the local slot, not by its name, and gives an empty Ref when no
    // active entry stands for it. Entries are pooled, so one found here may stand for another slot
    // after the next listing.
    Ref<SlotSelectionElement> EntryOf(const std::shared_ptr<SaveSlot>& slot) {
        for (const auto& e : Entries())
            if (e->LocalSlot == slot)
                return e;
        return {};
    }
    // Makes a local slot that looks like an earlier download: copied from a throwaway cloud slot,
    // it holds day 1 and that slot's name and tag. With dirty, day 2 is set after the copy, so the
    // change lies on top of the last synced state. For example C4 with t1 and dirty is day 2
    // against tag t1, which conflicts with a cloud slot at t9.
    std::shared_ptr<SaveSlot> Synced(SaveSlotController& local, const std::string& name, const std::string& tag,
                                     bool dirty) {
        auto slot = local.CreateNew();
        MemoryCloudSlot from(name, tag, SlotDate::NowUtc());
        from.Raw()["DailyState"] = "{\"CurrentDay\":1}";
        slot->CopyFrom(from);
        if (dirty)
            slot->Set("DailyState", "{\"CurrentDay\":2}", true);
        return slot;
    }
};

// Five local slots meet four cloud slots. C1 has the same tag on both sides; GONE1 and GONE2 are
// not in the cloud; C2 is clean at t1 against t2, so it takes day 6; C4 is dirty at t1 against t9,
// so it keeps day 2 and is marked; C3 is only in the cloud. Five and the downloaded C3 make the
// six entries counted below.
TEST_F(SlotScreens, TheListingMergesTheCloudAndKeepsWhatItLeavesOut) {
    // Made before the panel opens, as it hears only what is logged while it lives.
    LogLines logged;
    auto local = device.NewController();
    auto current = Synced(*local, "C1", "t1", false);
    auto goneClean = Synced(*local, "GONE1", "t1", false);
    auto goneDirty = Synced(*local, "GONE2", "t1", true);
    auto stale = Synced(*local, "C2", "t1", false);
    auto conflicted = Synced(*local, "C4", "t1", true);
    cloud->Add("C1", "t1", {{"DailyState", "{\"CurrentDay\":1}"}});
    cloud->Add("C2", "t2", {{"DailyState", "{\"CurrentDay\":6}"}});
    cloud->Add("C3", "t1", {{"ProfileData", "{\"UserName\":\"Mia\",\"Icon\":\"Owl\"}"}});
    cloud->Add("C4", "t9", {{"DailyState", "{\"CurrentDay\":5}"}});
    OpenPanel(local, current);

    // A slot the listing leaves out is kept, clean or not, and said so in the log.
    for (const auto& missing : {goneClean, goneDirty}) {
        ASSERT_TRUE(local->TryGetSlot(missing->SlotId));
        EXPECT_EQ(*missing->TryGet("DailyState"), missing == goneClean ? "{\"CurrentDay\":1}" : "{\"CurrentDay\":2}");
        EXPECT_TRUE(logged.Has("Kept " + missing->SlotId + ": the slot server does not list its cloud slot"));
    }
    EXPECT_EQ(*stale->TryGet("DailyState"), "{\"CurrentDay\":6}")
        << "a clean copy of a changed cloud slot is refreshed";
    EXPECT_EQ(*conflicted->TryGet("DailyState"), "{\"CurrentDay\":2}") << "a changed one is not overwritten";

    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries.front()->Owner().GetTransform().SiblingIndex(), 0);
    // The top entry is sought by its place among its siblings, since that is what the player sees.
    Ref<SlotSelectionElement> top;
    for (const auto& e : entries)
        if (e->Owner().GetTransform().SiblingIndex() == 0)
            top = e;
    ASSERT_TRUE(top);
    EXPECT_EQ(top->LocalSlot, current) << "the current slot is on top";
    // The current slot can be edited but not removed from here, so the slot in play cannot be
    // deleted under the game.
    EXPECT_TRUE(top->_editButton->Owner().ActiveSelf());
    EXPECT_FALSE(top->_removeButton->Owner().ActiveSelf());
    EXPECT_TRUE(EntryOf(conflicted)->_conflictMarker->ActiveSelf());
    EXPECT_FALSE(EntryOf(stale)->_conflictMarker->ActiveSelf());
    std::shared_ptr<SaveSlot> downloaded;
    // The id of a downloaded slot is not known to the test, so the slot is found by the cloud name
    // it was synced with.
    for (const auto& e : entries)
        if (e->LocalSlot->SyncedSlotName == "C3")
            downloaded = e->LocalSlot;
    ASSERT_TRUE(downloaded) << "a cloud-only slot is downloaded as a new local slot";
    EXPECT_EQ(Find("Players/Window/List").GetAllInChildren<PlayerProfileSavePreview>().size(), 6u);
    const auto names = EntryOf(downloaded)->Owner().GetInChildren<PlayerProfileSavePreview>();
    EXPECT_EQ(names->_name->text, "Mia");

    // A server that lists nothing deletes nothing, and offline only the device's slots are listed.
    cloud->slots.clear();
    // All six local slots now carry a cloud name that the server no longer lists, which must not
    // be read as six deletions.
    Relist();
    EXPECT_EQ(Entries().size(), 6u);
    EXPECT_EQ(local->GetSlots().size(), 6u);
    Engine::Device::SetNetwork(Engine::NetworkKind::None);
    Relist();
    EXPECT_EQ(Entries().size(), 6u);
}

TEST_F(SlotScreens, ADeleteActsOnTheSlotsOfTheEntryAtTheTapEvenWhenTheListingRefillsItMeanwhile) {
    auto local = device.NewController();
    auto current = local->CreateNew();
    current->Set("DailyState", "{}", true);
    auto early = Synced(*local, "E1", "t1", false);
    auto doomed = Synced(*local, "D1", "t1", false);
    auto spared = Synced(*local, "S1", "t1", false);
    cloud->Add("E1", "t1", {{"DailyState", "{\"CurrentDay\":1}"}});
    cloud->Add("D1", "t1", {{"DailyState", "{\"CurrentDay\":1}"}});
    cloud->Add("S1", "t1", {{"DailyState", "{\"CurrentDay\":1}"}});
    OpenPanel(local, current);
    Ref<SlotSelectionElement> entry = EntryOf(doomed);
    ASSERT_TRUE(entry);
    entry->_removeButton->WhenPointerClick({});
    Frames(1);
    ASSERT_TRUE(Find("Players/Delete").ActiveSelf()) << "the grown-up is asked first";

    // The listing runs again while the question is open: the slot before it was deleted meanwhile, so the entry
    // tapped now stands for the next slot.
    local->Delete(early);
    Relist();
    EXPECT_FALSE(local->TryGetSlot(early->SlotId));
    // Shows that the tapped entry really was refilled. Without this, the checks after the Yes
    // would say nothing about which slot the delete had remembered.
    EXPECT_EQ(entry->LocalSlot, spared);
    Find("Players/Delete/Panel/Yes").Get<Engine::Button>()->WhenPointerClick({});
    Frames(3);
    EXPECT_FALSE(Find("Players/Delete").ActiveSelf());
    // D1, taken at the tap, is gone, while S1, which the entry stood for when Yes was tapped, is
    // still there.
    EXPECT_FALSE(local->TryGetSlot(doomed->SlotId));
    EXPECT_TRUE(local->TryGetSlot(spared->SlotId));
    EXPECT_TRUE(local->TryGetSlot(current->SlotId));

    // No: nothing goes.
    EntryOf(spared)->_removeButton->WhenPointerClick({});
    Frames(1);
    // The same prompt asks a second time, so this wait must take its own answer and not the Yes
    // left from the first.
    Find("Players/Delete/Panel/No").Get<Engine::Button>()->WhenPointerClick({});
    Frames(3);
    EXPECT_TRUE(local->TryGetSlot(spared->SlotId));
}

TEST_F(SlotScreens, APromptThatClosesOrIsDestroyedEndsItsWait) {
    auto local = device.NewController();
    auto current = local->CreateNew();
    OpenPanel(local, current);
    Ref<DeleteGamePopup> popup = Find("Players/Delete").Get<DeleteGamePopup>();
    Engine::Task<bool> asked = popup->WaitUserAcceptAsync();
    Frames(2);
    // Two frames without an answer leave the wait open, so it is the destruction below that ends
    // it.
    EXPECT_FALSE(asked.IsDone());
    Engine::Destroy(*panelObject);
    panelObject = nullptr;
    Frames(3);
    EXPECT_TRUE(asked.IsDone()) << "the wait ends with its prompt";
    // Either ending will do, as neither hands the caller an answer it could take for a yes.
    EXPECT_TRUE(asked.IsCancelled() || asked.IsFailed());

    // The synchronisation's panel destroyed while it asks: the run ends, logged, and the next one can start.
    auto& sync = LoadAsset<SyncSaveBehaviour>(scratch / "content", "sync", "SyncSaveBehaviour: {}");
    auto& cloudVar = LoadAsset<CloudSlotControllerVar>(scratch / "content", "cloud", "CloudSlotControllerVar: {}");
    cloudVar.SetValue(cloud);
    // The synchronisation reaches the cloud through a variable asset, so that must be filled and
    // linked before TrySync.
    sync._slotControllerVariable = Ref<CloudSlotControllerVar>(&cloudVar);
    LoadScene("- {name: Template, use: slots/reconciliation_panel}", "template.yaml");
    sync._reconciliationPanel = Ref<Engine::SceneObject>(&Find("Template"));
    // Dirty at t1 while the cloud is at t2: both sides have changed, so someone has to choose
    // between day 2 and day 4.
    auto slot = Synced(*local, "X1", "t1", true);
    cloud->Add("X1", "t2", {{"DailyState", "{\"CurrentDay\":4}"}});
    Engine::Task<Status> run = sync.TrySync(slot);
    Frames(3);
    Ref<ReconciliationPanel> shown;
    // The panel that asks is a root object of its own and not a child of a known one, so the
    // active roots of each scene are searched for it.
    world.ForEachScene([&shown](const Engine::Scene& scene) {
        for (Engine::SceneObject* root : scene.Roots())
            if (root->ActiveSelf())
                if (Ref<ReconciliationPanel> p = root->Get<ReconciliationPanel>())
                    shown = p;
    });
    ASSERT_TRUE(shown);
    Engine::Destroy(shown->Owner());
    // Allowed before Await, which runs the frames in which the error is logged.
    AllowError("was not synchronised");
    // The run turns the lost panel into a status, so its caller has nothing to catch.
    EXPECT_EQ(Await(run), Status::Exception);
    EXPECT_TRUE(slot->IsDirty) << "nothing was chosen, so nothing moved";
    EXPECT_EQ(*slot->TryGet("DailyState"), "{\"CurrentDay\":2}");
}

TEST_F(SlotScreens, TheProfileEditorNamesANewPlayerAndKeepsOnlyAChange) {
    auto local = device.NewController();
    auto current = local->CreateNew();
    OpenPanel(local, current);
    EditProfilePanel& editor = *Find("Players/Profile").Get<EditProfilePanel>();
    Engine::TextField& name = *editor._userNameInput;
    Engine::Button& save = *editor._saveButton;
    EditProfilePanelIconSelection& icons = *editor._iconSelection;

    // A new slot: a name such as User417 and the first icon.
    auto fresh = local->CreateNew();
    editor.VisibilityController()->SetVisible(true);
    Frames(1);
    editor.SetTargetSlot(fresh);
    EXPECT_TRUE(name.text.starts_with("User"));
    // Skips the four letters of User, so User417 gives 417. The test cannot know the number, so
    // only its range is checked, both ends included.
    const int number = std::stoi(name.text.substr(4));
    EXPECT_TRUE(number >= 1 && number <= 998) << name.text;
    EXPECT_EQ(icons.SelectedIconKey(), "Fox");
    EXPECT_EQ(icons.Pool().GetActiveItems().size(), 8u);
    name.SetText("");
    EXPECT_FALSE(save.interactable) << "no name, no saving";
    // One letter is the shortest name that can be saved; the empty name above is the other side of
    // that limit.
    name.SetText("M");
    EXPECT_TRUE(save.interactable);
    name.SetText("Mia");
    icons.ActiveItem(); // the owl, by a tap on it
    // The icon is found by its key and not by its place, so a new order of the icons does not
    // change what is tapped.
    for (const auto& icon : icons.Pool().GetActiveItems())
        if (icon->Key() == "Owl")
            icon->_button->WhenPointerClick({});
    save.WhenPointerClick({});
    EXPECT_EQ(editor.VisibilityController()->State(), Core::VisiblityState::Invisible);
    EXPECT_TRUE(fresh->IsDirty);
    // Compared as exact text, so another order of the fields or an added space fails here.
    EXPECT_EQ(*fresh->TryGet("ProfileData"), "{\"UserName\":\"Mia\",\"Icon\":\"Owl\"}");

    // Saving it unchanged writes nothing and marks nothing.
    fresh->SetSynced(MemoryCloudSlot("N1", "t", SlotDate::NowUtc()));
    editor.VisibilityController()->SetVisible(true);
    editor.SetTargetSlot(fresh);
    EXPECT_EQ(name.text, "Mia");
    EXPECT_EQ(icons.SelectedIconKey(), "Owl");
    save.WhenPointerClick({});
    // SetSynced cleared the mark before this save, so a mark now could come only from the save,
    // and would make an untouched slot look changed to the next synchronisation.
    EXPECT_FALSE(fresh->IsDirty);

    // A profile that cannot be read opens like a missing one, and says so; an unknown icon is the first.
    fresh->Set("ProfileData", "{\"UserName\":", true);
    AllowError("is no JSON");
    editor.SetTargetSlot(fresh);
    EXPECT_TRUE(name.text.starts_with("User"));
    // The name is readable and only the icon is unknown, so Ben is kept while the icon alone falls
    // back.
    fresh->Set("ProfileData", "{\"UserName\":\"Ben\",\"Icon\":\"Dragon\"}", true);
    editor.SetTargetSlot(fresh);
    EXPECT_EQ(name.text, "Ben");
    EXPECT_EQ(icons.SelectedIconKey(), "Fox");
}

} // namespace
} // namespace Mirrowen::Features
