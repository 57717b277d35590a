/*
 * Lists the device's slots beside their cloud counterparts, and carries out choosing, creating,
 * editing and deleting them as coroutines. A tap on an entry raises an event, and the panel starts
 * a task for it and stores that task. The profile editor returns no result: the panel waits until
 * it is invisible, then reads the slot's IsDirty flag. The slot in play is read from a shared
 * variable, and changing it is left to _changeSlotLogic. Entries are pooled and reused, so code
 * that resumes after a wait checks which slot its entry now shows.
 */
#include "features/slots/slot_panel.hpp"

#include "core/visibility/visibility_controller.hpp"
#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/text_field.hpp"
#include "menus/widgets/canvases.hpp"
#include "menus/widgets/parental_gate.hpp"

namespace Mirrowen::Features {

namespace {

// Tells only that the device has some network, not that the slot server answers, so cloud calls
// made after it can still fail.
bool Online() {
    return Engine::Device::Network() != Engine::NetworkKind::None;
}

void LogFailure(const char* what, const std::exception& e) {
    Engine::LogError("{}: {}", what, e.what());
}

} // namespace

// --- The icon picker.

void EditProfilePanelIcon::WhenCreated() {
    if (_button)
        _button->OnClick.Add<&EditProfilePanelIcon::Tapped>(this);
}

void EditProfilePanelIcon::Setup(Ref<Engine::Sprite> picture, std::string key) {
    key_ = std::move(key);
    if (_image)
        _image->sprite = picture;
}

void EditProfilePanelIcon::SelectState(bool selected) {
    if (_selectedImage)
        _selectedImage->SetEnabled(selected);
}

// Runs from WhenStarted or from the first SetActive, whichever comes first; the Initialised test
// keeps the later call from filling the picker twice.
void EditProfilePanelIconSelection::Build() {
    if (pool_.Initialised())
        return;
    // Listens before Init and GetInstance, so that no icon is created without its click handler.
    pool_.CreatedInstance.Add<&EditProfilePanelIconSelection::Hook>(this);
    pool_.Init(_elementsParent);
    if (_iconCollection)
        for (const IconCollection::IconEntry& entry : _iconCollection->Entries())
            if (Ref<EditProfilePanelIcon> icon = pool_.GetInstance())
                icon->Setup(entry.Icon, entry.Key);
    const auto active = pool_.GetActiveItems();
    if (!active.empty())
        Select(active.front());
}

void EditProfilePanelIconSelection::Hook(Ref<EditProfilePanelIcon> icon) {
    icon->Clicked.Add<&EditProfilePanelIconSelection::Select>(this);
    icon->SelectState(false);
}

// The old icon is cleared before the new one is marked, so tapping the selected icon again leaves
// it selected, and at most one icon is marked.
void EditProfilePanelIconSelection::Select(Ref<EditProfilePanelIcon> icon) {
    if (_activeItem)
        _activeItem->SelectState(false);
    _activeItem = icon;
    if (_activeItem)
        _activeItem->SelectState(true);
}

void EditProfilePanelIconSelection::SetActive(std::string_view key) {
    // The editor may set a key before this picker has started, so the icons are made here when
    // needed.
    Build();
    const auto active = pool_.GetActiveItems();
    if (active.empty())
        return;
    const IconCollection::IconEntry* entry = _iconCollection && !key.empty() ? _iconCollection->TryFind(key) : nullptr;
    if (entry)
        for (const Ref<EditProfilePanelIcon>& icon : active)
            if (icon->Key() == entry->Key)
                return Select(icon);
    // Reached for an empty key, an unknown one, or one that no active icon carries.
    Select(active.front());
}

// --- The profile editor.

void EditProfilePanel::WhenCreated() {
    if (_userNameInput)
        _userNameInput->OnValueChanged.Add<&EditProfilePanel::NameChanged>(this);
    if (_saveButton)
        _saveButton->OnClick.Add<&EditProfilePanel::Save>(this);
    if (_closeButton)
        _closeButton->OnClick.Add<&EditProfilePanel::Close>(this);
}

Core::IVisibilityController* EditProfilePanel::VisibilityController() const {
    Ref<Core::GameObjectVisibilityController> controller = Get<Core::GameObjectVisibilityController>();
    return controller ? controller.Get() : nullptr;
}

// Fills the editor from the slot's stored profile. A slot without one gets a proposed name such as
// "User42" and the first icon; neither is written until Save.
void EditProfilePanel::SetTargetSlot(std::shared_ptr<SaveSlot> slot) {
    _slot = std::move(slot);
    std::string icon;
    std::string name;
    if (const std::optional<ProfileData> profile = _slot ? ProfileData::From(*_slot, _dataKey) : std::nullopt) {
        name = profile->UserName;
        icon = profile->Icon;
    } else {
        name = "User" + std::to_string(Engine::GameRandom().Range(1, 999));
    }
    if (_userNameInput) {
        _userNameInput->SetText(name);
        // Called directly, so that the save button matches the new name whether or not SetText
        // raises the field's event.
        NameChanged(_userNameInput->text);
    }
    if (_iconSelection)
        _iconSelection->SetActive(icon);
}

void EditProfilePanel::NameChanged(std::string text) {
    if (_saveButton)
        _saveButton->interactable = !text.empty();
}

// Writes the name and icon key into the slot and closes the editor. With an empty name or no slot
// it returns at once and the editor stays open. A failed write is logged and the editor closes all
// the same, so callers must judge by the slot and not by the closing.
void EditProfilePanel::Save() {
    if (!_slot || !_userNameInput || _userNameInput->text.empty())
        return;
    const ProfileData profile{_userNameInput->text, _iconSelection ? _iconSelection->SelectedIconKey() : ""};
    try {
        SetJson(*_slot, _dataKey, profile.ToJson());
    } catch (const std::exception& e) {
        LogFailure("The profile was not kept", e);
    }
    Close();
}

// Hiding the editor is what ends the panel's WaitForEditor, for a save and a cancel alike.
void EditProfilePanel::Close() {
    if (Core::IVisibilityController* controller = VisibilityController())
        controller->SetVisible(false);
    if (_userNameInput)
        _userNameInput->Blur();
}

// --- One slot's entry.

void SlotSelectionElement::WhenCreated() {
    if (_button)
        _button->OnClick.Add<&SlotSelectionElement::Tapped>(this);
    if (_removeButton)
        _removeButton->OnClick.Add<&SlotSelectionElement::TappedRemove>(this);
    if (_editButton)
        _editButton->OnClick.Add<&SlotSelectionElement::TappedEdit>(this);
    if (_activeMarker)
        _activeMarker->SetActive(false);
}

// Shows a slot pair in this entry. It can run many times on one entry, for another slot or for the
// same slot after a change, so it sets each marker and button both ways rather than only switching
// them on.
void SlotSelectionElement::SetUp(std::shared_ptr<SaveSlot> local, std::shared_ptr<ICloudSaveSlot> cloud, bool active) {
    LocalSlot = std::move(local);
    CloudSlot = std::move(cloud);
    Active = active;
    // Marks a conflict only when both sides changed: with a last synchronised tag "A", a cloud tag
    // "B" and unsent local writes it shows, but with a clean local slot it does not.
    if (_conflictMarker)
        _conflictMarker->SetActive(CloudSlot && LocalSlot &&
                                   CloudSlot->ChangeTag() != LocalSlot->LastSynchronizedChangeTag &&
                                   LocalSlot->IsDirty);
    if (_activeMarker)
        _activeMarker->SetActive(active);
    // The slot in play can be edited but not removed or chosen; for the other slots it is the
    // other way round.
    if (_editButton)
        _editButton->Owner().SetActive(active);
    if (_removeButton)
        _removeButton->Owner().SetActive(!active);
    // When the button sits on the entry's own object, switching that object off would hide the
    // whole entry, so it is left alone.
    if (_button && &_button->Owner() != &Owner())
        _button->Owner().SetActive(!active);
    // The cloud date wins when there is a cloud slot, even if the local slot was written later.
    if (_timeText && (CloudSlot || LocalSlot))
        _timeText->text =
            (CloudSlot ? CloudSlot->ModificationDate() : LocalSlot->LastWrite).Format("MMMM dd, yyyy HH:mm");
    if (LocalSlot)
        FillDisplays(Owner(), LocalSlot->LoadAll());
}

// --- The panel.

void SlotSelectionPanel::WhenCreated() {
    EnsurePool();
    if (_createButton)
        _createButton->OnClick.Add<&SlotSelectionPanel::CreateNew>(this);
    if (_closeButton)
        _closeButton->OnClick.Add<&SlotSelectionPanel::Close>(this);
}

// Called on creation and on enabling; the guard keeps the handler from being added twice, which
// would hook each new entry twice.
void SlotSelectionPanel::EnsurePool() {
    if (pool_.Initialised())
        return;
    pool_.CreatedInstance.Add<&SlotSelectionPanel::Hook>(this);
    pool_.Init(_elementsParent, _elementTemplate);
}

// Handlers are added once per created entry and not in SetUp, which runs again on the same entry
// and would make one tap start several operations.
void SlotSelectionPanel::Hook(Ref<SlotSelectionElement> element) {
    element->Clicked.Add<&SlotSelectionPanel::Selected>(this);
    element->ClickedRemove.Add<&SlotSelectionPanel::Removed>(this);
    element->ClickedEdit.Add<&SlotSelectionPanel::Edited>(this);
}

void SlotSelectionPanel::WhenEnabled() {
    EnsurePool();
    // The former listing is cancelled before emplace replaces its source, so that it does not go
    // on to rebuild the list beside the new one.
    if (_tokenSource)
        _tokenSource->Cancel();
    pool_.ReleaseAll();
    _tokenSource.emplace();
    listing_ = List(_tokenSource->Token().OrWhenDestroyed(*this));
}

void SlotSelectionPanel::WhenDisabled() {
    if (_tokenSource)
        _tokenSource->Cancel();
}

void SlotSelectionPanel::Close() {
    Engine::Destroy(Owner());
}

// The pointer is borrowed from the shared variable and may be null. Callers ask for it again each
// time instead of keeping it across a wait.
SaveSlotController* SlotSelectionPanel::Local() const {
    return _saveSlotController ? _saveSlotController->Value().get() : nullptr;
}

std::shared_ptr<SaveSlot> SlotSelectionPanel::Current() const {
    return _saveSlotVar ? _saveSlotVar->Value() : nullptr;
}

// The caller keeps the handle in a local variable, so that it lives until the operation leaves
// that scope, by whichever return. Without a notice object the handle is empty.
Core::RefCounter::Handle SlotSelectionPanel::Working() {
    return _changingSlotNotify ? _changingSlotNotify->GetShowHandle() : Core::RefCounter::Handle();
}

// Shows the local slots first, then fetches the cloud list and builds everything again with both.
// Offline, without a cloud controller, or when the fetch fails, the local list stays on screen. A
// cancelled fetch ends quietly, since a disabled or reopened panel is no error.
Engine::Task<> SlotSelectionPanel::List(Engine::CancellationToken cancel) {
    if (!Local()) {
        Engine::LogError("The slot panel has no local slots to list");
        co_return;
    }
    Engine::LogInfo("Found {} local saves.", Local()->GetSlots().size());
    Build(nullptr);
    if (!Online())
        co_return;
    std::shared_ptr<ICloudSlotController> cloud = _cloudSlotController ? _cloudSlotController->Value() : nullptr;
    if (!cloud) {
        Engine::LogWarning("No cloud slot controller is set: the panel lists this device's slots only");
        co_return;
    }
    try {
        Engine::Task<CloudSlots> fetching = cloud->GetSlotsAsync(cancel);
        const CloudSlots slots = co_await fetching;
        // A listing that leaves a slot out proves nothing: a server that lost its records, or another account's,
        // lists none. Only a grown-up deletes a player, with the bin; a slot gone from the server is sent again
        // by its next synchronisation.
        for (const auto& missing : SyncUtilities::GetDeletedSlots(Local()->GetSlots(), slots))
            Engine::LogWarning("Kept {}: the slot server does not list its cloud slot {}", missing->SlotId,
                               missing->SyncedSlotName);
        Build(&slots);
    } catch (const Engine::TaskCancelled&) {
    } catch (const std::exception& e) {
        LogFailure("The cloud slots were not listed", e);
    }
}

// Rebuilds the entries from nothing. With a null list it shows local slots alone; otherwise it
// pairs each cloud slot with the local one whose SyncedSlotName equals its name, and makes a local
// slot for a cloud slot without a partner.
void SlotSelectionPanel::Build(const CloudSlots* cloud) {
    pool_.ReleaseAll();
    struct Pair {
        std::shared_ptr<SaveSlot> local;
        std::shared_ptr<ICloudSaveSlot> cloud;
    };
    std::vector<Pair> pairs;
    for (const auto& slot : Local()->GetSlots())
        pairs.push_back({slot, nullptr});
    const std::shared_ptr<SaveSlot> current = Current();
    if (cloud)
        for (const auto& cloudSlot : *cloud) {
            // Sought afresh for each cloud slot, because push_back below may move the pairs and
            // leave an older iterator invalid.
            auto it = std::find_if(pairs.begin(), pairs.end(),
                                   [&](const Pair& p) { return p.local->SyncedSlotName == cloudSlot->SlotName(); });
            try {
                if (it != pairs.end()) {
                    // Set before the copy, so that a pair whose copy fails is still shown with its
                    // cloud slot.
                    it->cloud = cloudSlot;
                    const bool isCurrent = current && current->SlotId == it->local->SlotId;
                    // Overwrites local data only when the cloud tag differs and there are no
                    // unsent local writes. The slot in play is left out, so its data does not
                    // change under the running game; a changed slot keeps its writes and shows the
                    // conflict marker.
                    if (!isCurrent && cloudSlot->ChangeTag() != it->local->LastSynchronizedChangeTag &&
                        !it->local->IsDirty)
                        it->local->CopyFrom(*cloudSlot);
                } else {
                    auto local = Local()->CreateNew();
                    local->CopyFrom(*cloudSlot);
                    // Added only after the copy succeeded, so a cloud slot that fails to copy gets
                    // no entry; the catch lets the remaining ones go on.
                    pairs.push_back({local, cloudSlot});
                }
            } catch (const std::exception& e) {
                LogFailure("A cloud slot was not copied to this device", e);
            }
        }
    for (const Pair& p : pairs) {
        Ref<SlotSelectionElement> element = pool_.GetInstance();
        if (!element)
            break;
        const bool active = current && p.local->SlotId == current->SlotId;
        element->SetUp(p.local, p.cloud, active);
        // Moves the slot in play to the front of its siblings, whatever its place in the list.
        if (active)
            element->Owner().GetTransform().SetSiblingIndex(0);
    }
}

// Ended tasks are swept when the next operation starts and not by the operation itself, since a
// coroutine must not destroy its own task while it runs. Unfinished ones stay stored.
void SlotSelectionPanel::Forget() {
    std::erase_if(operations_, [](const Engine::Task<>& t) { return t.IsDone(); });
}

void SlotSelectionPanel::Selected(Ref<SlotSelectionElement> element) {
    Forget();
    // The slots are passed as shared pointers of their own, so the operation keeps its slots even
    // if the entry is given to another one meanwhile.
    operations_.push_back(Select(element->LocalSlot, element->CloudSlot, element));
}

void SlotSelectionPanel::Removed(Ref<SlotSelectionElement> element) {
    Forget();
    operations_.push_back(Delete(element->LocalSlot, element->CloudSlot, element));
}

void SlotSelectionPanel::Edited(Ref<SlotSelectionElement> element) {
    Forget();
    operations_.push_back(Edit(element->LocalSlot, element->CloudSlot, element));
}

// Switches the game to another slot; choosing the one in play does nothing. When the chosen slot
// has a cloud partner, it is synchronised first, then the slot being left, and only then does the
// change begin, so that both are dealt with before the reload.
Engine::Task<> SlotSelectionPanel::Select(std::shared_ptr<SaveSlot> local, std::shared_ptr<ICloudSaveSlot> cloud,
                                          Ref<SlotSelectionElement> element) {
    Core::RefCounter::Handle working = Working();
    const std::shared_ptr<SaveSlot> current = Current();
    if (!local || (current && current->SlotId == local->SlotId))
        co_return;
    if (cloud && _syncSaveBehaviour) {
        if (_syncSaveBehaviour->IsSyncing())
            Engine::LogError("Already syncing!");
        Engine::LogInfo("Syncing {}", local->SyncedSlotName);
        Engine::Task<SyncSaveBehaviour::SyncStatus> first = _syncSaveBehaviour->TrySync(local);
        co_await first;
        // The entry may have been destroyed or reused during the wait, so it is refreshed only if
        // it still shows this slot.
        if (element && element->LocalSlot == local)
            element->SetUp(local, cloud, false);
        if (current) {
            Engine::LogInfo("Syncing {}", current->SyncedSlotName);
            Engine::Task<SyncSaveBehaviour::SyncStatus> second = _syncSaveBehaviour->TrySync(current);
            co_await second;
        }
    }
    if (_changeSlotLogic) {
        Engine::Task<> change = _changeSlotLogic->ChangeSlotAsync(local);
        co_await change;
    }
    if (cloud && Ref<SlotSelectionPanel>(this))
        Close();
}

// Asks first, then deletes the cloud slot, the local one and the entry, in that order. If the
// cloud deletion throws, the local slot and its entry stay. The slot in play is refused, and a
// cancelled question counts as no.
Engine::Task<> SlotSelectionPanel::Delete(std::shared_ptr<SaveSlot> local, std::shared_ptr<ICloudSaveSlot> cloud,
                                          Ref<SlotSelectionElement> element) {
    const std::shared_ptr<SaveSlot> current = Current();
    if (!local || (current && current->SlotId == local->SlotId) || !_deleteGamePopup)
        co_return;
    bool yes = false;
    try {
        Engine::Task<bool> asking = _deleteGamePopup->WaitUserAcceptAsync();
        yes = co_await asking;
    } catch (const Engine::TaskCancelled&) {
        yes = false;
    }
    if (!yes)
        co_return;
    // Taken only after the answer, so that the notice does not show while the question is open.
    Core::RefCounter::Handle working = Working();
    try {
        if (cloud && Online()) {
            Engine::Task<> deleting = cloud->DeleteSelfAsync();
            co_await deleting;
        } else if (cloud) {
            Engine::LogInfo("Internet not reachable, skipping cloud delete.");
        }
        if (Local())
            Local()->Delete(local);
        if (element && element->LocalSlot == local)
            pool_.ReleaseInstance(*element);
    } catch (const std::exception& e) {
        LogFailure("The slot was not deleted", e);
    }
}

// Opens the editor on the slot and checks once per frame until it is invisible; a state in
// between, such as one still fading, keeps the wait going. A destroyed editor ends the wait too.
Engine::Task<> SlotSelectionPanel::WaitForEditor(std::shared_ptr<SaveSlot> slot) {
    Core::IVisibilityController* controller = _editProfile ? _editProfile->VisibilityController() : nullptr;
    if (!controller)
        throw std::runtime_error("the slot panel has no profile editor");
    // Must come before the loop, which would otherwise find the editor still invisible and end at
    // once.
    controller->SetVisible(true);
    _editProfile->SetTargetSlot(slot);
    Ref<EditProfilePanel> editor = _editProfile;
    while (editor && editor->VisibilityController() &&
           editor->VisibilityController()->State() != Core::VisiblityState::Invisible)
        co_await NextFrame();
}

Engine::Task<> SlotSelectionPanel::Edit(std::shared_ptr<SaveSlot> local, std::shared_ptr<ICloudSaveSlot> cloud,
                                        Ref<SlotSelectionElement> element) {
    if (!local)
        co_return;
    try {
        Engine::Task<> editing = WaitForEditor(local);
        co_await editing;
        // The flag also covers earlier unsent writes, so a slot that was already changed is
        // synchronised even when the editor was closed without saving.
        if (!local->IsDirty)
            co_return;
        if (element && element->LocalSlot == local)
            element->SetUp(local, cloud, element->Active);
        Core::RefCounter::Handle working = Working();
        if (_syncSaveBehaviour) {
            Engine::Task<SyncSaveBehaviour::SyncStatus> sync = _syncSaveBehaviour->TrySync(local);
            const SyncSaveBehaviour::SyncStatus status = co_await sync;
            // A download replaced data that the running game has already loaded, so the slot in
            // play is loaded again. With other results the panel stays open.
            if (status == SyncSaveBehaviour::SyncStatus::Downloaded && _changeSlotLogic && Current()) {
                Engine::Task<> change = _changeSlotLogic->ChangeSlotAsync(Current());
                co_await change;
                if (Ref<SlotSelectionPanel>(this))
                    Close();
            }
        }
    } catch (const std::exception& e) {
        LogFailure("The profile's synchronisation failed", e);
    }
}

void SlotSelectionPanel::CreateNew() {
    Forget();
    operations_.push_back(Create());
}

// Makes a slot, lets the player fill in its profile and switches to it. The slot in play is
// synchronised before it is left, but a failure there is only logged and does not stop the change.
Engine::Task<> SlotSelectionPanel::Create() {
    if (!Local())
        co_return;
    std::shared_ptr<SaveSlot> slot = Local()->CreateNew();
    Engine::Task<> editing = WaitForEditor(slot);
    co_await editing;
    // Still clean means that no profile was saved, so the new slot is taken off the list again.
    if (!slot->IsDirty) {
        Local()->Delete(slot);
        co_return;
    }
    Core::RefCounter::Handle working = Working();
    if (_syncSaveBehaviour && Current()) {
        try {
            Engine::Task<SyncSaveBehaviour::SyncStatus> sync = _syncSaveBehaviour->TrySync(Current());
            co_await sync;
        } catch (const std::exception& e) {
            LogFailure("The current slot was not synchronised", e);
        }
    }
    if (_changeSlotLogic) {
        Engine::Task<> change = _changeSlotLogic->ChangeSlotAsync(slot);
        co_await change;
    }
    if (Ref<SlotSelectionPanel>(this))
        Close();
}

// --- The slot button.

void SlotSelectionButton::WhenCreated() {
    if (!_button)
        _button = Get<Engine::Button>();
    if (_button)
        _button->OnClick.Add<&SlotSelectionButton::Tapped>(this);
}

void SlotSelectionButton::WhenEnabled() {
    if (_saveSlotVar && _saveSlotVar->Value())
        UpdateVisuals(*_saveSlotVar->Value());
}

// Compares what was last drawn with the slot in play, so the profile is read only after a change.
// For example, with 3 changes drawn, a write that makes it 4 on a dirty slot draws again once.
void SlotSelectionButton::EachFrame() {
    if (!_saveSlotVar || !_saveSlotVar->Value())
        return;
    const SaveSlot& slot = *_saveSlotVar->Value();
    // A profile changes only by a write that marks the slot, or by a synchronisation: nothing else is read again.
    if (slot.LastSynchronizedChangeTag != _change || !shown_ || shownSlot_ != slot.SlotId ||
        (slot.IsDirty && slot.Changes() != shownChanges_))
        UpdateVisuals(slot);
}

void SlotSelectionButton::UpdateVisuals(const SaveSlot& slot) {
    // These four values are what EachFrame compares; a drawing that did not record them would be
    // repeated every frame.
    _change = slot.LastSynchronizedChangeTag;
    shown_ = true;
    shownSlot_ = slot.SlotId;
    shownChanges_ = slot.Changes();
    const std::optional<ProfileData> profile = ProfileData::From(slot, _dataKey);
    if (_userName)
        _userName->text = profile ? profile->UserName : "User";
    if (_profileImage && _iconCollection)
        _profileImage->sprite = profile ? _iconCollection->PictureOf(profile->Icon) : _iconCollection->FirstOrNull();
}

// Uses the gate set in the scene, or else the main canvas's one. Without either it logs and stops,
// so the panel is not opened ungated.
void SlotSelectionButton::Tapped() {
    Ref<Menus::UIMathBoard> gate = _parentalGate;
    if (!gate && Menus::UICanvasMainScene::Instance)
        gate = Menus::UICanvasMainScene::Instance->screenParentalControl.As<Menus::UIMathBoard>();
    if (!gate) {
        Engine::LogError("The slot panel is behind the parental gate, and there is none");
        return;
    }
    // The button may be destroyed while the gate is up; the Ref then reads as empty and the
    // callback does nothing.
    Ref<SlotSelectionButton> self(this);
    gate->Show([self] {
        if (self)
            self->Open();
    });
}

// Makes a new panel for each opening, as Close destroys the old one. The copy takes the template's
// name and is switched on explicitly, in case the template is kept inactive.
void SlotSelectionButton::Open() {
    if (!_selectionTemplate)
        return;
    Engine::SceneObject* panel = Engine::SceneObject::Instantiate(*_selectionTemplate);
    panel->SetName(_selectionTemplate->Name());
    panel->SetActive(true);
}

// Registers the components with the fields that scenes fill in. Run-time state such as LocalSlot,
// CloudSlot and Active is left out.
MW_COMPONENT(EditProfilePanelIcon, Engine::Behaviour, _image, _selectedImage, _button);
MW_COMPONENT(EditProfilePanelIconSelection, Engine::Behaviour, _iconCollection, _elementsParent);
MW_COMPONENT(EditProfilePanel, Engine::Behaviour, _iconSelection, _saveButton, _closeButton, _dataKey, _userNameInput);
MW_COMPONENT(SlotSelectionElement, Engine::Behaviour, _timeText, _button, _removeButton, _editButton, _activeMarker,
             _conflictMarker);
MW_COMPONENT(SlotSelectionPanel, Engine::Behaviour, _cloudSlotController, _saveSlotController, _saveSlotVar,
             _syncSaveBehaviour, _changeSlotLogic, _deleteGamePopup, _changingSlotNotify, _elementsParent,
             _elementTemplate, _editProfile, _createButton, _closeButton);
MW_COMPONENT(SlotSelectionButton, Engine::Behaviour, _selectionTemplate, _button, _saveSlotVar, _profileImage,
             _userName, _dataKey, _iconCollection, _parentalGate);

} // namespace Mirrowen::Features
