// The slot screens, reached from the grown-ups' corner behind the parental gate: the list of the players' slots
// (this device's at once, merged with the cloud account's when online), where a slot is chosen, made, deleted or
// its profile edited; and the profile editor with its icon picker. Every change of slot ends in a reload of the game
// with that slot.
#pragma once

#include "core/handles/ref_counter.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/element_pool.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "features/behaviour.hpp"
#include "features/slots/change_slot.hpp"
#include "features/slots/profile_icons.hpp"
#include "features/slots/slot_prompts.hpp"
#include "features/slots/sync_save.hpp"

namespace Mirrowen::Engine {
class TextField;
}
namespace Mirrowen::Core {
class RefCountedVisibilityControl;
class IVisibilityController;
} // namespace Mirrowen::Core
namespace Mirrowen::Menus {
class UIMathBoard;
}

namespace Mirrowen::Features {

class EditProfilePanelIcon : public Engine::Behaviour {
public:
    Ref<Engine::Image> _image;
    Ref<Engine::Image> _selectedImage;
    Ref<Engine::Button> _button;
    Engine::Event<Ref<EditProfilePanelIcon>> Clicked;

    const std::string& Key() const { return key_; }
    void Setup(Ref<Engine::Sprite> picture, std::string key);
    void SelectState(bool selected);

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(EditProfilePanelIcon);
    void Tapped() { Clicked.Raise(Ref<EditProfilePanelIcon>(this)); }
    std::string key_;
};

class EditProfilePanelIconSelection : public Engine::Behaviour {
public:
    Ref<IconCollection> _iconCollection;
    Ref<Engine::RectTransform> _elementsParent;

    // Selects the icon of the key; the first one when the key is empty or not in the catalogue.
    void SetActive(std::string_view key);
    std::string SelectedIconKey() const { return _activeItem ? _activeItem->Key() : std::string(); }
    Ref<EditProfilePanelIcon> ActiveItem() const { return _activeItem; }
    const Engine::ElementPool<EditProfilePanelIcon>& Pool() const { return pool_; }

protected:
    void WhenStarted() override { Build(); }

private:
    MW_REFLECTED(EditProfilePanelIconSelection);
    void Build();
    void Hook(Ref<EditProfilePanelIcon> icon);
    void Select(Ref<EditProfilePanelIcon> icon);
    Engine::ElementPool<EditProfilePanelIcon> pool_;
    Ref<EditProfilePanelIcon> _activeItem;
};

class EditProfilePanel : public Engine::Behaviour {
public:
    Ref<EditProfilePanelIconSelection> _iconSelection;
    Ref<Engine::Button> _saveButton;
    Ref<Engine::Button> _closeButton;
    std::string _dataKey = ProfileData::DefaultKey;
    Ref<Engine::TextField> _userNameInput;

    Core::IVisibilityController* VisibilityController() const;
    void SetTargetSlot(std::shared_ptr<SaveSlot> slot);

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(EditProfilePanel);
    void NameChanged(std::string text);
    void Save();
    void Close();
    std::shared_ptr<SaveSlot> _slot;
};

class SlotSelectionElement : public Engine::Behaviour {
public:
    Ref<Engine::Text> _timeText;
    Ref<Engine::Button> _button;
    Ref<Engine::Button> _removeButton;
    Ref<Engine::Button> _editButton;
    Ref<Engine::SceneObject> _activeMarker;
    Ref<Engine::SceneObject> _conflictMarker;
    Engine::Event<Ref<SlotSelectionElement>> Clicked, ClickedRemove, ClickedEdit;

    std::shared_ptr<SaveSlot> LocalSlot;
    std::shared_ptr<ICloudSaveSlot> CloudSlot;
    bool Active = false;

