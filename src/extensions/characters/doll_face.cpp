/*
 * Runs a doll's face and the panel from which the child picks an emotion. UpdateFace turns an
 * index into datas into mouth, eyebrows, tears and laughing eyes, and remembers it in lastEmotion.
 * Presses arrive at HandleBegin, which either opens the panel or, when it is already open, takes
 * the face nearest the touch. Two routines animate opening and closing: isActive tells that the
 * panel is open or opening, animating that one of them is moving it. The shared list emotions lets
 * a face see whether another panel is open, so that an ordinary opening waits its turn.
 */
#include "extensions/characters/doll_face.hpp"

#include <algorithm>
#include <cctype>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

namespace {

// Either half of a bed counts. HandleBegin uses this to keep the panel shut for a doll lying
// there, whatever its pose says.
bool IsSleepArea(const Core::MWSocket& s) {
    return s.socketTag.IsEqual(Core::DefaultSocketTags::CharSleepAreaLeft) ||
           s.socketTag.IsEqual(Core::DefaultSocketTags::CharSleepAreaRight);
}

} // namespace

void MWEEmotions::WhenCreated() {
    // The list is shared by the faces, and WhenDestroyed takes this one out again. HandleBegin
    // searches it for an open panel.
    emotions.push_back(Ref<MWEEmotions>(this));
    character = GetInParent<MWECharacterController>(true);
    if (character) {
        character->OnPointerDownEvent.Add<&MWEEmotions::DollPressed>(this);
        character->OnDoubleClickEvent.Add<&MWEEmotions::HandleBeginFromDoll>(this);
        character->OnHoldNotMovedEvent.Add<&MWEEmotions::HandleBeginFromDoll>(this);
        character->OnStateChanged.Add<&MWEEmotions::DollStateChanged>(this);
    }
    if (emotionsObjects.objectUI)
        emotionsObjects.objectUI->SetActive(false);
}

void MWEEmotions::WhenStarted() {
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get()) {
        cameras->onPointerStay.Add<&MWEEmotions::PointerStay>(this);
        cameras->onRoomChanged.Add<&MWEEmotions::RoomChanged>(this);
    }
    // Finds which emotion the mouth already shows by comparing sprites, and the first match wins.
    // With no match the face is left as it is and lastEmotion keeps its stored value.
    if (interior)
        for (std::size_t i = 0; i < datas.size(); ++i)
            if (datas[i].interior && datas[i].interior == interior->GetSprite()) {
                // The rest of the face follows the mouth the doll was made with.
                UpdateFace(static_cast<int>(i));
                break;
            }
    // Kept so that ChangeNoseSpriteBack can undo ChangeNoseSprite; the restore therefore relies on
    // this having run.
    if (noseRenderer)
        noseSprite = noseRenderer->GetSprite();
}

void MWEEmotions::WhenDestroyed() {
    std::erase_if(emotions, [this](const Ref<MWEEmotions>& e) { return !e || e.Get() == this; });
}

// An index of -1 means the face shown last, or defaultEmotion when that one is out of range. Any
// other index outside datas is logged and changes nothing.
void MWEEmotions::UpdateFace(int index) {
    if (index == -1) {
        index = lastEmotion;
        if (index < 0 || index >= static_cast<int>(datas.size()))
            lastEmotion = index = defaultEmotion;
    }
    if (index < 0 || index >= static_cast<int>(datas.size())) {
        Engine::LogError("MWEEmotions: no emotion {} on {}", index, Owner().Name());
        return;
    }
    const EmotionData& data = datas[static_cast<std::size_t>(index)];
    if (interior)
        interior->SetSprite(data.interior);
    if (exterior)
        exterior->SetSprite(data.exterior);
    // The mood is read from the name of the mouth's sprite, so the new interior must be set first.
    // A sprite called "Mouth_Sad" gives the sad eyebrows and switches the tears on; "sad" wins
    // over "angry" if a name has both. Without an interior the name is empty, which gives normal
    // eyebrows, no tears and no laughing eyes. Renaming these sprites changes the faces.
    std::string name = interior && interior->GetSprite() ? interior->GetSprite()->Name() : std::string();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool sad = name.find("sad") != std::string::npos;
    if (character)
        character->visualData.LaughingEyes(name.find("laugh") != std::string::npos);
    if (eyebrowsRenderer)
        eyebrowsRenderer->SetSprite(sad                                       ? sadEyebrow
                                    : name.find("angry") != std::string::npos ? angryEyebrow
                                                                              : normalEyebrow);
    if (cry)
        cry->SetEnabled(sad);
    lastEmotion = index;
}

