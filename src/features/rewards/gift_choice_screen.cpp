/*
 * Opens a panel of gift bubbles, grows them one after another and takes two presses on a bubble to
 * pay for its gift. ShowGiftScreen fills the gifts and the bubbles in the same order, and one
 * index ties a bubble, its gift and its press handlers together. The bubble list doubles as the
 * open state, so Hide clears it together with the gifts and the pictures taken. The seed outlives
 * Hide and is drawn anew by a second press. Two small components on the panel's object call Hide
 * for the back key and for loss of focus.
 */
#include "features/rewards/gift_choice_screen.hpp"

#include "features/rewards/hearts_bar.hpp"

#include <cmath>
#include <numbers>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/character_marks.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/texture.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "extensions/music_and_media/photographer.hpp"
#include "menus/interface/small_interface.hpp"
#include "menus/shelf/bottom_menu.hpp"
#include "menus/widgets/canvases.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(GiftSystemPanel, MWBehaviour, UIGiftPrefab, SizeUI, ShowDelay, ScaleSpeed, _heartsCurrency);
MW_COMPONENT(GiftSystemBackButtonHandler, MWBehaviour);
MW_COMPONENT(GiftSystemCloseOnUnfocus, MWBehaviour);

namespace {
// Starts at 0, shoots past 1 and settles there. At t = 0 the sine is -1, which gives 0; at t =
// 0.15 it is 1 and the result is about 1.35; at t = 1 the swing has shrunk to less than a
// thousandth.
float OutElastic(float t) {
    return std::pow(2.f, -10 * t) * std::sin((t - 0.075f) * 2 * std::numbers::pi_v<float> / 0.3f) + 1;
}
} // namespace

bool GiftSystemPanel::HoldsAFigure(const MWGiftItem& gift) {
    // Every component is tested by a cast because ICharacterMark is an interface, which different
    // component types can carry.
    for (const Ref<Engine::Component>& c : gift.Owner().GetAllInChildren<Engine::Component>(true))
        if (dynamic_cast<const Core::ICharacterMark*>(c.Get()))
            return true;
    return false;
}

int GiftSystemPanel::DrawSeed() {
    return Engine::GameRandom().Range(1, 9999);
}

void GiftSystemPanel::WhenCreated() {
    BehaviourSingleton::WhenCreated();
    // No handle is held yet at this point, so this leaves the panel without a claim on its
    // visibility until ShowGiftScreen takes one.
    SetVisible(false);
    _seed = DrawSeed();
}

void GiftSystemPanel::WhenStarted() {
    // Both helpers find the panel with Get on their own object, so they have to sit beside it. One
    // that is already there is kept rather than doubled.
    if (!Get<GiftSystemBackButtonHandler>())
        Owner().Add<GiftSystemBackButtonHandler>();
    if (!Get<GiftSystemCloseOnUnfocus>())
        Owner().Add<GiftSystemCloseOnUnfocus>();
}

void GiftSystemPanel::WhenDestroyed() {
    // A panel destroyed while open gives back its visibility handle here, before the singleton's
    // own teardown.
    _visibleHandle.Dispose();
    BehaviourSingleton::WhenDestroyed();
}

Core::RefCountedVisibilityControl* GiftSystemPanel::VisibilityControl() {
    // Looked up on first use and cached; when nothing was found, the next call looks again.
    if (!_visibilityControl)
        _visibilityControl = Get<Core::RefCountedVisibilityControl>();
    return _visibilityControl.Get();
}

void GiftSystemPanel::SetVisible(bool visible) {
    if (visible) {
        // The control counts its handles, so the panel holds one at most. A repeated call with
        // true takes no second one.
        if (!_visibleHandle.IsHeld())
            if (Core::RefCountedVisibilityControl* control = VisibilityControl())
                _visibleHandle = control->GetShowHandle();
        return;
    }
    // Ends Grow and any Pulse still running, since both write scales on bubbles that Hide is about
    // to destroy.
    StopAllRoutines();
    _visibleHandle.Dispose();
}

