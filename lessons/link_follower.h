// The single exit for every file a script names: pictures, clips, documents,
// linked lessons and deals.
#pragma once

// Resolves the name of link id (3008: image_path) into a path inside the book
// folder, or the current file's folder when no book is open.
char* resolve_link_path(int id);

// Follows link id: 0 after a clip or shell request, 1 otherwise. A missing
// file only beeps.
int follow_link(int id);

// The name of the link that left the chapter for a declarer-play deal (the
// return point of the back-to-lesson command); empty none.
extern char pending_link_text[40];
