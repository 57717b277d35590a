/*
 * Drives a pet's pose, eyes, body sockets and held sound. Pose changes go through ChangeState,
 * which stores the pose, swaps the body sprites, raises the pose's event, asks MWEPetDataHolder
 * for the pose data and then raises OnStateChanged. WhenCreated forces the first pose; WhenEnabled
 * renews it by taking the pet out of its socket and receiving it again, or stands it up when it
 * has none. The visibility handlers start and stop the loop in ac.
 */
#include "extensions/pets/pet.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/pets/pet_poses.hpp"

namespace Mirrowen::Extensions {

namespace {

// Pairs renderers and sprites by index, with the renderer list setting the length. With 3
// renderers and 2 sprites, the third renderer keeps its earlier sprite and logs the error; spare
// sprites are ignored. An empty renderer slot is skipped before that check, so it logs nothing.
void ShowPoseSprites(MWEPetController::Renderers& renderers, const MWEPetController::Sprites& sprites,
                     const char* error) {
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const Ref<SpriteRenderer>& r = renderers[i];
        if (!r)
            continue;
        if (!r->Owner().ActiveSelf())
            r->Owner().SetActive(true);
        if (i < sprites.size())
            r->SetSprite(sprites[i]);
        else
            Engine::LogError("{}", error);
    }
}

void ShowEyes(MWEPetController::PetVisualData& look, bool open) {
    if (look.eyesOpenRenderer)
        look.eyesOpenRenderer->SetEnabled(open);
    if (look.eyesCloseRenderer)
        look.eyesCloseRenderer->SetEnabled(!open);
}

} // namespace

// --- The visual record.

void MWEPetController::PetVisualData::ChangeToStand() {
    ShowPoseSprites(bodyRenderers, standSprites, "Less StandSprites found than BodyRenderers");
    // Opens the eyes straight on the renderers, without blink, so a new pose starts with open eyes
    // even if they were shut before.
    OpenEyes();
}

void MWEPetController::PetVisualData::ChangeToSit() {
    ShowPoseSprites(bodyRenderers, sitSprites, "Less SitSprites found than BodyRenderers");
    OpenEyes();
}

void MWEPetController::PetVisualData::OpenEyes() {
    ShowEyes(*this, true);
}

void MWEPetController::PetVisualData::CloseEyes() {
    ShowEyes(*this, false);
}

bool MWEPetController::PetVisualData::AreEyesOpen() const {
    return eyesOpenRenderer && eyesOpenRenderer->Enabled();
}

// --- Pose-saved parts.

const std::vector<MWEPetController::PoseSavedPart>& MWEPetController::PoseSavedParts() {
    using P = MWEPetController;
    using V = PetVisualData;
    using S = PetSocketData;
    // Built once, on first use. In each row the two names and the two member pointers have to lead
    // to the same part, so a renamed or moved member needs both changed.
    static const std::vector<PoseSavedPart> parts{
        {"visualData", "bodyTransform", &PosePart<&P::visualData, &V::bodyTransform>},
        {"visualData", "headTransform", &PosePart<&P::visualData, &V::headTransform>},
        {"visualData", "rightShoe", &PosePart<&P::visualData, &V::rightShoe>},
        {"visualData", "leftShoe", &PosePart<&P::visualData, &V::leftShoe>},
        {"socketData", "hat", &PosePart<&P::socketData, &S::hat>},
        {"socketData", "mouth", &PosePart<&P::socketData, &S::mouth>},
        {"socketData", "shoesFront", &PosePart<&P::socketData, &S::shoesFront>},
        {"socketData", "shoesBack", &PosePart<&P::socketData, &S::shoesBack>},
        {"socketData", "outfit", &PosePart<&P::socketData, &S::outfit>},
        {"socketData", "neck", &PosePart<&P::socketData, &S::neck>},
        {"socketData", "glasses", &PosePart<&P::socketData, &S::glasses>},
    };
    return parts;
}

