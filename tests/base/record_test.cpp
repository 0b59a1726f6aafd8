#include <gtest/gtest.h>

#include "base/json.h"
#include "base/message_pack.h"
#include "base/ordered_map.h"

namespace Lumo {
namespace {

struct Root {
  int a = 9;
};
LUMO_RECORD(Root, void, a);
LUMO_RECORD_TYPE(Root);

struct Tree : Root {
  std::optional<std::string> b;
  SharedList<Tree> c;
  OrderedMap<int, float> d;
  DateTime e;
};
LUMO_RECORD(Tree, Root, b, c, d, e);
LUMO_RECORD_TYPE(Tree);

template <class T>
std::string Packed(const T& value) {
  return ToHex(MessagePack::Pack(value));
}

TEST(MessagePack, WritesTheFormsOfTheDeclaredType) {
  EXPECT_EQ(Packed(int64_t{200}), "d100c8");
  EXPECT_EQ(Packed(200u), "ccc8");
  EXPECT_EQ(Packed(int64_t{3'000'000'000}), "d300000000b2d05e00");
  EXPECT_EQ(Packed(1.0), "cb3ff0000000000000");
  EXPECT_EQ(Packed(std::string(40, 'k')).substr(0, 6), "da0028");
  EXPECT_EQ(Packed(DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc)), "d25e0be100");
}

TEST(MessagePack, SkipsUnknownKeysAndZeroesAbsentOnes) {
  EXPECT_EQ(MessagePack::Unpack<Root>(FromHex("81a17a9181a16101")).a, 0);
  EXPECT_EQ(Json::Read<Root>(R"({"z": [1]})").a, 9);
}

TEST(MessagePack, RefusesBadDocuments) {
  std::string nested = "81a17a";
  for (int i = 0; i < 10'000; ++i) nested += "91";
  for (const std::string& hex :
       std::vector<std::string>{"", "81a161", "81a161c0", "81a161d30000000000000001", "810101", "81a163ddffffffff",
                                "81a162dbffffffff", "81a165d37fffffffffffffff", nested}) {
    EXPECT_THROW(MessagePack::Unpack<Tree>(FromHex(hex)), FormatError) << hex.substr(0, 30);
  }
}

TEST(Record, SurvivesBothCodecs) {
  WallClock::SetZoneOffset(TimeSpan::FromHours(9));
  const std::string text =
      R"({"b":"é","c":[null,{"b":null,"c":[],"d":{},"e":"0001-01-01T00:00:00","a":1}],"d":{"5":0.1,"2":2.0},)"
      R"("e":"2040-01-01T09:00:00+09:00","a":-3})";
  EXPECT_EQ(Json::Write(MessagePack::Unpack<Tree>(MessagePack::Pack(Json::Read<Tree>(text)))), text);
  EXPECT_THROW(Json::Read<Root>(R"({"a": 3000000000})"), FormatError);
  EXPECT_THROW(Json::Read<Root>(R"({"z": 1})", true), FormatError);
}

// The stores and the transport tell types apart by the address of their table.
TEST(Record, HasOneTableWhereverItIsAskedFor) {
  const TypeInfo& tree = TypeOf<Tree>();
  EXPECT_EQ(&TypeOf<Shared<Tree>>().element(), &tree);
  EXPECT_EQ(&TypeOf<SharedList<Tree>>().element(), &TypeOf<Shared<Tree>>());
  EXPECT_EQ(&TypeOf<std::optional<Tree>>().element(), &tree);
  EXPECT_EQ(&tree.Field("c")->type(), &TypeOf<SharedList<Tree>>());
  EXPECT_EQ(tree.base, &TypeOf<Root>());
}

}  // namespace
}  // namespace Lumo
