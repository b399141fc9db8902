// Match state that the toolbar reads, declared here until the script engine's
// own headers hold it.
#pragma once

extern int match_editor;  // 1 only after the new-match command, which nothing sends
