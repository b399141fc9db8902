// The link follower. Until the media and file paths are built every link is
// treated as a file that is not there, which the follower answers by doing
// nothing.
#include "lessons/link_follower.h"

char pending_link_text[40];

namespace {
char resolved_path[100];
}

char* resolve_link_path(int) { return resolved_path; }

int follow_link(int) { return 1; }
