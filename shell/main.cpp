// The program's entry: starts the platform and runs the shell.
#include "platform/application.h"

int main(int argc, char** argv) {
  platform::start_application(argc, argv);
  return 0;
}
