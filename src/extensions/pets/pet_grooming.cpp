// A pet's coat: the dirt it gets and loses, the shampoo bubbles that wash it, its fur patterns and the dyes.
#include <algorithm>

#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/pets/pet_poses.hpp"

namespace Mirrowen::Extensions {

using Engine::SpriteRenderer;

// --- Dirt.

void MWEPetController::SetDirtPatterns() {
    // The first call builds the dirt object under the body, and later calls only swap its picture
    // to suit the pose. Without a standing picture the pet gets no dirt, even when it sits.
    if (!standDirtPattern)
        return;
    const Ref<Engine::Sprite> sprite = _charState == CharState::Sitting ? sitDirtPattern : standDirtPattern;
    if (_dirtPatterns) {
        if (Ref<SpriteRenderer> r = _dirtPatterns->Get<SpriteRenderer>())
            if (_charState != CharState::Sitting || sitDirtPattern)
                r->SetSprite(sprite);
        return;
    }
    Ref<SpriteRenderer> body = visualData.bodyRenderers.empty() ? nullptr : visualData.bodyRenderers[0];
    Engine::SceneObject& dirt = *Engine::SceneObject::Create("DirtGO", Owner().GetScene());
    auto& renderer = dirt.Add<SpriteRenderer>();
    if (body)
        renderer.SetSharedMaterial(body->SharedMaterial());
    auto& group = dirt.Add<Engine::SortingGroup>();
    if (visualData.bodyTransform)
        dirt.GetTransform().SetParent(visualData.bodyTransform.Get(), false);
    if (body)
        dirt.GetTransform().SetLocalPosition(body->GetTransform().LocalPosition());
    group.SetSortingLayerName("S_INTERACTIVE");
    group.SetSortingOrder(bodyType == PetBodyType::Hamster ? 15 : 50);
    renderer.SetSprite(sprite);
    _dirtPatterns = Ref<Engine::SceneObject>(&dirt);
}

void MWEPetController::ResetDirtPatterns() {
    // Destroyed rather than switched off, so that washed-off dirt leaves nothing behind in the save.
    if (_dirtPatterns)
        Engine::Destroy(*_dirtPatterns);
    // An empty reference makes the next SetDirtPatterns build a new object.
    _dirtPatterns = nullptr;
}

// --- Shampoo.

void MWEPetController::addShampoo(Ref<Engine::SceneObject> bubbles, Ref<Engine::AudioClip> bubbleSound,
                                  float resetAfter) {
    // One copy of the bubbles goes on the first head renderer and one on the first body renderer,
    // so nothing starts unless both are there.
    if (!bubbles || visualData.headRenderers.empty() || visualData.bodyRenderers.empty() ||
        !visualData.headRenderers[0] || !visualData.bodyRenderers[0])
        return;
    SpriteRenderer& head = *visualData.headRenderers[0];
    SpriteRenderer& body = *visualData.bodyRenderers[0];
    Engine::SceneObject* onHead = Engine::SceneObject::Instantiate(*bubbles, &head.GetTransform());
    onHead->SetHideFlags(Engine::HideFlags::DontSave);
    onHead->GetTransform().SetLocalPosition({0, 0, 0});
    onHead->SetActive(true); // templates are kept switched off
    if (Ref<Engine::SortingGroup> g = onHead->Get<Engine::SortingGroup>())
        g->SetSortingOrder(1021);
    // Only the head copy is remembered. The body copy is found again later by looking for a
    // particle system below the body renderer.
    _headBubble = Ref<Engine::SceneObject>(onHead);

    Engine::SceneObject* onBody = Engine::SceneObject::Instantiate(*bubbles, &body.GetTransform());
    onBody->SetHideFlags(Engine::HideFlags::DontSave);
    onBody->SetActive(true);
    if (Ref<Engine::ParticleSystem> ps = onBody->GetInChildren<Engine::ParticleSystem>(true)) {
        // The shampoo ends no later than the effect itself: with resetAfter 5 and a duration of 3,
        // it is removed after 3 seconds.
        resetAfter = std::min(resetAfter, ps->duration);
        // The bubbles rise from the pet's own silhouette.
        if (body.GetSprite())
            if (Engine::Mesh* mesh = Core::MWUtilities::SpriteToMesh(*body.GetSprite())) {
                ps->shape = Engine::EmitShape::Mesh;
                // The triangles are indices into the vertices, so both must come from the same
                // mesh, and the list the copy came with is emptied first.
                ps->meshVertices.clear();
                for (const Engine::Vec3& v : mesh->vertices)
                    ps->meshVertices.push_back({v.x, v.y});
                ps->meshTriangles = mesh->triangles;
                // The shape has been copied out by now, so the temporary mesh can go.
                Engine::DestroyImmediate(*mesh);
            }
    }
    // Kinds not listed keep the body placement and the scale of the template.
    switch (bodyType) {
    case PetBodyType::Hamster:
    case PetBodyType::Bird:
        onBody->GetTransform().SetLocalPosition({0, 0, 0});
        onBody->GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
        onHead->GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
        break;
    case PetBodyType::Dog:
        onBody->GetTransform().SetLocalPosition({-0.1f, 0.2f, 0});
        break;
    case PetBodyType::Cat:
        onBody->GetTransform().SetLocalPosition({0.1f, 0.2f, 0});
        break;
    default:
        break;
    }
    // The sound loops, so it plays on until removeShampooPS stops it.
    if (bubbleSound)
        _shampooAudio = PlayOnce(*this, bubbleSound, {.loop = true, .at = &body});
    Engine::Invoke(*this, "removeShampooPS", resetAfter);
}

// Ends the shampoo, whether its time has run out or it is cut short. The dirt goes only if a
// particle system is found on the body, so calling this on a pet without shampoo leaves its dirt
// alone.
void MWEPetController::removeShampooPS() {
    // After an early end the pending call must not stay, or it would cut short a shampoo started
    // later.
    Engine::CancelInvoke(*this, "removeShampooPS");
    if (!visualData.bodyRenderers.empty() && visualData.bodyRenderers[0])
        if (Ref<Engine::ParticleSystem> ps = visualData.bodyRenderers[0]->GetInChildren<Engine::ParticleSystem>(true)) {
            Engine::DestroyImmediate(ps->Owner());
            ResetDirtPatterns();
        }
    if (_headBubble)
        Engine::DestroyImmediate(*_headBubble);
    _headBubble = nullptr;
    if (!visualData.headRenderers.empty() && visualData.headRenderers[0])
        if (Ref<Engine::ParticleSystem> ps = visualData.headRenderers[0]->GetInChildren<Engine::ParticleSystem>(true))
            Engine::DestroyImmediate(ps->Owner());
    if (_shampooAudio)
        _shampooAudio->Stop();
    _shampooAudio = nullptr;
}

// The answer comes from the scene and not from a flag: a particle system below the first body
// renderer counts as shampoo.
bool MWEPetController::hasShampooPS() const {
    if (visualData.bodyRenderers.empty() || !visualData.bodyRenderers[0])
        return false;
    return static_cast<bool>(visualData.bodyRenderers[0]->GetInChildren<Engine::ParticleSystem>(true));
}

// Neither argument plays a part; the call just ends the shampoo, which washes off the dirt if
// bubbles are on the body.
void MWEPetController::SortHatAndMask(Ref<Engine::SceneObject>, Ref<Engine::SceneObject>) {
    removeShampooPS();
}

// --- Patterns and dye.

void MWEPetController::ApplyPatterns(Ref<Engine::Sprite> sitPattern, Ref<Engine::Sprite> standPattern) {
    // Slot 1 of each list holds the pattern, so a shorter list is lengthened first; slot 0 is left
    // as it was. Only the lists change here, no renderer is touched.
    for (Sprites* list : {&visualData.sitSprites, &visualData.standSprites})
        if (list->size() < 2)
            list->resize(2);
    visualData.sitSprites[1] = sitPattern;
    visualData.standSprites[1] = standPattern;
}

void MWEPetController::ResetPatterns() {
    ApplyPatterns(nullptr, nullptr);
}

// The pattern index picks the same slot in the body and head lists, so index 1 colours the second
// renderer of each. A list too short for it is passed over, while a bad palette index stops the
// whole call before the event is raised.
void MWEPetController::Dye(int patternIndex, int paletteIndex) {
    Ref<MWEPetDataHolder> data = MWEPetDataHolder::Instance;
    if (patternIndex < 0 || paletteIndex < 0 || !data || paletteIndex >= static_cast<int>(data->colorPalette.size()))
        return;
    const Engine::Color c = data->colorPalette[static_cast<std::size_t>(paletteIndex)];
    for (Renderers* list : {&visualData.bodyRenderers, &visualData.headRenderers})
        if (patternIndex < static_cast<int>(list->size()) && (*list)[static_cast<std::size_t>(patternIndex)])
            (*list)[static_cast<std::size_t>(patternIndex)]->SetColor(c);
    OnChangeColor.Raise(Ref<MWBehaviour>(this));
}

// Puts back the pattern's own colour from colorShades, either at once or by a fade from the colour
// showing now. Unlike Dye, it does not raise OnChangeColor.
void MWEPetController::UnDye(int patternIndex, bool lerp) {
    if (patternIndex < 0 || patternIndex >= static_cast<int>(colorShades.size()))
        return;
    const Engine::Color own = colorShades[static_cast<std::size_t>(patternIndex)];
    for (Renderers* list : {&visualData.bodyRenderers, &visualData.headRenderers}) {
        if (patternIndex >= static_cast<int>(list->size()))
            continue;
        const Ref<SpriteRenderer>& r = (*list)[static_cast<std::size_t>(patternIndex)];
        if (!r)
            continue;
        if (lerp)
            Engine::StartRoutine(*this, LerpColor(r, r->GetColor(), own), "LerpColor");
        else
            r->SetColor(own);
    }
}

void MWEPetController::ResetDye(bool lerp) {
    // The count comes from colorShades, so a renderer with no shade listed for its slot keeps its
    // dye.
    for (int i = 0; i < static_cast<int>(colorShades.size()); ++i)
        UnDye(i, lerp);
}

Engine::Routine MWEPetController::LerpColor(Ref<SpriteRenderer> renderer, Engine::Color from, Engine::Color to) {
    Engine::Color c = from;
    float t = 0;
    do {
        // Each pass moves on from the colour already reached, by a share t that itself grows, so
        // the change is not linear. About half the difference is gone after 15 passes, or 0.3
        // seconds, and the rest closes ever faster.
        c = c + (to - c) * std::clamp(t, 0.f, 1.f);
        // t grows by 1/150 a pass, which makes about 150 passes of 0.02 seconds, or roughly three
        // seconds.
        t += 0.02f / 3;
        // The renderer may be destroyed during a wait, so it is checked again on every pass.
        if (!renderer)
            co_return;
        renderer->SetColor(c);
        co_await Engine::Seconds(0.02f);
    } while (t < 1);
}

} // namespace Mirrowen::Extensions
