// The two small questions of the slot screens, each answered by a tap on one of two buttons: the reconciliation
// panel (a slot changed both here and on the cloud: which one stays?) and the delete confirmation. A wait for a tap
// ends with the tap, or cancelled when its prompt closes or is destroyed, so no caller waits for ever.
#pragma once

#include "engine/time/task.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "features/behaviour.hpp"
#include "features/slots/save_slot.hpp"

namespace Mirrowen::Features {

// Shows one piece of a slot's progress on a slot's card, from the slot's data.
class ISaveSlotUIMetaDisplay {
public:
    virtual ~ISaveSlotUIMetaDisplay() = default;
    virtual void Setup(const SlotData& data) = 0;
};

// Fills every active display below the object.
void FillDisplays(Engine::SceneObject& root, const SlotData& data);

// Put on a button's object for one wait: hears its clicks.
class AsyncButtonClickListener : public Engine::Behaviour {
public:
    // Ends at the first click of any of the buttons, with its index; cancelled by the token, or once any button is
    // destroyed or no longer active in the scene.
    static Engine::Task<int> WaitFirstClickAsync(std::vector<Ref<Engine::Button>> buttons,
                                                 Engine::CancellationToken cancel);
    static Engine::Task<> WaitClickAsync(Ref<Engine::Button> button, Engine::CancellationToken cancel);

    bool clicked = false;

private:
    void Clicked() { clicked = true; }
};

class SlotReconciliationElement : public Engine::Behaviour {
public:
    Ref<Engine::Button> _button;
    Ref<Engine::Text> _text;
    Ref<Engine::Text> _dateTime;
    std::string _dateTimeFormat = "MM/dd/yyyy HH:mm:ss";

    const Ref<Engine::Button>& Button() const { return _button; }
    void SetUp(const SaveSlot& local);
    void SetUp(const ICloudSaveSlot& cloud);
};

class ReconciliationPanel : public Engine::Behaviour {
public:
    Ref<SlotReconciliationElement> _local;
    Ref<SlotReconciliationElement> _cloud;

    // True when the player keeps the device's version, false for the cloud's.
    Engine::Task<bool> ShowAsync(std::shared_ptr<SaveSlot> local, std::shared_ptr<ICloudSaveSlot> cloud);

private:
    std::optional<Engine::CancellationSource> _tokenSource;
};

class DeleteGamePopup : public Engine::Behaviour {
public:
    Ref<Engine::Button> _yesButton;
    Ref<Engine::Button> _noButton;

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    // True for yes, false for no.
    Engine::Task<bool> WaitUserAcceptAsync();

private:
    std::optional<Engine::CancellationSource> _tokenSource;
};

} // namespace Mirrowen::Features
