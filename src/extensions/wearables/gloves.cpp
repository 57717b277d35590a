/*
 * Puts gloves on dolls and figures, either singly or as a pair made of one real glove and a copy.
 * A pair's real glove belongs in the left socket; receiving it there creates the copy and gives it
 * to the right socket, and taking either one off removes the other from its hand. While a pair
 * hovers over a hand, the base class is run once per hand, with its preview state swapped between
 * two sets of members. The glove on a doll's right hand also listens to pose changes and turns
 * itself accordingly.
 */
#include "extensions/wearables/gloves.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/wearables/mannequin.hpp"
#include "extensions/wearables/wearer_sorting.hpp"

namespace Mirrowen::Extensions {

namespace {
// The tag tells the hands apart: the code below tests for LeftTag and treats other glove sockets
// as the right hand.
constexpr const char* LeftTag = "Default\\CharGloveLeft";
constexpr const char* RightTag = "Default\\CharGloveRight";
} // namespace

// Gender matters for adults alone: an adult woman takes 0.93, while an adult man falls through to
// 1, as does a missing doll.
float MWEGloves::ScaleFactor(const MWECharacterController* c) {
    if (!c)
        return 1;
    const std::string group = MWECharacterController::GetGroupString(c->bodyType, c->gender);
    if (group == "AdultFemale")
        return 0.93f;
    if (group == "TeenagerMale" || group == "TeenagerFemale")
        return 0.67f;
    if (group == "ChildMale" || group == "ChildFemale")
        return 0.55f;
    if (group == "BabyMale" || group == "BabyFemale")
        return 0.53f;
    return 1;
}

// With no gender to go by, an adult figure takes 1 even where a female doll would take 0.93.
float MWEGloves::ScaleFactor(CharacterBodyType figureBody) {
    switch (figureBody) {
    case CharacterBodyType::Teenager:
        return 0.67f;
    case CharacterBodyType::Child:
        return 0.55f;
    case CharacterBodyType::Baby:
        return 0.53f;
    default:
        return 1;
    }
}

void MWEGloves::WhenCreated() {
    // Set before the base method runs, so that it already finds the type in place.
    type = ClothType::GLOVE;
    MWEClothItem::WhenCreated();
    // The resting scale, restored whenever the glove is not fitted to a hand.
    oScale = {1, 1};
}

void MWEGloves::WhenStarted() {
    if (soundOnPlacementOnChar)
        _audioController = BorrowSound(*this, soundOnPlacementOnChar, {.keep = true, .at = this});
    // The rest concerns previews, recognised by their object's name. One on a right hand takes the
    // wearer's pose at once, as it never goes through the receive that would do this for a worn
    // glove.
    if (Owner().Name().find("(Preview)") == std::string::npos)
        return;
    Engine::Transform* parent = GetTransform().Parent();
    const Ref<MWSocket> socket = parent ? parent->Owner().Get<MWSocket>() : nullptr;
    if (socket && socket->socketTag.name == RightTag) {
        currentCharacter = CharacterOf(*socket);
        if (currentCharacter)
            OnStateChanged(currentCharacter->charState());
    }
}

void MWEGloves::WhenDestroyed() {
    MWEClothItem::WhenDestroyed();
    // The second hand's preview is tracked by this class alone, so it has to be cleaned up here.
    if (temporaryCloth2)
        Engine::Destroy(temporaryCloth2->Owner());
}

// A null socket restores the resting scale. Otherwise the left hand is the right one mirrored in
// x: a teenager gets (-0.67, 0.67) on the left and (0.67, 0.67) on the right. With neither doll
// nor figure the factor is 1.
void MWEGloves::SetScale(Ref<MWSocket> socket) {
    if (!draggableObject)
        return;
    if (!socket) {
        draggableObject->SetScale(oScale);
        return;
    }
    // A doll's size comes from its group, a figure's from its body alone.
    const Ref<MWECharacterController> doll = CharacterOf(*socket);
    const Ref<MWECharacterMannequin> figure = doll ? nullptr : socket->GetInParent<MWECharacterMannequin>(true);
    const float f = figure ? ScaleFactor(figure->bodyType) : ScaleFactor(doll.Get());
    draggableObject->SetScale(socket->socketTag.name == LeftTag ? Vec2{-f, f} : Vec2{f, f});
}

// Babies and sitting wearers get an offset added to the rotation left by the tag transform, so
// that transform has to come first; other poses set 0 outright. If the transform leaves 10
// degrees, a sitting child ends at 10 - 57.2 = -47.2. Babies return early, so their tilt is the
// same in any state.
void MWEGloves::OnStateChanged(CharState state) {
    if (!currentCharacter || !draggableObject)
        return;
    if (const Ref<MWSocket> socket = HoldingSocket())
        Core::MWUtilities::SocketTagTransform(socket.Get(), draggableObject.Get(), false);
    const CharacterBodyType body = currentCharacter->bodyType;
    if (body == CharacterBodyType::Baby) {
        SetLocalRotation(LocalRotation() - 4.53f);
        return;
    }
    if (state != CharState::Sitting) {
        SetLocalRotation(0);
        return;
    }
    SetLocalRotation(LocalRotation() + (body == CharacterBodyType::Child ? -57.2f : -67.8f));
}

void MWEGloves::UpdateColliders() {
    FitDragCollider(true, true);
    PlaceSupportCollider();
    // For a sleeping wearer the collider's y offset is negated and its x dropped after fitting:
    // (0.1, 0.3) becomes (0, -0.3).
    if (currentCharacter && currentCharacter->charState() == CharState::Sleeping && draggableObject)
        if (const Ref<Core::MWPhysics> p = draggableObject->Physics())
            if (const Ref<Engine::Collider2D> c = p->DraggableCollider())
                c->SetOffset({0, -c->Offset().y});
}

// Null away from a doll, which keeps second previews off figures.
Ref<MWSocket> MWEGloves::OtherHand(const MWSocket& socket) const {
    const Ref<MWECharacterController> c = CharacterOf(socket);
    if (!c)
        return nullptr;
    return socket.socketTag.name == LeftTag ? c->socketData.gloveRight : c->socketData.gloveLeft;
}

// With asWorn, this glove is passed in the place of its hand's glove, so the doll is sorted as
// though it were already on. Otherwise nothing is passed and the doll is sorted as it stands.
void MWEGloves::Sort(const MWSocket& socket, bool asWorn) {
    const Ref<MWECharacterController> c = CharacterOf(socket);
    if (!c)
        return;
    MWEGloves* self = asWorn ? this : nullptr;
    const bool left = socket.socketTag.name == LeftTag;
    SortShoesAndGloves(*c, nullptr, nullptr, left ? self : nullptr, left ? nullptr : self);
}

// Unsubscribes from the previous doll before anything else, so at most one doll's sockets are
// listened to and repeated calls do not stack up. With on false or no doll it stops there.
void MWEGloves::ListenToGloveSockets(MWECharacterController* character, bool on) {
    if (listenedSockets)
        for (const Ref<MWSocket>& s : {listenedSockets->socketData.gloveRight, listenedSockets->socketData.gloveLeft})
            if (s)
                s->OnDiscardObject.Remove<&MWEGloves::Socket_OnDiscardObject>(this);
    listenedSockets = nullptr;
    if (!on || !character)
        return;
    for (const Ref<MWSocket>& s : {character->socketData.gloveRight, character->socketData.gloveLeft})
        if (s)
            s->OnDiscardObject.Add<&MWEGloves::Socket_OnDiscardObject>(this);
    listenedSockets = character;
}

// Applies to whatever the socket throws out, not just to this glove, so a discarded glove does not
// keep a hand's mirrored or reduced scale.
void MWEGloves::Socket_OnDiscardObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (draggable)
        draggable->SetScale(oScale);
}

