/*
 * Runs the gift panel from room change to payment. Once the game has started, room changes lead
 * through the checks of BeginDailyGift to a routine that opens the panel; the collect button
 * starts a second one that pays and then moves the stored day and day of the year on. Hiding the
 * panel through SetVisibleState stops both routines. Gift objects hide at their start and come
 * back through AllocateGift, with a show when collected and silently when restored.
 */
#include "features/rewards/daily_calendar.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/camera/mw_camera_manager.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/device/date_time.hpp"
#include "engine/device/preferences.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sorting_group.hpp"
#include "features/rewards/daily_calendar_look.hpp"
#include "menus/interface/button_list_popup.hpp"
#include "menus/shelf/bottom_menu.hpp"
#include "menus/widgets/canvases.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(DayRewardGiftBase, Engine::Behaviour, currentDayText, checkedObject, coverObject, prize);
MW_COMPONENT(DayRewardGiftHeart, DayRewardGiftBase, heartsCount);
MW_COMPONENT(DayRewardGiftItem, DayRewardGiftBase, item);
MW_REGISTER(DayRewardPanel, Engine::Behaviour) {
    using T = DayRewardPanel;
    MW_FIELDS(T, gifts, collectButton, closeButton, todayTextKey, heartCurrency, ignoredScenes, specialRoomsToIgnore,
              _currentDayValue, _yearDay, _visibilityControl, panelAnimation);
}
MW_COMPONENT(MWDayGiftItem, MWBehaviour, hideGiftOnStart, particleSystemPrefab, startPositon, RoomTag);

using Core::MWCameraManager;
using Core::MWGeneralGameManager;

int DayRewardPanel::Today() {
    return Engine::DateTime::Now().DayOfYear();
}

// A stored day below 0 would index before the first slot: it counts as the first day.
int DayRewardPanel::CurrentDay() const {
    return _currentDayValue ? std::max(0, _currentDayValue->Value()) : 0;
}

// Asks only for a difference, so the turn of the year from 365 to 1 is a new day. With no stored
// value object, each day counts as new.
bool DayRewardPanel::IsNewDay() const {
    return !_yearDay || _yearDay->Value() != Today();
}

void DayRewardPanel::WhenStarted() {
    if (collectButton)
        collectButton->OnClick.Add<&DayRewardPanel::GetDayReward>(this);
    StartRoutine(*this, StartUp());
}

