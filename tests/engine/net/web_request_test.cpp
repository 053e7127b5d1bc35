/*
 * Fetches text, JSON and pictures over real HTTP from a loopback server and checks results, error
 * kinds and cancellation. A request is started against a world, frames are stepped until it is
 * done, and its status, body or image is then read from the shared handle. The server's routes
 * stand for the different outcomes: good content, broken or oversized content, error statuses,
 * redirects and an answer that does not come. The last tests cover lifetime: a transfer ends with
 * its owner, its last handle or its world.
 */
#include "engine/net/web_request.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/net/http_client.h"
#include "tests/engine/net/loopback_server.h"
#include "tests/support/headless_world.h"

namespace {

using engine::WebError;
using engine::WebRequest;

// The defaults differ from what /noticia.json serves (version 3, activo true), so a member that
// was not read shows up.
struct Noticia {
  CASA_RECORD(Noticia)
 public:
  std::string titulo;
  int version = 0;
  bool activo = false;
};
CASA_REFLECT(Noticia, "Noticia") {
  t.field("titulo", &Noticia::titulo);
  t.field("version", &Noticia::version);
  t.field("activo", &Noticia::activo);
}

// Fetches the news in a routine the way the extras screen does.
class Lector : public engine::Behaviour {
  CASA_TYPE(Lector, engine::Behaviour)
 public:
  std::string url;
  Noticia noticia;
  std::string error;
  bool leido = false;
  bool hecho = false;

  // The coroutine holds the request's shared handle across the wait, which keeps the transfer
  // alive. `hecho` is set last and on failure too, so a test that waits for it sees the final
  // `leido` and `error` and does not hang when the fetch fails.
  engine::Routine leer() {
    auto request = WebRequest::getText(world(), url, this);
    co_await request;
    leido = request->succeeded() && request->readJson(noticia, error);
    hecho = true;
  }
};
CASA_REFLECT(Lector, "test.Lector") {}

// 3x2 pixels, each one different, so a swapped row or channel shows.
const std::vector<std::uint8_t> kPixels = {
    255, 0,  0,  255, 0,  255, 0,  255, 0,  0,   255, 255,
    10,  20, 30, 40,  50, 60,  70, 80,  90, 100, 110, 120,
};

// Encodes tightly packed RGBA, with a row stride of width * 4. stb takes a plain function pointer,
// so the lambda captures nothing and gets the output string through `context`; it appends because
// the data may come in several pieces.
std::string png(const std::vector<std::uint8_t>& rgba, int width, int height) {
  std::string out;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
      },
      &out, width, height, 4, rgba.data(), width * 4);
  return out;
}

// Takes RGB without alpha. JPEG loses detail even at quality 95, so its pixels can be compared
// only with a tolerance.
std::string jpeg(const std::vector<std::uint8_t>& rgb, int width, int height) {
  std::string out;
  stbi_write_jpg_to_func(
      [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
      },
      &out, width, height, 3, rgb.data(), 95);
  return out;
}

class WebRequestTest : public ::testing::Test {
 protected:
  // The server member is already listening when these routes are added, and the requests come
  // later, from the test bodies. The handlers run on the server's threads, not on the one that
  // steps the world.
  WebRequestTest() {
    auto& s = server.server();
    s.Get("/noticia.json", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(R"({"titulo": "Casa ñ", "version": 3, "activo": true, "nuevo": [1]})",
                    "application/json");
    });
    s.Get("/foto.png", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(png(kPixels, 3, 2), "image/png");
    });
    s.Get("/foto.jpg", [](const httplib::Request&, httplib::Response& r) {
      // 192 bytes are 8 x 8 pixels of 3 channels, one flat grey.
      r.set_content(jpeg(std::vector<std::uint8_t>(std::size_t{192}, 200), 8, 8), "image/jpeg");
    });
    s.Get("/enorme.png", [](const httplib::Request&, httplib::Response& r) {
      // 64 x 64 is 4096 pixels: a valid picture that becomes an error only under a smaller pixel
      // cap.
      r.set_content(png(std::vector<std::uint8_t>(std::size_t{64} * 64 * 4, 7), 64, 64),
                    "image/png");
    });
    s.Get("/roto.png", [](const httplib::Request&, httplib::Response& r) {
      // The PNG signature and header chunk take 8 + 25 = 33 bytes, so a cut at 40 keeps the
      // picture's size readable but drops its pixel data.
      r.set_content(png(kPixels, 3, 2).substr(0, 40), "image/png");
    });
    s.Get("/falta", [](const httplib::Request&, httplib::Response& r) {
      r.status = 404;
      r.set_content("no está aquí", "text/plain");
    });
    s.Get("/vuelta",
          [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/noticia.json"); });
    s.Get("/bucle",
          [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/bucle"); });
    s.Get("/grande", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(std::string(5000, 'x'), "text/plain");
    });
    // A chunked answer carries no Content-Length, so its 5 x 1000 bytes can be held to a cap only
    // by counting them as they arrive. /grande announces its 5000 bytes up front.
    s.Get("/grande-a-trozos", [](const httplib::Request&, httplib::Response& r) {
      r.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        const std::string part(1000, 'y');
        for (int i = 0; i < 5; ++i) sink.write(part.data(), part.size());
        sink.done();
        return true;
      });
    });
    // Holds the answer back until the server is stopped, so a test has to end this request by a
    // timeout or a cancellation.
    s.Get("/lento", [this](const httplib::Request&, httplib::Response& r) {
      server.stall();
      r.set_content("tarde", "text/plain");
    });
  }

  // Steps frames until the request is done. The deadline only guards a broken test; no result
  // depends on how long the loopback server takes.
  void finish(const std::function<bool()>& done) {
    auto& client = engine::HttpClient::of(w.world());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      w.step();
      client.wait(20);
    }
    // Checked once more because the loop may also end at the deadline. A failed ASSERT here leaves
    // this function only; the calling test carries on.
    ASSERT_TRUE(done()) << "the request never finished";
  }
  void finish(const std::shared_ptr<WebRequest>& r) {
    finish([&] { return r->isDone(); });
  }

  // Members are destroyed in reverse order, so the world and its transfers go before the server
  // they talk to.
  casa::test::LoopbackServer server;
  casa::test::HeadlessWorld w;
};

