/*
 * Moves items along the belt, one routine per item, under the control of three switches and the
 * sockets' events. StartUp finds the switches and sockets, subscribes to them and borrows the loop
 * sounds. A switch flips beltIsOn, and from then on StartAll takes up what already lies in the
 * rooms' sockets while HandleAdd takes up what arrives. Move slides an item to the far end of its
 * segment and passes it to the next entry until the list runs out. The carried map, keyed by the
 * item's id, tells the handlers which items have a ride running.
 */
#include "locations/farm/yard/conveyor_belt.hpp"

#include <algorithm>
#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr float Speed = 1; // world units a second
// A ride along a segment ends once the item is this near the far end, so it may stop up to a tenth
// of a unit short.
constexpr float CloseEnough = 0.1f;
constexpr float LoopVolume = 0.3f;
constexpr float SwitchVolume = 0.6f;
} // namespace

void MWCConveyorBelt::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

// The switches and sockets stand in three rooms; each is waited for until it is there.
Routine MWCConveyorBelt::StartUp() {
    // The component is captured by reference because the condition is asked again while the
    // routine waits. The references passed in are members of the belt, not locals, so they stay
    // valid for as long as the belt does.
    auto wait = [](const Core::RComponent& r) { return Until([&r] { return r.IsAssigned(); }); };
    co_await wait(rbuttonBarn);
    buttonBarn = rbuttonBarn.GetTarget<MWClickableObject>();
    co_await wait(rbuttonYard);
    buttonYard = rbuttonYard.GetTarget<MWClickableObject>();
    co_await wait(rbuttonMarket);
    buttonMarket = rbuttonMarket.GetTarget<MWClickableObject>();
    co_await wait(rsocketBarn);
    socketBarn = rsocketBarn.GetTarget<MWSocket>();
    co_await wait(rsocketYard);
    socketYard = rsocketYard.GetTarget<MWSocket>();
    co_await wait(rsocketMarket);
    socketMarket = rsocketMarket.GetTarget<MWSocket>();
    // A lamp of another room cannot be named across a restart: it is found on that room's switch.
    if (!barnBotLight)
        barnBotLight = LampOf(buttonBarn, "Lamp");
    if (!marketTopLight)
        marketTopLight = LampOf(buttonMarket, "Top lamp");
    if (!martketBotLight)
        martketBotLight = LampOf(buttonMarket, "Lamp");
    for (const Ref<MWClickableObject>& button : {buttonBarn, buttonMarket, buttonYard})
        if (button)
            button->OnPointerUp.Add<&MWCConveyorBelt::HandleButton>(this);
    // An entry may name the same socket as one of the rooms. Each socket goes into the list once,
    // so that one arrival does not reach HandleAdd twice.
    std::vector<Ref<MWSocket>> segments = RoomSockets();
    for (const BeltEntry& entry : entrys)
        if (const Ref<MWSocket> s = entry.socket.GetTarget<MWSocket>();
            s && std::find(segments.begin(), segments.end(), s) == segments.end())
            segments.push_back(s);
    for (const Ref<MWSocket>& s : segments) {
        s->OnReceivedObject.Add<&MWCConveyorBelt::HandleAdd>(this);
        s->OnRemovedObject.Add<&MWCConveyorBelt::HandleRemove>(this);
    }
    // A room without a socket gets a null controller here, and HandleButton skips it.
    auto loop = [&](const Ref<MWSocket>& s) {
        Ref<MWAudioController> ac = s ? BorrowSound(*this, loopSound, {.keep = true, .at = s.Get()}) : nullptr;
        if (ac) {
            ac->SetLoop(true);
            ac->SetVolume(LoopVolume);
        }
        return ac;
    };
    acBarn = loop(socketBarn);
    acMarket = loop(socketMarket);
    acYard = loop(socketYard);
    // Set last, so that Started() answers true only when the handlers and loops are in place.
    bound = true;
}

// Looks at the switch's direct children only, and the first one with the name decides. Without a
// switch or such a child the lamp stays null, which SetCorrectSprites passes over.
Ref<Engine::SpriteRenderer> MWCConveyorBelt::LampOf(const Ref<MWClickableObject>& button, const char* name) {
    if (!button)
        return nullptr;
    for (Engine::Transform* child : button->GetTransform().Children())
        if (child->Owner().Name() == name)
            return child->Owner().Get<Engine::SpriteRenderer>();
    return nullptr;
}

std::vector<Ref<MWSocket>> MWCConveyorBelt::RoomSockets() const {
    std::vector<Ref<MWSocket>> out;
    for (const Ref<MWSocket>& s : {socketBarn, socketMarket, socketYard})
        if (s)
            out.push_back(s);
    return out;
}

