/*
 * Pins the cipher's output to fixed vectors, so that data written earlier stays readable, and
 * checks the round trip of protected blobs.
 */
#include <gtest/gtest.h>

#include "base/crypto.h"
#include "core/util/convert_util.h"
#include "core/util/rijndael256.h"

namespace Lumo {
namespace {

TEST(LocalCipher, MatchesKnownVectors) {
  const Rijndael256::Block zeros{};
  EXPECT_EQ(ToHex(AsText(Rijndael256(zeros).Encrypt(zeros))),
            "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3");
  EXPECT_EQ(ToHex(AsText(ConvertUtil::Encrypt(AsBytes("abc"), "key"))),
            "7b37ca06d8a933a651f1e27351b21371e4aca0489ddc9c30e6683e6cedfc807a"
            "68f637c148f4f72ccdf6b8c90721bced3b4ba850581cc3a08d28792dc7b8498a");
}

TEST(LocalCipher, GivesBackOnlyWhatWasProtected) {
  // Padding adds at least one byte up to the 32-byte block, so 31 bytes fill one block and 32 need
  // two; another 64 bytes come on top, giving 96 and 128.
  for (const auto& [size, blobSize] : {std::pair(0u, 96u), {31, 96}, {32, 128}}) {
    const Bytes data(size, 7);
    Bytes blob = ConvertUtil::BytesEncrypt(data, "key", "salt");
    EXPECT_EQ(blob.size(), blobSize);
    EXPECT_EQ(ConvertUtil::BytesDecrypt(blob, "key", "salt"), data);
    EXPECT_EQ(ConvertUtil::BytesDecrypt(blob, "key", "pepper"), std::nullopt);
    // A wrong salt gives nullopt, but a blob of broken length throws.
    blob.pop_back();
    EXPECT_THROW(ConvertUtil::BytesDecrypt(blob, "key", "salt"), FormatError);
  }
}

}  // namespace
}  // namespace Lumo
