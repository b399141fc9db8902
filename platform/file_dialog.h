// The open-file dialog. The chosen file comes back as a name in the
// program's Windows-style form ("matches\x.lin") when it lies inside the
// program folder or the user data folder; a file anywhere else comes back as
// its full path, which every name resolver of files.h refuses.
#pragma once

#include <optional>
#include <string>

#include "platform/window.h"

namespace platform {

// Shows the files of the program's folder `folder` that match `pattern`
// ("*.lin") under the filter name `filter_name`; nothing when cancelled. In
// test mode the open-file hook answers (test_mode.h), cancelling without one.
std::optional<std::string> choose_file_to_open(WindowHandle owner, const std::string& folder,
                                               const std::string& filter_name, const std::string& pattern);

}  // namespace platform