// --- Hooks.

void MWEGloves::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    UpdateColliders();
}
void MWEGloves::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    UpdateColliders();
}

void MWEGloves::OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    currentCharacter = CharacterOf(*socket);
    // The glove itself takes the hand's scale while the base builds the preview; the last line of
    // the method puts its resting scale back.
    if (currentCharacter)
        SetScale(socket);
    MWEClothItem::OnOverSocketEnter(sender, socket);
    if (currentCharacter) {
        if (const Ref<MWSocket> other = OtherHand(*socket); twoHanded && other && CheckSocket(socket->socketTag.name)) {
            // The same preview on the other hand, kept apart from the first.
            const Ref<MWEClothItem> first = temporaryCloth;
            // The base writes to `temporaryCloth` and `originalRenderers`, so the first hand's
            // values are set aside, the second run's results are moved to the numbered members,
            // and the first values are restored. The explicit clear is needed because a moved-from
            // vector has no guaranteed content.
            std::vector<Ref<SpriteRenderer>> firstHidden = std::move(originalRenderers);
            originalRenderers.clear();
            SetScale(other);
            MWEClothItem::OnOverSocketEnter(sender, other);
            temporaryCloth2 = temporaryCloth;
            originalRenderers2 = std::move(originalRenderers);
            temporaryCloth = first;
            originalRenderers = std::move(firstHidden);
        }
        Sort(*socket, true);
    }
    SetScale(nullptr);
}

