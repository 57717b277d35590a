/*
 * Switches hidden gifts on and keeps, for each scene, a text file with the paths of the gifts
 * already revealed. Unlock raises GlobalGiftUnlocked, which leads the scene's saver to add the
 * path to its file; after a load the saver matches the file against the gifts still hidden and
 * passes them to InstantUnlock, which leaves that event alone, so a restore writes nothing. Both
 * ways switch the object on before raising GiftUnlocked and end by destroying the gift component.
 */
#include "features/rewards/hidden_gift.hpp"

#include "features/rewards/room_floor.hpp"

#include <algorithm>
#include <sstream>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/move_to_target.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/music_and_media/photographer.hpp"
#include "storage/file_interface_extensions.hpp"
#include "storage/file_interface_sandbox.hpp"
#include "storage/simple_file_interface.hpp"

namespace Mirrowen::Features {

MW_ENUM(GiftType, FlyToPositon, Draggable, Nothing);
MW_COMPONENT(MWGiftItem, MWBehaviour, type, particleSystemPrefab, RoomTag);
MW_COMPONENT(RevealedGiftsSaver, MWBehaviour);

namespace {
// Without a camera manager or camera this is the origin, so the difference of two readings is zero
// and nothing gets shifted.
Vec3 CameraPosition() {
    const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    const Engine::Transform* camera = cameras ? cameras->CameraTransform() : nullptr;
    return camera ? camera->Position() : Vec3{};
}
} // namespace

// Looks at the object's own switch, not its parents'. The pending check matters because a
// GiftUnlocked handler may switch the object off again, as GiftUnlockTag does: without it such a
// gift could count as hidden until its component is really gone.
bool MWGiftItem::IsHidden() const {
    return !Owner().ActiveSelf() && Enabled() && !IsDestroyed() && !IsDestroyPending();
}

std::vector<Ref<MWGiftItem>> MWGiftItem::GetAllEnabledGifts() {
    std::vector<Ref<MWGiftItem>> gifts = Core::MWUtilities::FindAllComponentsOfType<MWGiftItem>();
    // Going backwards, the element moved in from the end has already been checked, so none is
    // skipped. The order is lost: of A, B, C with just A revealed, C takes A's place and C, B
    // remain.
    for (std::size_t i = gifts.size(); i-- > 0;) {
        if (!gifts[i]->IsHidden()) {
            gifts[i] = std::move(gifts.back());
            gifts.pop_back();
        }
    }
    return gifts;
}

std::vector<Ref<MWGiftItem>> MWGiftItem::GetRandomGifts(int count, std::optional<int> seed) {
    std::vector<Ref<MWGiftItem>> gifts = GetAllEnabledGifts();
    if (gifts.empty())
        return gifts;
    if (seed)
        Core::MWUtilities::Shuffle(gifts, *seed);
    else
        Core::MWUtilities::Shuffle(gifts);
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge number
    // and keep every gift. Asking for 3 when 2 are hidden gives 2.
    gifts.resize(std::min(gifts.size(), static_cast<std::size_t>(std::max(count, 0))));
    return gifts;
}

Engine::SceneObject* MWGiftItem::GetRandomGift() {
    const std::vector<Ref<MWGiftItem>> gifts = GetRandomGifts(1);
    return gifts.empty() ? nullptr : &gifts.front()->Owner();
}

// For a gift that sits directly under a socket: the socket is told that it holds the gift. Without
// a parent, a socket on it, or a draggable on the gift, nothing happens.
void MWGiftItem::ReceiveInParentSocket() {
    Engine::Transform* parent = GetTransform().Parent();
    if (!parent)
        return;
    const Ref<MWSocket> socket = parent->Owner().Get<MWSocket>();
    const Ref<MWDraggableObject> draggable = Get<MWDraggableObject>();
    if (socket && draggable)
        socket->Receive(*draggable);
}

void MWGiftItem::Unlock(int pointerId, Vec3 point) {
    const Ref<MWGiftItem> self(this);
    // Must come before the events: a handler may switch the object off again, and switching it on
    // afterwards would undo that.
    Owner().SetActive(true);
    const Vec3 cameraBefore = CameraPosition();
    GiftUnlocked.Raise(self, true);
    GlobalGiftUnlocked.Raise(self);
    // The point keeps its place on the screen when a handler moved the camera.
    const Vec3 moved = CameraPosition() - cameraBefore;
    // With the camera going from x 10 to x 25 in a handler, a point at x 3 becomes 18. The depth
    // is left alone.
    point.x += moved.x;
    point.y += moved.y;

    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    switch (type) {
    case GiftType::Draggable: {
        GetTransform().SetPosition({point.x, point.y, GetTransform().Position().z});
        // The delayed check below is given the draggable and captures it by reference handle,
        // because this component is destroyed at the end of Unlock, before the delay is over.
        if (const Ref<MWDraggableObject> draggable = Get<MWDraggableObject>(); draggable && cameras) {
            cameras->SetDraggable(pointerId, *draggable);
            // A finger on the interface lets go without lifting it: the gift then drops onto the floor in view,
            // as something let go there does, and belongs to that room.
            After(*draggable, 0.25f, [draggable] {
                // A gift that is gone, still being moved or already falling needs no help; without
                // a floor in view it stays where it is.
                if (!draggable || draggable->IsMoving() || draggable->IsFalling())
                    return;
                if (Engine::SceneObject* floor = FloorOfRoomInView()) {
                    draggable->GetTransform().SetParent(&floor->GetTransform(), true);
                    draggable->BeginDrop();
                }
            });
        }
        break;
    }
    case GiftType::FlyToPositon: {
        auto* preview = Engine::SceneObject::Create("ImageGO", GetScene());
        auto& renderer = preview->Add<Engine::SpriteRenderer>();
        renderer.SetSprite(Ref<Engine::Sprite>(Extensions::MWEPhotograf::CreatePreviewSprite(512, 512, Owner())));
        renderer.SetSortingLayerName("S_INTERACTIVE");
        renderer.SetSortingOrder(9999);
        preview->GetTransform().SetPosition({point.x, point.y, GetTransform().Position().z});
        Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get();
        // The tag is replaced by the manager's own entry for the room, whose limits are used
        // below. When no room is found, or it has no name, the camera stays and the picture flies
        // from the finger's point.
        if (Core::RoomInformations* room = general ? general->ReturnReferencedRoom(&RoomTag) : nullptr) {
            RoomTag = *room;
            if (!room->RoomName.empty() && cameras) {
                const Vec3 before = CameraPosition();
                const float width = room->rightLimit - room->leftLimit;
                // The gift's place across the room as a share from 0 to 1: in a room from 10 to 30
                // a gift at 15 gives 0.25, and one at 35 is held at 1. A room of no width gives 0
                // instead of a division by zero.
                const float start =
                    width == 0 ? 0 : std::clamp((GetTransform().Position().x - room->leftLimit) / width, 0.f, 1.f);
                cameras->GoToRoom(room, start, 0);
                // Measured right after the call, so the picture keeps its place on the screen for
                // whatever part of the camera's move is done by then.
                const Vec3 shift = CameraPosition() - before;
                preview->GetTransform().SetPosition(preview->GetTransform().Position() + Vec3{shift.x, shift.y, 0});
            }
        }
        // The flight is hosted by the preview, so that it ends with it.
        auto& host = preview->Add<Core::MoveToTarget>();
        host.TargetPosition = GetTransform().Position();
        host.MoveSpeed = 20;
        // The handler holds copies of the effect and the target, since this component is destroyed
        // long before the picture lands.
        host.ReachedTarget.Add(preview, [preview = Ref<Engine::SceneObject>(preview), particles = particleSystemPrefab,
                                         at = host.TargetPosition]() mutable {
            if (!preview)
                return;
            if (particles) {
                // The burst is an object of its own with its own delayed removal, so destroying
                // the picture below does not cut it short.
                Engine::SceneObject* burst = Engine::SceneObject::Instantiate(*particles);
                burst->SetActive(true);
                burst->GetTransform().SetPosition(at);
                for (const Ref<Engine::Renderer>& r : burst->GetAllInChildren<Engine::Renderer>(true)) {
                    r->SetSortingLayerName("S_DRAGGABLE");
                    r->SetSortingOrder(32767);
                }
                if (const Ref<Engine::ParticleSystem> system = burst->GetInChildren<Engine::ParticleSystem>(true))
                    system->Play();
                Engine::Destroy(*burst, 4);
            }
            Engine::Destroy(*preview);
            // Clearing the handler's own reference makes a repeated arrival return at the top, so
            // the burst is not played twice.
            preview = {};
        });
        break;
    }
    case GiftType::Nothing:
        break;
    }
    ReceiveInParentSocket();
    // Comes last in both ways of revealing: with the component gone, the gift can't be drawn or
    // revealed again.
    Engine::Destroy(*this);
}

void MWGiftItem::InstantUnlock() {
    ReceiveInParentSocket();
    Owner().SetActive(true);
    GiftUnlocked.Raise(Ref<MWGiftItem>(this), false);
    Engine::Destroy(*this);
}

void RevealedGiftsSaver::WhenCreated() {
    MWGiftItem::GlobalGiftUnlocked.Add<&RevealedGiftsSaver::Remember>(this);
}

// One file per scene, named by the scene with its folders joined by dots ("locations.house.house").
std::string RevealedGiftsSaver::FileOf(const Engine::Scene* scene) {
    // Slashes would turn the scene's name into folders that Write does not create, hence the dots.
    // A missing scene uses the name "scene".
    std::string name = scene ? scene->Name() : std::string("scene");
    std::replace(name.begin(), name.end(), '/', '.');
    return Engine::Folders::Persistent().generic_string() + "/" + Folder + "/" + name;
}

std::string RevealedGiftsSaver::FilePath() const {
    return FileOf(GetScene());
}

void RevealedGiftsSaver::FinishCutChange() {
    FileInterface::SimpleFileInterface files(Engine::Folders::Persistent().generic_string());
    FileInterface::FileInterfaceSandbox::Recover(files, files.RootPath() + "/" + Journal);
}

// A missing file means that nothing was revealed yet, and empty lines are dropped. Exceptions,
// including those of finishing a cut change, pass to the callers, which catch and log them.
std::vector<std::string> RevealedGiftsSaver::Read(const std::string& file) {
    FinishCutChange();
    std::vector<std::string> paths;
    FileInterface::SimpleFileInterface files(Engine::Folders::Persistent().generic_string());
    if (!files.FileExists(file))
        return paths;
    for (std::string& line : FileInterface::ReadAllLines(files, file))
        if (!line.empty())
            paths.push_back(std::move(line));
    return paths;
}

// Takes the whole list, not an addition: callers read the file, change the list and write it back.
void RevealedGiftsSaver::Write(const std::string& file, const std::vector<std::string>& paths) {
    FileInterface::SimpleFileInterface files(Engine::Folders::Persistent().generic_string());
    const std::string folder = files.RootPath() + "/" + Folder;
    if (!files.DirectoryExists(folder))
        files.CreateDirectory(folder);
    FileInterface::WriteAllLines(files, file, paths);
}

std::vector<std::string> RevealedGiftsSaver::Remembered() const {
    try {
        return Read(FilePath());
    } catch (const std::exception& e) {
        Engine::Log(Engine::LogLevel::Error, e.what(), this);
    }
    return {};
}

bool RevealedGiftsSaver::Forget(const Engine::SceneObject& gift) {
    const std::string file = FileOf(gift.GetScene());
    try {
        std::vector<std::string> paths = Read(file);
        const std::string path = gift.Path();
        // A carried gift may have been taken to another room since it was revealed.
        const auto names = [&](const std::string& p) {
            if (p == path)
                return true;
            const std::size_t slash = p.find_last_of('/');
            // Second chance for a moved gift. If "house/kitchen/ball" is remembered and the gift
            // is now "house/garden/ball", the last part matches, and the entry goes unless another
            // object now stands at the kitchen path. A path without a slash is itself the name.
            if ((slash == std::string::npos ? p : p.substr(slash + 1)) != gift.Name())
                return false;
            const Engine::SceneObject* there = Engine::SceneObject::Find(p);
            return !there || there == &gift;
        };
        const auto gone = std::remove_if(paths.begin(), paths.end(), names);
        // No entry matched, so the file is left untouched. A failed read or write also ends in
        // false.
        if (gone == paths.end())
            return false;
        paths.erase(gone, paths.end());
        Write(file, paths);
        return true;
    } catch (const std::exception& e) {
        Engine::LogError("The revealed gift {} was not forgotten: {}", gift.Path(), e.what());
    }
    return false;
}

void RevealedGiftsSaver::Remember(Ref<MWGiftItem> gift) {
    // The event is shared by all gifts, so those of other scenes arrive here too and are left to
    // their own scene's saver.
    if (gift->GetScene() != GetScene())
        return;
    std::vector<std::string> paths = Remembered();
    // Unlock raises the event before it hands the gift to a finger or a floor, so this is the path
    // of its hiding place, where a load will look for it.
    const std::string path = gift->Owner().Path();
    if (std::find(paths.begin(), paths.end(), path) != paths.end())
        return;
    paths.push_back(path);
    try {
        Write(FilePath(), paths);
    } catch (const std::exception& e) {
        Engine::Log(Engine::LogLevel::Error, e.what(), this);
    }
}

void RevealedGiftsSaver::WhenLoaded() {
    const std::vector<std::string> paths = Remembered();
    if (paths.empty() || !GetScene())
        return;
    // Gifts that are already revealed are passed over, so their handlers are not called a second
    // time.
    for (const Ref<MWGiftItem>& gift : Core::MWUtilities::FindAllComponentsOfType<MWGiftItem>(*GetScene()))
        if (gift->IsHidden() && std::find(paths.begin(), paths.end(), gift->Owner().Path()) != paths.end())
            gift->InstantUnlock();
}

} // namespace Mirrowen::Features
