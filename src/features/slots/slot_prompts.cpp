/*
 * Turns a tap on one of two buttons into the result of an awaited task. The panel and the popup
 * follow one path: make a fresh token source, activate the object, wait on both buttons through
 * the click listener, then deactivate and drop the source, whether the wait ended with a choice or
 * an exception. The button's position in the list is the answer, so index 0 means true in both.
 * The object must be active before the wait begins, because a button that is inactive in the scene
 * cancels it.
 */
#include "features/slots/slot_prompts.hpp"
#include "engine/log/log.hpp"

#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {

// ISaveSlotUIMetaDisplay does not derive from Behaviour, so the displays are found by casting each
// behaviour below the root. A disabled one is passed over and keeps what it showed before.
void FillDisplays(Engine::SceneObject& root, const SlotData& data) {
    for (const Ref<Engine::Behaviour>& behaviour : root.GetAllInChildren<Engine::Behaviour>(false))
        if (auto* display = dynamic_cast<ISaveSlotUIMetaDisplay*>(behaviour.Get());
            display && behaviour->IsActiveAndEnabled())
            display->Setup(data);
}

Engine::Task<int> AsyncButtonClickListener::WaitFirstClickAsync(std::vector<Ref<Engine::Button>> buttons,
                                                                Engine::CancellationToken cancel) {
    std::vector<Ref<AsyncButtonClickListener>> listeners;
    // A listener may already have gone with its button, hence the test before it is destroyed.
    auto dropListeners = [&listeners] {
        for (const auto& listener : listeners)
            if (listener)
                Engine::Destroy(*listener);
    };
    for (const auto& button : buttons) {
        auto& listener = button->Owner().Add<AsyncButtonClickListener>();
        button->OnClick.Add<&AsyncButtonClickListener::Clicked>(&listener);
        listeners.emplace_back(&listener);
    }
    int chosen = -1;
    try {
        while (chosen < 0) {
            // Polled once a frame from the lowest index: if buttons 0 and 1 were both clicked
            // since the last look, 0 wins. Clicks are read before the token, so one seen in the
            // same pass as a cancellation still counts. With an empty list only the token ends the
            // wait.
            for (std::size_t i = 0; i < buttons.size() && chosen < 0; ++i) {
                if (!buttons[i] || !listeners[i] || !buttons[i]->Owner().ActiveInHierarchy())
                    throw Engine::TaskCancelled();
                if (listeners[i]->clicked)
                    chosen = static_cast<int>(i);
            }
            if (chosen >= 0)
                break;
            if (cancel.IsCancelled())
                throw Engine::TaskCancelled();
            co_await NextFrame();
        }
    } catch (...) {
        dropListeners();
        throw;
    }
    dropListeners();
    co_return chosen;
}

Engine::Task<> AsyncButtonClickListener::WaitClickAsync(Ref<Engine::Button> button, Engine::CancellationToken cancel) {
    std::vector<Ref<Engine::Button>> buttons{button};
    Engine::Task<int> wait = WaitFirstClickAsync(std::move(buttons), cancel);
    co_await wait;
}

void SlotReconciliationElement::SetUp(const SaveSlot& local) {
    if (_text)
        _text->text = "Local";
    if (_dateTime)
        _dateTime->text = local.LastWrite.Format(_dateTimeFormat);
    FillDisplays(Owner(), local.LoadAll());
}

void SlotReconciliationElement::SetUp(const ICloudSaveSlot& cloud) {
    if (_text)
        _text->text = "Cloud";
    if (_dateTime)
        _dateTime->text = cloud.ModificationDate().Format(_dateTimeFormat);
    FillDisplays(Owner(), cloud.Data());
}

Engine::Task<bool> ReconciliationPanel::ShowAsync(std::shared_ptr<SaveSlot> local,
                                                  std::shared_ptr<ICloudSaveSlot> cloud) {
    _tokenSource.emplace();
    const Engine::CancellationToken token = _tokenSource->Token().OrWhenDestroyed(*this);
    // The coroutine can outlive the panel, so after the wait its members are touched only while
    // this reference still holds.
    Ref<ReconciliationPanel> self(this);
    bool keepLocal = false;
    try {
        Owner().SetActive(true);
        // Filled after the activation, since FillDisplays skips behaviours that are not active and
        // enabled.
        _local->SetUp(*local);
        _cloud->SetUp(*cloud);
        std::vector<Ref<Engine::Button>> buttons{_local->Button(), _cloud->Button()};
        Engine::Task<int> wait = AsyncButtonClickListener::WaitFirstClickAsync(std::move(buttons), token);
        keepLocal = co_await wait == 0;
    } catch (...) {
        if (self) {
            Owner().SetActive(false);
            _tokenSource.reset();
        }
        throw;
    }
    if (self) {
        Owner().SetActive(false);
        _tokenSource.reset();
    }
    co_return keepLocal;
}

Engine::Task<bool> DeleteGamePopup::WaitUserAcceptAsync() {
    _tokenSource.emplace();
    const Engine::CancellationToken token = _tokenSource->Token().OrWhenDestroyed(*this);
    Ref<DeleteGamePopup> self(this);
    bool yes = false;
    try {
        Show();
        // Yes must stay first: the result is true for index 0 only.
        std::vector<Ref<Engine::Button>> buttons{_yesButton, _noButton};
        Engine::Task<int> wait = AsyncButtonClickListener::WaitFirstClickAsync(std::move(buttons), token);
        yes = co_await wait == 0;
    } catch (...) {
        if (self) {
            Hide();
            _tokenSource.reset();
        }
        throw;
    }
    if (self) {
        Hide();
        _tokenSource.reset();
    }
    co_return yes;
}

MW_COMPONENT(AsyncButtonClickListener, Engine::Behaviour);
MW_COMPONENT(SlotReconciliationElement, Engine::Behaviour, _button, _text, _dateTime, _dateTimeFormat);
MW_COMPONENT(ReconciliationPanel, Engine::Behaviour, _local, _cloud);
MW_COMPONENT(DeleteGamePopup, Engine::Behaviour, _yesButton, _noButton);

} // namespace Mirrowen::Features
