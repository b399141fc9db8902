// The one QApplication of the process. Device pixels: no high-DPI scaling.
#include "platform/application.h"

#include <QApplication>
#include <cstdlib>

namespace platform {
namespace {
QApplication* the_application = nullptr;
bool test_mode = false;

// Later calls return at once, so the process keeps its first QApplication. The environment
// variables and the rounding policy come before the constructor because Qt takes them up while the
// application object starts.
void create_application(int& argc, char** argv) {
  if (the_application) return;
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qputenv("QT_SCALE_FACTOR", "1");
  QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  the_application = new QApplication(argc, argv);
}
}  // namespace

void start_application(int& argc, char** argv) { create_application(argc, argv); }

void start_test_mode(int& argc, char** argv) {
  test_mode = true;
  // Set before create_application, since Qt chooses its display plugin in the constructor.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  create_application(argc, argv);
}

bool in_test_mode() { return test_mode; }

}  // namespace platform
