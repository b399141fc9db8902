// The "InstallExtraDeals" dialog: the source ("Floppy disk" or "CD-ROM"),
// "Install" (an operation that does nothing) and "Exit", over the table
// window, in the current language. Nothing in the program opens it.
#include "deals/install_dialog.h"

#include <cstdio>
#include <cstring>

#include "deals/deal_model.h"
#include "deals/hand_types.h"
#include "platform/controls.h"
#include "platform/text_encoding.h"
#include "shell/languages.h"
#include "table/play_window.h"
#include "table/table_fonts.h"

platform::WindowHandle install_dialog = nullptr;
int install_state = 0;
int install_skill = 0;
// A printable start value matters because install_status_text prints this with %c: a zero
// character there would end the status line early.
char install_series = 'A';
int install_deal = 0;

namespace {

// One language's row of dialog texts. The radio button labels, the caption over the quiz and the
// completion message are kept outside it.
struct InstallTexts {
  const char* caption;
  const char* drive;
  const char* install;
  const char* exit;
};

const InstallTexts& texts() {
  // Rows are picked by position, so their order must follow the numbering of language_id. Row 0 is
  // the fallback and holds the same English texts as row 3.
  static const InstallTexts by_language[11] = {
      {"Install extra deals", "Drive", "Install", "Exit"},
      {"Installer ekstra spil", "Drev", "Installer", "Afslut"},
      {"Extra spellen installeren", "Station", "Installeren", "Einde"},
      {"Install extra deals", "Drive", "Install", "Exit"},
      {"Installer des donnes supplémentaires"_cp1252, "Lecteur", "Installer", "Quitter"},
      {"Installieren zusätzlicher Blätter"_cp1252, "Laufwerk", "Installieren", "Ende"},
      {"Installa smazzate aggiuntive", "Unità"_cp1252, "Installa", "Esci"},
      {"Instalar manos adicionales", "Unidad", "Instalar", "Salir"},
      {"Installer ekstra spill", "Stasjon", "Installer", "Avslutt"},
      {"Installera extra givar", "Enhet", "Installera", "Avsluta"},
      {"Zainstaluj dodatkowe rozdania", "Stacja", "Zainstaluj", "Koniec"},
  };
  // An id outside 1-10 falls back to row 0 instead of indexing past the table: 4 gives the
  // "Lecteur" row, while 11 or -1 gives English.
  return by_language[language_id >= 1 && language_id <= 10 ? language_id : 0];
}

// Chooses by named language constants instead of by row position, so it does not depend on the
// order of the table in texts(). A language without a case here gets the English sentence.
const char* complete_text() {
  switch (language_id) {
    case language_danish: return "Installationen er fuldført."_cp1252;
    case language_dutch: return "Installatie voltooid.";
    case language_french: return "Installation terminée."_cp1252;
    case language_german: return "Installation abgeschlossen.";
    case language_norwegian: return "Installasjonen er fullført."_cp1252;
    case language_spanish: return "Instalación completada."_cp1252;
    case language_swedish: return "Installationen är klar."_cp1252;
    default: return "Installation complete.";
  }
}

// The operation behind "Install": there is nothing to install from.
void install_extra_deals() {}

// The controls' own procedures, by the control's place among the ids.
constexpr unsigned first_control = install_drive_id, last_control = install_status_id;
// Slot 0 belongs to id 101 and slot 5 to id 106. A slot stays null until subclass_controls fills
// it, and install_control_proc tests for that.
platform::WindowProc control_own_procs[last_control - first_control + 1];

// Must run once per dialog instance. A second pass would store install_control_proc as the
// control's own procedure, and forwarding a message would then call itself without end.
void subclass_controls(platform::WindowHandle dialog) {
  for (unsigned id = first_control; id <= last_control; ++id)
    if (platform::WindowHandle control = platform::dialog_item(dialog, id))
      control_own_procs[id - first_control] = platform::set_window_proc(control, install_control_proc);
}

// Returns 1 for the two messages it handles and 0 for the rest. Only the low word of wparam, the
// control's id, is passed on, so the kind of notification plays no part in a command.
long install_deals_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t) {
  if (message == platform::msg_init_dialog) {
    install_dialog = dialog;
    set_dialog_fonts();
    subclass_controls(dialog);
    platform::check_radio(dialog, install_floppy_id, install_cd_id, install_cd_id);
    // The status control is created with empty text, so a progress state set before the dialog
    // opened becomes visible here.
    paint_install_status(dialog);
    return 1;
  }
  if (message == platform::msg_command) {
    install_deals_command(dialog, static_cast<int>(platform::low_word(wparam)));
    return 1;
  }
  return 0;
}

}  // namespace

// The control's id leads back to its saved procedure: id 104 uses slot 3. An id outside 101-106,
// or a slot still null, answers 0 without forwarding.
long install_control_proc(platform::WindowHandle control, unsigned message, std::uintptr_t wparam,
                          std::intptr_t lparam) {
  const unsigned id = platform::window_id(control);
  platform::WindowProc own =
      id >= first_control && id <= last_control ? control_own_procs[id - first_control] : nullptr;
  return own ? platform::call_window_proc(own, control, message, wparam, lparam) : 0;
}

