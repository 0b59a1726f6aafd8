/*
 * Checks the choice of voice for a tap on a character, using records that carry nothing but an id:
 * no records give null, one gives itself, and several can all come up.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/master/records/voice.h"
#include "resource/sound/voice_call_logic.h"

namespace Lumo {
namespace {

Shared<CharacterVoiceMstRecord> Voice(int voiceMstId) {
  const auto row = MakeShared<CharacterVoiceMstRecord>();
  row->voiceMstId = voiceMstId;
  return row;
}

TEST(VoiceRoomRules, ATapOnTheCharacterCanPlayEachUnlockedVoiceAndNothingWithoutOne) {
  EXPECT_EQ(VoiceCallLogic::PickTapVoice({}), nullptr);
  EXPECT_EQ(VoiceCallLogic::PickTapVoice({Voice(113)})->voiceMstId, 113);

  const SharedList<CharacterVoiceMstRecord> unlocked = {Voice(113), Voice(114), Voice(120)};
  std::set<int> heard;
  // If the choice is even, 60 taps miss one of three voices with a chance of about 3 * (2/3)^60,
  // far below one in a billion.
  for (int tap = 0; tap < 60; ++tap) heard.insert(VoiceCallLogic::PickTapVoice(unlocked)->voiceMstId);
  EXPECT_EQ(heard, (std::set<int>{113, 114, 120}));
}

}  // namespace
}  // namespace Lumo
