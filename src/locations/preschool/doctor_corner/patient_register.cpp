/*
 * Holds a condition code for each registered child, 0 meaning healthy, and forgets a child some
 * time after its code is 0. One instance serves the scene through a static pointer, which is set
 * on creation and cleared on destruction.
 */
#include "locations/preschool/doctor_corner/patient_register.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolPatients::WhenCreated() {
    if (Instance && Instance != this && !Instance->IsDestroyed()) {
        Engine::Destroy(Owner());
        return;
    }
    Instance = this;
    patients.clear();
}

void MWCPreschoolPatients::WhenDestroyed() {
    // A surplus register that is being destroyed must not clear the pointer to the one that stays.
    if (Instance == this)
        Instance = nullptr;
}

int MWCPreschoolPatients::CheckForPatient(int id) const {
    const auto found = patients.find(id);
    return found == patients.end() ? NotRegistered : found->second;
}

void MWCPreschoolPatients::AddPatient(int id, int problem) {
    // A child already known keeps its code, so a repeated examination cannot replace its trouble.
    if (patients.contains(id))
        return;
    patients[id] = problem;
    if (problem == 0)
        StartRoutine(*this, ResetPatient(id, ForgetAfter));
}

bool MWCPreschoolPatients::TryCurePatient(int id, int solution) {
    const auto found = patients.find(id);
    if (found == patients.end())
        return false;
    // The timer began when the code became 0, so no second one starts here; a second could later
    // erase a newer entry of the same child.
    if (found->second == 0)
        return true;
    if (found->second != solution)
        return false;
    found->second = 0;
    StartRoutine(*this, ResetPatient(id, ForgetAfter));
    return true;
}

Routine MWCPreschoolPatients::ResetPatient(int id, float time) {
    co_await Seconds(time);
    patients.erase(id);
}

MW_COMPONENT(MWCPreschoolPatients, MWBehaviour);

} // namespace Mirrowen::Locations