bool GiftSystemPanel::ShowGiftScreen(int itemsCount) {
    if (IsVisible())
        return false;
    // The list depends on the stored seed, which stays the same until a gift is chosen. It is
    // filled before anything on screen changes, so an empty result leaves the game as it was.
    _gifts = MWGiftItem::GetRandomGifts(itemsCount, _seed);
    if (_gifts.empty())
        return false;
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->DropAllObjects();
    if (Menus::SharedGameCanvas* canvas = Menus::SharedGameCanvas::Instance.Get())
        canvas->HideAll();
    if (const Ref<Menus::BottomMenu> menu = Menus::BottomMenu::Instance())
        menu->HideMenu(true);
    SetVisible(true);
    // The index is captured by value in each handler and has to match the gift's place in _gifts,
    // so neither list may be reordered while the screen is open.
    for (std::size_t i = 0; i < _gifts.size(); ++i) {
        if (!UIGiftPrefab) {
            Engine::Log(Engine::LogLevel::Error, "the gift screen has no bubble to show", this);
            break;
        }
        Engine::SceneObject* bubble = Engine::SceneObject::Instantiate(*UIGiftPrefab, &GetTransform());
        bubble->SetName("Gift " + std::to_string(i + 1));
        bubble->SetActive(true);
        if (const Ref<Engine::RectTransform> rect = bubble->Get<Engine::RectTransform>()) {
            rect->SetSizeDelta({static_cast<float>(SizeUI), static_cast<float>(SizeUI)});
            rect->SetAnchoredPosition({0, 0});
        }
        // Bubbles start at scale zero and stay unseen until Grow reaches them.
        bubble->GetTransform().SetLocalScale({0, 0, 0});
        _elements.emplace_back(bubble);
        if (const Ref<Menus::MWInterfaceButton> button = bubble->GetInChildren<Menus::MWInterfaceButton>(true))
            button->pointerDown.Add(this, [this, i] { FirstPress(i); });
    }
    // The slot holds one growth routine, so a new opening starts its own run in place of an
    // earlier one.
    growth.Restart(this, Grow());
    return true;
}

Routine GiftSystemPanel::Grow() {
    co_await Seconds(ShowDelay);
    // One bubble finishes before the next begins. With a ScaleSpeed of 4 each takes about a
    // quarter of a second, so three bubbles are full size roughly 1.25 seconds after opening with
    // a ShowDelay of 0.5.
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        float p = 0;
        while (p < 1) {
            // Capped at 1 so that the last frame lands on the end of the curve however long that
            // frame was.
            p = std::min(1.f, p + ScaleSpeed * Engine::DeltaTime());
            if (const Ref<Engine::SceneObject>& bubble = _elements[i]) {
                const float s = OutElastic(p);
                bubble->GetTransform().SetLocalScale({s, s, s});
            }
            co_await NextFrame();
        }
    }
}

Routine GiftSystemPanel::Pulse(Ref<Engine::Transform> button) {
    float t = 0;
    // One beat lasts about 0.2 seconds, as t gains 5 per second. The button is tested again after
    // each wait because it can be destroyed in between.
    while (t < 1 && button) {
        t += 5 * Engine::DeltaTime();
        const float f = t - std::floor(t);
        // A triangle that rises to 0.5 at half time and falls back to 0. Squared and scaled, its
        // peak gives 0.2 * 0.25 = 0.05, so the button grows by 5 percent at most.
        const float d = 0.5f - std::abs(std::min(f, 1.f) - 0.5f);
        const float a = 0.2f * d * d;
        button->SetLocalScale({1 + a, 1 + a, 1 + a});
        co_await NextFrame();
    }
    // The last step need not end on exactly 1, so the scale is set back by hand.
    if (button)
        button->SetLocalScale({1, 1, 1});
}

