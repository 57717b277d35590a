/*
 * Runs the reward pass's clock and the ways into it: when a pass is offered, when its button
 * shows, how its scene opens and what time is left. The end is kept as text in the record under
 * ExpireKey, which the button and the timer inside the pass both read. Whichever of them first
 * finds that key missing when a pass is due calls Begin, which stores the end. After that each
 * compares the end with the current time and hides its part once the time has run out.
 */
#include "features/album/pass/pass_state.hpp"

#include <cstdio>

#include "core/camera/mw_camera_manager.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "features/album/pack_holder.hpp"
#include "features/album/pass/pass_record.hpp"
#include "features/album/tutorials.hpp"
#include "features/rewards/screen_fade.hpp"
#include "menus/interface/button_list_popup.hpp"
#include "menus/interface/main_back_button.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(QuillpassStateBehaviour, MWBehaviour, tutorialPopup, settingsGroup, mainUIBackButton);
MW_COMPONENT(QuillpassButton_UI, MWBehaviour, _supervisorSceneLoader, _quillPassSceneName, _quillPassButton,
             _albumButton);
MW_COMPONENT(InsideQuillpassTimer, MWBehaviour, quillPassParent, quillPassTimer);

using Engine::DateTime;

namespace Quillpass {

// ParseEnd reads exactly this layout, month first with a 24-hour clock, so the two have to change
// together. Fractions of a second are lost.
std::string FormatEnd(const DateTime& local) {
    return local.Format("MM/dd/yyyy HH:mm:ss");
}

// The last %c catches anything after the seconds: six values read means a complete text, seven
// means that something follows, fewer that it is cut short. %2d also accepts a sign, hence the
// checks for negative values.
std::optional<DateTime> ParseEnd(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &month, &day, &year, &hour, &minute, &second, &rest) !=
            6 ||
        hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    // The month, day and year are left to DateTime, whose exception for an impossible date becomes
    // an empty answer.
    try {
        return DateTime(year, month, day, hour, minute, second, 0, Engine::DateKind::Local);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// An unreadable end does not start a new pass: its key still exists, so callers that look for the
// key do not call Begin.
DateTime StoredEnd() {
    const std::string text = Quillpass::Record::GetString(ExpireKey);
    if (const std::optional<DateTime> end = ParseEnd(text))
        return *end;
    Engine::LogWarning("The reward pass's end \"{}\" is not a date: the pass counts as ended", text);
    return {};
}

DateTime Begin() {
    const DateTime end = DateTime::Now().AddDays(Days);
    Quillpass::Record::SetString(ExpireKey, FormatEnd(end));
    Engine::LogInfo("The reward pass ends on {}", FormatEnd(end));
    // The end is read back from its own text so that this visit and later ones use the same whole
    // second: an end at 10:00:00.7 is returned as 10:00:00.
    return *ParseEnd(FormatEnd(end));
}

// Shows just the largest unit, rounded down: 200,000 seconds give "2d", 7,500 give "2h" and 59
// give "0m".
std::string RemainingText(double seconds) {
    const long long total = static_cast<long long>(seconds);
    const long long days = total / 86'400, hours = total / 3600 % 24, minutes = total / 60 % 60;
    if (days >= 1)
        return std::to_string(days) + "d";
    if (hours > 0)
        return std::to_string(hours) + "h";
    return std::to_string(minutes) + "m";
}

} // namespace Quillpass

namespace {
double SecondsLeft(const DateTime& end) {
    return end.SecondsSince(DateTime::Now());
}
const Core::RoomInformations* CurrentRoom() {
    const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    return cameras ? cameras->CurrentRoom() : nullptr;
}
} // namespace

// ------------------------------------------------------------------------------------------ the pass's button

bool QuillpassStateBehaviour::Shown() const {
    // Judged by the scale and not by isVisible, which stays false while the button is growing and
    // when HandleRoomChange shows it directly.
    return GetTransform().LocalScale().x > 0;
}

// The routine and the tween are stopped before the scale is set; left running, they would grow the
// button again and mark it visible.
void QuillpassStateBehaviour::HideQuillpassButton() {
    show_.Stop();
    Engine::Tween::Stop(Owner());
    GetTransform().SetLocalScale({0, 0, 0});
    isVisible = false;
}

void QuillpassStateBehaviour::ShowQuillpassButton() {
    if (!isInMenu && !isVisible)
        show_.Restart(this, StartShowQuillpassButton(ShowTime));
}

Routine QuillpassStateBehaviour::StartShowQuillpassButton(float waitTime) {
    Engine::Tween::Scale(Owner(), {1, 1, 1}, waitTime).Local().Ease(Engine::Ease::OutElastic);
    co_await Seconds(waitTime);
    co_await NextFrame();
    isVisible = true;
}

// True means that the pass has ended. It also refreshes remainingSeconds.
bool QuillpassStateBehaviour::QuillpassStatus() {
    remainingSeconds = SecondsLeft(quillPassEndTime);
    return remainingSeconds <= 0;
}

// With no camera manager or no current room, the button stays as it is. Outside the main menu it
// appears at full size at once, without the growing animation.
void QuillpassStateBehaviour::HandleRoomChange() {
    const Core::RoomInformations* room = CurrentRoom();
    if (!room)
        return;
    if (room->RoomName == "MainMenu") {
        HideQuillpassButton();
        isInMenu = true;
    } else {
        GetTransform().SetLocalScale({1, 1, 1});
        isInMenu = false;
    }
}

void QuillpassStateBehaviour::OnUIBackButtonPressed() {
    // While this is set EachFrame keeps the button hidden; entering a room other than the main
    // menu clears it.
    isInMenu = true;
    HideQuillpassButton();
}

void QuillpassStateBehaviour::WhenStarted() {
    HideQuillpassButton();
    Check();
}

void QuillpassStateBehaviour::WhenFocused(bool focused) {
    // Focus can arrive before the start, which does its own check. Checking again on return
    // notices a day or an end that passed while the game was away.
    if (focused && HasStarted())
        Check();
}

void QuillpassStateBehaviour::WhenPaused(bool paused) {
    const Ref<Core::MWGameManager> game = Core::MWGameManager::Instance();
    if (paused && game && game->listenToFocusUnfocus)
        isInMenu = true;
}

// The pass is not offered on the day of the month the button was first met; a pass already running is read on
// every day, that one included.
void QuillpassStateBehaviour::Check() {
    const int today = DateTime::Now().Day();
    // The first meeting just notes the day, so no pass begins on that visit.
    if (!Quillpass::Record::Has(Quillpass::FirstShowKey)) {
        Quillpass::Record::SetInt(Quillpass::FirstShowKey, today);
        return;
    }
    if (Quillpass::Record::Has(Quillpass::ExpireKey)) {
        quillPassEndTime = Quillpass::StoredEnd();
    } else {
        if (Quillpass::Record::GetInt(Quillpass::FirstShowKey) == today)
            return;
        // This branch runs once for a pass, because Begin stores the key tested above; so the
        // tutorial is asked for just when the pass starts.
        ShowQuillpassButton();
        if (tutorialPopup)
            tutorialPopup->ShowTutorial();
        quillPassEndTime = Quillpass::Begin();
    }
    if (QuillpassStatus()) {
        HideQuillpassButton();
        return;
    }
    // Check runs again at every return of focus, and without this flag each run would add the
    // listeners once more.
    if (listening_)
        return;
    listening_ = true;
    if (mainUIBackButton)
        mainUIBackButton->OnUIBackButtonPressed.Add<&QuillpassStateBehaviour::OnUIBackButtonPressed>(this);
    // The camera event tells of later changes, so the room the player is already in is handled
    // here.
    HandleRoomChange();
    if (settingsGroup) {
        settingsListening_ = true;
        settingsGroup->onBecameVisible.Add<&QuillpassStateBehaviour::HideQuillpassButton>(this);
        settingsGroup->onBecameInvisible.Add<&QuillpassStateBehaviour::SettingsClosed>(this);
    }
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&QuillpassStateBehaviour::HandleRoomChange>(this);
}

void QuillpassStateBehaviour::EachFrame() {
    // Before a pass has begun there is no end to compare with. The record remembers its last
    // answer, which keeps this question cheap in every frame.
    if (!Quillpass::Record::Has(Quillpass::ExpireKey))
        return;
    if (isInMenu) {
        HideQuillpassButton();
        return;
    }
    timeCounter += Engine::DeltaTime();
    if (timeCounter <= CheckEvery)
        return;
    // The interval is subtracted instead of the counter being zeroed, so the time beyond it counts
    // towards the next check.
    timeCounter -= CheckEvery;
    if (QuillpassStatus()) {
        HideQuillpassButton();
        // Once the pass has ended, the settings no longer affect the button. The flag makes the
        // removal happen once, although this check keeps coming round.
        if (settingsGroup && settingsListening_) {
            settingsListening_ = false;
            settingsGroup->onBecameVisible.RemoveAllOf(this);
            settingsGroup->onBecameInvisible.RemoveAllOf(this);
        }
        return;
    }
    if (settingsGroup && settingsGroup->IsVisible())
        HideQuillpassButton();
    else if (!isVisible)
        GetTransform().SetLocalScale({1, 1, 1});
}

// ------------------------------------------------------------------------------------------ opening the pass

void QuillpassButton_UI::WhenStarted() {
    if (_quillPassButton)
        _quillPassButton->OnClick.Add<&QuillpassButton_UI::StartLoadingQuillpass>(this);
}

// Both buttons are switched together so that the album cannot be opened while the pass is loading.
void QuillpassButton_UI::ChangeOtherButtonsState(bool state) {
    if (_albumButton)
        _albumButton->interactable = state;
    if (_quillPassButton)
        _quillPassButton->interactable = state;
}

void QuillpassButton_UI::StartLoadingQuillpass() {
    if (loading_)
        return;
    // Set before the routine starts, so a second tap during the fade or the load is ignored.
    loading_ = true;
    Engine::StartRoutine(*this, Load());
}

// A pass scene that does not load gives the buttons back and clears the screen.
Routine QuillpassButton_UI::Load() {
    if (FadeInOut* fade = FadeInOut::Find())
        fade->OnFadeIn();
    ChangeOtherButtonsState(false);
    if (const Ref<Core::SupervisorSceneLoader> loader = OverlayLoader(_supervisorSceneLoader)) {
        // The task is a local of the routine, which keeps it alive across the wait; the condition
        // below refers to it.
        Engine::Task<> load = loader->StartSceneAdditiveAsync(_quillPassSceneName, false);
        co_await Until([&load] { return load.IsDone(); });
    }
    // Success is judged by the scene being loaded, which covers a missing loader as well as a
    // failed load.
    if (!SceneIsLoaded(_quillPassSceneName))
        Engine::LogError("{}: the reward pass {} did not open", Path(), _quillPassSceneName);
    ChangeOtherButtonsState(true);
    if (FadeInOut* fade = FadeInOut::Find())
        fade->OnFadeOut();
    loading_ = false;
}

// ------------------------------------------------------------------------------------------ the time left

void InsideQuillpassTimer::WhenStarted() {
    // Opening the pass with no stored end starts one here, so the timer has an end to count
    // towards.
    quillPassEndTime = Quillpass::Record::Has(Quillpass::ExpireKey) ? Quillpass::StoredEnd() : Quillpass::Begin();
    if (!QuillpassStatus())
        SetTimerText();
}

bool InsideQuillpassTimer::QuillpassStatus() {
    remainingSeconds = SecondsLeft(quillPassEndTime);
    return remainingSeconds <= 0;
}

// Uses the seconds left by the last QuillpassStatus call, so that has to come first.
void InsideQuillpassTimer::SetTimerText() {
    if (quillPassTimer)
        quillPassTimer->text = Quillpass::RemainingText(remainingSeconds);
}

// The end is tested in every frame, so the panel closes promptly, while the text is rewritten
// about twice a second.
void InsideQuillpassTimer::EachFrame() {
    if (QuillpassStatus()) {
        if (quillPassParent)
            quillPassParent->SetActive(false);
        return;
    }
    timeCounter += Engine::DeltaTime();
    if (timeCounter <= 0.5f)
        return;
    timeCounter -= 0.5f;
    SetTimerText();
}

} // namespace Mirrowen::Features
