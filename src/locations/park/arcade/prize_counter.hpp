// The prize counter of the arcade: tickets paid in raise one balance shared by the whole park, up to the price of
// its dearest toy; a toy's button lights up once the balance reaches its price, and a tap on it drops the toy into
// the counter's one output slot behind its door and takes the price off the balance. The balance lives as long as
// the game runs: it is neither saved nor cleared when the park is opened again.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWConstantSpawner;
} // namespace Mirrowen::Core

namespace Mirrowen::Engine {
class Sprite;
class WorldText;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWESpriteAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBrisko1VendingMachineItem;

class MWCBrisko1VendingMachine : public MWBehaviour {
public:
    using OnReceiveTicketEvent = Engine::Event<int>;

    static inline OnReceiveTicketEvent OnReceiveTicket; // the new balance, when tickets come in
    static inline OnReceiveTicketEvent OnTransaction;   // the new balance, for the display
    static inline int ticketCount = 0;
    static inline int ticketLimit = 10;
    static inline Ref<MWSocket> ItemOutput;
    static inline Ref<Extensions::MWESpriteAnimation> Door;

    Ref<MWSocket> ticketInput; // counts every ticket as one; may be empty
    Ref<MWSocket> itemOutput;
    Ref<Extensions::MWESpriteAnimation> door;
    std::vector<Ref<MWCBrisko1VendingMachineItem>> items;

    static bool IsFull() { return ticketCount >= ticketLimit; }
    // Credits value tickets, up to the limit.
    void Receive(Ref<MWDraggableObject> draggable, int value);
    // What of a ticket worth value does not fit under the limit.
    int GetReturning(int value) const;
    static void DecreaseTicketCount(int value);
    static void UseDoor();

protected:
    void WhenStarted() override { SetUp(); }
    void WhenLoaded() override { SetUp(); }

private:
    void SetUp();
    void TicketArriving(Ref<MWDraggableObject> ticket);
    void TicketReceived();

    bool listening = false;
};

class MWCBrisko1VendingMachineItem : public MWBehaviour {
public:
    using OnTakeItemEvent = Engine::Event<>;
    static inline OnTakeItemEvent OnTakeItem;

    Ref<Core::MWConstantSpawner> spawner; // keeps the toy ready at its first target
    Ref<MWClickableObject> buttonClickable;
    Ref<Engine::SpriteRenderer> buttonSpriteRenderer;
    Ref<Engine::Sprite> notAvailable, available;
    int price = 1;

    int Price() const { return price; }
    bool IsAvailable() const;

protected:
    void WhenStarted() override;
    void WhenLoaded() override { Refresh(); }

private:
    void Refresh();
    void Buy();

    bool listening = false;
};

class MWCBrisko1VendingMachineTicketCountDisplay : public MWBehaviour {
public:
    Ref<Engine::WorldText> textComponent;

protected:
    void WhenStarted() override { SetUp(); }
    void WhenLoaded() override { SetUp(); }

private:
    void SetUp();
    void Show(int balance);
};

// Marks the gift store's counter as a prize counter of the park.
class MWCBrisko1GiftMachine : public MWBehaviour {};

} // namespace Mirrowen::Locations