Routine DayRewardPanel::StartUp() {
    // Zero scale hides the panel while its object stays active, which BeginDailyGift requires.
    GetTransform().SetLocalScale({0, 0, 0});
    co_await Until([] {
        Ref<Core::MWGameManager> game = Core::MWGameManager::Instance();
        return game && game->GameStarted();
    });
    Engine::LogInfo("DayReward should show: {} current day{}_currentDayValue {}", IsNewDay() ? "True" : "False",
                    CurrentDay(), CurrentDay());
    // On the first day room changes are listened to only after the wait, so entering rooms during
    // it opens nothing. The panel then opens in the current room or, from the start room, at a
    // later room change. Later days open by room changes alone.
    if (CurrentDay() == 0) {
        co_await Seconds(showDelay);
        MWCameraManager* cameras = MWCameraManager::Instance.Get();
        MWGeneralGameManager* general = MWGeneralGameManager::Instance.Get();
        if (cameras && !(general && general->IsStartRoom(cameras->CurrentRoom())))
            BeginDailyGift();
    } else {
        UnlockUpTo(CurrentDay());
    }
    if (MWCameraManager* cameras = MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&DayRewardPanel::HandleRoomChanged>(this);
    if (Ref<Core::MWGameManager> game = Core::MWGameManager::Instance())
        game->unfocused.Add<&DayRewardPanel::HidePanelAnimation>(this);
    else
        Engine::LogError("dsasa");
}

void DayRewardPanel::HidePanelAnimation() {
    if (panelAnimation)
        panelAnimation->HidePanel();
}

bool DayRewardPanel::GiftChoiceOpen() const {
    return GiftChoiceIsOpen && GiftChoiceIsOpen();
}

void DayRewardPanel::StopEverything() {
    dayBegin.Stop();
    getDay.Stop();
}

void DayRewardPanel::HandleRoomChanged(const MWGeneralGameManager::RoomInformations& room) {
    MWGeneralGameManager* general = MWGeneralGameManager::Instance.Get();
    if (general && general->IsStartRoom(&room)) {
        // A count of hearts stopped here goes on from the stored count at the next collection.
        StopEverything();
        GetTransform().SetLocalScale({0, 0, 0});
        SetVisibleState(false);
        return;
    }
    if (!GiftChoiceOpen())
        BeginDailyGift();
}

// Only scenes listed in ignoredScenes count, matched by name or path, whatever else is loaded; an
// empty list never holds the calendar back.
bool DayRewardPanel::MoreScenesLoaded() const {
    for (const Engine::Scene* scene : Engine::World::Current().Scenes())
        for (const std::string& ignored : ignoredScenes)
            if (scene->IsLoaded() && (scene->Name() == ignored || scene->Path() == ignored))
                return true;
    return false;
}

void DayRewardPanel::BeginDailyGift() {
    if (MoreScenesLoaded())
        return;
    MWCameraManager* cameras = MWCameraManager::Instance.Get();
    const Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
    if (room && std::find(specialRoomsToIgnore.begin(), specialRoomsToIgnore.end(), room->RoomName) !=
                    specialRoomsToIgnore.end())
        return;
    if (closeButton)
        closeButton->Owner().SetActive(false);
    // A running routine refuses a second one: a quick change of rooms during Begin's first second
    // would otherwise start its wait again.
    if (!Owner().ActiveInHierarchy() || GiftChoiceOpen() || shouldNotShow.Invoke() || !IsNewDay() ||
        dayBegin.IsRunning() || getDay.IsRunning())
        return;
    const int day = CurrentDay();
    if (day > 6)
        return;
    dayBegin.Restart(this, Begin(day));
}

Routine DayRewardPanel::Begin(int day) {
    if (MWCameraManager* cameras = MWCameraManager::Instance.Get())
        cameras->DropAllObjects();
    if (Ref<Menus::BottomMenu> menu = Menus::BottomMenu::Instance())
        menu->HideMenu(false);
    if (Menus::SharedGameCanvas* canvas = Menus::SharedGameCanvas::Instance.Get())
        canvas->HideAll();
    if (Engine::Scene* scene = Engine::World::Current().ActiveScene())
        for (Engine::SceneObject* root : scene->Roots())
            if (Ref<Menus::MWButtonListPopup> popup = root->GetInChildren<Menus::MWButtonListPopup>(true)) {
                popup->HideInstant();
                break;
            }
    co_await Seconds(1);
    if (!IsNewDay())
        co_return;
    // GetDayReward switched it off at the last collection.
    if (collectButton)
        collectButton->interactable = true;
    SelectCurrentDay(day);
    Core::PlayGiftSound("DailyWindow");
    SetVisibleState(true);
    GetTransform().SetLocalScale({1, 1, 1});
    if (panelAnimation)
        panelAnimation->ShowPanel(day);
    float p = 0;
    // Only a pause: p grows by the frame time and a fifth of itself, so at 60 polls a second it
    // reaches 1 at the fifteenth, after about a quarter of a second. p lives in the routine's own
    // frame, so the reference holds across the waits.
    co_await Until([&p] {
        if (p >= 1)
            return true;
        p = std::min(1.f, p + Engine::DeltaTime() + p / 5);
        return false;
    });
    if (MWCameraManager* cameras = MWCameraManager::Instance.Get())
        cameras->DropAllObjects();
    co_await Seconds(1.4f);
    Core::PlayGiftSound("PencilWrite");
}

void DayRewardPanel::SelectCurrentDay(int day) {
    // Labels changed by an earlier call are put back first; otherwise a second call for the same
    // day would store the today text as the original. A day outside the slots ends with the labels
    // restored.
    for (auto& [label, text] : restoreText)
        if (label)
            label->text = text;
    restoreText.clear();
    if (day < 0 || day >= static_cast<int>(gifts.size()) || !gifts[day] || !gifts[day]->currentDayText)
        return;
    Ref<Engine::Text> label = gifts[day]->currentDayText;
    restoreText.emplace_back(label, label->text);
    // The game has no translation table yet: the key is the label as it stands.
    if (!todayTextKey.empty())
        label->text = todayTextKey;
}

void DayRewardPanel::GetDayReward() {
    if (!collectButton || !collectButton->interactable || getDay.IsRunning())
        return;
    Core::PlayGiftSound("DailyButton");
    collectButton->interactable = false;
    // Read before the routine starts, because Collect raises the stored day at its end; day 0 is
    // reported as "1".
    const int day = CurrentDay();
    getDay.Restart(this, Collect(day));
    OnDailyGiftCollected.Raise(std::to_string(day + 1));
}

Routine DayRewardPanel::Collect(int day) {
    // A day without a slot pays nothing but still counts as collected: both casts of a null slot
    // give null, and the stored values move on below.
    Ref<DayRewardGiftBase> slot = day < static_cast<int>(gifts.size()) ? gifts[day] : Ref<DayRewardGiftBase>();
    Engine::Preferences& prefs = Engine::Preferences::App();
    if (auto* hearts = dynamic_cast<DayRewardGiftHeart*>(slot.Get())) {
        const int count = hearts->heartsCount;
        // Hearts paid before an interruption: stopped at 30 of 50, the next collection starts at
        // 30 and pays the other 20 one by one.
        int paid = std::max(0, prefs.GetInt(HeartsKey, 0));
        int step = 1;
        if (panelAnimation)
            panelAnimation->RewardAnimation(count);
        CurrencyChanged.Raise(heartCurrency, count);
        // More than 20 left are paid in fifths, rounded down: 50 go in five steps of 10, 48 in
        // five of 9 and a last one of 3.
        if (count - paid > 20)
            step = static_cast<int>(std::trunc(static_cast<float>(count - paid) / 5));
        while (paid < count) {
            co_await Seconds(0.1f);
            // The last step pays only what is left, so the day pays exactly its count.
            const int pay = std::min(step, count - paid);
            if (heartCurrency)
                heartCurrency->SetAmount(heartCurrency->Amount() + pay);
            // Written and flushed at each step, right after the hearts are added. The count
            // suspends only at the wait above, so a stop during that wait finds the amount and
            // this number in agreement.
            prefs.SetInt(HeartsKey, paid + pay);
            prefs.Flush();
            paid += pay;
        }
        // Left in place, the key would make the next day of hearts start from this day's count.
        if (prefs.HasKey(HeartsKey)) {
            prefs.DeleteKey(HeartsKey);
            prefs.Flush();
        }
    } else if (auto* item = dynamic_cast<DayRewardGiftItem*>(slot.Get())) {
        Ref<Core::MWIdentifier> found;
        if (Core::MWIdentifier::TrySlowFind(item->item.ID(), found) && found) {
            found->Owner().SetActive(true);
            if (Ref<MWDayGiftItem> gift = found->Owner().Get<MWDayGiftItem>())
                gift->AllocateGift(false);
        } else {
            Engine::LogWarning("Day {} of the calendar names object {}, which is not in the house", day + 1,
                               item->item.ID());
        }
    }
    if (panelAnimation)
        panelAnimation->HidePanel();
    // No wait comes between the last heart paid and these two values, so a stop during a wait
    // cannot leave a fully paid day uncounted.
    if (_currentDayValue)
        _currentDayValue->SetValue(day + 1);
    if (_yearDay)
        _yearDay->SetValue(Today());
    OnGiftRecived.Raise();
    // Ends Begin if its last sound is still to come. The handle is released directly, because
    // SetVisibleState(false) would also stop getDay, the routine running here.
    dayBegin.Stop();
    _visibleHandle.Dispose();
    if (collectButton)
        collectButton->Owner().SetActive(true);
}

void DayRewardPanel::CloseDailyRewardPopup() {
    GetTransform().SetLocalScale({0, 0, 0});
    SetVisibleState(false);
    dayBegin.Stop();
    getDay.Stop();
    if (collectButton)
        collectButton->Owner().SetActive(true);
}

// At most one handle is held however often the panel is shown, so one release gives back all that
// was taken. Hiding also ends a collection under way.
void DayRewardPanel::SetVisibleState(bool visible) {
    if (visible) {
        if (!_visibleHandle.IsHeld() && _visibilityControl)
            _visibleHandle = _visibilityControl->GetShowHandle();
        return;
    }
    dayBegin.Stop();
    getDay.Stop();
    _visibleHandle.Dispose();
}

void DayRewardPanel::UnlockUpTo(int days) {
    std::set<int> ids;
    for (int i = 0; i < days && i < static_cast<int>(gifts.size()); ++i)
        if (auto* item = dynamic_cast<DayRewardGiftItem*>(gifts[i].Get()))
            ids.insert(item->item.ID());
    for (const Ref<Core::MWIdentifier>& id : Core::MWIdentifier::SlowFind(ids)) {
        if (!id)
            continue;
        if (Ref<MWDayGiftItem> gift = id->Owner().Get<MWDayGiftItem>()) {
            id->Owner().SetActive(true);
            gift->AllocateGift(true);
        }
    }
}

void MWDayGiftItem::WhenCreated() {
    const Vec3 d = startPositon;
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f)
        startPositon = GetTransform().Position();
}

