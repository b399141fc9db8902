// Lesson hooks and features that nothing in the running system starts; only
// the ones live code calls are here.
#pragma once

// Called by close_book after the resume record; does nothing.
void book_closed_hook();

// The step to the next chapter (command 1078, whose button is never built).
void next_chapter();