TEST_F(WebRequestTest, JsonDocumentReadsIntoARecordInARoutine) {
  auto& lector = w.add<Lector>("lector");
  lector.url = server.url("/noticia.json");
  lector.startRoutine(lector.leer());
  // Waits for the routine's own flag, since the request handle is local to the routine and out of
  // reach here.
  finish([&] { return lector.hecho; });
  EXPECT_TRUE(lector.leido) << lector.error;
  EXPECT_EQ(lector.noticia.titulo, "Casa ñ");
  EXPECT_EQ(lector.noticia.version, 3);
  EXPECT_TRUE(lector.noticia.activo);
}

TEST_F(WebRequestTest, PngAndJpegBecomeImagesOfTheRightSizeAndPixels) {
  const auto r = WebRequest::getPicture(w.world(), server.url("/foto.png"));
  const auto jpg = WebRequest::getPicture(w.world(), server.url("/foto.jpg"));
  finish([&] { return r->isDone() && jpg->isDone(); });
  ASSERT_TRUE(r->succeeded()) << r->errorMessage();
  EXPECT_EQ(r->statusCode(), 200);
  EXPECT_EQ(r->image().width, 3);
  EXPECT_EQ(r->image().height, 2);
  // Compared byte for byte, alpha included. The second row has alpha values such as 40 and 80, so
  // colours multiplied by alpha would not match.
  EXPECT_EQ(r->image().rgba, kPixels);

  ASSERT_TRUE(jpg->succeeded()) << jpg->errorMessage();
  ASSERT_EQ(jpg->image().width, 8);
  ASSERT_EQ(jpg->image().height, 8);
  // Every fourth byte is alpha, which JPEG lacks and the decoder has to fill with 255: byte 7
  // should be near 255 and byte 8 near 200.
  for (std::size_t i = 0; i < jpg->image().rgba.size(); ++i)
    EXPECT_NEAR(jpg->image().rgba[i], i % 4 == 3 ? 255 : 200, 3) << "byte " << i;
}

// Every failure of a picture still leaves an image to show.
TEST_F(WebRequestTest, FailedPicturesCarryTheirKindAndThePlaceholder) {
  engine::WebOptions smallCap;
  smallCap.maxPicturePixels = 1000;
  struct Case {
    const char* path;
    engine::WebOptions options;
    WebError error;
    int status;
  };
  // The decode cases answer with status 200, so the transfer itself went well and the error comes
  // from the content. /enorme.png fails because its 4096 pixels exceed the cap of 1000.
  const std::vector<Case> cases = {
      {"/roto.png", {}, WebError::decode, 200},
      {"/noticia.json", {}, WebError::decode, 200},
      {"/enorme.png", smallCap, WebError::decode, 200},
      {"/falta", {}, WebError::status, 404},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto r = WebRequest::getPicture(w.world(), server.url(c.path), {}, c.options);
    finish(r);
    EXPECT_EQ(r->error(), c.error) << r->errorMessage();
    EXPECT_EQ(r->statusCode(), c.status);
    EXPECT_FALSE(r->errorMessage().empty());
    EXPECT_EQ(r->image().rgba, engine::Image::placeholder().rgba);
  }
}

