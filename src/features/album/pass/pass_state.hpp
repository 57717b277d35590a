// The reward pass is offered once per installation, for nine days. Its button in the game scene shows only while the
// pass runs, never on the day the button is first met, and never in the main menu or while the settings list is
// open; a tap opens the pass scene over the room. Inside the scene a text shows the time left. The pass's state is
// two entries of its record (pass_record.hpp): the day of the month the button was first met, and the instant the
// pass ends.
#pragma once

#include <optional>
#include <string>

#include "core/scenes/supervisor_scene_loader.hpp"
#include "engine/device/date_time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Menus {
class MWButtonListPopup;
class MainUIBackButtonBehaviour;
} // namespace Mirrowen::Menus

namespace Mirrowen::Features {

class QuillpassTutorialPopup;

namespace Quillpass {
inline constexpr const char* FirstShowKey = "FirstShowQuillpass";
inline constexpr const char* ExpireKey = "QuillpassExpireDate";
inline constexpr double Days = 9;

// The stored form of an instant: "MM/dd/yyyy HH:mm:ss", local time.
std::string FormatEnd(const Engine::DateTime& local);
// The instant back, or nothing for a text that is not one.
std::optional<Engine::DateTime> ParseEnd(const std::string& text);
// The stored end, or the smallest instant (an ended pass) when it is missing or unreadable.
Engine::DateTime StoredEnd();
// Starts the pass now: it ends nine days from now. Returns the end.
Engine::DateTime Begin();
// The time left as the pass shows it: whole days ("8d"), else hours ("23h"), else minutes ("0m").
std::string RemainingText(double seconds);
} // namespace Quillpass

class QuillpassStateBehaviour : public MWBehaviour {
public:
    static constexpr float CheckEvery = 0.5f, ShowTime = 0.5f;

    Ref<QuillpassTutorialPopup> tutorialPopup;
    Ref<Menus::MWButtonListPopup> settingsGroup;
    Ref<Menus::MainUIBackButtonBehaviour> mainUIBackButton;
    Engine::DateTime quillPassEndTime;
    double remainingSeconds = 0;
    float timeCounter = 0;
    bool isVisible = false;
    bool isInMenu = false;

    void ShowQuillpassButton();
    void HideQuillpassButton();
    // True once the pass has ended.
    bool QuillpassStatus();
    void HandleRoomChange();
    void OnUIBackButtonPressed();
    bool Shown() const;

protected:
    void WhenStarted() override;
    void EachFrame() override;
    void WhenFocused(bool focused) override;
    void WhenPaused(bool paused) override;

private:
    MW_REFLECTED(QuillpassStateBehaviour);
    void Check();
    Routine StartShowQuillpassButton(float waitTime);
    void SettingsClosed() { ShowQuillpassButton(); }
    RoutineSlot show_;
    bool listening_ = false, settingsListening_ = false;
};

class QuillpassButton_UI : public MWBehaviour {
public:
    Ref<Core::SupervisorSceneLoader> _supervisorSceneLoader;
    std::string _quillPassSceneName;
    Ref<Engine::Button> _quillPassButton, _albumButton;

    void StartLoadingQuillpass();
    void ChangeOtherButtonsState(bool state);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(QuillpassButton_UI);
    Routine Load();
    bool loading_ = false;
};

// The time left, inside the pass scene; at the end the pass's content goes.
class InsideQuillpassTimer : public MWBehaviour {
public:
    Ref<Engine::SceneObject> quillPassParent;
    Ref<Engine::Text> quillPassTimer;
    Engine::DateTime quillPassEndTime;
    double remainingSeconds = 0;
    float timeCounter = 0;

    bool QuillpassStatus();
    void SetTimerText();

protected:
    void WhenStarted() override;
    void EachFrame() override;

private:
    MW_REFLECTED(InsideQuillpassTimer);
};

} // namespace Mirrowen::Features
