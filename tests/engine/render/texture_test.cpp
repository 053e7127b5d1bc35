/*
 * Checks textures from raw bytes, image files and asset files, their editing, and the pool of
 * temporary render textures. Rows are stored bottom up while image files list the top row first,
 * so decoding has to flip them. Input that is refused must give a telling message and leave the
 * texture's old content in place. The damaged pictures are made by patching bytes of valid ones,
 * so each reaches the one check it is meant for.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/assets.h"
#include "engine/render/graphics.h"
#include "tests/engine/render/content_dir.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Color32;
using engine::RenderTexture;
using engine::Texture;

const Color32 red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(255, 255, 255);

TEST(TextureTest, RawRgbaRowsRunBottomUp) {
  // 2 x 2: bottom row red, green; top row blue, white.
  const std::vector<std::uint8_t> rgba{255, 0, 0,   255, 0,   255, 0,   255,
                                       0,   0, 255, 255, 255, 255, 255, 255};
  std::string error;
  auto t = Texture::fromRgba(2, 2, rgba, error);
  ASSERT_TRUE(t) << error;
  EXPECT_EQ(t->getPixel(0, 0), red);
  EXPECT_EQ(t->getPixel(1, 0), green);
  EXPECT_EQ(t->getPixel(0, 1), blue);
  // Column 5 is held to 1 and row -3 to 0, which is the green texel.
  EXPECT_EQ(t->getPixel(5, -3), green) << "outside clamps to the edge";
  EXPECT_EQ(t->sample(0.75f, 0.75f), white);
  // 1.75 wraps to 0.75, which falls in the right column of two; 0.25 is the bottom row.
  EXPECT_EQ(t->sample(1.75f, 0.25f), green) << "repeats";
  t->wrapMode = engine::TextureWrapMode::clamp;
  EXPECT_EQ(t->sample(-3.0f, 0.25f), red);
}

TEST(TextureTest, ImageBytesDecodeWithTheTopRowOnTop) {
  // Image files list the top row first: blue, white on top; red, green below.
  const std::vector<Color32> topFirst{blue, white, red, green};
  for (const bool jpeg : {false, true}) {
    const auto bytes = jpeg ? casa::test::ContentDir::jpeg(topFirst, 2, 2)
                            : casa::test::ContentDir::png(topFirst, 2, 2);
    std::string error;
    auto t = Texture::fromImageBytes(bytes, error);
    ASSERT_TRUE(t) << error;
    ASSERT_EQ(t->width(), 2);
    // JPEG is lossy, so only the dominant channel is compared with the middle of its range; PNG
    // has to match exactly.
    if (jpeg) {
      EXPECT_GT(t->getPixel(0, 1).b, 128) << "top-left is blue";
      EXPECT_GT(t->getPixel(0, 0).r, 128) << "bottom-left is red";
    } else {
      EXPECT_EQ(t->getPixel(0, 1), blue);
      EXPECT_EQ(t->getPixel(1, 0), green);
    }
  }
}

TEST(TextureTest, BadInputIsRefusedAndLeavesTheTextureAsItWas) {
  auto png = casa::test::ContentDir::png(std::vector<Color32>(4, red), 2, 2);
  auto huge = png;
  // IHDR width and height (big-endian at bytes 16..23): 8192 x 8192 is over the cap.
  for (std::size_t i : {16u, 20u}) {
    huge[i] = 0;
    huge[i + 1] = 0;
    // 8192 is 0x2000, so the four bytes are 00 00 20 00. The chunk's checksum is left stale, and
    // the case still expects the message about size.
    huge[i + 2] = 0x20;
    huge[i + 3] = 0;
  }
  const std::vector<std::uint8_t> garbage{1, 2, 3, 4, 5, 6, 7, 8};
  auto truncated = png;
  truncated.resize(png.size() / 2);
  const auto setBigEndian = [](std::vector<std::uint8_t>& bytes, std::size_t at, int bytesLong,
                               std::uint32_t value) {
    // Fills from the last byte backwards, taking the lowest eight bits each time: 30000 is 0x7530
    // and becomes 00 00 75 30.
    for (int i = bytesLong - 1; i >= 0; --i, value >>= 8)
      bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value);
  };
  // A decoder that trusts a chunk's length asks for that much memory before reading it.
  auto greedy = png;
  // The signature takes 8 bytes and the IHDR chunk 25 (length 4, type 4, data 13, checksum 4), so
  // the next chunk's length field is at 33.
  setBigEndian(greedy, 33, 4, 0x7fffffff);  // the chunk after IHDR
  auto vast = png;
  setBigEndian(vast, 16, 4, 30000);
  setBigEndian(vast, 20, 4, 30000);
  auto vastJpeg = casa::test::ContentDir::jpeg(std::vector<Color32>(4, red), 2, 2);
  // Looks for the baseline frame header, FF C0. After the marker come two length bytes and one for
  // precision, so height is at i + 5 and width at i + 7. The last byte written is i + 8, which the
  // loop's bound keeps inside the data.
  for (std::size_t i = 2; i + 9 < vastJpeg.size(); ++i)
    if (vastJpeg[i] == 0xff && vastJpeg[i + 1] == 0xc0) {
      setBigEndian(vastJpeg, i + 5, 2, 60000);
      setBigEndian(vastJpeg, i + 7, 2, 60000);
      break;
    }
  // A Huffman table of more codes than the decoder's arrays hold would overrun them.
  auto overfull = casa::test::ContentDir::jpeg(std::vector<Color32>(4, red), 2, 2);
  // Looks for a Huffman table, FF C4. Two length bytes and a table id follow the marker, then 16
  // counts, one for each code length, from i + 5 to i + 20. Setting all to 255 declares 16 x 255 =
  // 4080 codes.
  for (std::size_t i = 2; i + 21 < overfull.size(); ++i)
    if (overfull[i] == 0xff && overfull[i + 1] == 0xc4) {
      std::fill_n(overfull.begin() + static_cast<std::ptrdiff_t>(i + 5), 16, std::uint8_t{255});
      break;
    }
  // Pixel data that inflates to 4 MB for a picture that declares one pixel.
  auto bomb = casa::test::ContentDir::png(std::vector<Color32>(1024 * 1024, red), 1024, 1024);
  setBigEndian(bomb, 16, 4, 1);
  setBigEndian(bomb, 20, 4, 1);
  struct Case {
    const char* label;
    std::vector<std::uint8_t> bytes;
    const char* mentions;
  };
  // The expected text pins down which check refused the bytes; a bare failure could come from the
  // wrong one.
  const Case cases[] = {{"empty", {}, "no picture bytes"},
                        {"garbage", garbage, "not a PNG or JPEG"},
                        {"over the cap", huge, "picture too large: 8192x8192"},
                        {"truncated", truncated, "broken picture"},
                        {"chunk claiming 2 GiB", greedy, "claims 2147483647 bytes"},
                        {"30000 square", vast, "picture too large: 30000x30000"},
                        {"60000 square JPEG", vastJpeg, "picture too large: 60000x60000"},
                        {"inflates past its size", bomb, "broken picture"},
                        {"overfull Huffman table", overfull, "Huffman table of 4080 codes"}};
  // One texture goes through all the rows, so its single white texel has to outlast every refused
  // load.
  Texture t(1, 1, white);
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(t.loadImage(c.bytes, error)) << c.label;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.label << ": " << error;
    EXPECT_EQ(t.width(), 1);
    EXPECT_EQ(t.getPixel(0, 0), white);
  }
  std::string error;
  // 2 x 2 pixels of four bytes need 16, so 15 is one short.
  EXPECT_FALSE(t.loadRgba(2, 2, std::vector<std::uint8_t>(15), error));
  EXPECT_NE(error.find("short"), std::string::npos);
  EXPECT_FALSE(t.loadRgba(-1, 2, {}, error));
  EXPECT_FALSE(t.loadRgba(5000, 5000, {}, error));
  // No bytes were passed either, so the size has to be judged before the length of the data for
  // this message to appear.
  EXPECT_NE(error.find("cap"), std::string::npos);
  casa::test::LogCapture log;
  // A constructor has no error to return, so an impossible size is logged once and leaves an empty
  // texture.
  Texture tooBig(100000, 100000);
  EXPECT_TRUE(tooBig.empty());
  EXPECT_EQ(log.count(engine::LogLevel::error), 1);
}

// Fills are kept as one colour until touched; every path must still read back the same pixels.
TEST(TextureTest, SolidFillsReadLikePixelsThroughEveryEdit) {
  Texture t(4, 3, red);
  EXPECT_TRUE(t.isSolid());
  EXPECT_EQ(t.getPixels(), std::vector<Color32>(12, red));
  // On a 4 x 3 texture this covers columns 1 to 3 and rows 1 to 2; column 0 and the bottom row
  // stay red.
  t.fillRect(1, 1, 10, 10, blue);  // clipped to the texture
  EXPECT_EQ(t.getPixel(0, 0), red);
  EXPECT_EQ(t.getPixel(3, 2), blue);
  EXPECT_FALSE(t.isSolid());

  Texture small(2, 2, green);
  small.setPixel(0, 1, white);
  t.copyRegion(small, 3, -1);  // only its (0, 1) lands inside, at (3, 0)
  EXPECT_EQ(t.getPixel(3, 0), white);
  EXPECT_EQ(t.getPixel(2, 0), red);

  Texture copy(2, 2);
  copy.copyFrom(t);  // resampled to the nearest texel
  EXPECT_EQ(copy.getPixel(0, 0), red);
  EXPECT_EQ(copy.getPixel(1, 1), blue);
  // An edit has to raise the version, so a reader can tell that its copy of the pixels is out of
  // date.
  const auto v = copy.version();
  copy.fill(green);
  EXPECT_GT(copy.version(), v);
  EXPECT_EQ(copy.rgbaData()[1], 255);
  // Four texels need four colours; a list of another length is refused.
  EXPECT_FALSE(copy.setPixels(std::vector<Color32>(3)));
}

TEST(TextureTest, TemporaryRenderTexturesComeBackFromThePool) {
  RenderTexture::clearPool();
  casa::test::LogCapture log;
  auto a = RenderTexture::getTemporary(64, 32);
  EXPECT_TRUE(a->isTemporary());
  // `a` goes on holding the texture after the release, so an equal pointer below means reuse and
  // not a new object at a recycled address.
  RenderTexture::releaseTemporary(a);
  EXPECT_EQ(RenderTexture::pooledCount(), 1u);
  // The returned pointer is dropped, yet the texture counts as in use until releaseTemporary is
  // called, so the next request has to get another one.
  EXPECT_EQ(RenderTexture::getTemporary(64, 32), a) << "same size reuses";
  auto other = RenderTexture::getTemporary(64, 32);
  EXPECT_NE(other, a) << "one in use is never handed out twice";
  RenderTexture::releaseTemporary(a);
  RenderTexture::releaseTemporary(a);
  RenderTexture::releaseTemporary(std::make_shared<RenderTexture>(4, 4));
  // One warning for releasing `a` twice, one for a texture that never came from the pool.
  EXPECT_EQ(log.count(engine::LogLevel::warning), 2);
  auto bad = RenderTexture::getTemporary(0, -5);
  EXPECT_EQ(bad->width(), 1);
  EXPECT_TRUE(log.contains(engine::LogLevel::error, "bad size"));
  // The pool outlives the test, so it is left empty for whatever runs next.
  RenderTexture::clearPool();
}

TEST(TextureTest, BlitOutsideAFrameCopiesTheSource) {
  Texture source(2, 2, red);
  source.setPixel(1, 1, blue);
  RenderTexture target(2, 2);
  engine::Graphics::blit(source, target);
  EXPECT_EQ(target.getPixels(), source.getPixels());
}

TEST(TextureTest, LoadersReadTexturesAndRenderTextureFiles) {
  casa::test::ContentDir content;
  content.writePng("textures/a.png", 3, 5, green);
  content.write("textures/target.json", R"({"width": 128, "height": 64})");
  content.write("textures/bad.json", R"({"width": 0, "height": 64})");
  std::string error;
  auto t = engine::Assets::load<Texture>("textures/a.png", error);
  ASSERT_TRUE(t) << error;
  EXPECT_EQ(t->height(), 5);
  // The asset's name is the file name without folder and extension.
  EXPECT_EQ(t->name, "a");
  auto rt = engine::Assets::load<RenderTexture>("textures/target.json", error);
  ASSERT_TRUE(rt) << error;
  EXPECT_EQ(rt->width(), 128);
  // The file gives no depth, so this is the default.
  EXPECT_EQ(rt->depthBits(), 24);
  EXPECT_FALSE(engine::Assets::load<RenderTexture>("textures/bad.json", error));
  EXPECT_NE(error.find("bad.json"), std::string::npos);
  EXPECT_FALSE(engine::Assets::load<Texture>("textures/none.png", error));
}

}  // namespace