void MWEGloves::OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    if (const Ref<MWSocket> other = OtherHand(*socket); twoHanded && other && CheckSocket(socket->socketTag.name)) {
        // Swapping the second hand's state in makes the base undo that preview; swapping back lets
        // the call below undo the first.
        std::swap(temporaryCloth, temporaryCloth2);
        std::swap(originalRenderers, originalRenderers2);
        MWEClothItem::OnOverSocketExit(sender, other);
        std::swap(temporaryCloth, temporaryCloth2);
        std::swap(originalRenderers, originalRenderers2);
    }
    MWEClothItem::OnOverSocketExit(sender, socket);
    temporaryCloth = temporaryCloth2 = nullptr;
    originalRenderers.clear();
    originalRenderers2.clear();
    currentCharacter = nullptr;
    // Sort takes the doll from the socket, so it still works with `currentCharacter` cleared.
    Sort(*socket, false);
}

void MWEGloves::OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    MWEClothItem::OnOverSocketRecieve(sender, socket);
    if (!CheckSocket(socket->socketTag.name))
        return;
    SetDragColliders(true, false);
    const Ref<MWECharacterController> c = CharacterOf(*socket);
    ListenToGloveSockets(c.Get(), true);
    const bool onLeft = socket->socketTag.name == LeftTag;
    // Tilts a baby's left glove opposite to the -4.53 that OnStateChanged adds on the right hand.
    if (c && c->bodyType == CharacterBodyType::Baby && c->socketData.gloveLeft && c->socketData.gloveLeft->Count() > 0)
        if (const Ref<MWDraggableObject> held = c->socketData.gloveLeft->GetDraggableAtIndex(0))
            held->SetWorldRotation(4.53f);
    bool rightSide = false;
    bool movedToLeft = false;
    // A pair dropped on the right hand is moved to the left socket; received there, it creates the
    // copy and hands that to the right socket, where the copy takes the last branch and becomes
    // the right-hand glove. Single gloves, and gloves on figures, stay in the hand they were put
    // on.
    if (twoHanded && c) {
        if (onLeft) {
            SetScale(socket);
            const Ref<MWSocket> right = c->socketData.gloveRight;
            if (right && !isCopy) {
                Engine::SceneObject* copy = Engine::SceneObject::Instantiate(Owner());
                // Keeps the copy out of saves, leaving the real glove to stand for the pair.
                copy->SetHideFlags(copy->HideFlags() | Engine::HideFlags::DontSave);
                const Ref<MWEGloves> copyGlove = copy->Get<MWEGloves>();
                const Ref<MWDraggableObject> copyDrag = copy->Get<MWDraggableObject>();
                // Must be set before the right socket receives the copy, or the copy would take
                // itself for a real glove and move to the left hand too.
                if (copyGlove)
                    copyGlove->isCopy = true;
                right->DiscardAll();
                if (copyDrag)
                    right->Receive(*copyDrag, socket->IsPlayingSoundThisReceive());
            }
        } else if (!isCopy) {
            const Ref<MWSocket> left = c->socketData.gloveLeft;
            if (left && draggableObject) {
                // Taken out of the right socket first, so that two sockets never hold the same
                // glove.
                socket->Remove(*draggableObject);
                left->Receive(*draggableObject, socket->IsPlayingSoundThisReceive());
            }
            movedToLeft = true;
        } else {
            rightSide = true;
        }
    } else {
        SetScale(socket);
        rightSide = !onLeft;
    }
    // The left hand's receive has already handled the rest for this glove.
    if (movedToLeft)
        return;
    Owner().SetActive(true);
    if (spriteRenderer)
        spriteRenderer->SetColor(Engine::Color::White());
    if (rightSide && c) {
        currentCharacter = c;
        // Dropping the earlier subscription keeps a former doll from turning this glove and the
        // same doll from calling it twice. The direct call afterwards applies the current pose
        // without waiting for a change.
        if (listenedPose)
            listenedPose->OnStateChanged.Remove<&MWEGloves::PoseChanged>(this);
        c->OnStateChanged.Add<&MWEGloves::PoseChanged>(this);
        listenedPose = c;
        OnStateChanged(c->charState());
    }
    if (disableHandSocket && c) {
        const Ref<MWSocket> hand = onLeft ? c->socketData.leftHand : c->socketData.rightHand;
        if (hand) {
            // Empties the covered hand and closes it to new items until the glove comes off.
            hand->DiscardAll();
            hand->maxAcceptedItems = 0;
        }
        _isOnLeftHand = onLeft;
    } else {
        _isOnLeftHand = onLeft;
    }
    if (c)
        SortShoesAndGloves(*c, nullptr, nullptr, nullptr, nullptr);
    if (_audioController)
        _audioController->Play();
}

