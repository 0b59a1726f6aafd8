/*
 * Turns a script line into samples in one of three ways: an effect spelled out note by note, a
 * generated piece of music, or blips that stand for speech. All three place notes or sounds on a
 * Track by time in seconds and let its Finish deliver the samples. Pitches are semitone numbers in
 * which C4 is 60, and fractions are allowed. What looks random is seeded from the line's own text,
 * so the same script gives the same sound at each build.
 */
#include "sound_composer.h"

#include <algorithm>
#include <array>
#include <random>

namespace Lumo::Synth {
namespace {

const std::map<std::string, Instrument> Instruments{
    {"bell", Instrument::Bell},   {"pluck", Instrument::Pluck}, {"flute", Instrument::Flute},
    {"pad", Instrument::Pad},     {"bass", Instrument::Bass},   {"brass", Instrument::Brass},
    {"noise", Instrument::Noise}, {"wind", Instrument::Wind},   {"drum", Instrument::Drum}};

Instrument InstrumentNamed(const ScriptLine& line, const std::string& name) {
  if (!Instruments.contains(name)) line.Fail("there is no instrument \"" + name + "\"");
  return Instruments.at(name);
}

// "C4", "F#5", "Bb3".
float ParsePitch(const ScriptLine& line, const std::string& name) {
  // The place of a letter in this string is its distance from C in semitones: C 0, D 2, E 4, F 5,
  // G 7, A 9, B 11.
  const size_t letter = name.empty() ? std::string::npos : std::string_view("C D EF G A B").find(name[0]);
  const bool hasSign = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
  if (letter == std::string::npos || (name.size() != 2 && !hasSign) ||
      !std::isdigit(static_cast<unsigned char>(name.back())))
    line.Fail("\"" + name + "\" is not a note");
  const int sign = !hasSign ? 0 : name[1] == '#' ? 1 : -1;
  // The octave is a single digit. "C4" gives 12 * 5 = 60, "F#5" gives 72 + 5 + 1 = 78 and "Bb3"
  // gives 48 + 11 - 1 = 58.
  return static_cast<float>(12 * (name.back() - '0' + 1) + static_cast<int>(letter) + sign);
}

// "C4", "C4+E4+G4", "C4>C6", or "-" for a rest.
void PlayChord(Track& track, const ScriptLine& line, const std::string& chord, Note note, float start, float gain) {
  if (chord == "-") return;
  for (const std::string& name : SplitAt(chord, '+')) {
    const size_t glide = name.find('>');
    // Without a glide, npos makes substr take the whole name, and the note ends on the pitch it
    // began with. The note is a copy, so the caller's keeps only its instrument and length.
    note.pitch = ParsePitch(line, name.substr(0, glide));
    note.endPitch = glide == std::string::npos ? note.pitch : ParsePitch(line, name.substr(glide + 1));
    track.Play(note, start, gain);
  }
}

uint32_t SeedOf(const std::string& text) {
  uint32_t seed = 17;
  // The modulus keeps the next product far below the limit of 32 bits. "A" gives 17 * 31 + 65 =
  // 592.
  for (const char letter : text) seed = (seed * 31 + static_cast<unsigned char>(letter)) % 1'000'003;
  return seed;
}

// Sixteen bars of four beats: a theme, its answer, a contrasting phrase and the answer again.
class Piece {
 public:
  // The key is a note name without its octave, so "F#" becomes "F#4". The tempo is held to 30 or
  // more, which also avoids dividing by zero; 100 gives a beat of 0.6 seconds. The seed comes from
  // the line's first word, so renaming the cue changes its tune.
  explicit Piece(const ScriptLine& line)
      : tonic(ParsePitch(line, line.Option("key", "C") + "4")),
        isMinor(line.Option("mode", "major") == "minor"),
        beat(60 / std::max(30.0F, line.Number(line.Option("tempo", "100")))),
        energy(static_cast<int>(line.Number(line.Option("energy", "1")))),
        lead(InstrumentNamed(line, line.Option("lead", "flute"))),
        seed(SeedOf(line.Word(0))) {
    // Scripts count chords from 1 and the code from 0: "1,5,6,4" becomes 0, 4, 5, 3.
    for (const std::string& degree : SplitAt(line.Option("chords", "1,5,6,4"), ','))
      chords.push_back(static_cast<int>(line.Number(degree)) - 1);
    if (chords.empty()) line.Fail("the piece has no chords");
  }

