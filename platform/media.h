// Sounds, video clips and the desktop's handlers for web addresses and
// documents. Every call is a no-op reporting "not played" (false / non-zero)
// when the multimedia back end or the desktop service is missing; none of
// them ever runs a shell command line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/window.h"

namespace platform {

// Plays a WAV file by its program name ("sounds\win3"; ".wav" is added when
// the name has no extension), asynchronously; stops the sound that plays.
bool play_sound(std::string_view name);
void stop_sound();

// Media command strings for video clips:
//   open "<path>" type mpegvideo alias <name>
//   play <name> [from <n>] [notify]
//   stop <name>      close <name>
// The path in "open" is a program name or a resolved path. Returns 0 when
// done, non-zero when refused or not possible. The notify window gets no
// messages (nothing waits for the end of a clip).
int media_command(std::string_view command, WindowHandle notify_window = nullptr);

// True when video and sound can play.
bool media_available();

// Opens a web address with the desktop's browser: only http and https, a
// host name, no spaces or control characters ("http:\\host\x" is read as
// "http://host/x"). False when refused or when no handler took it.
bool open_web_address(std::string_view address);
// Opens a document with the desktop's handler when `name` resolves to a file
// inside `folder` that is neither executable nor a desktop launcher; false
// otherwise.
bool open_document(std::string_view name, const std::filesystem::path& folder);
// Validation of open_web_address, without opening: the normalised address or "".
std::string normalise_web_address(std::string_view address);

}  // namespace platform
