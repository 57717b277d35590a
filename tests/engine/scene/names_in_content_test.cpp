/*
 * Runs the content checker over a table of small scenes, each with misspelt names of states,
 * events, operations or animator parameters, and compares all the issues it tells with the
 * expected texts. Each case gets a folder of its own, with a template beside the scene where the
 * case asks for one. Nothing is loaded or run, so only the names and the lines they stand on
 * matter.
 */
#include <gtest/gtest.h>

#include "content_fixture.hpp"
#include "engine/reflect/register.hpp"
#include "engine/scene/content_checker.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine::SceneTesting {
namespace {

// A receiver of operations called by name.
class Doorbell : public Behaviour {
public:
    // Empty because no test calls it: what counts is the name it is registered under, which makes
    // Ring known and Rnig and Rang mistakes.
    void Ring() {}
};
MW_REGISTER(Doorbell, Behaviour) {
    type.Operation<&Doorbell::Ring>("Ring");
}

struct NamesInContent : Testing::WorldTest {};

// Names that machines and animators use but nothing declares are told at the line of the field that holds them.
TEST_F(NamesInContent, UnknownStatesEventsOperationsAndClipsAreToldWithFileAndLine) {
    struct Case {
        std::string scene;
        std::vector<std::string> issues;
        bool withTemplate = false;
    };
    const std::vector<Case> cases = {
        {R"(- name: Cup
  StateMachine:
    states:
      - {name: Empty, transitions: [{event: Fill, to: Ful}]}
      - name: Full
)",
         {"rooms/case.yaml:4: StateMachine.states[0].transitions[0].to: unknown state \"Ful\"; did you mean "
          "\"Full\"?"}},
        {R"(- name: Cup
  StateMachine:
    startState: Full
    states: [{name: Empty, transitions: [{event: Fill, to: Full}]}, {name: Full}]
  SendEventAction:
    state: Full
    event: Fil
  WaitAction: {state: Ful, doneEvent: Fill}
)",
         {"rooms/case.yaml:7: SendEventAction.event: unknown event \"Fil\"; did you mean \"Fill\"?",
          "rooms/case.yaml:8: WaitAction.state: unknown state \"Ful\"; did you mean \"Full\"?"}},
        {R"(- name: Cup
  Doorbell: {}
  StateMachine: {states: [{name: Full}]}
  CallOperationAction:
    - {state: Full, operation: Ring}
    - state: Full
      operation: Rnig
)",
         {"rooms/case.yaml:7: CallOperationAction.operation: unknown operation \"Rnig\"; did you mean \"Ring\"?"}},
        {R"(- name: Door
  Doorbell: {}
  Animator:
    controller:
      defaultState: shut
      parameters: [{name: knock, kind: Trigger}]
      states:
        - name: idle
          transitions: [{to: opne, conditions: [{parameter: knokc}]}]
        - name: open
          clip: {events: [{time: 0.5, operation: Rang}]}
)",
         {"rooms/case.yaml:5: Animator.controller.defaultState: unknown state \"shut\"",
          "rooms/case.yaml:9: Animator.controller.states[0].transitions[0].to: unknown state \"opne\"; did you "
          "mean \"open\"?",
          "rooms/case.yaml:9: Animator.controller.states[0].transitions[0].conditions[0].parameter: unknown "
          "parameter \"knokc\"; did you mean \"knock\"?",
          "rooms/case.yaml:11: Animator.controller.states[1].clip.events[0].operation: unknown operation \"Rang\"; "
          "did you mean \"Ring\"?"}},
        // A template's mistake is told once, in the template, however often it is used; a parameter is checked
        // where it is given.
        {R"(- {name: A, use: toys/cup}
- {name: B, use: toys/cup}
- {name: C, use: toys/cup, with: {target: Ful}}
)",
         {"rooms/case.yaml:3: StateMachine.states[0].transitions[1].to: unknown state \"Ful\"; did you mean "
          "\"Full\"?",
          "templates/toys/cup.yaml:5: StateMachine.states[0].transitions[0].to: unknown state \"Emtpy\"; did you "
          "mean \"Empty\"?"},
         true},
    };
    for (const Case& c : cases) {
        TempContent content;
        content.Write("rooms/case.yaml", c.scene);
        if (c.withTemplate)
            content.Write("templates/toys/cup.yaml", R"(name: Cup
parameters: {target: Full}
StateMachine:
  states:
    - {name: Empty, transitions: [{event: Tip, to: Emtpy}, {event: Fill, to: $target}]}
    - {name: Full}
)");
        std::vector<std::string> texts;
        for (const ContentIssue& i : CheckContent(content.Path()).issues)
            texts.push_back(i.Text());
        // The whole list is compared, so an extra issue or another order fails as surely as a
        // missing one. The scene is printed to show which case it was, and the remaining cases
        // still run.
        EXPECT_EQ(texts, c.issues) << c.scene;
    }
}

} // namespace
} // namespace Mirrowen::Engine::SceneTesting