float MWCConveyorBelt::X(const Engine::Component& c) {
    return c.GetTransform().Position().x;
}

// A socket at x = 10 with a width of 4 spans 8 to 12, so 8.5 gives its entry while exactly 8 or 12
// does not. Entries whose socket is not found are skipped, and where two spans overlap the earlier
// entry wins.
int MWCConveyorBelt::GetIndex(float position) const {
    for (std::size_t i = 0; i < entrys.size(); ++i) {
        const Ref<MWSocket> s = entrys[i].socket.GetTarget<MWSocket>();
        if (!s)
            continue;
        const float mid = X(*s), half = entrys[i].width / 2;
        if (mid - half < position && position < mid + half)
            return static_cast<int>(i);
    }
    return -1;
}

// The object's id keeps the tags of two items apart, so stopping by tag ends one ride and leaves
// the others. Carry and StopCarrying must both take the tag from here.
std::string MWCConveyorBelt::Tag(const MWDraggableObject& draggable) {
    return "belt" + std::to_string(static_cast<long long>(draggable.Owner().Id()));
}

// A ride that ended by itself can leave its handle in the map. Such an entry does not count,
// because the handle no longer runs, and Carry then overwrites it.
bool MWCConveyorBelt::Carries(const MWDraggableObject& draggable) const {
    const auto found = carried.find(draggable.Owner().Id());
    return found != carried.end() && found->second.IsRunning();
}

// One routine per item: a second start (a hand-over's arrival, a switch while it rides) finds it carried.
void MWCConveyorBelt::Carry(MWDraggableObject& draggable) {
    if (!Carries(draggable))
        carried[draggable.Owner().Id()] =
            Engine::StartRoutine(*this, Move(Ref<MWDraggableObject>(&draggable)), Tag(draggable));
}

// Called without asking first whether the item rides; erasing an id that is not in the map does
// nothing.
void MWCConveyorBelt::StopCarrying(const MWDraggableObject& draggable) {
    Engine::StopRoutine(*this, Tag(draggable));
    carried.erase(draggable.Owner().Id());
}

// The item's place is used only once, to find the first segment; after that the entries are taken
// in list order, so entrys must be sorted in the direction of travel. The ride ends early if the
// item stands on no segment, a segment's socket is not found or the item is gone.
Routine MWCConveyorBelt::Move(Ref<MWDraggableObject> draggable) {
    int i = GetIndex(X(*draggable));
    if (i < 0)
        co_return;
    for (;;) {
        const Ref<MWSocket> segment = entrys[static_cast<std::size_t>(i)].socket.GetTarget<MWSocket>();
        if (!segment)
            co_return;
        // The far end in world x: a socket at 10 with a width of 4 gives 12. From the near end at
        // 8 the ride takes about 3.9 seconds at one unit a second, as it ends within CloseEnough.
        const float target = X(*segment) + entrys[static_cast<std::size_t>(i)].width / 2;
        Engine::Transform& t = draggable->GetTransform();
        while (std::abs(t.Position().x - target) > CloseEnough) {
            Vec3 p = t.Position();
            const float step = Speed * Engine::DeltaTime();
            // The step is cut off at the target, so a long frame cannot throw the item past the
            // end and back again. From 11.7, a frame of half a second gives min(12, 12.2) = 12.
            p.x = p.x < target ? std::min(target, p.x + step) : std::max(target, p.x - step);
            t.SetPosition(p);
            co_await NextFrame();
            // The item may have been destroyed during the wait. This has to be asked before the
            // loop condition reads t again, which refers to the item's own transform.
            if (!draggable)
                co_return;
        }
        ++i;
        if (i >= static_cast<int>(entrys.size()))
            break;
        const BeltEntry& next = entrys[static_cast<std::size_t>(i)];
        const Ref<MWSocket> to = next.socket.GetTarget<MWSocket>();
        if (!to)
            co_return;
        Vec3 p = t.Position();
        // The next segment may stand in another room, so the item jumps to its near end instead of
        // sliding there: a socket at 30 with a width of 6 puts it at 27.
        p.x = X(*to) - next.width / 2;
        t.SetPosition(p);
        // The item leaves the segment it rode on first (leaving a socket lets go of the thing), so that no socket
        // lists it twice; the one that takes it hears it arrive, and this routine goes on carrying it.
        if (const Ref<MWSocket> from = draggable->CurrentSocketParent(); from && from != to)
            from->ForceRemove(*draggable);
        handingOver = draggable;
        to->Receive(*draggable);
        handingOver = nullptr;
    }
    if (const Ref<MWSocket> last = draggable->CurrentSocketParent()) {
        StopCarrying(*draggable);
        if (Engine::Transform* parent = draggable->GetTransform().Parent())
            if (const Ref<MWSocket> holder = parent->Owner().Get<MWSocket>())
                holder->Discard(*draggable);
    }
}

