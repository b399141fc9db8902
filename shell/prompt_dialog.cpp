// The text prompt dialog.
#include "shell/prompt_dialog.h"

PromptRequest prompt_request;

int prompt_text() {
  prompt_request.prompt_reply[0] = 0;
  prompt_request.prompt_cancelled = 1;
  prompt_request.limit = 0;
  prompt_request.placement = 0;
  return 1;
}
