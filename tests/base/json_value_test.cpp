#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/json_message_pack.h"
#include "base/json_value.h"

namespace Lumo::Json {
namespace {

// The files on disk and the game library's answers were written so before: keys sorted at every level, numbers as
// they were given, floats widened to double.
TEST(JsonValue, WritesKeysSortedWhateverTheOrderGiven) {
  const Value built = {{"uuid", "u"},
                       {"operation", "op"},
                       {"arguments", Value::Array({true, 1, 2.5, 0.1f, "s", -3, 4'000'000'000u})},
                       {"nested", {{"b", 1}, {"a", {{"d", 2}, {"c", nullptr}}}}}};
  EXPECT_EQ(built.Dump(), R"({"arguments":[true,1,2.5,0.10000000149011612,"s",-3,4000000000],)"
                          R"("nested":{"a":{"c":null,"d":2},"b":1},"operation":"op","uuid":"u"})");
  EXPECT_EQ(Value({{"b", 30'000.0}, {"a", "日本"}}).Dump(1), "{\n \"a\": \"日本\",\n \"b\": 30000.0\n}");

  const struct {
    const char* text;
    const char* written;
  } documents[] = {
      {R"({"z":1,"a":[{"q":1,"b":2}],"é":0,"":-0.0})", R"({"":-0.0,"a":[{"b":2,"q":1}],"z":1,"é":0})"},
      {R"({"a":1,"a":2})", R"({"a":2})"},
      {R"("\u0001\"")", R"("\u0001\"")"},
      {"[18446744073709551615, 1e300, 1.5e-7]", "[18446744073709551615,1e+300,1.5e-07]"},
  };
  for (const auto& document : documents) {
    Value value = Value::Parse(document.text);
    EXPECT_EQ(value.Dump(), document.written);
    const Value before = value;
    value.SortKeys();  // in place, so that the next writes need no sorted copy
    EXPECT_EQ(value.Dump(), document.written);
    EXPECT_EQ(value, before);
  }
}

TEST(JsonValue, TellsObjectsFromArraysAsTheyAreBraced) {
  EXPECT_EQ(Value({{"a", "b"}, {"c", "d"}}).Dump(), R"({"a":"b","c":"d"})");
  EXPECT_EQ(Value({{"a", 1}, {"a", 2}}).Dump(), R"({"a":1})");
  EXPECT_EQ(Value({1, "a"}).Dump(), R"([1,"a"])");
  EXPECT_EQ(Value({{1, "a"}}).Dump(), R"([[1,"a"]])");
  EXPECT_EQ(Value().Dump(), "null");
}

TEST(JsonValue, ReadsAndChangesMembers) {
  Value object = Value::Parse(R"({"n":5,"t":"x","list":["a","b"],"flag":true})");
  EXPECT_EQ(object.At("n").Get<int>(), 5);
  EXPECT_EQ(object.At("flag").Get<int>(), 1);
  EXPECT_EQ(object.Get<std::string>("t", ""), "x");
  EXPECT_EQ(object.Get<std::string>("absent", "fallback"), "fallback");
  EXPECT_EQ(object.Get("list", std::vector<std::string>()), std::vector<std::string>({"a", "b"}));
  EXPECT_EQ(object.At("list").At(1).Dump(), R"("b")");

  object.Update({{"n", 6}, {"m", 0.5}});
  object.Set("t", Value::Object());
  EXPECT_EQ(object.Erase("flag"), 1u);
  EXPECT_EQ(object.Erase("flag"), 0u);
  EXPECT_EQ(object.Dump(), R"({"list":["a","b"],"m":0.5,"n":6,"t":{}})");
  Value array;
  array.Push(1);
  EXPECT_EQ(array.Dump(), "[1]");
}

// The preferences save again only when a value changes: a number read from the file has no sign, so setting it as a
// signed number counts as a change, as it did.
TEST(JsonValue, EqualsOnlyTheSameKindAndValue) {
  EXPECT_EQ(Value(5), Value(5));
  EXPECT_EQ(Value::Parse(R"({"b":1,"a":[2]})"), Value::Parse(R"({"a":[2],"b":1})"));
  EXPECT_NE(Value(1), Value(1.0));
  EXPECT_NE(Value::Parse("5"), Value(5));
  EXPECT_NE(Value(true), Value(1));
}

TEST(JsonValue, ThrowsItsOwnErrorForEveryFault) {
  for (const char* text : {"{", "[1,]", "\"\xff\"", ""}) {
    EXPECT_THROW(Value::Parse(text), Error) << text;
    EXPECT_FALSE(Value::TryParse(text).has_value()) << text;
  }
  const Value object = Value::Parse(R"({"n":5,"t":"x"})");
  EXPECT_THROW(object.At("absent"), Error);
  EXPECT_THROW(object.At("t").Get<int>(), Error);
  EXPECT_THROW(object.At("n").Get<std::string>(), Error);
  EXPECT_THROW(object.At(size_t{0}), Error);
  EXPECT_THROW(Value(1).Get<std::string>("key", ""), Error);
  EXPECT_FALSE(Value(1).Contains("key"));

  const Value badText = {{"t", std::string("a\xff")}};
  EXPECT_THROW((void)badText.Dump(), Error);
  EXPECT_EQ(badText.Dump(-1, BadText::Replace), R"({"t":"a�"})");
}

TEST(JsonValue, WritesAMessagePackDocumentInItsOwnOrder) {
  // {"z": 1, "payload": {"b": [true, nil]}}
  const PackedText text = TextOfMessagePack(AsText(FromHex("82a17a01a77061796c6f616481a16292c3c0")), "payload");
  EXPECT_EQ(text.whole, R"({"z":1,"payload":{"b":[true,null]}})");
  EXPECT_EQ(text.member, R"({"b":[true,null]})");
  EXPECT_EQ(TextOfMessagePack(AsText(FromHex("81a17a01")), "payload").member, "null");
  // float32 0.1, an extension of type 5, a signed 5 and a key given twice
  EXPECT_EQ(TextOfMessagePack(AsText(FromHex("84a161ca3dcccccda162c70205aabba163d005a161c0")), "").whole,
            R"({"a":null,"b":{"bytes":[170,187],"subtype":5},"c":5})");
  EXPECT_ANY_THROW(TextOfMessagePack(AsText(FromHex("82a17a")), "payload"));
}

}  // namespace
}  // namespace Lumo::Json