  Samples Compose() {
    for (int bar = 0; bar < Bars; ++bar) {
      const int chord = chords[static_cast<size_t>(bar) % chords.size()];
      Accompany(bar, chord);
      Sing(bar, chord);
    }
    // The drums are added after the echo, so it is made from the accompaniment and the tune alone.
    // With energy 0 there are no drums.
    track.AddEcho(beat * 0.75F, 0.25F);
    for (int bar = 0; bar < Bars && energy > 0; ++bar) Drum(bar);
    // The loop is exactly 16 bars long, 38.4 seconds at tempo 100. Wrapping comes after all notes
    // and the echo, so that what rings past the end is included.
    track.WrapAt(Bars * 4 * beat);
    return track.Finish(0.4F);
  }

 private:
  static constexpr int Bars = 16;

  // The pitch of a scale step counted from the tonic.
  float Pitch(int step) const {
    static constexpr std::array Major{0, 2, 4, 5, 7, 9, 11};
    static constexpr std::array Minor{0, 2, 3, 5, 7, 8, 10};
    // Adding four octaves keeps the division and remainder from going negative for steps down to
    // -28. Step -3 in major: 25 / 7 - 4 = -1 octave and 25 % 7 = 4, so -12 + 7 = -5 semitones.
    const int raised = step + 28;
    return tonic +
           static_cast<float>(12 * (raised / 7 - 4) + (isMinor ? Minor : Major).at(static_cast<size_t>(raised % 7)));
  }

  // Times and lengths are in eighth notes.
  void Play(Instrument instrument, float from, float to, int bar, int eighth, int length, float gain) {
    // An eighth note is half a beat. At 0.6 seconds a beat, eighth 4 of bar 2 starts at (16 + 4) *
    // 0.3 = 6 seconds.
    track.Play({instrument, from, to, static_cast<float>(length) * beat / 2},
               static_cast<float>(bar * 8 + eighth) * beat / 2, gain);
  }
  void PlayStep(Instrument instrument, int step, int bar, int eighth, int length, float gain) {
    Play(instrument, Pitch(step), Pitch(step), bar, eighth, length, gain);
  }

  void Accompany(int bar, int chord) {
    static constexpr std::array Arpeggio{0, 4, 7, 9, 7, 4, 2, 4};
    // Chords above the fourth drop an octave, so that the accompaniment stays in a narrow range:
    // the fifth, 4, becomes -3.
    const int root = chord > 3 ? chord - 7 : chord;
    // Every other scale step makes a triad, held for the whole bar an octave below the root's own
    // step.
    for (const int tone : {0, 2, 4}) PlayStep(Instrument::Pad, root + tone - 7, bar, 0, 8, 0.11F);
    // More energy gives a busier bass: one note a bar, two, or one on each eighth.
    const int bassLength = energy == 0 ? 8 : energy == 1 ? 4 : 1;
    for (int eighth = 0; eighth < 8; ++eighth) {
      PlayStep(Instrument::Pluck, root + Arpeggio.at(static_cast<size_t>(eighth)) - 7, bar, eighth, 1, 0.2F);
      if (eighth % bassLength == 0) PlayStep(Instrument::Bass, root - 14, bar, eighth, bassLength, 0.3F);
    }
  }

  // Bars with the same seed share rhythm and contour, which is what makes the tune recognisable.
  void Sing(int bar, int chord) {
    // Each rhythm must add up to 8 eighths to fill its bar. The phrase endings below add up to 6
    // and leave a beat to breathe.
    static const std::vector<std::vector<int>> Rhythms{{2, 2, 4}, {3, 1, 2, 2},    {2, 1, 1, 4},
                                                       {4, 2, 2}, {1, 1, 2, 2, 2}, {3, 1, 4}};
    const bool isContrast = bar / 4 == 2;
    const bool endsPhrase = bar % 4 == 3;
    // Bars 0, 4 and 12 share a seed, and so do the later bars of those phrases. Bars 8 to 11 add 4
    // and get a tune of their own.
    std::mt19937 random(seed + static_cast<uint32_t>(bar % 4 + (isContrast ? 4 : 0)));
    const std::vector<int> rhythm = !endsPhrase    ? Rhythms[random() % Rhythms.size()]
                                    : bar % 8 == 7 ? std::vector{6}
                                                   : std::vector{2, 4};
    int step = isContrast ? 8 : 5;
    int eighth = 0;
    for (const int length : rhythm) {
      // The tune moves by at most two scale steps at a time, before any correction.
      step += static_cast<int>(random() % 5) - 2;
      // Notes on beats 1 and 3 and long notes must fit the chord; short ones between them may pass
      // through other steps.
      if (eighth % 4 == 0 || length > 2) step = NearestChordTone(step, chord);
      PlayStep(lead, step, bar, eighth, length, 0.42F);
      // A quiet bell doubles the tune an octave higher in the last four bars.
      if (bar >= 12) PlayStep(Instrument::Bell, step + 7, bar, eighth, length, 0.1F);
      eighth += length;
    }
  }