void MWDayGiftItem::WhenStarted() {
    if (!hideGiftOnStart)
        return;
    // Collect and UnlockUpTo look the hidden object up by its identifier, which is woken here
    // before the object goes inactive.
    if (Ref<Core::MWIdentifier> id = Core::MWUtilities::GetIdentifier(Owner()))
        id->Awake();
    hideGiftOnStart = false;
    Owner().SetActive(false);
}

// A silent restore skips the effect, the camera and the move, so the object stays where it stands.
void MWDayGiftItem::AllocateGift(bool silent) {
    if (!silent) {
        if (particleSystemPrefab) {
            Engine::SceneObject* effect = Engine::SceneObject::Instantiate(*particleSystemPrefab);
            effect->SetActive(true);
            effect->GetTransform().SetPosition(startPositon);
            effect->GetTransform().SetEulerAngles({0, 0, 0});
            if (Ref<Engine::Renderer> r = effect->Get<Engine::Renderer>()) {
                r->SetSortingOrder(32767);
                r->SetSortingLayerName("S_DRAGGABLE");
            }
            Ref<Engine::SortingGroup> mine = effect->Get<Engine::SortingGroup>();
            Ref<Engine::SortingGroup> theirs = Owner().Get<Engine::SortingGroup>();
            if (mine && theirs) {
                mine->SetSortingOrder(theirs->SortingOrder());
                mine->SetSortingLayerId(theirs->SortingLayerId());
            }
            if (Ref<Engine::ParticleSystem> ps = effect->Get<Engine::ParticleSystem>())
                ps->Play();
            Engine::Destroy(*effect, 4);
        }
        MWGeneralGameManager* general = MWGeneralGameManager::Instance.Get();
        const Core::RoomInformations* room = general ? general->ReturnReferencedRoom(RoomTag.RoomName) : nullptr;
        if (room && !room->RoomName.empty()) {
            const float width = room->rightLimit - room->leftLimit;
            // Where the gift stands across the room, 0 at the left limit and 1 at the right:
            // limits -10 and 30 with x at 0 give 10 / 40 = 0.25. The clamp catches a gift outside
            // the limits, the test for 0 a room without width.
            const float t = width == 0 ? 0 : std::clamp((startPositon.x - room->leftLimit) / width, 0.f, 1.f);
            if (MWCameraManager* cameras = MWCameraManager::Instance.Get())
                cameras->GoToRoom(room, t, 0);
        }
        const Vec3 at = GetTransform().Position();
        GetTransform().SetPosition({startPositon.x, startPositon.y, at.z});
    }
    // Raised before the component goes, since the event belongs to it. Only the component is
    // destroyed; the gift object stays.
    onGiftAllocated.Raise(Ref<Engine::SceneObject>(&Owner()), silent);
    Engine::Destroy(*this);
}

} // namespace Mirrowen::Features
