// Built without Qt's include paths: every public header of the platform
// layer must stand on the standard library alone, so that logic code can
// include it.
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/geometry.h"
#include "platform/html_view.h"
#include "platform/media.h"
#include "platform/screen.h"
#include "platform/test_mode.h"
#include "platform/text_encoding.h"
#include "platform/window.h"
#include "shell/debug_config.h"
#include "shell/log.h"

static_assert(platform::msg_user + 3 == 1027 && platform::msg_user + 4 == 1028);
