// The "InstallExtraDeals" dialog: the source ("Floppy disk" or "CD-ROM"),
// "Install" (an operation that does nothing) and "Exit", over the table
// window, in the current language. Nothing in the program opens it.
#include "deals/install_dialog.h"

#include <cstdio>

#include "deals/deal_model.h"
#include "platform/controls.h"
#include "platform/text_encoding.h"
#include "shell/languages.h"
#include "table/play_window.h"
#include "table/table_fonts.h"

platform::WindowHandle install_dialog = nullptr;
int install_state = 0;
int install_skill = 0;
char install_series = 'A';
int install_deal = 0;

namespace {

struct InstallTexts {
  const char* caption;
  const char* drive;
  const char* install;
  const char* exit;
};

const InstallTexts& texts() {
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
  return by_language[language_id >= 1 && language_id <= 10 ? language_id : 0];
}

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

long install_deals_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t) {
  if (message == platform::msg_init_dialog) {
    install_dialog = dialog;
    set_dialog_fonts();
    platform::check_radio(dialog, install_floppy_id, install_cd_id, install_cd_id);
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

std::string install_status_text() {
  if (install_state == 1) {
    char line[60];
    std::snprintf(line, sizeof line, "Skill %i  Series %c  Deal %i", install_skill, install_series, install_deal);
    return std::string("Installing:\n") + line;
  }
  if (install_state == 2) return complete_text();
  return {};
}

void paint_install_status(platform::WindowHandle dialog) {
  platform::set_item_text(dialog, install_status_id, install_status_text());
}

void install_deals_command(platform::WindowHandle dialog, int id) {
  if (id == install_button_id) {
    install_extra_deals();
    paint_install_status(dialog);
  } else if (id == install_exit_id || id == platform::answer_cancel) {
    platform::end_dialog(dialog, id);
  }
}

void open_install_dialog() {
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
  spec.controls[1].group_start = true;
  platform::run_dialog(play_window, spec, install_deals_proc);
  install_dialog = nullptr;
}
