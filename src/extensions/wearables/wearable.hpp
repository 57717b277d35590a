// The common base of what a doll wears through its body sockets: outfits, hats, glasses, neckwear and gloves. It
// sits on a draggable and follows its pointer and socket events. While the finger carries it over a body socket that
// fits its kind, it fades to 40 % and a copy of it, named "(Preview)", is shown worn in that socket with the socket's
// own item hidden; leaving, releasing or dropping removes the copy. Put on, it is fully opaque with its colliders off;
// taken off by something other than the finger, it falls through the surfaces the wearer stands in front of. Nothing
// with a pile stacked on it senses any socket. Times are seconds of game time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWECharacterMannequin;
class MWEClothing;
class MWEStackable;

using Engine::SpriteRenderer;

class MWEClothItem : public Core::MWInteractive {
public:
    // Compared for equality only; the numbers are stored in scenes.
    enum class ClothType : std::int32_t {
        NONE = 0,
        SHOE = 1,
        CLOTH = 2,
        WIG = 4,
        HAT = 8,
        NECK = 16,
        MASK = 32,
        GLOVE = 64,
        GLASSES = 128,
        ACCESORY = 256
    };
    // The look of a carried wearable.
    enum class BaseClothState : std::int32_t { NORMAL = 0, FOLDED = 1, HANGED = 2 };

    ClothType type = ClothType::NONE;
    BaseClothState dragState = BaseClothState::HANGED;
    // The preview shows over body sockets of any kind.
    bool overrideSocketTagCheck = false;

    // Whether a body socket of that tag takes a wearable of that kind.
    static bool CheckSocket(ClothType type, const std::string& socketTagName);
    bool CheckSocket(const std::string& socketTagName) const { return CheckSocket(type, socketTagName); }
    // The veto that keeps a wearable with a pile on it out of every socket.
    bool HasStackOnIt(Ref<MWSocket> socket);

    // Makes the worn copy shown while carried over that socket.
    virtual void GeneratePreview(Ref<MWSocket> socket);
    // Lets a preview copy act as if worn in the socket, or undo that.
    virtual void ActAsPreview(Ref<MWSocket>, bool) {}
    // Destroys every direct child of the socket named with "(Preview)".
    static void ClearSocketOfPreviews(MWSocket& socket);
    // Shows again, fully opaque, what the preview hid.
    void ActivateOriginalRenderers();
    // Alpha 1 on every renderer below the object, inactive ones included.
    void SetFullOpaque();
    // Both stop every routine of this component first, so one fade runs at a time.
    void StartFadeOut();
    void StartFadeIn();

    // The stacking component on the object; found on first read, which also sets its pile spacing and limit.
    Ref<MWEStackable> Stackable();
    Ref<MWDraggableObject> DraggableObject() const { return draggableObject; }
    void SetDraggableObject(Ref<MWDraggableObject> d) { draggableObject = d; }
    Ref<SpriteRenderer> GetSpriteRenderer() const { return spriteRenderer; }
    void SetSpriteRenderer(Ref<SpriteRenderer> r) { spriteRenderer = r; }
    Ref<MWECharacterController> CurrentCharacter() const { return currentCharacter; }
    Ref<MWEClothItem> TemporaryCloth() const { return temporaryCloth; }

    // The doll among the socket's parents, or none.
    static Ref<MWECharacterController> CharacterOf(const MWSocket& socket);
    // The display figure among the socket's parents, or none.
    static Ref<MWECharacterMannequin> MannequinOf(const MWSocket& socket);
    // Where a preview copy of the carried thing hangs: under the target the socket senses it with, when it senses it
    // with one, else under the socket itself.
    static Engine::Transform& PreviewParent(MWSocket& socket, const Ref<MWDraggableObject>& carried);
    // Every `from` in s becomes `to`: copies are named after what they copy.
    static void ReplaceAll(std::string& s, std::string_view from, std::string_view to);
    // The renderers below an object, inactive ones included.
    static std::vector<Ref<SpriteRenderer>> RenderersBelow(const Engine::SceneObject& o);

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenEnabled() override;

    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

    // The socket's side of a removal.
    void RemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    // Hides what the socket holds for a preview and remembers it in `into`.
    void HideSocketItem(MWSocket& socket, std::vector<Ref<SpriteRenderer>>& into);
    void FitDragCollider(bool width, bool height);
    void PlaceSupportCollider();
    void SetDragColliders(bool drag, bool support);
    // Lets the wearer's old item fall through the surfaces behind the doll it was discarded from.
    void FallBehind(MWECharacterController& wearer);
    // The socket that holds the object, or none.
    Ref<MWSocket> HoldingSocket() const;
    Engine::Routine Fade(float target);

    Ref<MWEClothItem> temporaryCloth;
    Ref<MWECharacterController> currentCharacter;
    Ref<MWDraggableObject> draggableObject;
    std::vector<Ref<SpriteRenderer>> originalRenderers;
    Ref<MWEClothing> cloth;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<MWEStackable> stackable;
    std::vector<Ref<MWSocket>> watchedSockets;

private:
    MW_REFLECTED(MWEClothItem);
};

} // namespace Mirrowen::Extensions