void MWEGloves::OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    // The remembered wearer is preferred, with the socket's doll as fallback. Without either, the
    // base method is skipped as well.
    const Ref<MWECharacterController> c = currentCharacter ? currentCharacter : CharacterOf(*socket);
    if (!c)
        return;
    MWEClothItem::OnRemovedFromSocket(sender, socket);
    if (listenedPose)
        listenedPose->OnStateChanged.Remove<&MWEGloves::PoseChanged>(this);
    listenedPose = nullptr;
    const Ref<MWSocket> left = c->socketData.gloveLeft, right = c->socketData.gloveRight;
    if (isCopy && left && left->Count() > 0) {
        // Picking the copy off hands the finger to the pair itself.
        const Ref<MWDraggableObject> main = left->GetDraggableAtIndex(0);
        // Emptied after `main` has been read, since index 0 would be gone otherwise. The real
        // glove then takes over the copy's position and the running drag, and the copy destroys
        // itself.
        left->DiscardAll();
        if (main && draggableObject) {
            main->SetWorldPosition(draggableObject->WorldPosition());
            main->SetScale(oScale);
            if (const Ref<Core::MWCameraManager> camera = Core::MWCameraManager::Instance)
                camera->SetDraggable(static_cast<Core::IInput*>(draggableObject.Get()), main.Get(),
                                     draggableObject->WorldPosition());
        }
        socket->DiscardAll();
        Engine::Destroy(Owner());
    } else if (twoHanded && right && right->Count() > 0) {
        // The real glove was picked, so its copy is fetched, taken out of the right socket and
        // destroyed.
        const Ref<MWDraggableObject> copy = right->GetDraggableAtIndex(0);
        right->DiscardAll();
        if (copy)
            Engine::Destroy(copy->Owner());
    }
    // Reopens the hand closed on receiving; `_isOnLeftHand` remembers which one. The limit becomes
    // 2 whatever it was before.
    if (disableHandSocket)
        if (const Ref<MWSocket> hand = _isOnLeftHand ? c->socketData.leftHand : c->socketData.rightHand)
            hand->maxAcceptedItems = 2;
    SetScale(nullptr);
    SortShoesAndGloves(*c, nullptr, nullptr, nullptr, nullptr);
}

MW_REGISTER(MWEGloves, MWEClothItem) {
    using C = MWEGloves;
    MW_FIELDS(C, twoHanded, disableHandSocket, behindClothing, soundOnPlacementOnChar, isCopy);
}

} // namespace Mirrowen::Extensions
