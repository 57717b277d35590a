/*
 * Empties the shoe socket of a character put into this behaviour's socket, if the shoes it wears
 * are scuba shoes. The shoes are known by their object's name, found by walking the character's
 * transform tree. Other objects, bare feet and other shoes are left as they are.
 */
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
    void Receive(Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject> draggable) {
        if (!draggable || !draggable->Get<Extensions::MWECharacterController>())
            return;
        Engine::Transform& root = draggable->GetTransform();
        if (root.ChildCount() == 0)
            return;
        // The walk relies on the tree's order: "Shoes" is looked for under the root's first child,
        // and only the first object in it is checked.
        Engine::Transform* shoes = root.Child(0)->Find("Shoes");
        if (!shoes || shoes->ChildCount() == 0)
            return;
        std::string name = shoes->Child(0)->Owner().Name();
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Lowered first, so "ScubaFins" matches as "scubafins".
        if (name.find("scuba") == std::string::npos)
            return;
        if (Ref<Core::MWSocket> shoeSocket = shoes->Owner().Get<Core::MWSocket>())
            shoeSocket->DiscardAll();
    }
    Ref<Core::MWSocket> socket;
};

MW_REGISTER(MWCRemoceScubaShoes, Core::MWBehaviour) {}

} // namespace Mirrowen::Custom::Airport