// Both opens the panel and handles a pick on it. forceShow passes over the checks for a running
// animation, a sleeping doll and the shelf; the bed, the cooldown, another open panel and the
// start room still refuse.
void MWEEmotions::HandleBegin(Ref<Core::MWBehaviour>, bool forceShow, Vec2 position) {
    Ref<Core::MWDraggableObject> d = character ? character->DraggableObject() : nullptr;
    if (Ref<Core::MWSocket> s = d ? d->CurrentSocketParent() : nullptr; s && IsSleepArea(*s))
        return;
    // The first press prepares the panel: it is shrunk to nothing so that ActivateEmotionsUI can
    // grow it, and the facial parts are put in their places once.
    if (!Initialized) {
        GetTransform().SetLocalScale({1, 1, 1});
        if (spriteCollider)
            spriteCollider->SetEnabled(false);
        if (emotionsObjects.objectUI)
            emotionsObjects.objectUI->GetTransform().SetLocalScale({0, 0, 0});
        for (const Ref<Engine::Transform>& slot : emotionsObjects.postitions)
            if (slot)
                slot->SetLocalScale({0, 0, 0});
        if (lastEmotion < 0)
            lastEmotion = defaultEmotion;
        else if (lastEmotion >= static_cast<int>(datas.size()))
            lastEmotion = static_cast<int>(datas.size());
        UpdateFace(-1);
        Personality();
        Initialized = true;
    }
    const float now = Engine::Time();
    if (cooldown > now)
        return;
    for (const Ref<MWEEmotions>& other : emotions)
        if (other && other.Get() != this && other->isActive)
            return; // one panel at a time
    // A press at 10.0 s blocks further ones until 10.6 s, so one touch reported twice does not
    // open the panel and pick at once. The time is also used up when a check below refuses, but
    // not when another panel was open.
    cooldown = now + 0.6f;
    if (!forceShow && (animating || (character && (character->charState() == CharState::Sleeping ||
                                                   character->IsInMenu() || character->IsReadyToGoInMenu()))))
        return;
    if (isActive) {
        // The slot number doubles as the index into datas, so the slots and the emotions must stay
        // in the same order. A touch near no slot leaves the panel open.
        const int slot = GetClosestToClick(position);
        if (slot == -1)
            return;
        UpdateFace(slot);
        PlayOnce(*this, datas[static_cast<std::size_t>(slot)].clip);
        PlayOnce(*this, selectClip);
        Engine::StartRoutine(*this, DesactivateEmotionsUI(true), "DesactivateEmotionsUI");
        return;
    }
    const Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get();
    const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    if (general && cameras && general->IsStartRoom(cameras->CurrentRoom()))
        return;
    Opened();
    // A timer left from an earlier opening would otherwise wake up and close the new panel too
    // soon. The second routine started below is the new timer.
    Engine::StopAllRoutines(*this);
    Engine::StartRoutine(*this, ActivateEmotionsUI(), "ActivateEmotionsUI");
    Engine::StartRoutine(*this, DesactivateEmotionsUI(false), "DesactivateEmotionsUI");
}

void MWEEmotions::OnPointerDown(Ref<Core::MWBehaviour> sender, Vec2 position) {
    HandleBegin(sender, false, position);
}