Engine::Component* MWEPetController::GetObjectFromPath(const std::vector<std::string>& path) {
    return FindPoseSavedPart(PoseSavedParts(), *this, path);
}

// --- Life.

void MWEPetController::WhenCreated() {
    Fill(draggableObject);
    if (draggableObject)
        if (Ref<Core::MWPhysics> physics = draggableObject->Physics())
            // The pet is touched by its outline, which the pose table gives per pose. It is made afresh each time,
            // so it is not saved.
            ReplaceTouchCollider(*physics, Owner()).SetHideFlags(Engine::HideFlags::DontSave);
    // Forced because _charState starts as Standing: an unforced change to that same pose would
    // return early and leave the sprites unset.
    ChangeState(_charState, true, true);
    if (Ref<MWEPetDataHolder> data = MWEPetDataHolder::Instance)
        ac = data->SoundInHand(*this);
    Ref<Core::MWGameManager> game = Core::MWGameManager::Instance();
    const bool loading = game && game->IsLoading();
    // A pet made outside loading starts dirty about half the time, on a draw above 0.5. While the
    // game loads no draw is made, so a restored pet is not dirtied at random.
    if (!loading && standDirtPattern && Engine::GameRandom().Range(0.f, 1.f) > 0.5f)
        SetDirtPatterns();
}

void MWEPetController::WhenStarted() {
    if (draggableObject)
        draggableObject->SetTapDelay(0);
}

void MWEPetController::WhenEnabled() {
    Ref<MWSocket> socket = draggableObject ? draggableObject->CurrentSocketParent() : nullptr;
    if (socket) {
        // Sat back into its socket, so the socket's pose and sorting apply again.
        socket->Remove(*draggableObject);
        // tag points into found, so found has to live until Receive returns. With no matching tag
        // on the draggable, null is passed.
        const Core::MWSocketTag* tag = nullptr;
        std::optional<Core::MWSocketTag> found = draggableObject->ContainsSocketTag(socket->socketTag);
        if (found)
            tag = &*found;
        socket->Receive(*draggableObject, tag, true);
    } else {
        // Unforced: a pet already standing is left alone, while one that was sitting or sleeping
        // and has no socket gets up.
        ChangeState(CharState::Standing, false, true);
    }
    OpenEyes();
}

void MWEPetController::WhenDestroyed() {
    LetGoOfCharacter();
}

// --- Pose.

void MWEPetController::ChangeState(CharState newState, bool force, bool isReceiving) {
    // Without force, a repeat of the current pose does nothing and raises no event.
    // ForceUpdateSprites and others that need the pose applied again pass force.
    if (!force && newState == _charState)
        return;
    // Stored before anything is raised, so handlers of OnStand, OnSit and OnStateChanged read the
    // new pose from charState().
    _charState = newState;
    switch (newState) {
    case CharState::Standing:
        visualData.ChangeToStand();
        EnableBody();
        OnStand.Raise(Ref<MWBehaviour>(this));
        // The sloth's head is 0.166 lower when sitting. Both poses set absolute local positions,
        // so repeated changes do not add up.
        if (bodyType == PetBodyType::Sloth)
            for (const Ref<SpriteRenderer>& r : visualData.headRenderers)
                if (r)
                    r->GetTransform().SetLocalPosition({0, 0, 0});
        if (_dirtPatterns)
            SetDirtPatterns();
        break;
    case CharState::Sitting:
        GetTransform().SetLocalScale({1, 1, 1});
        visualData.ChangeToSit();
        EnableBody();
        OnSit.Raise(Ref<MWBehaviour>(this));
        if (bodyType == PetBodyType::Sloth)
            for (const Ref<SpriteRenderer>& r : visualData.headRenderers)
                if (r)
                    r->GetTransform().SetLocalPosition({0, -0.166f, 0});
        if (_dirtPatterns)
            SetDirtPatterns();
        break;
    // These poses keep the body sprites of the pose before, and no event of their own is raised
    // here. The pose table and OnStateChanged still follow below.
    case CharState::Sleeping:
    case CharState::None:
        break;
    }
    if (!editSession)
        if (Ref<MWEPetDataHolder> data = MWEPetDataHolder::Instance)
            data->GetData(*this, isReceiving);
    // Raised last, once sprites, sockets and pose data have been dealt with, because what the pet
    // wears updates its look on this event.
    OnStateChanged.Raise(newState);
}

