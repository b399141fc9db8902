// The text prompt: one line of text asked in a small modal dialog. Callers
// fill prompt_request and read the reply. Nothing in the running program
// asks for it.
#pragma once

struct PromptRequest {
  char prompt_caption[100];
  char prompt_initial_text[481];
  int limit;          // maximum length; 0 means 480; reset after each use
  int placement;      // -1 centred, 3 chooser or table window, 4-6 widen; reset after use
  int prompt_x, prompt_y;  // the dialog's place from the owner's top left
  int password;       // hides the text (nothing sets it); reset after use
  char prompt_reply[481];
  int modified;
  int prompt_cancelled;
  int running;
};
extern PromptRequest prompt_request;

// Runs the dialog; returns 1 (OK or Cancel).
int prompt_text();