// Returns the slot whose first child lies nearest the point, measured in world units, or -1. Only
// distances below 1 count: faces at 0.7 and 0.4 give the second, while a lone one exactly 1 away
// gives -1. Empty slots are passed over.
int MWEEmotions::GetClosestToClick(Vec2 position) const {
    int best = -1;
    float bestDistance = 1;
    for (std::size_t i = 0; i < emotionsObjects.postitions.size(); ++i) {
        const Ref<Engine::Transform>& slot = emotionsObjects.postitions[i];
        if (!slot || slot->ChildCount() == 0)
            continue;
        const Vec3 p = slot->Child(0)->Position();
        const float dx = p.x - position.x, dy = p.y - position.y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void MWEEmotions::DollPressed() {
    if (!isActive)
        return;
    CloseNow();
}

void MWEEmotions::CloseNow() {
    // Stops the waiting timer and an opening still under way, so that the closing routine alone
    // moves the panel.
    Engine::StopAllRoutines(*this);
    Engine::StartRoutine(*this, DesactivateEmotionsUI(true), "DesactivateEmotionsUI");
}

// The event comes before charState changes, so the new pose is taken from the argument. Only
// falling asleep matters: it closes the panel and makes the default emotion the one remembered.
// With the panel shut the routine ends at its isActive check.
void MWEEmotions::DollStateChanged(CharState state) {
    if (state != CharState::Sleeping)
        return;
    Engine::StartRoutine(*this, DesactivateEmotionsUI(true), "DesactivateEmotionsUI");
    UpdateFace(defaultEmotion);
}

void MWEEmotions::PointerStay(Vec2 screen) {
    // A finger anywhere closes the open panel, once it has come in. A doll whose panel is shut, as nearly all are,
    // has nothing to close and reads nothing more.
    if (!isActive || animating)
        return;
    // A finger on the panel itself is picking a face: the pick closes the panel. The touch is reported here before
    // the panel hears of its press.
    if (spriteCollider && spriteCollider->Enabled())
        if (Ref<Engine::Camera> camera = Engine::Camera::Main()) {
            const Vec3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
            if (spriteCollider->OverlapPoint({w.x, w.y}))
                return;
        }
    Engine::StartRoutine(*this, DesactivateEmotionsUI(true), "DesactivateEmotionsUI");
}

void MWEEmotions::RoomChanged(const Core::RoomInformations&) {
    // A panel still opening or closing is left to its routine.
    if (isActive && !animating)
        Engine::StartRoutine(*this, DesactivateEmotionsUI(true), "DesactivateEmotionsUI");
}

// Grows the panel first, then its slots one after another. The flag animating stays set over the
// waits, which keeps PointerStay and ordinary presses from cutting in, and must be cleared on
// every way out.
Engine::Routine MWEEmotions::ActivateEmotionsUI() {
    animating = true;
    co_await Engine::NextFrame();
    Ref<Core::MWClickableObject> clickable = Get<Core::MWClickableObject>();
    if (clickable)
        clickable->SetSortingOrder(12345);
    PlayOnce(*this, showUIClip);
    Ref<Engine::SceneObject> panel = emotionsObjects.objectUI;
    if (!panel) {
        animating = false;
        co_return;
    }
    panel->SetActive(true);
    if (spriteCollider)
        spriteCollider->SetEnabled(true);
    // The panel opens toward the middle of the screen.
    Engine::Transform& ui = panel->GetTransform();
    // Taking the absolute value first undoes the flip of an earlier opening. With an offset of 2,
    // a doll at x 5 and the screen's middle at 0, the panel goes to -2; a doll at x -5 gets 2.
    float x = std::abs(ui.LocalPosition().x);
    if (Ref<Engine::Camera> camera = Engine::Camera::Main())
        if (camera->ViewportToWorldPoint({0.5f, 0.5f, 0}).x < GetTransform().Position().x)
            x = -x;
    ui.SetLocalPosition({x, 0, 0});
    // The touch area moves with the panel, or PointerStay would test the wrong side.
    if (spriteCollider)
        spriteCollider->SetOffset({x, 0});
    // Lasts about a third of a second. The last pass runs with t clamped to 1, so the scale ends
    // at exactly 1.8 whatever the frame rate.
    for (float t = 0; t <= 1;) {
        t += Engine::DeltaTime() * 3;
        const Vec3 s = ui.LocalScale();
        const float k = std::clamp(t, 0.f, 1.f);
        ui.SetLocalScale(s + (Vec3{1.8f, 1.8f, 1.8f} - s) * k);
        co_await Engine::NextFrame();
    }
    for (const Ref<Engine::Transform>& slot : emotionsObjects.postitions) {
        // Each slot takes about 1/18 s and ends at 0.48. A null slot fails the loop condition and
        // costs no frame.
        for (float t = 0; slot && t <= 1;) {
            t += Engine::DeltaTime() * 18;
            slot->SetLocalScale(Vec3{0.48f, 0.48f, 0.48f} * std::clamp(t, 0.f, 1.f));
            co_await Engine::NextFrame();
        }
    }
    if (clickable)
        clickable->SetSortingOrder(12345);
    animating = false;
}

// With doNotWait false this is the timer that shuts an unused panel. Several may be started for
// one panel: the first to get past the isActive check clears the flag, and the others end there.
Engine::Routine MWEEmotions::DesactivateEmotionsUI(bool doNotWait) {
    if (!doNotWait)
        co_await Engine::Seconds(timeToDesactivate);
    if (!isActive)
        co_return;
    isActive = false;
    animating = true;
    if (Ref<Engine::SceneObject> panel = emotionsObjects.objectUI) {
        Engine::Transform& ui = panel->GetTransform();
        // Each frame multiplies the current scale by t, so the shrinking speeds up. With frames of
        // 0.04 s t runs 0.84, 0.68, 0.52 and the panel stops at about 0.3 of its size; switching
        // it off below hides the rest. The next opening grows from that leftover scale.
        for (float t = 1; t >= 0.6f;) {
            t -= Engine::DeltaTime() * 4;
            const Vec3 s = ui.LocalScale();
            ui.SetLocalScale(s - s * std::clamp(1 - t, 0.f, 1.f));
            co_await Engine::NextFrame();
        }
    }
    // The slots go back to zero so that the next opening can bring them in one by one.
    for (const Ref<Engine::Transform>& slot : emotionsObjects.postitions)
        if (slot)
            slot->SetLocalScale({0, 0, 0});
    if (emotionsObjects.objectUI)
        emotionsObjects.objectUI->SetActive(false);
    if (spriteCollider)
        spriteCollider->SetEnabled(false);
    animating = false;
}

// Changes the flag and the frame hook only; it starts no animation and does not show or hide the
// panel.
void MWEEmotions::SetIsActive(bool active) {
    if (active)
        Opened();
    else
        isActive = false;
}

// EachFrame takes itself off the frame list once the panel is shut, so whoever sets isActive must
// wake it again. Setting the flag directly would leave the panel's sorting unattended.
void MWEEmotions::Opened() {
    isActive = true;
    Engine::World::Current().Wake(*this, Engine::World::HookList::Frame);
}

void MWEEmotions::EachFrame() {
    if (!isActive) {
        Engine::World::Current().Rest(*this, Engine::World::HookList::Frame);
        return;
    }
    if (!emotionsObjects.objectUI)
        return;
    // Only sprites under the panel are touched; the face's own keep their sorting. The child named
    // "Sprite" goes one step below the others, at 32766 against 32767, so that they draw over it.
    // Both lie above a doll resting on the shelf at 32000.
    for (const Ref<Engine::SpriteRenderer>& r : Owner().GetAllInChildren<Engine::SpriteRenderer>(false)) {
        if (!r || !r->GetTransform().IsChildOf(&emotionsObjects.objectUI->GetTransform()))
            continue;
        r->SetSortingLayerName("S_DRAGGABLE");
        r->SetSortingOrder(r->Owner().Name() == "Sprite" ? 32766 : 32767);
    }
}

// Eyebrows and nose are centred at x 0 with their height made of default plus offset, and keep
// their depth: a default of 0.5 with an offset of -0.1 gives 0.4. The tears are placed in world
// space from the open eyes, which may hang under another parent.
void MWEEmotions::Personality() {
    if (eyebrowsRenderer) {
        Engine::Transform& t = eyebrowsRenderer->GetTransform();
        t.SetLocalPosition({0, defaultEyebrows + offsetEyebrows, t.LocalPosition().z});
    }
    if (noseRenderer) {
        Engine::Transform& t = noseRenderer->GetTransform();
        t.SetLocalPosition({0, defaultNose + offsetNose, t.LocalPosition().z});
    }
    if (cry && character && character->visualData.eyesOpenRenderer) {
        const Vec3 eyes = character->visualData.eyesOpenRenderer->GetTransform().Position();
        cry->GetTransform().SetPosition({eyes.x, eyes.y + offsetTears, eyes.z});
    }
}

// The sprite is not remembered, so ChangeNoseSpriteBack still returns to the one found at the
// start.
void MWEEmotions::ChangeNoseSprite(Ref<Engine::Sprite> sprite) {
    if (noseRenderer)
        noseRenderer->SetSprite(sprite);
}

void MWEEmotions::ChangeNoseSpriteBack() {
    ChangeNoseSprite(noseSprite);
}

MW_REGISTER(MWEEmotions::EmotionsObjects, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEEmotions+EmotionsObjects");
    MW_FIELDS(MWEEmotions::EmotionsObjects, objectUI, postitions);
}
MW_REGISTER(MWEEmotions::EmotionData, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEEmotions+EmotionData");
    MW_FIELDS(MWEEmotions::EmotionData, exterior, interior, clip);
}
MW_REGISTER(MWEEmotions, Core::MWInteractive) {
    using E = MWEEmotions;
    MW_FIELDS(E, emotionsObjects, spriteCollider, selectClip, showUIClip, eyebrowsRenderer, cry, noseRenderer, exterior,
              interior);
    MW_FIELDS(E, angryEyebrow, normalEyebrow, sadEyebrow, offsetMouths, offsetEyes, offsetTears, offsetEyebrows,
              offsetNose, datas);
    // The doll, the first nose sprite and the flags isActive, animating and Initialized are not
    // registered, as they are set while running.
    type.Field<&E::lastEmotion>("lastEmotion").Private();
    type.Operation<&E::UpdateFace>("UpdateFace");
    type.Operation<&E::ChangeNoseSpriteBack>("ChangeNoseSpriteBack");
}

} // namespace Mirrowen::Extensions
