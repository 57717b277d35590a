/*
 * Looks up what a pet needs for its kind and pose, and applies it: where its parts sit, the
 * outline of its drag collider and its sounds. The tables are searched from the front by kind, and
 * for placements by pose too, and the first match wins. The pose is read from the pet itself, so
 * it must be set before GetData is called. Where a table has no entry, that step is skipped or an
 * empty result comes back. Sounds are set up by SoundOn and set going separately by Started.
 */
#include "extensions/pets/pet_poses.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll_poses.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Extensions {

using PetStateSave = MWEPetDataHolder::PositionInfos::StateSave;

// Returns null for a pose that was never recorded. The pointer leads into allStates, so it must
// not be kept across SetData, which changes that list.
const PetStateSave* MWEPetDataHolder::PositionInfos::Find(const MWEPetController& pet) const {
    for (const PetStateSave& s : allStates)
        if (s.charType == pet.bodyType && s.charState == pet.charState())
            return &s;
    return nullptr;
}

void MWEPetDataHolder::PositionInfos::LoadData(MWEPetController& pet) const {
    if (const PetStateSave* state = Find(pet))
        PlacePoseParts(pet, state->data);
    // The pet's own offsets are added to the position a part has now, so the recorded placement
    // has to come first. A mouth recorded at y 1.0 with an offset of 0.2 ends at 1.2, and loading
    // the pose again starts from 1.0 once more.
    auto shift = [](Engine::Component* c, Engine::Vec2 by) {
        if (!c)
            return;
        const Engine::Vec3 p = c->GetTransform().LocalPosition();
        c->GetTransform().SetLocalPosition({p.x + by.x, p.y + by.y, p.z});
    };
    shift(pet.socketData.mouth.Get(), pet.mouthOffset);
    shift(pet.socketData.hat.Get(), pet.hatOffset);
}

void MWEPetDataHolder::PositionInfos::SetData(MWEPetController& pet) {
    PetStateSave entry;
    entry.charType = pet.bodyType;
    entry.charState = pet.charState();
    entry.data = RecordPoseParts<PetStateSave::ComponentData>(pet);
    // Entries with the same key are removed before the new one is added, so recording a pose again
    // replaces it and Find cannot meet an outdated one first.
    std::erase_if(allStates, [&](const PetStateSave& s) { return s.SameKey(entry); });
    allStates.push_back(std::move(entry));
}

// The parts are placed on every call; the collider outline is refitted only on request.
void MWEPetDataHolder::GetData(MWEPetController& pet, bool updatePolygonColliders) const {
    positionInfos.LoadData(pet);
    if (updatePolygonColliders)
        LoadSprites(pet);
}

void MWEPetDataHolder::LoadSprites(MWEPetController& pet) const {
    const SpritesSave* found = nullptr;
    for (const SpritesSave& s : statesSprites)
        if (s.charType == pet.bodyType) {
            found = &s;
            break;
        }
    Ref<Core::MWDraggableObject> draggable = pet.DraggableObject();
    Ref<Core::MWPhysics> physics = draggable ? draggable->Physics() : nullptr;
    if (!found || !physics)
        return;
    // The outline can be fitted only to a polygon; with a collider of another shape the cast gives
    // null and the collider stays as it is.
    auto* polygon = dynamic_cast<Engine::PolygonCollider2D*>(physics->DraggableCollider().Get());
    if (polygon)
        FitOutlineToPose(*polygon, pet.charState(), found->sittingPoints, found->standingPoints);
}

// Returns null for a kind without settings, which the sound methods below turn into no sound.
const MWEPetDataHolder::PetSettings* MWEPetDataHolder::GetPetSettings(const MWEPetController& pet) const {
    for (const PetSettings& s : settings)
        if (s.bodyType == pet.bodyType)
            return &s;
    return nullptr;
}

namespace {

// A sound of the pet's own, following it at full volume and heard as if level with the camera.
Ref<Core::MWAudioController> SoundOn(MWEPetController& pet, const Ref<Engine::AudioClip>& clip, bool loop) {
    if (!clip)
        return {};
    // A looping sound is also asked to be kept, while a one-off is not. The controller comes back
    // set up but not yet playing.
    Ref<Core::MWAudioController> c = BorrowSound(pet, clip, {.keep = loop, .at = &pet});
    if (!c)
        return {};
    c->SetLoop(loop);
    c->SetLockZToCamera(true);
    c->SetVolume(1);
    return c;
}

// Passes an empty reference through, so callers can chain it without checking that there was a
// clip.
Ref<Core::MWAudioController> Started(Ref<Core::MWAudioController> c) {
    if (c)
        c->Play();
    return c;
}

} // namespace

Ref<Core::MWAudioController> MWEPetDataHolder::PlayPickupSound(MWEPetController& pet) const {
    const PetSettings* s = GetPetSettings(pet);
    if (!s || s->tapSounds.empty())
        return {};
    // The size is the end of the range, so three sounds give a pick of 0, 1 or 2. The empty list
    // has been turned away above.
    const int pick = Engine::GameRandom().Range(0, static_cast<int>(s->tapSounds.size()));
    return Started(SoundOn(pet, s->tapSounds[static_cast<std::size_t>(pick)], false));
}

// Hands back the looping sound without starting it, so the caller chooses when it begins;
// PlaySoundInHand starts it straight away.
Ref<Core::MWAudioController> MWEPetDataHolder::SoundInHand(MWEPetController& pet) const {
    const PetSettings* s = GetPetSettings(pet);
    return s ? SoundOn(pet, s->handSound, true) : nullptr;
}

Ref<Core::MWAudioController> MWEPetDataHolder::PlaySoundInHand(MWEPetController& pet) const {
    return Started(SoundInHand(pet));
}

Engine::PolygonCollider2D& MWEPetDataHolder::UpdatePolygonColliders(Engine::Transform& transform,
                                                                    Engine::PolygonCollider2D& collider,
                                                                    const std::vector<Engine::SpriteRenderer*>& r) {
    // Pets share the characters' outline code, so a change there affects both.
    return MWECharacterDataHolder::UpdatePolygonColliders(transform, collider, r);
}

MW_REGISTER(MWEPetDataHolder::PetSettings, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEPetDataHolder+PetSettings");
    using S = MWEPetDataHolder::PetSettings;
    MW_FIELDS(S, bodyType, handSound, tapSounds);
}
MW_REGISTER(MWEPetDataHolder::SpritesSave, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEPetDataHolder+SpritesSave");
    using S = MWEPetDataHolder::SpritesSave;
    MW_FIELDS(S, charType, sittingPoints, standingPoints);
}
MW_REGISTER(PetStateSave::ComponentData, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEPetDataHolder+PositionInfos+StateSave+ComponentData");
    using C = PetStateSave::ComponentData;
    MW_FIELDS(C, path, localPosition, localRotation, localScale);
}
MW_REGISTER(PetStateSave, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEPetDataHolder+PositionInfos+StateSave");
    MW_FIELDS(PetStateSave, charType, charState, data);
}
MW_REGISTER(MWEPetDataHolder::PositionInfos, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEPetDataHolder+PositionInfos");
    type.Field<&MWEPetDataHolder::PositionInfos::allStates>("allStates");
}
MW_REGISTER(MWEPetDataHolder, Engine::DataAsset) {
    using H = MWEPetDataHolder;
    MW_FIELDS(H, positionInfos, statesSprites, colorPalette, settings, soundInHandDuration);
}

} // namespace Mirrowen::Extensions
