/*
 * Keeps a list of the posters under the fingers and copies the newest one's pictures into the
 * empty frames. The camera manager's pointer events start Down or Up, which bring the list up to
 * date at the end of the frame and then wait for UpdateVis to redraw. Several of these routines
 * may overlap; each reads the list only after its waits, so the last to finish shows the latest
 * state.
 */
#include "locations/beautycontest/studio/poster_wall.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {
namespace {

// Posters are known by a part of their object's name, in any letter case, so renaming the prefab
// can stop the previews. The cast to unsigned char is needed because tolower is undefined for
// negative values.
bool IsPoster(const Engine::SceneObject& o) {
    std::string name = o.Name();
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.find("poster_beauty_contest") != std::string::npos;
}

// Gives null when there are too few children or the child has no renderer; callers must test the
// result.
Ref<Engine::SpriteRenderer> ChildPicture(const Engine::Transform& t, int index) {
    return index < t.ChildCount() ? t.Child(index)->Owner().Get<Engine::SpriteRenderer>() : nullptr;
}

} // namespace

void MWCBeautycontestPostersPreview::WhenStarted() {
    set.clear();
    if (const Ref<Core::MWCameraManager> camera = Core::MWCameraManager::Instance) {
        camera->onPointerDown.Add<&MWCBeautycontestPostersPreview::HandlePointerDown>(this);
        camera->onPointerUp.Add<&MWCBeautycontestPostersPreview::HandlePointerUp>(this);
    }
}

void MWCBeautycontestPostersPreview::HandlePointerDown() {
    Engine::StartRoutine(*this, Down());
}

void MWCBeautycontestPostersPreview::HandlePointerUp() {
    Engine::StartRoutine(*this, Up());
}

// Compares by identity against what each finger holds now. Without a camera manager nothing counts
// as held, so Up then empties the list.
bool MWCBeautycontestPostersPreview::IsHeld(const MWDraggableObject& poster) const {
    if (const Ref<Core::MWCameraManager> camera = Core::MWCameraManager::Instance)
        for (const Core::MWCameraManager::HeldFinger& finger : camera->InputsWithObjects())
            if (finger.data.holder.Get() == &poster)
                return true;
    return false;
}

Routine MWCBeautycontestPostersPreview::Down() {
    co_await Engine::EndOfFrame();
    if (const Ref<Core::MWCameraManager> camera = Core::MWCameraManager::Instance)
        for (const Core::MWCameraManager::HeldFinger& finger : camera->InputsWithObjects()) {
            const Ref<MWDraggableObject> poster = finger.data.holder.As<MWDraggableObject>();
            // Every press looks at all fingers again, so a poster already in the list must be
            // skipped to keep its place in the pick-up order.
            if (poster && IsPoster(poster->Owner()) && std::find(set.begin(), set.end(), poster) == set.end())
                set.push_back(poster);
        }
    co_await UpdateVis();
}

Routine MWCBeautycontestPostersPreview::Up() {
    co_await Engine::EndOfFrame();
    // Drops destroyed posters as well as released ones. With A and then B carried, letting go of B
    // leaves A, whose picture the frames show next.
    std::erase_if(set, [this](const Ref<MWDraggableObject>& p) { return !p || !IsHeld(*p); });
    co_await UpdateVis();
}

void MWCBeautycontestPostersPreview::ClearPreviews() {
    const Engine::Transform& wall = GetTransform();
    // Clears filled frames too, since it does not look at their sockets.
    for (int i = 0; i < wall.ChildCount(); ++i)
        for (int k = 1; k <= 2; ++k)
            if (const Ref<Engine::SpriteRenderer> preview = ChildPicture(*wall.Child(i), k))
                preview->SetSprite({});
}

// A frame is a child of the wall with a socket below it; its second and third children show the preview.
Routine MWCBeautycontestPostersPreview::UpdateVis() {
    co_await Engine::EndOfFrame();
    co_await NextFrame();
    co_await Engine::EndOfFrame();
    // A poster can be destroyed during the waits above, and last is dereferenced below without a
    // test, so dead entries must go first.
    std::erase_if(set, [](const Ref<MWDraggableObject>& p) { return !p; });
    if (set.empty()) {
        ClearPreviews();
        co_return;
    }
    const Ref<MWDraggableObject> last = set.back();
    const Ref<MWSprites> sprites = last->Sprites();
    const Ref<Engine::SpriteRenderer> main = sprites ? sprites->MainSprite() : nullptr;
    // The border lies on the second child of the poster's sprites object, where the photo stand
    // puts it.
    const Ref<Engine::SpriteRenderer> overlay = sprites ? ChildPicture(sprites->GetTransform(), 1) : nullptr;
    const Engine::Transform& wall = GetTransform();
    for (int i = 0; i < wall.ChildCount(); ++i) {
        const Engine::Transform& frame = *wall.Child(i);
        const Ref<MWSocket> socket = frame.Owner().GetInChildren<MWSocket>(true);
        if (!socket || socket->Count() > 0)
            continue;
        // A poster lacking a main picture or border clears that part of the preview, so nothing of
        // an earlier poster remains.
        if (const Ref<Engine::SpriteRenderer> preview = ChildPicture(frame, 1))
            preview->SetSprite(main ? main->GetSprite() : nullptr);
        if (const Ref<Engine::SpriteRenderer> preview = ChildPicture(frame, 2))
            preview->SetSprite(overlay ? overlay->GetSprite() : nullptr);
    }
}

// A save lets go of every finger: no preview is kept.
void MWCBeautycontestPostersPreview::WhenSaving() {
    set.clear();
    ClearPreviews();
}

MW_REGISTER(MWCBeautycontestPostersPreview, MWBehaviour) {}

} // namespace Mirrowen::Locations
