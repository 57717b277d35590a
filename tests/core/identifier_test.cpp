/*
 * Checks how identifiers are looked up by walking the scene, and the full type names the engine
 * reports.
 */
#include "core/objects/mw_identifier.hpp"

#include "core/objects/mw_behaviour.hpp"
#include "core_fixture.hpp"

namespace Mirrowen::Core {
namespace {

using Identifiers = Testing::CoreTest;

TEST_F(Identifiers, WalksFindTheFirstInRootOrderThenDepthFirst) {
    LoadScene(R"(
- name: Kitchen
  children:
    - name: Shelf
      active: false
      MWIdentifier: {ID: 0}
      children:
        - {name: Cup, MWIdentifier: {ID: 4}}
    - {name: Pot, MWIdentifier: {ID: 4}}
- {name: Garden, MWIdentifier: {ID: 9}}
)");
    auto dictionary = MWIdentifier::GetIdentifierDictionary();
    // Four identifiers give two entries: the second 4 is dropped and the 0 is not entered,
    // although TrySlowFind below does find 0.
    EXPECT_EQ(dictionary.Count(), 2);
    Ref<MWIdentifier> found;
    ASSERT_TRUE(dictionary.TryGetValue(4, found));
    EXPECT_EQ(&found->Owner(), &Find("Kitchen/Shelf/Cup")) << "inactive objects count, and the first met wins";

    ASSERT_TRUE(MWIdentifier::TrySlowFind(0, found));
    EXPECT_EQ(&found->Owner(), &Find("Kitchen/Shelf"));
    EXPECT_FALSE(MWIdentifier::TrySlowFind(5, found));
    // A failed search clears the result, which still pointed at Shelf from the call before.
    EXPECT_FALSE(found);

    // The set is both input and output: 9 and 4 are removed once found, and Pot is not returned as
    // a second 4.
    std::set<int> wanted{9, 4, 5};
    const auto all = MWIdentifier::SlowFind(wanted);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(&all[0]->Owner(), &Find("Kitchen/Shelf/Cup"));
    EXPECT_EQ(&all[1]->Owner(), &Find("Garden"));
    EXPECT_EQ(wanted, (std::set<int>{5})) << "what is left was not found";
}

TEST(StoredNames, ComeFromTheNamespace) {
    // Dots replace the `::` of the namespace, so moving a class to another one changes this name.
    EXPECT_EQ(Engine::TypeOf<MWIdentifier>().FullName(), "Mirrowen.Core.MWIdentifier");
    EXPECT_EQ(Engine::TypeOf<MWIdentifierHolder>().FullName(), "Mirrowen.Core.MWIdentifierHolder");
    EXPECT_EQ(Engine::TypeOf<MWBehaviour>().FullName(), "Mirrowen.Core.MWBehaviour");
}

} // namespace
} // namespace Mirrowen::Core