// The outline leans right: its top edge runs from x + 10 to x + 120 and its bottom edge from x to
// x + 110. The pen, brush, font, text colour and background mode are not put back afterwards, so
// later drawing on the canvas has to choose its own.
void paint_install_logo(platform::Canvas& canvas, int x, int y) {
  const platform::Point outline[] = {{x + 10, y}, {x + 120, y}, {x + 110, y + 60}, {x, y + 60}};
  canvas.select_pen(platform::solid_pen(1, platform::rgb(0, 0, 0)));
  canvas.select_brush(platform::solid_brush(platform::rgb(255, 255, 0)));
  canvas.polygon(outline, 4);
  // With an opaque background the text would paint boxes of background colour over the yellow
  // shape.
  canvas.set_background_mode(platform::BackgroundMode::transparent);
  canvas.set_text_colour(platform::rgb(0, 0, 128));
  auto bold = [](int height, const char* face) {
    platform::FontSpec spec;
    spec.height = height;
    spec.weight = 700;
    spec.face = face;
    return platform::Font(spec);
  };
  canvas.select_font(bold(-44, "Times New Roman"));
  canvas.text_out(x + 14, y + 4, "S");
  canvas.select_font(bold(-12, "Arial"));
  canvas.text_out(x + 46, y + 24, "SELVARIN");
}

// Adds the descriptions in table order after clearing the list, so a list position equals an index
// into hand_type_codes. chosen_hand_type relies on this, and a list box that sorted its entries
// would break it. A null code still fills the list but selects nothing.
int select_hand_type_list(platform::WindowHandle dialog, unsigned id, const char* code) {
  platform::list_clear(dialog, id);
  int chosen = -1;
  for (int i = 0; i <= hand_type_last && i < 50; ++i) {
    platform::list_add(dialog, id, hand_type_names[i]);
    // The test for chosen < 0 lets the first of several equal codes win.
    if (chosen < 0 && code && std::strcmp(hand_type_codes[i], code) == 0) chosen = i;
  }
  if (chosen >= 0) platform::list_select(dialog, id, chosen);
  return chosen;
}

// Meaningful for a list that select_hand_type_list filled from the present table, since the
// position is used directly as a table index. A position that is negative or past the last entry
// gives an empty string.
std::string chosen_hand_type(platform::WindowHandle dialog, unsigned id) {
  const int i = platform::list_selection(dialog, id);
  return i >= 0 && i <= hand_type_last && i < 50 ? hand_type_codes[i] : "";
}

std::string install_status_text() {
  if (install_state == 1) {
    // Large enough for extreme values: two 32-bit numbers of 11 characters, the series letter and
    // 22 characters of fixed text make 45, plus the closing zero. The starting values give "Skill
    // 0  Series A  Deal 0".
    char line[60];
    std::snprintf(line, sizeof line, "Skill %i  Series %c  Deal %i", install_skill, install_series, install_deal);
    return std::string("Installing:\n") + line;
  }
  if (install_state == 2) return complete_text();
  // With any other state the empty text clears whatever the status box showed before.
  return {};
}

void paint_install_status(platform::WindowHandle dialog) {
  platform::set_item_text(dialog, install_status_id, install_status_text());
}

// Install leaves the dialog open and refreshes the status; Exit and the platform's cancel answer
// both close it. Other ids, such as the radio buttons' 102 and 103, have no effect here.
void install_deals_command(platform::WindowHandle dialog, int id) {
  if (id == install_button_id) {
    install_extra_deals();
    paint_install_status(dialog);
  } else if (id == install_exit_id || id == platform::answer_cancel) {
    platform::end_dialog(dialog, id);
  }
}

void open_install_dialog() {
  // The reference stays valid during the whole modal run because the table behind it is static.
  const InstallTexts& t = texts();
  platform::DialogSpec spec;
  // Over the quiz the sets are months.
  spec.caption = program_mode == 6 ? "Install extra months" : t.caption;
  spec.width = 300;
  spec.height = 170;
  const auto control = platform::control_spec;
  spec.controls = {
      control(platform::ControlKind::group_box, install_drive_id, t.drive, platform::rect_of_size(10, 8, 150, 70)),
      control(platform::ControlKind::radio_button, install_floppy_id, "Floppy disk", platform::rect_of_size(20, 28, 130, 20)),
      control(platform::ControlKind::radio_button, install_cd_id, "CD-ROM", platform::rect_of_size(20, 50, 130, 20)),
      control(platform::ControlKind::push_button, install_button_id, t.install, platform::rect_of_size(180, 14, 100, 28)),
      control(platform::ControlKind::push_button, install_exit_id, t.exit, platform::rect_of_size(180, 50, 100, 28)),
      control(platform::ControlKind::static_text, install_status_id, "", platform::rect_of_size(10, 90, 280, 60)),
  };
  // Index 1 is the "Floppy disk" button, so a control inserted before it in the list means
  // changing this index too. The mark starts a new group at the first of the two radio buttons.
  spec.controls[1].group_start = true;
  platform::run_dialog(play_window, spec, install_deals_proc);
  // run_dialog returns once the dialog has ended, so the handle stored at its start no longer
  // names a window and must not be kept.
  install_dialog = nullptr;
}
