// The program's entry: starts the platform and runs the shell's WinMain.
#include "platform/application.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  platform::start_application(argc, argv);
  return WinMain(1, 0, "", 1);
}
