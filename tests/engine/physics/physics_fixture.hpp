// Helpers for the physics tests: a world with a floor at y 0 and quick ways to make bodies and colliders.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine::PhysicsTesting {

// Writes every contact and trigger its object receives as "enter:Other", "stay:Other"...
class ContactLog : public Behaviour {
public:
    // Entries stand in the order the calls arrive and hold names only, so two objects that share a
    // name can't be told apart here.
    std::vector<std::string> log;
    std::vector<Collision2D> entered;
    std::map<std::string, Collision2D> stayed; // the last stay with each other object
    // Both hooks run after the entry is logged, so a hook that reads the log finds its own event
    // already in it.
    std::function<void(ContactLog&, const Collision2D&)> onEnter;
    std::function<void(ContactLog&, Collider2D&)> onTriggerEnter;
    // Matches whole entries: counting "enter:Floor" leaves out "trigger-enter:Floor".
    int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }

protected:
    void WhenCollisionEnter(const Collision2D& c) override {
        log.push_back("enter:" + Other(c));
        entered.push_back(c);
        if (onEnter)
            onEnter(*this, c);
    }
    void WhenCollisionStay(const Collision2D& c) override {
        log.push_back("stay:" + Other(c));
        // Overwrites the stay before it, while the log keeps one entry for each call.
        stayed[Other(c)] = c;
    }
    void WhenCollisionExit(const Collision2D& c) override { log.push_back("exit:" + Other(c)); }
    void WhenTriggerEnter(Collider2D& o) override {
        log.push_back("trigger-enter:" + o.Owner().Name());
        if (onTriggerEnter)
            onTriggerEnter(*this, o);
    }
    void WhenTriggerStay(Collider2D& o) override { log.push_back("trigger-stay:" + o.Owner().Name()); }
    void WhenTriggerExit(Collider2D& o) override { log.push_back("trigger-exit:" + o.Owner().Name()); }

private:
    static std::string Other(const Collision2D& c) {
        const Collider2D* o = static_cast<const Collider2D*>(c.collider.Resident());
        // A contact without a collider is still logged, as "enter:?" for instance, rather than
        // dropped.
        return o ? o->Owner().Name() : "?";
    }
};

struct PhysicsTest : Testing::WorldTest {
    PhysicsTest() {
        // The listener captures this, so it must be removed before the fixture's members go; the
        // destructor body does that.
        warningListener = AddLogListener([this](const LogEntry& e) {
            if (e.level == LogLevel::Warning)
                warnings.emplace_back(e.text);
        });
    }
    ~PhysicsTest() override {
        RemoveLogListener(warningListener);
        // These switches are static and outlast the fixture, so they are put back here, even when
        // a failed ASSERT ends a test early.
        Physics2D::SetQueriesHitTriggers(true);
        Physics2D::SetQueriesStartInColliders(true);
        Physics2D::SetAutoSimulation(true);
        Physics2D::SetGravity({0, -9.81f});
    }

    // A static floor whose top is at y 0.
    BoxCollider2D& Floor(float width = 20) {
        auto& o = Make("Floor");
        // The box is 1 high, so centred at -0.5 it spans y -1 to 0.
        o.GetTransform().SetPosition({0, -0.5f, 0});
        auto& box = o.Add<BoxCollider2D>();
        box.SetSize({width, 1});
        return box;
    }
    template <class C = BoxCollider2D>
    C& Static(std::string name, Vec2 at, SceneObject* parent = nullptr) {
        auto& o = Make(std::move(name), parent);
        // Set after parenting and as a world position, so the object stands at the given place
        // whatever its parent's transform.
        o.GetTransform().SetPosition(Vec3(at));
        return o.Add<C>();
    }
    Rigidbody2D& Body(std::string name, Vec2 at, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        auto& o = Make(std::move(name));
        o.GetTransform().SetPosition(Vec3(at));
        auto& rb = o.Add<Rigidbody2D>();
        rb.SetBodyType(type);
        // The box keeps its default size of 1, so a body made at y 0.5 just rests on Floor().
        o.Add<BoxCollider2D>();
        return rb;
    }

    std::vector<std::string> warnings;
    int warningListener = 0;
};

} // namespace Mirrowen::Engine::PhysicsTesting