    void SetUp(std::shared_ptr<SaveSlot> local, std::shared_ptr<ICloudSaveSlot> cloud, bool active);

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(SlotSelectionElement);
    void Tapped() { Clicked.Raise(Ref<SlotSelectionElement>(this)); }
    void TappedRemove() { ClickedRemove.Raise(Ref<SlotSelectionElement>(this)); }
    void TappedEdit() { ClickedEdit.Raise(Ref<SlotSelectionElement>(this)); }
};

class SlotSelectionPanel : public Engine::Behaviour {
public:
    Ref<CloudSlotControllerVar> _cloudSlotController;
    Ref<SaveSlotControllerVar> _saveSlotController;
    Ref<SaveSlotVar> _saveSlotVar;
    Ref<SyncSaveBehaviour> _syncSaveBehaviour;
    Ref<ChangeSlotLogic> _changeSlotLogic;
    Ref<DeleteGamePopup> _deleteGamePopup;
    Ref<Core::RefCountedVisibilityControl> _changingSlotNotify;
    Ref<Engine::RectTransform> _elementsParent;
    Ref<SlotSelectionElement> _elementTemplate;
    Ref<EditProfilePanel> _editProfile;
    Ref<Engine::Button> _createButton;
    Ref<Engine::Button> _closeButton;

    void CreateNew();
    void Close();
    const Engine::ElementPool<SlotSelectionElement>& Pool() const { return pool_; }
    // The listing in flight or last done.
    const Engine::Task<>& Listing() const { return listing_; }

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    MW_REFLECTED(SlotSelectionPanel);
    void EnsurePool();
    void Forget(); // drops the operations that have ended
    void Hook(Ref<SlotSelectionElement> element);
    void Selected(Ref<SlotSelectionElement> element);
    void Removed(Ref<SlotSelectionElement> element);
    void Edited(Ref<SlotSelectionElement> element);
    Engine::Task<> List(Engine::CancellationToken cancel);
    void Build(const CloudSlots* cloud);
    Engine::Task<> Select(std::shared_ptr<SaveSlot> local, std::shared_ptr<ICloudSaveSlot> cloud,
                          Ref<SlotSelectionElement> element);
    Engine::Task<> Delete(std::shared_ptr<SaveSlot> local, std::shared_ptr<ICloudSaveSlot> cloud,
                          Ref<SlotSelectionElement> element);
    Engine::Task<> Edit(std::shared_ptr<SaveSlot> local, std::shared_ptr<ICloudSaveSlot> cloud,
                        Ref<SlotSelectionElement> element);
    Engine::Task<> Create();
    Engine::Task<> WaitForEditor(std::shared_ptr<SaveSlot> slot);
    std::shared_ptr<SaveSlot> Current() const;
    SaveSlotController* Local() const;
    Core::RefCounter::Handle Working();

    Engine::ElementPool<SlotSelectionElement> pool_;
    std::optional<Engine::CancellationSource> _tokenSource;
    Engine::Task<> listing_;
    std::vector<Engine::Task<>> operations_;
};

// The slot button of the grown-ups' corner: shows the current slot's profile, and opens the slot panel once a
// grown-up has passed the gate.
class SlotSelectionButton : public Engine::Behaviour {
public:
    Ref<Engine::SceneObject> _selectionTemplate;
    Ref<Engine::Button> _button;
    Ref<SaveSlotVar> _saveSlotVar;
    Ref<Engine::Image> _profileImage;
    Ref<Engine::Text> _userName;
    std::string _dataKey = ProfileData::DefaultKey;
    Ref<IconCollection> _iconCollection;
    Ref<Menus::UIMathBoard> _parentalGate;

    void UpdateVisuals(const SaveSlot& slot);
    // Opens the panel (what a passed gate does).
    void Open();

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EachFrame() override;

private:
    MW_REFLECTED(SlotSelectionButton);
    void Tapped();
    std::string _change;
    bool shown_ = false;
    std::string shownSlot_;
    std::uint64_t shownChanges_ = 0;
};

} // namespace Mirrowen::Features
