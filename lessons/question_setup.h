// The LB token's action: the question of a lesson stop, or the file its
// argument names.
#pragma once

// Run by the interpreter after a scan that stopped at an LB token.
void set_up_script_question();
