/*
 * Recolours one renderer of a doll when the object enters a matching hover region. The region
 * leads up to the doll's controller, and component picks the renderer: the face's exterior for
 * lipstick, the hair renderer for dye. A real change also marks the doll's visualData and plays
 * the sound.
 */
#include "extensions/effects/lipstick_and_hair_dye.hpp"

#include "core/sound/sounds.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_face.hpp"

namespace Mirrowen::Extensions {

namespace {
// Compares the squared distance over the four channels, which absorbs rounding. One channel off by
// 1/255 gives about 0.000015, far above the limit, so it counts as different.
bool SameEffectColour(Engine::Color a, Engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
} // namespace

void MWEColor::OnOverHoverEnter(Ref<Core::MWBehaviour>, Ref<Core::MWHovering> hover) {
    if (!hover || hover->hoverTag.name != socket.hoverTag.name)
        return;
    Ref<MWECharacterController> doll = hover->GetInParent<MWECharacterController>(true);
    if (!doll)
        return;
    Ref<Engine::SpriteRenderer> target;
    if (component == Component::Lipstick) {
        if (Ref<MWEEmotions> face = doll->GetInChildren<MWEEmotions>(true))
            target = face->exterior;
    } else if (component == Component::Hair) {
        target = doll->visualData.hairRenderer;
    }
    // A doll that already has this colour gets neither the flag nor the sound, so hovering again
    // is silent.
    if (!target || SameEffectColour(target->GetColor(), color))
        return;
    if (component == Component::Lipstick)
        doll->visualData.isLipsColorChanged = true;
    else
        doll->visualData.isHairColorChanged = true;
    target->SetColor(color);
    PlayOnce(*this, sound);
}

MW_REGISTER(MWEColor::Component, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEColor+Component");
    type.Values({{"Lipstick", MWEColor::Component::Lipstick}, {"Hair", MWEColor::Component::Hair}});
}
MW_REGISTER(MWEColor, Core::MWInteractive) {
    MW_FIELDS(MWEColor, component, color, socket, sound);
}

} // namespace Mirrowen::Extensions
