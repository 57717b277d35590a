/*
 * Works on a handshake of one frame: the hover event stores the chalk, its colour index and a
 * clamped place, and EachFrame uses them and clears the chalk again, so a frame with no new event
 * counts as the chalk having left. StartDrawing brings in a switched-off picture, EachFrame raises
 * its alpha, and the next picture in the ring goes to fading, where FadeOuts switches it off and
 * so frees it for drawing again.
 */
#include "locations/museum/cave/chalk_wall.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Locations {

void MWCMuseumCaveDrawing::WhenStarted() {
    if (!audioo.empty())
        audioControl.Attach(this, audioo.front(), {.spatialBlend = 1});
    hover = Get<MWHovering>();
    if (hover)
        hover->OnDraggableHoldHover.Add<&MWCMuseumCaveDrawing::ChalkHeld>(this);
    drawing = nullptr;
    ps = GetInChildren<Engine::ParticleSystem>(true);
    // A missing colour object still gets an empty entry, so that pool keeps the same indices as
    // pools.
    for (const Ref<Engine::SceneObject>& colour : pools)
        pool.push_back(colour ? colour->GetAllInChildren<Engine::SpriteRenderer>(true)
                              : std::vector<Ref<Engine::SpriteRenderer>>{});
}

// Only a chalk draws, and only one of a colour the wall has pictures for.
void MWCMuseumCaveDrawing::ChalkHeld(Ref<MWDraggableObject> draggable, Vec2 position) {
    const Ref<Extensions::MWEDataHolder> data = draggable->Get<Extensions::MWEDataHolder>();
    if (!data || data->strings != ChalkLabel)
        return;
    // StartDrawing and EachFrame index pool with chalkIndex unchecked and rely on this test.
    if (data->ints < 0 || data->ints >= static_cast<int>(pool.size()))
        return;
    chalk = draggable;
    chalkIndex = data->ints;
    const Vec2 middle = WorldPosition();
    // With the wall's middle at x 0, a chalk held at x 2 draws at 1.2.
    chalkPos = {std::clamp(position.x, middle.x - HalfWidth, middle.x + HalfWidth),
                std::clamp(position.y, middle.y - HalfHeight, middle.y + HalfHeight)};
}

void MWCMuseumCaveDrawing::StartDrawing() {
    const std::vector<Ref<Engine::SpriteRenderer>>& pictures = pool[chalkIndex];
    // If every picture is still showing, nothing starts; the search runs again each frame the
    // chalk is held, until a fade-out has freed one.
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
        const Ref<Engine::SpriteRenderer>& picture = pictures[i];
        if (!picture || picture->Enabled())
            continue;
        drawing = picture;
        picture->SetColor({1, 1, 1, 0});
        picture->SetEnabled(true);
        picture->GetTransform().SetPosition({chalkPos.x, chalkPos.y, 0});
        poolIndex = i;
        if (ps) {
            ps->GetTransform().SetPosition({chalkPos.x, chalkPos.y, 0});
            ps->Play();
        }
        if (chalkIndex < static_cast<int>(audioo.size())) {
            audioControl.Stop();
            audioControl.SetClip(audioo[chalkIndex]);
            audioControl.Play();
        }
        return;
    }
}

// Each picture asked to fade fades once, at its own pace.
void MWCMuseumCaveDrawing::FadeOuts() {
    const float drop = FadeOutSpeed * Engine::DeltaTime();
    std::erase_if(fading, [drop](const Ref<Engine::SpriteRenderer>& picture) {
        if (!picture)
            return true;
        Color c = picture->GetColor();
        // At 0.8 a second a full picture fades in about 1.25 seconds, and is switched off in the
        // frame after its alpha runs out.
        if (c.a <= 0) {
            picture->SetEnabled(false);
            return true;
        }
        c.a -= drop;
        picture->SetColor(c);
        return false;
    });
}

void MWCMuseumCaveDrawing::EachFrame() {
    FadeOuts();
    if (!chalk) {
        drawing = nullptr;
        audioControl.Stop();
        return;
    }
    if (!drawing)
        StartDrawing();
    if (drawing) {
        Color c = drawing->GetColor();
        c.a = std::min(1.f, c.a + Engine::DeltaTime());
        drawing->SetColor(c);
        if (c.a >= 1)
            drawing = nullptr;
        Engine::Transform& held = chalk->GetTransform();
        Vec3 angles = held.LocalEulerAngles();
        // The speed swings between -200 and 200 degrees a second, which rocks the chalk through
        // about 27 degrees (2 * 200 / 15).
        angles.z += std::sin(15 * Engine::Time()) * Engine::DeltaTime() * 200;
        held.SetLocalEulerAngles(angles);
    }
    chalk = nullptr;
    const std::vector<Ref<Engine::SpriteRenderer>>& pictures = pool[chalkIndex];
    if (pictures.empty())
        return;
    // The ring closes here: of three pictures, 0 follows 2. Listing a picture in fading twice
    // would make it fade at double speed, hence the search below.
    const int next = poolIndex + 1 < static_cast<int>(pictures.size()) ? poolIndex + 1 : 0;
    const Ref<Engine::SpriteRenderer>& older = pictures[next];
    if (older && older->Enabled() && std::find(fading.begin(), fading.end(), older) == fading.end())
        fading.push_back(older);
}

MW_COMPONENT(MWCMuseumCaveDrawing, MWBehaviour, pools, audioo);

} // namespace Mirrowen::Locations
