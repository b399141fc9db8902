// The toolbar at the bottom of the table window: its button table, which
// buttons this edition shows, and their enabled state by command id as the
// open content changes; the forced view of the CM token.
//
// Invariant: a state request for an id that is not in the button table
// changes nothing; hidden buttons keep their enabled bit but are not shown.
#pragma once

struct ToolbarButton {
  int image;       // index of the button's picture in the picture strip
  int command;     // command id; -1 ends the table
  int enabled;     // 1 enabled at creation, 0 disabled
};

constexpr int toolbar_button_count = 19;
// The buttons in order, ending with an entry whose command is -1.
extern ToolbarButton toolbar_buttons[toolbar_button_count + 1];

constexpr int toolbar_control_id = 120;
constexpr int toolbar_button_width = 40;
constexpr int toolbar_button_height = 16;

// The student's own "Pictures of cards" while a script forces the view; -99
// when nothing is remembered.
extern int pictures_of_cards_saved;

// Builds the toolbar of the table window (play_window) and stores it in
// play_toolbar; hides the buttons this edition does not offer.
void create_play_toolbar();
// Destroys the toolbar, clears selection_screen and creates it again.
void recreate_toolbar();

// State by command id. Ids not in the table are ignored.
// Enables (1) or disables (0) a command's button; a hidden button keeps the
// state for when it is shown.
void enable_toolbar_command(int command_id, int on);
void hide_toolbar_command(int command_id, int hidden);
// 1 enabled, 0 disabled, -1 not in the table.
int toolbar_command_enabled(int command_id);
// 1 hidden, 0 shown, -1 not in the table.
int toolbar_command_hidden(int command_id);

void disable_table_buttons();
void update_mode_buttons();
void update_view_buttons();
void reset_view_buttons();
// The CM token: 'Y' forces card pictures, 'N' the text diagram, any other
// letter gives back the student's own choice.
void force_view_mode(int letter);
void update_board_buttons();
void update_step_buttons();
void update_claim_button();
void update_toolbar_buttons();
// x of a button's picture in the "TOOLBAR" strip; -1 for an id not in the table.
int toolbar_button_x(int command_id);

// Empty hooks.
void update_mode_button_hook();
void update_score_window();
void language_changed_hook();