void MWEPetController::ForceUpdatePositions() {
    if (Ref<MWEPetDataHolder> data = MWEPetDataHolder::Instance)
        data->GetData(*this, true);
    ChangeState(_charState, true, true);
}

void MWEPetController::ForceUpdateSprites() {
    ChangeState(_charState, true, true);
    removeShampooPS();
}

// This method and the two after it only announce a pose: they raise the event and leave
// _charState, sprites and positions untouched.
void MWEPetController::ChangedToSit() {
    if (OnSit.Count() > 0)
        OnSit.Raise(Ref<MWBehaviour>(this));
}
void MWEPetController::ChangedToStand() {
    if (OnStand.Count() > 0)
        OnStand.Raise(Ref<MWBehaviour>(this));
}
void MWEPetController::ChangedToSleep() {
    if (OnSleep.Count() > 0)
        OnSleep.Raise(Ref<MWBehaviour>(this));
}

// Reaches the outfit and shoe sockets; hat, mouth, neck and glasses stay as they are. It lasts
// until EnableBody, which each applied change to standing or sitting calls.
void MWEPetController::DisableBody() {
    for (const Ref<MWSocket>& s : {socketData.outfit, socketData.shoesBack, socketData.shoesFront})
        if (s)
            s->Owner().SetActive(false);
}

void MWEPetController::EnableBody() {
    for (const Ref<MWSocket>& s : {socketData.outfit, socketData.shoesBack, socketData.shoesFront})
        if (s && !s->Owner().ActiveSelf())
            s->Owner().SetActive(true);
}

void MWEPetController::HideCharacter() {
    // forcedHidden is set before the object goes off and cleared after it comes back on, so code
    // that runs during either switch still reads true.
    forcedHidden = true;
    Owner().SetActive(false);
}
void MWEPetController::ShowCharacter() {
    Owner().SetActive(true);
    forcedHidden = false;
}

// --- Eyes.

void MWEPetController::OpenEyes() {
    blink.Open(*this, visualData, _charState == CharState::Sleeping);
}

void MWEPetController::CloseEyes() {
    blink.Close(*this, visualData);
}

void MWEPetController::OpenCharacterEyes(bool lock) {
    blink.RestartOpen(*this, visualData, _charState == CharState::Sleeping, lock);
}

void MWEPetController::CloseCharacterEyes(bool lock) {
    blink.RestartClosed(*this, visualData, lock);
}

// --- Sound.

void MWEPetController::playSound() {
    if (!ac || ac->IsPlaying())
        return;
    ac->Play();
    Ref<MWEPetDataHolder> data = MWEPetDataHolder::Instance;
    // The loop is cut after soundInHandDuration, or after 5 s without a pose table. stopSound is
    // named by text here, in pauseSound and in the registration, so a rename has to reach all
    // three.
    Engine::Invoke(*this, "stopSound", data ? data->soundInHandDuration : 5.f);
}

void MWEPetController::pauseSound() {
    if (ac && ac->IsPlaying()) {
        ac->Stop();
        // Without the cancel the old timer would cut the next loop short: started at 0 s with a 5
        // s limit, stopped at 2 s and started again at 3 s, the loop would end at 5 s, after only
        // 2 s.
        Engine::CancelInvoke(*this, "stopSound");
    }
}

void MWEPetController::stopSound() {
    if (ac && ac->IsPlaying())
        ac->Stop();
}

