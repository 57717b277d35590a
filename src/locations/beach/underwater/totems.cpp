/*
 * Gathers the sprite renderers under the first child, makes them transparent, and lets a repeating
 * timer light them in turn. On a turn PlayAnimation picks currentSpriteRenderer, FadeIn raises its
 * alpha and chains FadeOut, and both write through OnColorUpdated. Taps are a separate path that
 * only touches the particles and the click sound.
 */
#include "locations/beach/underwater/totems.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

namespace {

constexpr Color Unlit{1, 1, 1, 0}, Lit{1, 1, 1, 1};

// Depth first: an object's own renderers come before those of its children. This order decides
// which entry of totemsSounds goes with which renderer.
void Collect(Engine::Transform& t, std::vector<Ref<Engine::SpriteRenderer>>& out) {
    for (const Ref<Engine::SpriteRenderer>& r : t.Owner().GetAll<Engine::SpriteRenderer>())
        out.push_back(r);
    for (int i = 0; i < t.ChildCount(); ++i)
        Collect(*t.Child(i), out);
}

} // namespace

void MWCUnderwaterTotems::WhenStarted() {
    if (GetTransform().ChildCount() > 0)
        Collect(*GetTransform().Child(0), totems);
    for (const Ref<Engine::SpriteRenderer>& totem : totems)
        totem->SetColor(Unlit);
    ps = Owner().GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    clickable = Owner().GetInChildren<MWClickableObject>(true);
    if (clickable)
        clickable->OnPointerUp.Add<&MWCUnderwaterTotems::HandleOnPointerUp>(this);
    glow = Every(*this, time, &MWCUnderwaterTotems::PlayAnimation);
}

void MWCUnderwaterTotems::PlayAnimation() {
    if (totems.empty())
        return;
    currentSpriteRenderer = totems[static_cast<std::size_t>(index)];
    FadeIn();
    // Advanced after FadeIn, which still needs the old index for the sound. With three totems it
    // runs 0, 1, 2, 0.
    index = (index + 1) % static_cast<int>(totems.size());
}

void MWCUnderwaterTotems::FadeIn() {
    PlayTikiSound(index);
    const Color from = currentSpriteRenderer ? currentSpriteRenderer->GetColor() : Unlit;
    // Each half takes time / 2, so with the default 7 the glow rises for 3.5 seconds and falls for
    // 3.5, ending as the next turn is due.
    Tween::Value(Owner(), from, Lit, time / 2, [this](Color c) { OnColorUpdated(c); })
        .Ease(Engine::Ease::Linear)
        .OnComplete([this] { FadeOut(); });
}

void MWCUnderwaterTotems::FadeOut() {
    const Color from = currentSpriteRenderer ? currentSpriteRenderer->GetColor() : Lit;
    Tween::Value(Owner(), from, Unlit, time / 2, [this](Color c) { OnColorUpdated(c); }).Ease(Engine::Ease::Linear);
}

void MWCUnderwaterTotems::OnColorUpdated(Color colour) {
    if (currentSpriteRenderer)
        currentSpriteRenderer->SetColor(colour);
}

void MWCUnderwaterTotems::PlayTikiSound(int i) {
    // A totem without a matching entry glows in silence.
    if (i >= 0 && i < static_cast<int>(totemsSounds.size()))
        PlayOnce(*this, totemsSounds[static_cast<std::size_t>(i)], {.at = this});
}

void MWCUnderwaterTotems::HandleOnPointerUp() {
    const Ref<Engine::ParticleSystem> sparkles = ps ? ps->ParticleSystem() : nullptr;
    if (!sparkles || sparkles->IsPlaying())
        return;
    ps->Play();
    PlayOnce(*this, clickSound, {.at = this});
}

MW_COMPONENT(MWCUnderwaterTotems, MWBehaviour, time, clickSound, totemsSounds);

} // namespace Mirrowen::Locations
