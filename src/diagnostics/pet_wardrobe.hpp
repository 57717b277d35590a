// The pet wardrobe of the overlay: every pet wearable of the loaded scenes tried on a test copy of a pet; a pet
// mannequin is shown as it is and takes nothing.
#pragma once

#include <string>
#include <vector>

#include "diagnostics/browser.hpp"

namespace Mirrowen::Extensions {
class MWEPetController;
class MWEPetMannequin;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Diagnostics {

class AutoTest_Wearables2 : public AutoTestBrowser {
public:
    std::vector<Ref<Extensions::MWEPetController>> pets;
    std::vector<Ref<Extensions::MWEPetMannequin>> mannequins;
    bool isPet = true;
    Ref<Extensions::MWEPetController> currentPet;
    Ref<Extensions::MWEPetMannequin> currentMannequin;

    // The socket-tag name that lists a category's wearables; "" for "HUMAN" and any other name.
    static std::string TagOf(const std::string& category);

protected:
    std::vector<Engine::SceneObject*> Persons() const override;
    bool FiguresListed() const override { return isPet; }
    void GatherItems() override;
    std::vector<std::string> GatherPersons() override;
    void TakeCopy(Engine::SceneObject& copy) override;
    void Adopt(Engine::SceneObject& copy) override;
    void ForgetCopy() override;
    Ref<MWSocket> SocketFor(Engine::SceneObject& person) override;
    void Fit(MWDraggableObject& item, MWSocket& socket) override;
    void Pose(bool sit) override;
    Routine Steps() override;
};

class AutoTest_Wearables : public AutoTestCategories {
public:
    Ref<AutoTest_Wearables2> wearables;

protected:
    AutoTestBrowser* Browser() const override { return wearables.Get(); }
    std::vector<std::string> Categories() const override;
};

} // namespace Mirrowen::Diagnostics
