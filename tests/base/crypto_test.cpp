#include <gtest/gtest.h>

#include "base/crypto.h"

namespace Lumo {
namespace {

// The keys read are kept by their text: a signature is checked with its own key whichever was read before, and a text
// that is no key checks nothing, however often it comes.
TEST(Signatures, AreCheckedWithTheKeyOfTheTextGivenWhicheverKeysWereReadBefore) {
  const SigningKeys first = MakeSigningKeys(), second = MakeSigningKeys();
  const std::string text = "a call's digest";
  const std::string firstSigned = SignText(first.privateKey, text), secondSigned = SignText(second.privateKey, text);
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(VerifySignature(first.publicKey, text, firstSigned));
    EXPECT_FALSE(VerifySignature(first.publicKey, text, secondSigned));
    EXPECT_TRUE(VerifySignature(second.publicKey, text, secondSigned));
    EXPECT_FALSE(VerifySignature(second.publicKey, "another digest", secondSigned));
    EXPECT_FALSE(VerifySignature("no key", text, firstSigned));
    EXPECT_FALSE(VerifySignature(first.publicKey.substr(0, 60), text, firstSigned));
  }
}

// A device's key is stored only when it is one that the game library makes, written as it writes it.
TEST(SigningPublicKeys, AreOnlyTheLibrarysOwnKindAndSizeWithNothingAround) {
  constexpr std::string_view kSmallerKey =
      "-----BEGIN PUBLIC KEY-----\n"
      "MIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQKBgQDgxFvth4wJOc1FYKSqpExWgfn9\n"
      "1QG5EmWvkHx57Tc2ofuyIgcystgqi2QdIah7pFMju3JDSdFq4iSGMIpDmjdhEUSu\n"
      "9ViPKzMz2WJe1zjDlnhZrsXxB4HEmItYXiAfFeRcPeIpzd420ntSrO95slL7YT/N\n"
      "WSbzYzY7wcPwrmN9+wIDAQAB\n"
      "-----END PUBLIC KEY-----\n";
  constexpr std::string_view kCurveKey =
      "-----BEGIN PUBLIC KEY-----\n"
      "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEpHQGOvVW68/2T0xshLqSQRLWL2CA\n"
      "RscMEq5m/XYghS+mzCYLV2qa3dBXfR1q1taC9oiFyKSzbjCsulnsnGryOQ==\n"
      "-----END PUBLIC KEY-----\n";
  const SigningKeys keys = MakeSigningKeys();
  EXPECT_TRUE(IsSigningPublicKey(keys.publicKey));
  const std::pair<std::string, std::string> refused[] = {
      {"empty", ""},
      {"any text", "no key"},
      {"text after the key", keys.publicKey + "and more"},
      {"text before the key", "a line\n" + keys.publicKey},
      {"the key cut short", keys.publicKey.substr(0, keys.publicKey.size() / 2)},
      {"the private key", keys.privateKey},
      {"a smaller key", std::string(kSmallerKey)},
      {"a key on a curve", std::string(kCurveKey)},
      {"900 KB", std::string(900 << 10, 'A')},
  };
  for (const auto& [what, text] : refused) EXPECT_FALSE(IsSigningPublicKey(text)) << what;
}

}  // namespace
}  // namespace Lumo