void GiftSystemPanel::FirstPress(std::size_t index) {
    if (index >= _elements.size() || !_elements[index])
        return;
    Engine::SceneObject& bubble = *_elements[index];
    const Ref<Menus::MWInterfaceButton> button = bubble.GetInChildren<Menus::MWInterfaceButton>(true);
    if (button) {
        // The first handler has to go before the second is added; otherwise the next press would
        // run both steps.
        button->pointerDown.RemoveAll();
        button->pointerDown.Add(this, [this, index] { SecondPress(index); });
        Engine::StartRoutine(*this, Pulse(Ref<Engine::Transform>(&button->GetTransform())));
    }
    const Ref<MWGiftItem> gift = index < _gifts.size() ? _gifts[index] : Ref<MWGiftItem>();
    if (!gift) {
        Engine::LogError("Null gift!");
        Hide();
        return;
    }
    // A figure switched on, even for a moment, takes itself to the shelf, out of its gift: its bubble keeps its
    // wrapped present until it is chosen.
    if (const Ref<Engine::RawImage> image = bubble.GetInChildren<Engine::RawImage>(true);
        image && !HoldsAFigure(*gift)) {
        // The gift is switched on just for the picture and off again straight after, so it stays
        // hidden in its room.
        Engine::SceneObject& object = gift->Owner();
        object.SetActive(true);
        Engine::Texture* picture = Extensions::MWEPhotograf::TakePhotograf(512, 512, object, true, 4);
        object.SetActive(false);
        if (picture) {
            image->texture = Ref<Engine::Object>(picture);
            // The panel keeps each picture it had taken, because Hide has to destroy them itself.
            _textures.emplace_back(picture);
        }
        image->SetEnabled(true);
        image->Owner().SetActive(true);
    }
    Core::PlayGiftSound("Reveal" + std::to_string(index));
}

void GiftSystemPanel::SecondPress(std::size_t index) {
    if (index >= _elements.size() || !_elements[index])
        return;
    const Ref<Menus::MWInterfaceButton> button = _elements[index]->GetInChildren<Menus::MWInterfaceButton>(true);
    Vec3 point{};
    int pointer = -1;
    if (button) {
        // Further presses on this bubble do nothing once the choice is made.
        button->pointerDown.RemoveAll();
        point = MWHeartsUI::WorldPointOf(button->GetTransform());
        point.z = 0;
        pointer = button->PointerId();
    }
    Core::PlayGiftSound("SelectPrize");
    // Drawn on a choice and not in Hide, so closing the screen without choosing keeps the order of
    // the offer.
    _seed = DrawSeed();
    const Ref<MWGiftItem> gift = index < _gifts.size() ? _gifts[index] : Ref<MWGiftItem>();
    // The gift is checked again at the moment of payment: one that has been found since the screen
    // opened costs nothing.
    if (gift && gift->IsHidden()) {
        gift->Unlock(pointer, point);
        // Listeners hear the change of -7 before the balance moves, so one that reads the amount
        // here still sees the old value. With 9 hearts, they see 9 now and 2 after SetAmount.
        CurrencyChanged.Raise(_heartsCurrency, -GiftPrice);
        if (_heartsCurrency)
            _heartsCurrency->SetAmount(_heartsCurrency->Amount() - GiftPrice);
    } else {
        Engine::LogError("Gift was null!!!!");
    }
    Hide();
}

void GiftSystemPanel::Hide() {
    // Makes a second call harmless, which lets the back key and the focus handler call Hide
    // without asking first.
    if (!IsVisible())
        return;
    SetVisible(false);
    for (const Ref<Engine::SceneObject>& bubble : _elements)
        if (bubble)
            Engine::Destroy(*bubble);
    // From here on IsVisible answers false and ShowGiftScreen can open the panel again.
    _elements.clear();
    _gifts.clear();
    for (const Ref<Engine::Texture>& texture : _textures)
        if (texture)
            Engine::DestroyImmediate(*texture);
    _textures.clear();
}

bool GiftSystemBackButtonHandler::HandlesBack() const {
    // The key is claimed while bubbles are on screen; at other times this handler lets it pass.
    const Ref<GiftSystemPanel> panel = Get<GiftSystemPanel>();
    return panel && panel->IsVisible();
}

void GiftSystemBackButtonHandler::HandleBackButton() {
    if (const Ref<GiftSystemPanel> panel = Get<GiftSystemPanel>())
        panel->Hide();
}

void GiftSystemCloseOnUnfocus::WhenStarted() {
    if (Core::MWGameManager* game = Core::MWGameManager::Instance().Get())
        game->unfocused.Add<&GiftSystemCloseOnUnfocus::Unfocused>(this);
}

void GiftSystemCloseOnUnfocus::Unfocused() {
    if (const Ref<GiftSystemPanel> panel = Get<GiftSystemPanel>())
        panel->Hide();
}

} // namespace Mirrowen::Features
