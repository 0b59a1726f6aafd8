/*
 * Checks the field tables that LUMO_RECORD builds and the two codecs that walk them, MessagePack
 * and Json. Most tests feed hand-written bytes as hex to Unpack, or compare Pack's output with
 * hex, so the wire form itself is pinned and not only the round trip. The types below are chosen
 * for what they exercise: a non-zero default, a base with a recursive child, and a member of each
 * integer width. Bad input must end in a FormatError.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/json.h"
#include "base/message_pack.h"
#include "base/ordered_map.h"

namespace Lumo {
namespace {

struct Root {
  // Not zero, so that a member left alone can be told from one that was zeroed.
  int a = 9;
};
LUMO_RECORD(Root, void, a);
LUMO_RECORD_TYPE(Root);

// It holds a list of its own type, so documents can nest, and the list may contain null entries.
struct Tree : Root {
  std::optional<std::string> b;
  SharedList<Tree> c;
  OrderedMap<int, float> d;
  DateTime e;
};
// The second argument names the base. Fields are written in the order given here and the base's
// come after them, which is why "a" ends each object in the round trip below.
LUMO_RECORD(Tree, Root, b, c, d, e);
LUMO_RECORD_TYPE(Tree);

template <class T>
std::string Packed(const T& value) {
  return ToHex(MessagePack::Pack(value));
}

TEST(MessagePack, WritesTheFormsOfTheDeclaredType) {
  // The declared type picks the family: a signed 200 needs the 16-bit form d1, since 200 is over
  // 127, while an unsigned 200 fits the 8-bit cc.
  EXPECT_EQ(Packed(int64_t{200}), "d100c8");
  EXPECT_EQ(Packed(200u), "ccc8");
  EXPECT_EQ(Packed(int64_t{3'000'000'000}), "d300000000b2d05e00");
  EXPECT_EQ(Packed(1.0), "cb3ff0000000000000");
  // 40 characters are too long for the short form, which ends at 31. The 16-bit length da is
  // expected, not the 8-bit d9.
  EXPECT_EQ(Packed(std::string(40, 'k')).substr(0, 6), "da0028");
  // A date is packed as its Unix seconds: 0x5e0be100 is 1577836800.
  EXPECT_EQ(Packed(DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc)), "d25e0be100");
}

TEST(MessagePack, SkipsUnknownKeysAndZeroesAbsentOnes) {
  // The bytes are {"z": [{"a": 1}]}. The unknown key must be skipped with all it contains, so the
  // inner "a" doesn't reach the member. MessagePack sets the absent member to 0, while Json keeps
  // the default 9.
  EXPECT_EQ(MessagePack::Unpack<Root>(FromHex("81a17a9181a16101")).a, 0);
  EXPECT_EQ(Json::Read<Root>(R"({"z": [1]})").a, 9);
}

TEST(MessagePack, ListsTheKeysOfTheMapUnderAMemberAndNoneWhereThereIsNoMap) {
  Tree tree;
  tree.c.push_back(MakeShared<Tree>());
  const Bytes packed = MessagePack::Pack(tree);
  EXPECT_EQ(MessagePack::KeysUnder(packed, "c"), std::nullopt);  // a list
  // The bytes are {"z": {"a": 1}, "c": {"b": 1}}: the map under "z" is passed over and only the
  // keys under "c" are listed.
  EXPECT_EQ(MessagePack::KeysUnder(FromHex("82a17a81a16101a16381a16201"), "c"), std::vector<std::string>{"b"});
  EXPECT_EQ(MessagePack::KeysUnder(FromHex("81a163c0"), "c"), std::nullopt);
  EXPECT_EQ(MessagePack::KeysUnder(FromHex("81a16301"), "z"), std::nullopt);
  // The document stops after the key "b", so the missing value throws instead of giving a partial
  // list.
  EXPECT_THROW(MessagePack::KeysUnder(FromHex("82a16381a162"), "c"), FormatError);
}

TEST(MessagePack, RefusesBadDocuments) {
  // Ten thousand arrays, one inside the other, under a key that Tree lacks: skipping must refuse
  // them too, not run out of stack.
  std::string nested = "81a17a";
  for (int i = 0; i < 10'000; ++i) nested += "91";
  // Among these are a key that is a number, a list and a string that claim 4294967295 elements or
  // bytes with none following, and a date whose seconds are INT64_MAX.
  for (const std::string& hex :
       std::vector<std::string>{"", "81a161", "81a161c0", "81a161d30000000000000001", "810101", "81a163ddffffffff",
                                "81a162dbffffffff", "81a165d37fffffffffffffff", nested}) {
    EXPECT_THROW(MessagePack::Unpack<Tree>(FromHex(hex)), FormatError) << hex.substr(0, 30);
  }
}

TEST(Record, SurvivesBothCodecs) {
  // Packed dates carry no offset, so "+09:00" comes back only if the zone is set to it.
  WallClock::SetZoneOffset(TimeSpan::FromHours(9));
  // The text covers a null entry, an empty string member, map keys out of numeric order ("5"
  // before "2") and a date in 2040, whose seconds no longer fit a signed 32-bit number.
  const std::string text =
      R"({"b":"é","c":[null,{"b":null,"c":[],"d":{},"e":"0001-01-01T00:00:00","a":1}],"d":{"5":0.1,"2":2.0},)"
      R"("e":"2040-01-01T09:00:00+09:00","a":-3})";
  EXPECT_EQ(Json::Write(MessagePack::Unpack<Tree>(MessagePack::Pack(Json::Read<Tree>(text)))), text);
  EXPECT_THROW(Json::Read<Root>(R"({"a": 3000000000})"), FormatError);
  // With true as the second argument an unknown key is a fault; without it the same key is
  // ignored, as in the test of absent keys above.
  EXPECT_THROW(Json::Read<Root>(R"({"z": 1})", true), FormatError);
}

struct Widths {
  int8_t i8 = 0;
  int16_t i16 = 0;
  int32_t i32 = 0;
  int64_t i64 = 0;
  uint8_t u8 = 0;
  uint16_t u16 = 0;
  uint32_t u32 = 0;
  uint64_t u64 = 0;
  DateTime at;
};
LUMO_RECORD(Widths, void, i8, i16, i32, i64, u8, u16, u32, u64, at);
LUMO_RECORD_TYPE(Widths);

// A map of one field, {key: value}, with the value given as hex.
Bytes OneField(const std::string& key, const std::string& value) {
  // The length is added to 0xA0, which holds for keys of up to 31 bytes.
  const Bytes head = {0x81, static_cast<uint8_t>(0xA0 + key.size())};
  return FromHex(ToHex(head) + ToHex(AsBytes(key)) + value);
}

TEST(MessagePack, ReadsEveryIntegerThatFitsItsMember) {
  // The form on the wire may be wider than the member or differ in sign: only the value counts.
  // d1ff80 is a 16-bit -128 and still fits i8.
  const std::tuple<const char*, const char*, int64_t> cases[] = {{"i8", "7f", 127},
                                                                 {"i8", "e0", -32},
                                                                 {"i8", "d080", -128},
                                                                 {"i8", "d1ff80", -128},
                                                                 {"i8", "d1007f", 127},
                                                                 {"i16", "d2ffff8000", -32768},
                                                                 {"i16", "d200007fff", 32767},
                                                                 {"i32", "ce7fffffff", 2147483647},
                                                                 {"i32", "d280000000", -2147483648},
                                                                 {"i64", "cf7fffffffffffffff", INT64_MAX},
                                                                 {"i64", "d38000000000000000", INT64_MIN},
                                                                 {"i32", "d1ff80", -128},
                                                                 {"i64", "ccff", 255},
                                                                 {"u8", "ccff", 255},
                                                                 {"u8", "cd00ff", 255},
                                                                 {"u16", "cc80", 128},
                                                                 {"u16", "ce0000ffff", 65535},
                                                                 {"u32", "ceffffffff", 4294967295},
                                                                 {"u64", "cf0000000100000000", int64_t{1} << 32}};
  for (const auto& [key, value, expected] : cases) {
    const Widths read = MessagePack::Unpack<Widths>(OneField(key, value));
    // Reading through the field's table lets one loop check members of every width. The result is
    // compared as int64_t, so the largest uint64_t has its own check after the loop.
    const FieldInfo& field = *TypeOf<Widths>().Field(key);
    EXPECT_EQ(field.type().ReadInteger(field.In(&read)), expected) << key << " " << value;
  }
  EXPECT_EQ(MessagePack::Unpack<Widths>(OneField("u64", "cfffffffffffffffff")).u64, UINT64_MAX);
}

TEST(MessagePack, RefusesAnIntegerThatItsMemberCannotHoldAndNamesTheField) {
  // Several values lie just past a limit: 128 and -129 for i8, 256 for u8, 65536 for u16,
  // 2147483648 for i32.
  const std::pair<const char*, const char*> cases[] = {{"i8", "d10080"},
                                                       {"i8", "d1ff7f"},
                                                       {"i16", "d20000ffff"},
                                                       {"i32", "ce80000000"},
                                                       {"i64", "cf8000000000000000"},
                                                       {"i64", "cfffffffffffffffff"},
                                                       {"u8", "cd0100"},
                                                       {"u16", "ce00010000"},
                                                       {"at", "cfffffffffffffffff"}};
  for (const auto& [key, value] : cases) {
    // Caught by hand because the message is checked too: it must name the record and the field,
    // such as "Widths.i8".
    try {
      MessagePack::Unpack<Widths>(OneField(key, value));
      ADD_FAILURE() << key << " took " << value;
    } catch (const FormatError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(std::string("Widths.") + key)) << value;
    }
  }
}

TEST(MessagePack, RefusesBytesAfterTheWholeMessage) {
  // Each document starts with a complete value of the type asked for, so only the byte left over
  // can cause the refusal.
  EXPECT_THROW(MessagePack::Unpack<int>(FromHex("01c1")), FormatError);
  EXPECT_THROW(MessagePack::Unpack<std::vector<int>>(FromHex("910102")), FormatError);
  EXPECT_THROW(MessagePack::Unpack<std::string>(FromHex("a16162")), FormatError);
  EXPECT_THROW(MessagePack::Unpack<Root>(FromHex("81a1610100")), FormatError);
  EXPECT_EQ(MessagePack::Unpack<std::string>(FromHex("a161")), "a");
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
