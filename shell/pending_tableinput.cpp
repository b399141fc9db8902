// Stand-in until the picture loader defines it.
#include "shell/pending_tableinput.h"

const platform::Bitmap& slot_picture(int) {
  static const platform::Bitmap none;
  return none;
}
