// Scenes name a component by its simple name while it is the only type called so; three types sharing one simple
// name are each found by their full names, and the simple name finds none of them.
#include <gtest/gtest.h>

#include "engine/reflect/register.hpp"
#include "engine/reflect/type_info.hpp"

namespace Mirrowen::Engine::SharedNameTests {

namespace First {
struct Kind {
    int a = 0;
};
} // namespace First
namespace Second {
struct Kind {
    int b = 0;
};
} // namespace Second
namespace Third {
struct Kind {
    int c = 0;
};
} // namespace Third

} // namespace Mirrowen::Engine::SharedNameTests

namespace Mirrowen::Engine::SharedNameTests {
MW_STRUCT(First::Kind, a);
MW_STRUCT(Second::Kind, b);
MW_STRUCT(Third::Kind, c);

TEST(TypeNames, ASimpleNameSharedByThreeTypesFindsNoneAndTheFullNamesFindEach) {
    TypeRegistry& registry = TypeRegistry::Get();
    EXPECT_EQ(registry.Find("Kind"), nullptr);
    for (const TypeInfo* t :
         {&registry.Of(typeid(First::Kind)), &registry.Of(typeid(Second::Kind)), &registry.Of(typeid(Third::Kind))})
        EXPECT_EQ(registry.Find(t->FullName()), t) << t->FullName();
}

} // namespace Mirrowen::Engine::SharedNameTests
