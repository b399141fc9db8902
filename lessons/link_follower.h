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
// Number of the last clip alias opened ("mpeg%i"); each clip takes the next.
extern int clip_alias_number;
// The sound-event code of the media layer; -1 after a followed ".WAV".
extern int mci_notify_state;
// The last answer file read for the question box (link id 3007, ".ANS"):
// at most 1,000 bytes and a terminator. No window shows it.
extern char answer_file_text[1001];

// A name a link may follow: not empty, no "..", no path separator or drive
// colon, no quote and no control byte.
bool plain_link_name(const char* name);
// True for a name that starts with "http://" or "https://" (any case).
bool is_web_address(const char* name);

// Resolves the name of link id (3008: image_path, 3007: link_answer_text) in
// place into a path inside the book folder, or the current file's folder when
// no book is open. Null (buffer unchanged) when the path would not fit.
char* resolve_link_path(int id);

// Follows link id by link_kind (reset to 0) and the name's ending: 0 after a
// clip or a desktop request, 1 otherwise. A missing or refused name only beeps.
int follow_link(int id);
