// A room of the pet store: the location's room with the pet pose table awake, so that pets take their poses.
#pragma once

#include <string>

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/pets/pet_poses.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

class PetstoreTest : public PooledLocationTest {
protected:
    PetstoreTest() {
        Engine::ContentIssues issues;
        table = dynamic_cast<Extensions::MWEPetDataHolder*>(
            Engine::ReadDataAsset(ContentFolder(), "managers/pet_poses", issues));
        EXPECT_NE(table, nullptr) << "the pet pose table does not load";
        if (table)
            table->HandleAwake();
    }
    ~PetstoreTest() override {
        if (table && !table->IsDestroyed())
            Engine::DestroyImmediate(*table);
        Extensions::MWEPetDataHolder::Instance = nullptr;
    }
    Extensions::MWEPetController& Pet(const std::string& name) { return Component<Extensions::MWEPetController>(name); }
    // Puts a thing into a place as a finger's drop would.
    void Seat(const std::string& thing, const std::string& place) {
        ASSERT_TRUE(Component<MWSocket>(place).Receive(Thing(thing), false, true)) << thing << " into " << place;
        Frames(2);
    }
    static std::string SpriteOf(const Ref<Engine::SpriteRenderer>& r) {
        return r && r->GetSprite() ? r->GetSprite()->Name() : "";
    }
    static std::string SpriteOf(const Ref<Engine::Sprite>& s) { return s ? s->Name() : ""; }

    Extensions::MWEPetDataHolder* table = nullptr;
};

} // namespace Mirrowen::Locations::Testing