void MWEPetController::HandleVisible(Ref<MWBehaviour>) {
    playSound();
}
void MWEPetController::HandleInvisible(Ref<MWBehaviour>) {
    pauseSound();
}
void MWEPetController::HandleManualAdd(Ref<MWBehaviour>) {
    pauseSound();
}

// --- Names.

std::string MWEPetController::GetGroupString(PetBodyType type) {
    // Indexed by the enum's number, so the order has to follow PetBodyType. A value outside the
    // list comes back as digits: 9 gives "9".
    static const char* const names[] = {"Dog", "Cat", "Hamster", "Bird", "Lizard", "Sloth", "Bunny"};
    const int t = static_cast<int>(type);
    return t >= 0 && t < 7 ? names[t] : std::to_string(t);
}

// --- Registration.

MW_REGISTER(MWEPetController::PetVisualData, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEPetController+PetVisualData");
    using V = MWEPetController::PetVisualData;
    // PoseSavedParts spells some of these names, and those of PetSocketData, in its paths, so both
    // places change together.
    MW_FIELDS(V, standSprites, sitSprites, bodyTransform, headTransform, bodyRenderers, headRenderers, rightShoe,
              leftShoe, eyesCloseRenderer, eyesOpenRenderer);
}
MW_REGISTER(MWEPetController::PetSocketData, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEPetController+PetSocketData");
    using S = MWEPetController::PetSocketData;
    MW_FIELDS(S, hat, mouth, shoesFront, shoesBack, outfit, neck, glasses);
}
// draggableObject and ac are not registered; WhenCreated looks them up afresh.
MW_REGISTER(MWEPetController, Core::MWInteractive) {
    using P = MWEPetController;
    MW_FIELDS(P, colorShades, bodyType, visualData, socketData, mouthOffset, hatOffset, sitDirtPattern,
              standDirtPattern, forcedHidden, editSession);
    type.Field<&P::_charState>("_charState");
    type.Field<&P::_dirtPatterns>("_dirtPatterns");
    type.Event<&P::OnSleep>("OnSleep");
    type.Event<&P::OnSit>("OnSit");
    type.Event<&P::OnStand>("OnStand");
    type.Event<&P::OnPointerDownEvent>("OnPointerDownEvent");
    type.Event<&P::OnPointerUpEvent>("OnPointerUpEvent");
    type.Event<&P::OnDoubleClickEvent>("OnDoubleClickEvent");
    type.Event<&P::OnHoldNotMovedEvent>("OnHoldNotMovedEvent");
    type.Event<&P::OnChangeColor>("OnChangeColor");
    type.Operation<&P::OpenEyes>("OpenEyes");
    type.Operation<&P::CloseEyes>("CloseEyes");
    type.Operation<&P::ChangeToStanding>("ChangeToStanding");
    type.Operation<&P::ChangeToSit>("ChangeToSit");
    type.Operation<&P::ForceUpdatePositions>("ForceUpdatePositions");
    type.Operation<&P::ForceUpdateSprites>("ForceUpdateSprites");
    type.Operation<&P::HideCharacter>("HideCharacter");
    type.Operation<&P::ShowCharacter>("ShowCharacter");
    type.Operation<&P::OpenCharacterEyes>("OpenCharacterEyes");
    type.Operation<&P::CloseCharacterEyes>("CloseCharacterEyes");
    type.Operation<&P::removeShampooPS>("removeShampooPS");
    type.Operation<&P::SetDirtPatterns>("SetDirtPatterns");
    type.Operation<&P::ResetDirtPatterns>("ResetDirtPatterns");
    type.Operation<&P::ResetPatterns>("ResetPatterns");
    type.Operation<&P::ResetDye>("ResetDye");
    type.Operation<&P::playSound>("playSound");
    type.Operation<&P::pauseSound>("pauseSound");
    type.Operation<&P::stopSound>("stopSound");
}

} // namespace Mirrowen::Extensions
