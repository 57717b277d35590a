/*
 * Runs a carousel of clothes in a suitcase: the socket holds the pieces and curNum_ is the index
 * of the one on show. Buttons, arrivals and removals all lead to ShowCloths, which picks the
 * index, shows that piece standing and switches the others off. At start the stored pieces are
 * taken in before the handlers are added. New pieces go through the routine Added, which finds
 * their index first.
 */
#include "locations/hotel/guest_room/suitcase.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/wearables/hat.hpp"
#include "extensions/wearables/outfit.hpp"
#include "extensions/wearables/shoes.hpp"
#include "extensions/wearables/wearable.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEClothing;

namespace {

constexpr float StandingHeight = 0.5f; // where a shown piece stands on the suitcase

void MakeKinematic(MWDraggableObject& piece) {
    if (const Ref<Core::MWPhysics> physics = piece.Physics())
        physics->SetKinematic(true);
}

// An outfit stands at the suitcase's height; a baby's keeps its own.
void StandUp(MWDraggableObject& piece, const Ref<MWEClothing>& cloth) {
    if (cloth && !cloth->babySize)
        piece.SetLocalPositionY(StandingHeight);
}

} // namespace

void MWCSuitcase::WhenStarted() {
    clothSocket = GetInChildren<MWSocket>(true);
    if (clothSocket) {
        // The pieces the room's save brought back are hidden but for one, and a socket takes in only what shows:
        // all of them show for its start, so that they are the carousel again and not new pieces.
        std::vector<Ref<MWDraggableObject>> lying;
        Engine::Transform& t = clothSocket->GetTransform();
        // Only direct children of the socket's object are collected.
        for (int i = 0; i < t.ChildCount(); ++i)
            if (const Ref<MWDraggableObject> piece = t.Child(i)->Owner().Get<MWDraggableObject>()) {
                piece->Owner().SetActive(true);
                lying.push_back(piece);
            }
        clothSocket->EnsureStarted();
        // Whatever the socket's own start did not take in is handed over now; the Contains test
        // keeps a piece from being entered twice.
        for (const Ref<MWDraggableObject>& piece : lying)
            if (piece && !clothSocket->Contains(*piece))
                clothSocket->Receive(*piece, false, true);
        for (const Ref<MWDraggableObject>& piece : clothSocket->DraggablesList()) {
            if (!piece)
                continue;
            MakeKinematic(*piece);
            StandUp(*piece, piece->Get<MWEClothing>());
        }
        // Added after the stored pieces are in, so that taking them in does not run HandleAdd for
        // each.
        clothSocket->OnRemovedObject.Add<&MWCSuitcase::HandleRemove>(this);
        clothSocket->OnReceivedObject.Add<&MWCSuitcase::HandleAdd>(this);
        clothSocket->draggableIgnoreInterogations.Add<&MWCSuitcase::IgnoreNotCloth>(this);
    }
    // The buttons are optional and work apart from the socket: without one a tap still plays the
    // sound, and ShowCloths returns at once.
    if (leftBtn)
        leftBtn->OnPointerUp.Add<&MWCSuitcase::HandleLeft>(this);
    if (rightBtn)
        rightBtn->OnPointerUp.Add<&MWCSuitcase::HandleRight>(this);
    // Zero is not a step, even with next set, so the carousel starts on the first piece.
    ShowCloths(0, true);
}

// True turns the draggable away; any one of the three components is enough to be let in.
bool MWCSuitcase::IgnoreNotCloth(Ref<MWDraggableObject> draggable, Vec2) {
    return !draggable->Get<Extensions::MWEClothItem>() && !draggable->Get<Extensions::MWEShoes>() &&
           !draggable->Get<Extensions::MWEHat>();
}

void MWCSuitcase::HandleLeft() {
    ChangeSound();
    ShowCloths(-1, true);
}

void MWCSuitcase::HandleRight() {
    ChangeSound();
    ShowCloths(1, true);
}

void MWCSuitcase::ChangeSound() {
    PlayOnce(*this, changeClothes, {.at = this});
}