// The flag is flipped before anything else because SetCorrectSprites and HandleAdd both read it.
void MWCConveyorBelt::HandleButton() {
    beltIsOn = !beltIsOn;
    SetCorrectSprites();
    const std::vector<Ref<MWAudioController>> loops{acBarn, acMarket, acYard};
    if (beltIsOn) {
        StartAll();
        PlayOnce(*this, buttonOn, {.volume = SwitchVolume});
        for (const Ref<MWAudioController>& ac : loops)
            if (ac)
                ac->Play();
    } else {
        StopAll();
        for (const Ref<MWAudioController>& ac : loops)
            if (ac)
                ac->Stop();
        PlayOnce(*this, buttonOff, {.volume = SwitchVolume});
    }
}

// Lamps that were not found are skipped. The yard and the market have a top and a bottom lamp, the
// barn only a bottom one.
void MWCConveyorBelt::SetCorrectSprites() {
    auto show = [](const Ref<Engine::SpriteRenderer>& lamp, const Ref<Engine::Sprite>& sprite) {
        if (lamp)
            lamp->SetSprite(sprite);
    };
    const Ref<Engine::Sprite> top = beltIsOn ? topLightGreen : topLightRed;
    const Ref<Engine::Sprite> bot = beltIsOn ? botLightGreen : botLightRed;
    show(yardTopLight, top);
    show(marketTopLight, top);
    show(yardBotLight, bot);
    show(barnBotLight, bot);
    show(martketBotLight, bot);
}

void MWCConveyorBelt::StartAll() {
    auto lift = [](const Ref<Engine::Animator>& a, const char* state) {
        if (a)
            a->Play(state);
    };
    lift(elevatorMarket.GetTarget<Engine::Animator>(), "elevator1");
    lift(elevatoeBarn.GetTarget<Engine::Animator>(), "elevator2");
    lift(elevatorYard, "elevator3");
    for (const Ref<MWSocket>& s : RoomSockets()) {
        // The list is copied before the rides start, so a ride that takes its item out of the
        // socket cannot disturb this loop.
        const std::vector<Ref<MWDraggableObject>> lying = s->DraggablesList();
        for (const Ref<MWDraggableObject>& d : lying)
            if (d)
                Carry(*d);
    }
}

void MWCConveyorBelt::StopAll() {
    for (const Ref<Engine::Animator>& a :
         {elevatorMarket.GetTarget<Engine::Animator>(), elevatoeBarn.GetTarget<Engine::Animator>(), elevatorYard})
        if (a)
            a->Play("Default");
    // Ending a ride moves nothing. An item stopped at x = 11 on a segment from 8 to 12 stays
    // there, and the next StartAll carries it on from 11, because Move looks up the segment by the
    // item's place.
    for (const Ref<MWSocket>& s : RoomSockets())
        for (const Ref<MWDraggableObject>& d : s->DraggablesList())
            if (d)
                StopCarrying(*d);
}

// A skateboard with a rider is thrown off; nothing thrown off rides on.
void MWCConveyorBelt::HandleAdd(Ref<MWDraggableObject> draggable) {
    // The board is known by its name and the rider by a character controller among its children.
    // The return matters as much as the discard: without it the code below could start a new ride
    // for the board.
    if (draggable->Owner().Name().find("skateboard") != std::string::npos &&
        draggable->GetInChildren<Extensions::MWECharacterController>(true)) {
        if (const Ref<MWSocket> s = draggable->CurrentSocketParent())
            s->Discard(*draggable);
        StopCarrying(*draggable);
        return;
    }
    // Move marks the item it is handing over, and for that one no ride is started here. While the
    // belt is off, an arriving item just lies where it was put.
    if (beltIsOn && draggable != handingOver)
        Carry(*draggable);
}

void MWCConveyorBelt::HandleRemove(Ref<MWDraggableObject> draggable) {
    if (draggable != handingOver)
        StopCarrying(*draggable);
}

MW_STRUCT(MWCConveyorBelt::BeltEntry, width, socket);
MW_COMPONENT(MWCConveyorBelt, MWBehaviour, rbuttonYard, rbuttonBarn, rbuttonMarket, rsocketYard, rsocketBarn,
             rsocketMarket, entrys, beltIsOn, buttonOn, buttonOff, loopSound, yardTopLight, marketTopLight,
             yardBotLight, barnBotLight, martketBotLight, topLightGreen, botLightGreen, topLightRed, botLightRed,
             elevatorMarket, elevatoeBarn, elevatorYard);

} // namespace Mirrowen::Locations
