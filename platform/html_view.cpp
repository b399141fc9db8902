// The HTML view: a read-only text browser that fetches nothing and follows
// no link itself.
#include "platform/html_view.h"

#include <QApplication>
#include <QTextBrowser>
#include <QUrl>

#include "platform/media.h"
#include "platform/window_internal.h"

namespace platform {

namespace {

// Every resource the text names (pictures, style sheets) is left empty.
class SealedTextBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int, const QUrl&) override { return {}; }
};

// Null for an unknown handle and for a window whose foreign widget is not this browser type, so
// the calls below do nothing on such handles.
SealedTextBrowser* browser_of(WindowHandle view) {
  WindowRecord* r = record_of(view);
  return r ? dynamic_cast<SealedTextBrowser*>(r->foreign_widget) : nullptr;
}

}  // namespace

WindowHandle create_html_view(WindowHandle parent, unsigned id, const Rect& rect) {
  WindowRecord* r = record_of(parent);
  if (!r || !QApplication::instance()) return nullptr;
  // A parent's own widget comes first; an adopted parent has its foreign widget as host.
  QWidget* host = r->widget ? static_cast<QWidget*>(r->widget) : r->foreign_widget;
  auto* browser = new SealedTextBrowser(host);
  browser->setReadOnly(true);
  // With link opening off, a click only emits anchorClicked and the shown text stays in place.
  browser->setOpenLinks(false);
  browser->setOpenExternalLinks(false);
  browser->setGeometry(rect.left, rect.top, rect.width(), rect.height());
  browser->show();
  WindowHandle view = adopt_widget(parent, id, browser);
  view->geometry = rect;
  // The browser is also the context object, so the connection ends with it and the captured handle
  // is not used afterwards.
  QObject::connect(browser, &QTextBrowser::anchorClicked, browser,
                   [view](const QUrl& url) { follow_html_view_link(view, url.toString().toStdString()); });
  return view;
}

void set_html_view_text(WindowHandle view, std::string_view html) {
  if (SealedTextBrowser* browser = browser_of(view)) browser->setHtml(qstring_of(html));
}

std::string html_view_plain_text(WindowHandle view) {
  SealedTextBrowser* browser = browser_of(view);
  // An empty string can mean an empty text or a handle that is not an HTML view.
  return browser ? bytes_of(browser->toPlainText()) : std::string();
}

void move_html_view(WindowHandle view, const Rect& rect) {
  SealedTextBrowser* browser = browser_of(view);
  if (!browser) return;
  browser->setGeometry(rect.left, rect.top, rect.width(), rect.height());
  // Keeps the record in step with the widget: {10, 20, 110, 70} places it at (10, 20), 100 by 50.
  view->geometry = rect;
}

bool follow_html_view_link(WindowHandle view, std::string_view address) {
  // The view serves only as a check; open_web_address decides on the address.
  if (!browser_of(view)) return false;
  return open_web_address(address);
}

}  // namespace platform
