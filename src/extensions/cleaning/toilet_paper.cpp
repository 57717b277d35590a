/*
 * Keeps a roll's isEmpty flag and its picture in step. ChangeToEmpty and ChangeToFull set the flag
 * and then call Show, which puts the matching sprite on the draggable's main renderer. At the
 * start the stored flag is applied through the same two methods, and the draggable's destroy event
 * makes the roll full again.
 */
#include "extensions/cleaning/toilet_paper.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

namespace {
Ref<Engine::SpriteRenderer> MainOf(MWDraggableObject& d) {
    Ref<MWSprites> sprites = d.Sprites();
    return sprites ? sprites->MainSprite() : nullptr;
}
} // namespace

void MWEToiletPaper::WhenStarted() {
    FillFromCildren(spawner);
    if (!spawner)
        spawner = GetInChildren<Core::MWClickSpawner>(true);
    if (Ref<MWDraggableObject> d = GetObject<MWDraggableObject>())
        d->OnDestroyEvent.Add<&MWEToiletPaper::HandleDestroy>(this);
    // A missing holderSprite is just reported; the roll goes on to show its state.
    if (!holderSprite)
        Engine::LogWarning("<color=#ff1493ff><b><size=20>Please set up your toiletpaper properly (holderSprite)!</size>"
                           "</b></color> {}",
                           Owner().Name());
    if (isEmpty)
        ChangeToEmpty();
    else
        ChangeToFull();
}

void MWEToiletPaper::Show(const Ref<Engine::Sprite>& picture) {
    // Without a draggable, a main sprite or a picture the old look stays, though isEmpty has
    // changed already.
    if (Ref<MWDraggableObject> d = GetObject<MWDraggableObject>())
        if (Ref<Engine::SpriteRenderer> main = MainOf(*d); main && picture)
            main->SetSprite(picture);
}

void MWEToiletPaper::ChangeToEmpty() {
    isEmpty = true;
    Show(emptySprite);
}

void MWEToiletPaper::ChangeToFull() {
    isEmpty = false;
    Show(fullSprite);
}

void MWEToiletPaper::HandleDestroy() {
    ChangeToFull();
}

MW_REGISTER(MWEToiletPaper, MWInteractive) {
    using F = MWEToiletPaper;
    MW_FIELDS(MWEToiletPaper, fullSprite, emptySprite, holderSprite, isEmpty);
    type.Operation<&F::ChangeToEmpty>("ChangeToEmpty");
    type.Operation<&F::ChangeToFull>("ChangeToFull");
}

} // namespace Mirrowen::Extensions
