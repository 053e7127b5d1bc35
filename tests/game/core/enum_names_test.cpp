/*
 * Walks the registered types and checks that no reflected enum repeats a name or a value, then
 * tests the parser that turns an enumerator list into such pairs.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/reflection.h"

namespace {

// Scene data and saves store enums by name and by integer: two enumerators sharing either
// would load one as the other.
void checkDistinct(const engine::FieldType& type, const std::string& where, int& seen) {
  if (type.kind == engine::FieldKind::enumeration) {
    ++seen;
    std::set<std::string> names;
    std::set<int> values;
    for (const auto& [name, value] : type.enumValues) {
      EXPECT_TRUE(names.insert(name).second) << where << ": name " << name << " twice";
      EXPECT_TRUE(values.insert(value).second) << where << ": value " << value << " twice";
    }
  }
  // Lists are followed down to their element type, so an enum inside a list is checked too.
  if (type.element) checkDistinct(*type.element, where + "[]", seen);
}

TEST(EnumNames, EveryReflectedEnumHasDistinctNamesAndValues) {
  int seen = 0;
  for (const engine::TypeInfo* info : engine::TypeRegistry::all())
    for (const engine::FieldInfo& field : info->fields)
      checkDistinct(*field.type, info->name + "." + field.name, seen);
  // Guards against a registry so empty that the loop would pass without checking anything.
  EXPECT_GT(seen, 20);
}

TEST(EnumNames, DeclarationListGivesNamesAndCountsOn) {
  // B counts on from 0 to 1 and D from -3 to -2; the uneven spaces must not end up in the names.
  const auto names = engine::detail::parseEnumerators(" A = 0, B,C = -3 , D ");
  const std::vector<std::pair<std::string, int>> expected{{"A", 0}, {"B", 1}, {"C", -3}, {"D", -2}};
  EXPECT_EQ(names, expected);
}

}  // namespace
