// The single exit for every file a script names: pictures, clips, documents,
// linked lessons and deals.
// Invariant: the caller's name buffer holds the caller's name again when
// follow_link returns; resolved paths never exceed 99 characters.
#pragma once

// The name of the link that left the chapter for a declarer-play deal (the
// return point of the back-to-lesson command); empty none.
extern char pending_link_text[40];
// The name for link id 3007 (answer files; nothing sets it).
extern char link_answer_text[100];

// Resolves the name of link id (3008: image_path, 3007: link_answer_text) in
// place into a path inside the book folder, or the current file's folder when
// no book is open. Null (buffer unchanged) when the path would not fit.
char* resolve_link_path(int id);

// Follows link id: 0 after a clip or shell request, 1 otherwise. A missing
// file only beeps.
int follow_link(int id);
