/*
 * Opens web addresses through an external program and checks what that program receives, which
 * addresses are refused and how failures are logged. The fixture swaps the opener for a small
 * script that records its arguments in a temporary directory. Openers run as separate processes,
 * so a test has to wait for them before it reads what they wrote or how they ended.
 */
#include "engine/net/web_page.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/log_capture.h"

namespace {

namespace fs = std::filesystem;

// Points the opener at a script that writes its argument count and arguments to a file.
class WebPageTest : public ::testing::Test {
 protected:
  WebPageTest() {
    std::string pattern = (fs::temp_directory_path() / "casa-web-page-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs the string's own writable
    // buffer.
    dir_ = mkdtemp(pattern.data());
    script_ = dir_ / "abrir";
    // The stream is a temporary that closes at the end of this statement. The script has to be
    // closed before it is run, as Linux refuses to execute a file that is open for writing.
    std::ofstream(script_)
        << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '"
        << (dir_ / "argv").string() << "'\n";
    fs::permissions(script_, fs::perms::owner_all);
    engine::WebPage::setOpener(script_.string());
  }
  ~WebPageTest() override {
    // Waiting comes first so that no script is still writing into the directory when it is
    // removed. The opener is static state shared between tests, hence the reset.
    engine::WebPage::waitForOpeners();
    engine::WebPage::setOpener("xdg-open");
    fs::remove_all(dir_);
  }

  // Gives an empty string if the script has not run, since the missing file yields no text.
  std::string recordedArgs() {
    engine::WebPage::waitForOpeners();
    std::ifstream in(dir_ / "argv");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path dir_;
  fs::path script_;
  casa::test::LogCapture log_;
};

TEST_F(WebPageTest, RunsTheOpenerWithTheAddressAsItsOneArgumentAndNoShell) {
  // A shell would expand $(...) and create the "pwned" file. ${IFS} stands in for a space there,
  // because an address with a real space is refused before any opener starts.
  const std::string url =
      "https://example.org/privacidad?a=1&b=$(touch${IFS}" + (dir_ / "pwned").string() + ");'x'";
  ASSERT_TRUE(engine::WebPage::open(url));
  EXPECT_EQ(recordedArgs(), "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists(dir_ / "pwned"));
  EXPECT_EQ(log_.warningsAndErrors(), 0) << log_.dump();
}

TEST_F(WebPageTest, OtherAddressesAreRefusedAndLogged) {
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "-h", "",
                          "mailto:a@example.org", "https://example.org/a b"}) {
    SCOPED_TRACE(url);
    // Without this, the warning of the previous address would satisfy the check for the next one.
    log_.clear();
    EXPECT_FALSE(engine::WebPage::open(url));
    EXPECT_TRUE(log_.contains(engine::LogLevel::warning, "not opened")) << log_.dump();
  }
  EXPECT_FALSE(fs::exists(dir_ / "argv"));
}

TEST_F(WebPageTest, OpenersThatCannotStartOrFailAreLogged) {
  engine::WebPage::setOpener((dir_ / "no-existe").string());
  EXPECT_FALSE(engine::WebPage::open("https://example.org"));
  EXPECT_TRUE(log_.contains(engine::LogLevel::warning, "could not start")) << log_.dump();

  // The `false` utility does start, so open() succeeds, and its exit status of 1 is known only
  // after the wait. The missing program above fails within open() itself.
  engine::WebPage::setOpener("false");
  EXPECT_TRUE(engine::WebPage::open("https://example.org"));
  EXPECT_EQ(engine::WebPage::waitForOpeners(), 1);
  EXPECT_TRUE(log_.contains(engine::LogLevel::warning, "exited with status 1")) << log_.dump();
}

}  // namespace
