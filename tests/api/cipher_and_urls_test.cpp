#include <gtest/gtest.h>

#include <cstdlib>

#include "api/server_time_utility.h"
#include "api/url/url_string.h"
#include "api/url/urls.h"
#include "base/bytes.h"
#include "base/crypto.h"

namespace Lumo {
namespace {

TEST(PayloadCipher, MatchesAVectorMadeWithAnotherTool) {
  const std::string key = DerivePayloadKey(std::string(64, 'K'), "saltsalt", "0123456789abcdef");
  const Bytes cipherText = FromHex("56135fcc92837b027fdc4b13fed01561eed3f619c470e094f31f76a47fda5e9f");
  EXPECT_EQ(key, "pSIuNzuL4HheuZo4");
  EXPECT_EQ(DecryptPayload(key, AsText(cipherText)), "\x90");
  EXPECT_EQ(EncryptPayload(key, "\x90"), AsText(cipherText));
  EXPECT_THROW(DecryptPayload(key, AsText(cipherText).substr(0, 31)), CryptoError);
  EXPECT_THROW(DecryptPayload("0123456789abcdef", AsText(cipherText)), CryptoError);
}

TEST(UrlString, JoinsWithOneSeparator) {
  const std::array<const char*, 4> cases[] = {{"a//", "/b", "", "a/b"},           {"a", "b", "x=1", "a/b?x=1"},
                                              {"a?x=1", "", "&y=2", "a?x=1&y=2"}, {"a?x=1", "", "?y=2", "a?x=1&y=2"},
                                              {"a?x=1&", "", "&y", "a?x=1&y"},    {"", "b?", "?&y", "b?y"}};
  for (const auto& [base, rel, param, url] : cases) EXPECT_EQ(UrlString::Join(base, rel, param), url);
  EXPECT_THROW(UrlString::Join("", ""), std::invalid_argument);
  EXPECT_EQ(UrlString::Create("u", {{"k", "a b/é"}, {"n", std::nullopt}}), "u?k=a%20b%2F%C3%A9&n=");
}

TEST(RemoteUrl, GivesThePathAndQueryThatAreSentWithoutTheFragment) {
  const std::array<const char*, 2> cases[] = {
      {"https://h/a/b?x=1#top", "/a/b?x=1"}, {"https://h:8443/a#x?y", "/a"}, {"https://h/a?x=1", "/a?x=1"},
      {"https://h?x=1#f", "/?x=1"},          {"https://h#f", "/"},           {"http://h", "/"}};
  for (const auto& [url, expected] : cases) EXPECT_EQ(RemoteUrl(url).PathAndQuery(), expected) << url;
  // A file's name may hold '#'.
  EXPECT_EQ(LocalUrl("file:///tmp/a#1.png").LocalPath(), "/tmp/a#1.png");
}

TEST(ServerClock, RunsFromASettingInTheFirstSecond) {
  // Unset, as only a process that has run nothing else is sure to have it: the check runs in a new one.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(ServerTimeUtility::Now() == DateTime() ? 0 : 1), testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
  ServerTimeUtility::SetNow(DateTime(2026, 1, 2));
  EXPECT_EQ(ServerTimeUtility::Now(), DateTime(2026, 1, 2));
}

TEST(ServerClock, ConvertsBetweenServiceAndDeviceZones) {
  WallClock::SetZoneOffset(TimeSpan::FromHours(1));
  EXPECT_EQ(ServiceTimeConverter::CombineToLocalDateTime("2020-01-01", "00:00:00"), DateTime(2019, 12, 31, 16));
  EXPECT_EQ(ServiceTimeConverter::ConvertToServiceDateTime(DateTime(2019, 12, 31, 16)), DateTime(2020, 1, 1));
}

}  // namespace
}  // namespace Lumo
