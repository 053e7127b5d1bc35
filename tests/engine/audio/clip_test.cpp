/*
 * Tests how AudioClip gets its samples: from WAV and Ogg files, from a deferred maker function,
 * and from the recipes of PlaceholderSounds. WAV files are built in memory by WavSpec, whose
 * defaults give a valid file, so a test changes one field and writes the bytes to a temporary
 * folder for loadFile. The placeholder tests write a manifest instead and switch the content root
 * to it before loading. Failures are expected as a null clip plus an error text that names the
 * problem.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/placeholder_sounds.h"
#include "engine/core/assets.h"
#include "tests/engine/audio/audio_test_support.h"

namespace {

using casa::test::contains;
using casa::test::TempFolder;
using engine::AudioClip;

// Low byte first, as RIFF files require, whatever the byte order of the machine: 0x1234 is written
// as 34 12. Bits above the lowest sixteen are dropped.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
// Reads exactly four characters, so shorter tags need padding, as in "fmt " with its trailing
// space.
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A WAV file with every header field open to tampering.
struct WavSpec {
  std::uint16_t format = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 8000;
  std::uint16_t bits = 16;
  // Unset means the correct value is worked out from channels and bits; set it to write a wrong
  // one.
  std::optional<std::uint16_t> blockAlign;
  // Size of a plain format chunk. A smaller value cuts the chunk short; it has no such effect when
  // extensible is set.
  std::uint32_t fmtSize = 16;
  bool extensible = false;
  bool dataFirst = false;
  bool withData = true;
  // Replaces only the size written in the data chunk's header, not the bytes that follow it.
  std::optional<std::uint32_t> claimedDataSize;
  std::string extraChunk;  // a chunk to skip before the data, e.g. "odd" (odd size, padded)
  std::vector<std::uint8_t> data;

  // Builds the format chunk first, then the chunks in the order asked for, and puts the RIFF
  // header on last, when the total size is known.
  std::vector<std::uint8_t> bytes() const {
    std::vector<std::uint8_t> fmt;
    // 0xFFFE marks the extensible layout, in which the real format code moves into the extension
    // below.
    put16(fmt, extensible ? 0xFFFE : format);
    put16(fmt, channels);
    put32(fmt, rate);
    put32(fmt, rate * channels * bits / 8);
    // For 16-bit mono this gives 2 bytes a frame, and the same for 8-bit stereo.
    put16(fmt, blockAlign.value_or(static_cast<std::uint16_t>(channels * bits / 8)));
    put16(fmt, bits);
    if (extensible) {
      // The extension's own size: 16 bytes of basic fields, 2 for this number and 22 more make the
      // 40 that the chunk is filled up to.
      put16(fmt, 22);
      put16(fmt, bits);
      put32(fmt, 0);
      put16(fmt, format);  // the sub-format GUID's leading code
      fmt.resize(40, 0);
    }
    // Grows the chunk when fmtSize is larger; the next line cuts it when smaller. With 12, the 16
    // bytes stay here and are then trimmed to 12.
    fmt.resize(fmtSize > fmt.size() ? fmtSize : fmt.size(), 0);
    fmt.resize(extensible ? fmt.size() : fmtSize);
    std::vector<std::uint8_t> body;
    auto chunk = [&body](const char* tag, const std::vector<std::uint8_t>& content,
                         std::optional<std::uint32_t> claimed = {}) {
      putTag(body, tag);
      put32(body, claimed.value_or(static_cast<std::uint32_t>(content.size())));
      body.insert(body.end(), content.begin(), content.end());
      // RIFF chunks start on even offsets. The pad byte is not counted in the size field: "odd"
      // writes a size of 3 followed by 4 bytes.
      if (content.size() % 2) body.push_back(0);
    };
    // In this order the true size is always written and claimedDataSize has no effect.
    if (dataFirst && withData) chunk("data", data);
    chunk("fmt ", fmt);
    if (!extraChunk.empty())
      chunk("LIST", std::vector<std::uint8_t>(extraChunk.begin(), extraChunk.end()));
    if (!dataFirst && withData) chunk("data", data, claimedDataSize);
    std::vector<std::uint8_t> out;
    putTag(out, "RIFF");
    // Counts the "WAVE" tag as well as the chunks. It stays correct even when the data chunk lies
    // about its size.
    put32(out, static_cast<std::uint32_t>(body.size() + 4));
    putTag(out, "WAVE");
    out.insert(out.end(), body.begin(), body.end());
    return out;
  }
};

// Goes through int16 so that negatives keep their two's complement form: -1000 becomes 0xFC18 and
// is stored as 18 FC.
std::vector<std::uint8_t> samples16(std::initializer_list<int> values) {
  std::vector<std::uint8_t> out;
  for (int v : values) put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  return out;
}

// 8-bit WAV samples are unsigned with silence at 128, and are widened to 16 bits: 255 gives 127 *
// 256 = 32512, and 0 gives -32768.
TEST(AudioClipFiles, WavLayoutsDecodeToTheSameSamples) {
  struct Case {
    const char* label;
    WavSpec spec;
    int channels;
    std::vector<std::int16_t> pcm;
  };
  WavSpec mono16;
  mono16.data = samples16({0, 1000, -1000, 32767});
  WavSpec stereo8;
  stereo8.channels = 2;
  stereo8.bits = 8;
  stereo8.data = {128, 255, 0, 128};
  // Copied after the data is set, so it carries the same samples and must decode to the same
  // result.
  WavSpec extensible = mono16;
  extensible.extensible = true;
  extensible.extraChunk = "odd";  // skipped, with its pad byte
  WavSpec partialFrame = stereo8;
  partialFrame.data.push_back(7);  // half a frame at the end is dropped
  const Case cases[] = {
      {"mono16", mono16, 1, {0, 1000, -1000, 32767}},
      {"stereo8", stereo8, 2, {0, 32512, -32768, 0}},
      {"extensible", extensible, 1, {0, 1000, -1000, 32767}},
      {"partialFrame", partialFrame, 2, {0, 32512, -32768, 0}},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    auto clip =
        AudioClip::loadFile(folder.write(std::string(c.label) + ".wav", c.spec.bytes()), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->pcm(), c.pcm);
    // samples() counts frames, not single values: the stereo rows hold four values and so two
    // frames.
    EXPECT_EQ(clip->samples(), static_cast<int>(c.pcm.size()) / c.channels);
    EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(clip->samples()) / 8000.0f);
  }
}

TEST(AudioClipFiles, MalformedWavIsRejectedNamingTheFile) {
  struct Case {
    const char* label;
    WavSpec spec;
    const char* problem;
  };
  WavSpec good;
  good.data = samples16({1, 2, 3, 4});
  // Works on a copy of the good file, so each row carries only its own change.
  auto with = [&good](auto change) {
    WavSpec s = good;
    change(s);
    return s;
  };
  // Derived fields follow the change. With 24 bits the block size becomes 3 and still agrees, so
  // the bit depth is what gets reported; only the blockAlign row makes the two disagree.
  const Case cases[] = {
      {"dataPastEnd", with([](WavSpec& s) { s.claimedDataSize = 4000; }), "past the end"},
      {"shortFormat", with([](WavSpec& s) { s.fmtSize = 12; }), "needs 16"},
      {"bits24", with([](WavSpec& s) { s.bits = 24; }), "8 or 16 only"},
      {"threeChannels", with([](WavSpec& s) { s.channels = 3; }), "mono or stereo"},
      {"float", with([](WavSpec& s) { s.format = 3; }), "not integer PCM"},
      {"blockAlign", with([](WavSpec& s) { s.blockAlign = 7; }), "block size"},
      {"zeroRate", with([](WavSpec& s) { s.rate = 0; }), "out of range"},
      {"dataFirst", with([](WavSpec& s) { s.dataFirst = true; }), "before the format"},
      {"noData", with([](WavSpec& s) { s.withData = false; }), "no data chunk"},
      {"emptyData", with([](WavSpec& s) { s.data.clear(); }), "no samples"},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    const auto file = folder.write(std::string(c.label) + ".wav", c.spec.bytes());
    EXPECT_FALSE(AudioClip::loadFile(file, error));
    EXPECT_TRUE(contains(error, c.problem)) << error;
    // The full path has to be in the message, since a bad sound is otherwise hard to trace back to
    // its file.
    EXPECT_TRUE(contains(error, file.string())) << error;
  }
  // A valid file, cut at chosen points below. Twelve bytes keep just the RIFF header. Thirty keep
  // that, the 8-byte chunk header and 10 of the 16 format bytes. Whole, it also shows that WAV
  // content under an .mp3 name is refused.
  const std::vector<std::uint8_t> header = good.bytes();
  const struct {
    const char* label;
    std::vector<std::uint8_t> bytes;
    const char* problem;
  } raw[] = {
      {"empty.wav", {}, "not a RIFF/WAVE"},
      {"text.wav", {'h', 'e', 'l', 'l', 'o'}, "not a RIFF/WAVE"},
      {"headerOnly.wav", {header.begin(), header.begin() + 12}, "no format chunk"},
      {"cutChunk.wav", {header.begin(), header.begin() + 30}, "past the end"},
      {"garbage.ogg", {'O', 'g', 'g', 'S', 1, 2, 3}, "not a readable Ogg Vorbis"},
      {"tone.mp3", header, "unknown sound format"},
  };
  for (const auto& c : raw) {
    SCOPED_TRACE(c.label);
    std::string error;
    EXPECT_FALSE(AudioClip::loadFile(folder.write(c.label, c.bytes), error));
    EXPECT_TRUE(contains(error, c.problem)) << error;
  }
  std::string error;
  EXPECT_FALSE(AudioClip::loadFile(folder.path() / "absent.wav", error));
  EXPECT_TRUE(contains(error, "cannot read")) << error;
}

TEST(AudioClipFiles, OggVorbisDecodes) {
  std::string error;
  auto clip = AudioClip::loadFile(std::filesystem::path(CASA_AUDIO_TEST_DATA) / "tone.ogg", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 22050);
  // The tolerance leaves room for the encoder's handling of the clip's ends.
  EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
  // A sine at half scale, give or take the codec.
  EXPECT_NEAR(casa::test::peak(*clip), 16384, 2000);
}

TEST(AudioClipFiles, DamagedOggIsAnsweredNotTrusted) {
  // A mutated file that once made the decoder free a wild pointer.
  std::string error;
  const auto clip =
      AudioClip::loadFile(std::filesystem::path(CASA_AUDIO_TEST_DATA) / "damaged.ogg", error);
  // Either answer passes, as long as result and error agree: a clip must have some length, and a
  // null must come with a reason.
  if (clip) {
    EXPECT_GT(clip->length(), 0.0f);
  } else {
    EXPECT_FALSE(error.empty());
  }
}

// Loads through the asset loader, as the game does. The folder belongs to the fixture, so a
// ContentRootOverride declared in a test body is destroyed first and the root is restored before
// the files are deleted.
class PlaceholderTest : public ::testing::Test {
 protected:
  std::shared_ptr<AudioClip> load(const std::string& path, std::string& error) {
    return engine::Assets::load<AudioClip>(path, error);
  }
  TempFolder folder;
};

// The clip is declared as 2 channels and 2 frames, so reading it must give 4 values however many
// the maker returns.
TEST(AudioClipDeferred, SamplesAreMadeOnceWhenFirstReadToTheDeclaredLength) {
  struct Case {
    const char* label;
    std::vector<std::int16_t> made;
    std::vector<std::int16_t> read;
  } cases[] = {
      {"exact", {1, 2, 3, 4}, {1, 2, 3, 4}},
      {"short is padded with silence", {1, 2}, {1, 2, 0, 0}},
      {"long is cut", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    int calls = 0;
    std::string error;
    auto clip = AudioClip::deferred(
        "d", 2, 8000, 2, [&] { return ++calls, c.made; }, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->samples(), 2);
    // samples() must answer from the declared length alone, without running the maker.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(clip->pcm(), c.read);
    // The second read checks that the samples are kept; the count below must still be 1.
    EXPECT_EQ(clip->pcm(), c.read);
    EXPECT_EQ(calls, 1);
  }
  std::string error;
  // Zero frames are refused when the clip is created, not at the first read.
  EXPECT_FALSE(AudioClip::deferred(
      "none", 1, 8000, 0, [] { return std::vector<std::int16_t>{}; }, error));
  EXPECT_TRUE(contains(error, "at least one")) << error;
}

TEST_F(PlaceholderTest, EveryRecipeInTheGameManifestGenerates) {
  const auto root = engine::Assets::contentRoot();
  std::ifstream in(root / engine::PlaceholderSounds::manifestPath);
  // The arguments mean no callback, no exceptions and comments allowed. A missing or broken file
  // therefore gives a value that is not an object, which the next line catches.
  const auto manifest = nlohmann::json::parse(in, nullptr, false, true);
  ASSERT_TRUE(manifest.is_object());
  ASSERT_FALSE(manifest.empty());
  for (const auto& [path, recipe] : manifest.items()) {
    SCOPED_TRACE(path);
    std::string error;
    auto clip = engine::PlaceholderSounds::generate(root, path, error);
    ASSERT_TRUE(clip) << error;
    // A recipe may leave its length out. The negative value marks that case and skips the
    // comparison.
    const float length = recipe.contains("length") ? recipe["length"].get<float>() : -1.0f;
    if (length > 0) {
      EXPECT_NEAR(clip->length(), length, 0.001f);
    }
    // Catches a recipe that runs without error but produces silence.
    EXPECT_GT(casa::test::peak(*clip), 0);
  }
  // And through the asset loader, as scene data asks for clips.
  std::string error;
  auto door = load("audio/sfx/door_open.wav", error);
  ASSERT_TRUE(door) << error;
  EXPECT_EQ(door->path, "audio/sfx/door_open.wav");
  EXPECT_EQ(door->frequency(), 22050);
}

TEST_F(PlaceholderTest, RecipesFollowTheirSettings) {
  const std::string manifest = R"({
    // comments are allowed
    "a/tone.wav":  {"recipe": "tone", "length": 0.5, "frequency": 440, "volume": 0.5},
    "a/noise.wav": {"recipe": "noise", "length": 0.3, "volume": 0.8, "rate": 8000},
    "a/click.wav": {"recipe": "click", "volume": 0.3, "channels": 2},
    "a/sweep.wav": {"recipe": "sweep", "length": 1, "frequency": 200, "to": 800, "volume": 1}
  })";
  // Written before the root is switched, so the manifest is already there whenever it is first
  // read.
  folder.write("audio/placeholders.json", manifest);
  casa::test::ContentRootOverride root(folder.path());
  // Settings left out of the manifest show up here as defaults: 22050 Hz, mono, and 0.03 seconds
  // for the click.
  const struct {
    const char* path;
    float length;
    int rate;
    int channels;
    float volume;
  } cases[] = {
      {"a/tone.wav", 0.5f, 22050, 1, 0.5f},
      {"a/noise.wav", 0.3f, 8000, 1, 0.8f},
      {"a/click.wav", 0.03f, 22050, 2, 0.3f},
      {"a/sweep.wav", 1.0f, 22050, 1, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    auto clip = load(c.path, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_NEAR(clip->length(), c.length, 0.001f);
    EXPECT_EQ(clip->frequency(), c.rate);
    EXPECT_EQ(clip->channels(), c.channels);
    // Bounds the peak from both sides. At volume 0.5 it may reach 16384 and must exceed 8191, so
    // the volume setting is both respected and used.
    EXPECT_LE(casa::test::peak(*clip), static_cast<int>(c.volume * 32767) + 1);
    EXPECT_GT(casa::test::peak(*clip), static_cast<int>(c.volume * 32767 * 0.5f));
  }
  // The same recipe always makes the same sound.
  std::string error;
  // Noise is the recipe where repeatability could fail, as randomly seeded samples would differ
  // between two clips.
  auto again = engine::PlaceholderSounds::generate(folder.path(), "a/noise.wav", error);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->pcm(), load("a/noise.wav", error)->pcm());
}

TEST_F(PlaceholderTest, FilesWinAndBadRecipesAreErrorsNamingTheEntry) {
  folder.write("audio/placeholders.json", R"({
    "a/real.wav":     {"recipe": "tone"},
    "a/unknown.wav":  {"recipe": "boing"},
    "a/negative.wav": {"recipe": "tone", "length": -1},
    "a/nyquist.wav":  {"recipe": "tone", "frequency": 12000},
    "a/typo.wav":     {"recipe": "tone", "lenght": 1},
    "a/loud.wav":     {"recipe": "noise", "volume": 2},
    "a/text.wav":     "tone"
  })");
  // This path has both a file and a recipe. Getting the file's two samples back shows that the
  // file takes precedence.
  WavSpec real;
  real.data = samples16({5, 6});
  folder.write("a/real.wav", real.bytes());
  casa::test::ContentRootOverride root(folder.path());
  std::string error;
  auto file = load("a/real.wav", error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->samples(), 2);

  // 12000 Hz is above half of the default 22050 Hz rate, which is 11025, so that tone cannot be
  // represented. The misspelt key must be refused, not ignored, or the length would quietly fall
  // back to its default. The last path has neither a file nor an entry.
  const struct {
    const char* path;
    const char* problem;
  } cases[] = {
      {"a/unknown.wav", "unknown recipe 'boing'"},
      {"a/negative.wav", "length"},
      {"a/nyquist.wav", "frequency"},
      {"a/typo.wav", "unknown key 'lenght'"},
      {"a/loud.wav", "volume"},
      {"a/text.wav", "\"recipe\""},
      {"a/unlisted.wav", "no recipe listed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // The string is reused, so an old message must not be left to match the next row.
    error.clear();
    EXPECT_FALSE(load(c.path, error));
    EXPECT_TRUE(contains(error, c.problem)) << error;
    EXPECT_TRUE(contains(error, c.path)) << error;
  }
}

// The asset itself has no entry to blame here, so the message must name the manifest.
TEST_F(PlaceholderTest, UnreadableManifestIsAnError) {
  folder.write("audio/placeholders.json", "{ not json");
  casa::test::ContentRootOverride root(folder.path());
  std::string error;
  EXPECT_FALSE(load("a/x.wav", error));
  EXPECT_TRUE(contains(error, "placeholders.json")) << error;
}

}  // namespace