void MWCSuitcase::HandleRemove(Ref<MWDraggableObject> draggable) {
    // The carousel moves on to the piece before. If none is left, ShowCloths returns early and
    // curNum_ stays as it is.
    ShowCloths(-1, true);
    if (const Ref<MWEClothing> cloth = draggable->Get<MWEClothing>())
        cloth->ChangeToFolded();
}

void MWCSuitcase::HandleAdd(Ref<MWDraggableObject> draggable) {
    Engine::StartRoutine(*this, Added(draggable));
}

Routine MWCSuitcase::Added(Ref<MWDraggableObject> draggable) {
    // The socket has finished laying the piece down by the end of the frame.
    co_await Engine::EndOfFrame();
    // The piece or the socket may have gone during the wait.
    if (!draggable || !clothSocket)
        co_return;
    MakeKinematic(*draggable);
    const Ref<MWEClothing> cloth = draggable->Get<MWEClothing>();
    if (cloth && !cloth->babySize) {
        draggable->Owner().SetActive(true);
        cloth->ChangeState(MWEClothing::ClothStateType::Standing, false);
        draggable->SetLocalPositionY(StandingHeight);
    }
    // The piece itself is shown, whatever the others are called.
    int index = -1;
    const std::vector<Ref<MWDraggableObject>>& pieces = clothSocket->DraggablesList();
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].Get() == draggable.Get()) {
            index = static_cast<int>(i);
            break;
        }
    // Without next the index is a place and not a step. If the piece is no longer in the list, -1
    // fits none of the branches and the current place is kept.
    ShowCloths(index, false);
}

// With next set, only the sign of num counts: one step back or forward, whatever its size.
// Otherwise num is the index to show, and one out of range leaves curNum_ alone.
void MWCSuitcase::ShowCloths(int num, bool next) {
    if (!clothSocket || clothSocket->Count() == 0)
        return;
    const int count = clothSocket->Count();
    if (num < 0 && next) {
        // Stepping back from 0 wraps to the end: with four pieces 0 becomes 3. The remainder below
        // matters after a removal: curNum_ 3 with three pieces left gives 2, a valid index again.
        if (curNum_ - 1 < 0)
            curNum_ = count - 1 - curNum_;
        else
            curNum_ = (curNum_ - 1) % count;
    } else if (num > 0 && next) {
        // Wraps past the end: with four pieces 3 becomes 0.
        curNum_ = (curNum_ + 1) % count;
    } else if (num >= 0 && num < count) {
        curNum_ = num;
    }
    // A copy, so that the loop holds even if showing or hiding a piece alters the socket's own
    // list.
    const std::vector<Ref<MWDraggableObject>> pieces = clothSocket->DraggablesList();
    for (int k = 0; k < static_cast<int>(pieces.size()); ++k) {
        const Ref<MWDraggableObject>& piece = pieces[static_cast<std::size_t>(k)];
        if (!piece)
            continue;
        if (k == curNum_) {
            MakeKinematic(*piece);
            piece->Owner().SetActive(true);
            if (const Ref<MWEClothing> cloth = piece->Get<MWEClothing>()) {
                cloth->ChangeState(MWEClothing::ClothStateType::Standing, true);
                if (const Ref<Core::MWPhysics> physics = piece->Physics())
                    if (const Ref<Engine::BoxCollider2D> box =
                            physics->DraggableCollider().As<Engine::BoxCollider2D>()) {
                        // The collider is fitted to the standing shape: 1.44 high around -0.64, it
                        // reaches from -1.36 to 0.08. Colliders that are not boxes are left as
                        // they are.
                        box->SetOffset({0, -0.64f});
                        box->SetSize({0.66f, 1.44f});
                    }
                StandUp(*piece, cloth);
            }
        } else {
            // Routines are stopped before the piece is switched off, so that none goes on working
            // on a hidden piece. The cast picks out the components that can be told to stop.
            for (Engine::Component* c : piece->Owner().Components())
                if (auto* b = dynamic_cast<Engine::Behaviour*>(c))
                    b->StopAllRoutines();
            piece->Owner().SetActive(false);
        }
    }
}

MW_COMPONENT(MWCSuitcase, MWBehaviour, changeClothes, leftBtn, rightBtn);

} // namespace Mirrowen::Locations
