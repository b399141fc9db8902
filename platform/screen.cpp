// Screen size and metrics (device pixels), overridable in tests, and the
// operating system's version line.
#include "platform/screen.h"

#include <sys/utsname.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <cstdio>

namespace platform {
namespace {
// Answers questions about screen size, work area and system version. The sizes set here for tests
// win over the real screen, and fixed values apply when there is neither. system_metric builds on
// the same functions, so an override reaches it too.
int forced_width = 0;
int forced_height = 0;

QScreen* screen() { return QGuiApplication::instance() ? QGuiApplication::primaryScreen() : nullptr; }
}  // namespace

void set_screen_size_for_tests(int width, int height) {
  forced_width = width;
  forced_height = height;
}

int screen_width() {
  if (forced_width > 0) return forced_width;
  QScreen* s = screen();
  // 800 by 600 is the size reported when no screen is available.
  return s ? s->geometry().width() : 800;
}

int screen_height() {
  if (forced_height > 0) return forced_height;
  QScreen* s = screen();
  return s ? s->geometry().height() : 600;
}

Rect work_area() {
  // Needs both values; with one set, the real work area is used.
  if (forced_width > 0 && forced_height > 0) return Rect{0, 0, forced_width, forced_height};
  QScreen* s = screen();
  if (!s) return Rect{0, 0, screen_width(), screen_height()};
  QRect a = s->availableGeometry();
  // QRect::right() is left + width - 1, so the exclusive edge is computed: left 0 and width 800
  // give 800, not 799.
  return Rect{a.left(), a.top(), a.left() + a.width(), a.top() + a.height()};
}

int system_metric(int index) {
  switch (index) {
    case metric_screen_width: return screen_width();
    case metric_screen_height: return screen_height();
    case metric_full_screen_width:
    case metric_maximized_width: return work_area().width();
    case metric_full_screen_height:
    case metric_maximized_height: return work_area().height();
    // Frames and captions lie outside the client area.
    default: return 0;
  }
}

OsVersion os_version() {
  OsVersion v;
  struct utsname u {};
  if (uname(&u) == 0) {
    // Release "6.8.0-45" gives major 6 and minor 8. Text that does not parse leaves the zeros.
    std::sscanf(u.release, "%d.%d", &v.major, &v.minor);
    v.service_pack = std::string(u.sysname) + " " + u.release;
  }
  if (QCoreApplication::instance()) {
    std::string pretty = QSysInfo::prettyProductName().toStdString();
    if (!pretty.empty()) v.service_pack += " (" + pretty + ")";
  }
  return v;
}

}  // namespace platform
