// The care items a doll wears or lies on: the breathing gas mask and the pillow; and the airport's socket that takes
// a traveller's scuba shoes off.
#include <cctype>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/care/care_items.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

using Core::MWSocket;
using Engine::Ref;

// --- The gas mask.

void MWEGasMaskSound::WhenStarted() {
    if (!darthSound)
        return;
    // The sound is borrowed once and held in ac, so that each wearing replays the same controller;
    // without a clip ac stays empty and the mask is silent.
    ac = BorrowSound(*this, darthSound, {.keep = true, .at = this});
    if (ac) {
        // Looped, the sound does not end by itself: DisableSound has to stop it.
        ac->SetLoop(true);
        ac->SetLockZToCamera(true);
    }
}

// The const_cast is needed because a const method asks IsPlaying; with no sound borrowed the
// answer is false.
bool MWEGasMaskSound::Breathing() const {
    return ac && const_cast<Core::MWAudioController&>(*ac).IsPlaying();
}

void MWEGasMaskSound::OnOverSocketRecieve(Ref<Core::MWBehaviour>, Ref<MWSocket> socket) {
    // A mask socket counts only when a doll's controller is found above it; elsewhere the mask
    // stays silent.
    if (!socket || socket->socketTag.name != "Default\\CharMask" || !socket->GetInParent<MWECharacterController>(true))
        return;
    if (ac)
        ac->Play();
    After(*this, 3, &MWEGasMaskSound::DisableSound);
}

void MWEGasMaskSound::OnRemovedFromSocket(Ref<Core::MWBehaviour>, Ref<MWSocket>) {
    // The pending stop goes first. Left alone after a removal at 1, it would still fire at 3 and
    // cut short the breathing of a mask put back on at 2.
    Engine::CancelInvoke(*this);
    DisableSound();
}

void MWEGasMaskSound::DisableSound() {
    if (ac && ac->IsPlaying())
        ac->Stop();
}

// --- The pillow.

void MWEPillow::WhenStarted() {
    mwo = Get<Core::MWDraggableObject>();
}

// State 0 or less shows sprite1, 1 or more shows sprite0. The collider is updated last, once the
// new sprite is in place.
void MWEPillow::SetState(int state, bool) {
    if (!mwo)
        return;
    Ref<Core::MWSprites> sprites = mwo->Sprites();
    if (!sprites)
        return;
    sprites->SetLocalPosition({0, 0});
    if (Ref<Engine::SpriteRenderer> main = sprites->MainSprite())
        main->SetSprite(state < 1 ? sprite1 : sprite0);
    if (Ref<Core::MWPhysics> physics = mwo->Physics())
        physics->UpdateDragCollider(true, true);
}

void MWEPillow::OnPointerDown(Ref<Core::MWBehaviour>, Engine::Vec2) {
    SetState(1, false);
}

MW_REGISTER(MWEGasMaskSound, Core::MWInteractive) {
    type.Field<&MWEGasMaskSound::darthSound>("darthSound");
}
MW_REGISTER(MWEPillow, Core::MWInteractive) {
    MW_FIELDS(MWEPillow, sprite0, sprite1);
}

} // namespace Mirrowen::Extensions

namespace Mirrowen::Custom::Airport {

using Engine::Ref;

// A socket that takes scuba shoes off whoever it receives: the diving shop's bench.
class MWCRemoceScubaShoes : public Core::MWBehaviour {
protected:
    void WhenStarted() override {
        if (Fill(socket))
            socket->OnReceivedObject.Add<&MWCRemoceScubaShoes::Receive>(this);
    }

private:
    MW_REFLECTED(MWCRemoceScubaShoes);
    // The shoes are reached through the doll's first child: its "Shoes" object, then the first
    // item there, whose name decides.
    void Receive(Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject> draggable) {
        if (!draggable || !draggable->Get<Extensions::MWECharacterController>())
            return;
        Engine::Transform& root = draggable->GetTransform();
        if (root.ChildCount() == 0)
            return;
        Engine::Transform* shoes = root.Child(0)->Find("Shoes");
        if (!shoes || shoes->ChildCount() == 0)
            return;
        std::string name = shoes->Child(0)->Owner().Name();
        // Lower case makes the match ignore capitals: "ScubaShoes" becomes "scubashoes" and
        // contains "scuba". The cast to unsigned char matters, as tolower is undefined for
        // negative char values.
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name.find("scuba") == std::string::npos)
            return;
        if (Ref<Core::MWSocket> shoeSocket = shoes->Owner().Get<Core::MWSocket>())
            shoeSocket->DiscardAll();
    }
    Ref<Core::MWSocket> socket;
};

MW_REGISTER(MWCRemoceScubaShoes, Core::MWBehaviour) {}

} // namespace Mirrowen::Custom::Airport