TEST_F(WebRequestTest, ErrorStatusKeepsTheCodeAndTheBody) {
  const auto r = WebRequest::getText(w.world(), server.url("/falta"));
  finish(r);
  EXPECT_EQ(r->error(), WebError::status);
  EXPECT_EQ(r->statusCode(), 404);
  // An error status still delivers the server's text, unlike the network failures below, which
  // leave the body empty.
  EXPECT_EQ(r->body(), "no está aquí");
  EXPECT_TRUE(w.log().contains(engine::LogLevel::warning, "404"));
}

TEST_F(WebRequestTest, RedirectsAreFollowedUpToTheCap) {
  const auto r = WebRequest::getText(w.world(), server.url("/vuelta"));
  // /bucle redirects to itself, so only a limit on the number of hops ends it. The result is a
  // network error, not a status error with the redirect's code.
  const auto loop = WebRequest::getText(w.world(), server.url("/bucle"));
  finish([&] { return r->isDone() && loop->isDone(); });
  EXPECT_TRUE(r->succeeded()) << r->errorMessage();
  EXPECT_NE(r->body().find("Casa"), std::string::npos);
  EXPECT_EQ(loop->error(), WebError::network);
}

TEST_F(WebRequestTest, NetworkFailuresAreToldApartFromStatuses) {
  // Starts a second server just to get a port that was free, then stops it so that connections
  // there are refused.
  casa::test::LoopbackServer closed;
  const std::string refusedUrl = closed.url("/x");
  closed.stop();
  engine::WebOptions quick;
  // Has to run out well before the 15 s deadline in finish() and the 20 s limit in stall(), so
  // that the request's own timeout is what ends it.
  quick.timeoutMs = 300;
  engine::WebOptions capped;
  capped.maxBodyBytes = 1000;
  struct Case {
    const char* name;
    std::string url;
    engine::WebOptions options;
  };
  const std::vector<Case> cases = {
      {"refused connection", refusedUrl, {}},
      {"stalled server", server.url("/lento"), quick},
      {"body over the cap", server.url("/grande"), capped},
      {"chunked body over the cap", server.url("/grande-a-trozos"), capped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = WebRequest::getText(w.world(), c.url, {}, c.options);
    finish(r);
    EXPECT_EQ(r->error(), WebError::network) << r->errorMessage();
    EXPECT_FALSE(r->errorMessage().empty());
    // Also holds for the bodies over the cap: a part that had already arrived is not handed out.
    EXPECT_TRUE(r->body().empty());
  }
}

TEST_F(WebRequestTest, AddressesThatAreNotHttpAreRefusedAtOnce) {
  for (const char* url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "gopher://127.0.0.1",
                          "javascript:alert(1)", "http://", "127.0.0.1/noticia.json", ""}) {
    SCOPED_TRACE(url);
    const auto r = WebRequest::getPicture(w.world(), url);
    // No frame is stepped, so the refusal has to happen inside getPicture. The list includes an
    // address without a host and one without a scheme. The picture still has an image, and no
    // transfer was started.
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->error(), WebError::network);
    EXPECT_FALSE(r->image().empty());
  }
  EXPECT_EQ(engine::HttpClient::of(w.world()).activeCount(), 0u);
}

TEST_F(WebRequestTest, TransfersStopWhenTheirOwnerOrTheRequestGoesAway) {
  auto& owner = w.create("pantalla");
  // Both requests go to the stalling route, so neither can finish by itself and a drop in the
  // count comes from cancelling.
  auto owned = WebRequest::getText(w.world(), server.url("/lento"), &owner);
  auto dropped = WebRequest::getText(w.world(), server.url("/lento"));
  auto& client = engine::HttpClient::of(w.world());
  w.step();
  EXPECT_EQ(client.activeCount(), 2u);

  // This was the last handle, and the count falls without a step. Destroying the owner takes
  // effect by the end of the next step, and the test keeps `owned` to read the cancelled state
  // afterwards.
  dropped.reset();
  EXPECT_EQ(client.activeCount(), 1u);
  w.world().destroy(owner);
  w.step();
  EXPECT_TRUE(owned->isDone());
  EXPECT_EQ(owned->error(), WebError::cancelled);
  EXPECT_EQ(client.activeCount(), 0u);
}

// Written without the fixture because the world has to die in the middle of the test. The server
// is declared first and outlives the world, and `r` sits outside the inner block so that the
// request can still be asked for its result.
TEST(WebRequestShutdown, RequestsStillRunningAreCancelledWithTheWorld) {
  casa::test::LoopbackServer server;
  server.server().Get("/lento", [&](const httplib::Request&, httplib::Response& r) {
    server.stall();
    r.set_content("tarde", "text/plain");
  });
  std::shared_ptr<WebRequest> r;
  {
    casa::test::HeadlessWorld w;
    r = WebRequest::getText(w.world(), server.url("/lento"));
    w.step();
  }
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(r->error(), WebError::cancelled);
}

}  // namespace
