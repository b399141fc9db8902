// The "Browser Example" host: HTML strings are shown as text with nothing
// loaded, addresses go to the desktop's browser only when they are http or
// https, and the sample's loop ends with its last window.
#include <gtest/gtest.h>

#include <string>

#include "platform/html_view.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "shell/browser_host.h"

namespace {

class BrowserHost : public testing::Test {
 protected:
  void SetUp() override { platform::test::reset(); }
  void TearDown() override {
    platform::run_message_loop();  // takes the quit the last window posted
    platform::test::reset();
  }
};

TEST_F(BrowserHost, ShowsHtmlAsTextAndHandsOnlyWebAddressesToTheDesktop) {
  ASSERT_EQ(browser_sample_main("<h1>Deal</h1><p>West leads <b>the king</b>.<img src=\"http://example.com/x.png\">"
                                "<script>document.write('run')</script></p>"),
            0);
  platform::WindowHandle window = browser_sample_window;
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(browser_window_count, 1);
  const auto view = reinterpret_cast<platform::WindowHandle>(platform::window_data(window));
  ASSERT_NE(view, nullptr);
  const std::string shown = platform::html_view_plain_text(view);
  EXPECT_NE(shown.find("West leads the king."), std::string::npos) << shown;
  EXPECT_EQ(shown.find("run"), std::string::npos) << shown;

  EXPECT_EQ(display_html_string(window, "<p>Second page</p>"), 0);
  EXPECT_NE(platform::html_view_plain_text(view).find("Second page"), std::string::npos);

  // Pages: http and https go to the desktop; nothing else goes anywhere.
  struct Address {
    const char* address;
    int result;
  };
  for (const Address& a : {Address{"https://example.com/bridge", 0}, Address{"http://example.com/a b", -1},
                           Address{"file:///etc/passwd", -1}, Address{"javascript:alert(1)", -1},
                           Address{"mailto:x@example.com", -1}}) {
    SCOPED_TRACE(a.address);
    EXPECT_EQ(display_html_page(window, a.address), a.result);
  }
  EXPECT_EQ(platform::test::opened_addresses(), (std::vector<std::string>{"https://example.com/bridge"}));
  EXPECT_EQ(browser_translate_accelerator(window, 'A'), 0);

  resize_browser(window, 300, 200);
  EXPECT_EQ(platform::window_rect(view).width(), 300);

  // Without a view nothing is shown or opened.
  unembed_browser(window);
  EXPECT_EQ(platform::window_data(window), 0);
  EXPECT_EQ(display_html_string(window, "<p>x</p>"), -1);
  EXPECT_EQ(display_html_page(window, "https://example.com/"), -1);
  EXPECT_EQ(embed_browser(window), 0);
  EXPECT_EQ(embed_browser(nullptr), -1);

  // The last window's end ends the loop.
  platform::destroy_window(window);
  EXPECT_EQ(browser_window_count, 0);
  EXPECT_EQ(browser_sample_window, nullptr);
  EXPECT_TRUE(platform::quit_requested());
}

}  // namespace
