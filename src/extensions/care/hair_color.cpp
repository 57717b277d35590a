// The hair dye, and the shampoo that washes it out, dragged over a doll.
#include <cmath>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/global_scheduler.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/care/care_items.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/wearables/wig.hpp"

namespace Mirrowen::Extensions {

using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

namespace {
// Dragging the item over a socket with its tag finds the doll above it, picks the target colour
// and, if the hair differs from that, spawns a tinted effect, plays the sound and recolours the
// hair and the matching things in the wig socket. The colour comparison also ends repeated drag
// calls early: after the first pass the hair already matches. Dyeing and washing out share this
// one path and differ only in the target colour and the flag left on the doll.
bool SameCareColor(Engine::Color a, Engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // The distance is squared, so the limit means 0.00001: one step of 1/255 in a single channel
    // gives about 0.000015 and counts as another colour.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
} // namespace

void MWEHairColor::WhenDestroyed() {
    // The effect hangs under the doll's socket, not under this item, so it would otherwise outlast
    // the item until its own timer ended.
    if (createdPs)
        Engine::Destroy(*createdPs);
}

void MWEHairColor::OnOverSocketDrag(Ref<Core::MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != myTag.name)
        return;
    charController = socket->GetInParent<MWECharacterController>(true);
    if (!charController)
        return;
    auto& v = charController->visualData;
    const Engine::Color color = removeColor ? v.originalHairColor : myColor;
    if (!v.hairRenderer || SameCareColor(v.hairRenderer->GetColor(), color))
        return;
    CreateParticleSystem(*socket, color);
    PlayOnce(*this, effectSound);
    v.isHairColorChanged = !removeColor;
    v.hairRenderer->SetColor(color);
    if (v.hairRenderer2)
        v.hairRenderer2->SetColor(color);
    if (Ref<MWSocket> wig = charController->socketData.wig) {
        for (const Ref<Core::MWDraggableObject>& item : wig->DraggablesList()) {
            if (!item)
                continue;
            if (Ref<MWEWig> w = item->Get<MWEWig>(); w && w->actAsHairExtension && w->GetSpriteRenderer())
                w->GetSpriteRenderer()->SetColor(color);
            std::string name = item->Owner().Name();
            for (char& ch : name)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            Engine::Transform& t = item->GetTransform();
            // The tinted part of a roller is the second child of its first child; both counts are
            // checked before the children are fetched.
            if (name.find("hair_roller") != std::string::npos && t.ChildCount() > 0 && t.Child(0)->ChildCount() > 1)
                if (Ref<Engine::SpriteRenderer> r = t.Child(0)->Child(1)->Owner().Get<Engine::SpriteRenderer>())
                    r->SetColor(color);
        }
    }
}

void MWEHairColor::CreateParticleSystem(MWSocket& socket, Engine::Color color) {
    if (!ps)
        return;
    Engine::SceneObject* effect = Engine::SceneObject::Instantiate(*ps, &socket.GetTransform());
    effect->GetTransform().SetPosition(socket.GetTransform().Position());
    effect->GetTransform().SetEulerAngles({0, 0, 0});
    effect->SetHideFlags(Engine::HideFlags::DontSave);
    effect->SetActive(true);
    // Stays 0 when the effect's root has no particle system, and the effect is then destroyed
    // without a delay.
    float duration = 0;
    for (const Ref<Engine::ParticleSystem>& system : effect->GetAllInChildren<Engine::ParticleSystem>(true)) {
        system->startColor = color;
        system->Play(false);
    }
    if (Ref<Engine::ParticleSystem> main = effect->Get<Engine::ParticleSystem>())
        duration = main->duration;
    // Only the newest effect is remembered; earlier ones rely on their timed destruction.
    createdPs = Ref<Engine::SceneObject>(effect);
    Engine::Destroy(*effect, duration);
}

MW_REGISTER(MWEHairColor, Core::MWInteractive) {
    using T = MWEHairColor;
    type.FullName("Mirrowen.Custom.MWEHairColor");
    MW_FIELDS(T, myTag, myColor, ps, effectSound, removeColor);
}

} // namespace Mirrowen::Extensions
