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

}  // namespace
}  // namespace Lumo