  static int NearestChordTone(int step, int chord) {
    // Indexed by the distance above the chord's root within an octave. 0, 2 and 4 are chord tones
    // and stay; the others move one step to a neighbouring one. Step 5 over chord 0 becomes 4, and
    // step 4 over chord 5 has distance -1, which wraps to 6, and becomes 5.
    static constexpr std::array Correction{0, 1, 0, 1, 0, -1, 1};
    return step + Correction.at(static_cast<size_t>(((step - chord) % 7 + 7) % 7));
  }

  void Drum(int bar) {
    for (int eighth = 0; eighth < 8; ++eighth) {
      if (eighth % 4 == 0 || (energy > 1 && eighth == 5)) Play(Instrument::Drum, 48, 26, bar, eighth, 1, 0.5F);
      if (energy > 1 && eighth % 4 == 2) Play(Instrument::Noise, 90, 84, bar, eighth, 1, 0.25F);
      // At energy 1 the faint noise falls only between the beats; above that it fills each eighth.
      if (energy > 1 || eighth % 2 == 1) Play(Instrument::Noise, 118, 118, bar, eighth, 1, 0.035F);
    }
  }

  float tonic;
  bool isMinor;
  float beat;  // seconds
  int energy;
  Instrument lead;
  uint32_t seed;
  std::vector<int> chords;
  Track track;
};

std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (const char byte : text) {
    // In UTF-8 the later bytes of a character have the form 10xxxxxx, so any other byte starts a
    // new one.
    if (characters.empty() || (byte & 0xC0) != 0x80) characters.emplace_back();
    characters.back() += byte;
  }
  return characters;
}

}  // namespace

Samples ComposeEffect(const ScriptLine& line, size_t firstWord) {
  Track track;
  Note note{};
  float gain = 1;
  float time = 0;
  line.Word(firstWord + 1);
  for (size_t i = firstWord; i < line.words.size(); ++i) {
    const std::string& word = line.words[i];
    // Note names begin with a capital and rests with "-", so a small letter tells an instrument.
    // The first word is always read as one.
    if (i == firstWord || std::islower(static_cast<unsigned char>(word[0]))) {  // an instrument starts a layer
      const std::vector<std::string> parts = SplitAt(word, '*');
      note = {InstrumentNamed(line, parts.at(0)), 0, 0, 0.1F};
      gain = parts.size() > 1 ? line.Number(parts[1]) : 1;
      // Going back to 0 makes the layers sound together instead of one after another.
      time = 0;
      continue;
    }
    const size_t colon = word.find(':');
    // A length holds for the following notes too, until another is given or a new layer resets it
    // to 0.1. After "C4:0.5 E4", the next note starts at 1 second.
    if (colon != std::string::npos) note.seconds = std::max(0.01F, line.Number(word.substr(colon + 1)));
    PlayChord(track, line, word.substr(0, colon), note, time, gain);
    time += note.seconds;
  }
  return track.Finish(line.Number(line.Option("volume", "0.4")));
}

Samples ComposeMusic(const ScriptLine& line) { return Piece(line).Compose(); }

Samples ComposeVoice(const ScriptLine& line, const std::string& words, const std::string& speakerNote) {
  constexpr float Syllable = 0.11F;
  static constexpr std::array<float, 5> Intonation{0, 2, -1, 4, 1};
  const float pitch = ParsePitch(line, line.Option("note", speakerNote));
  Track track;
  float time = 0;
  for (const std::string& character : Characters(words)) {
    const uint32_t seed = SeedOf(character);
    // The remainder by 5 picks the vowel and the next base-5 digit the intonation, so the two vary
    // separately. "A" has seed 592: vowel 2, and 118 % 5 = 3, which raises it by 4 semitones.
    const float sung = pitch + Intonation.at(seed / 5 % 5);
    // Punctuation is silent but still takes its time, which makes a pause. Each blip falls by 1.5
    // semitones and fills 70% of its syllable, leaving a gap before the next.
    if (std::string_view("、。！？…").find(character) == std::string_view::npos)
      track.Add(SingVowel(static_cast<int>(seed % 5), sung + 1, sung - 0.5F, Syllable * 0.7F), time, 1);
    time += Syllable;
  }
  return track.Finish(0.45F);
}

}  // namespace Lumo::Synth
