// The action side of the interpreter: one token's effect on shared state.
// Page text and its mark-up escapes, highlights, display switches, colours,
// pictures and links, comments, the book token and deal records. The deal,
// play and auction tokens are in deal_tokens.cpp; match, font and title
// tokens go to their own routines (later_tokens.h).
// Invariant: every action leaves its effect only in shared state, so a replay
// from a fresh reset rebuilds the same page; outside effects (clips,
// documents, links) are gated by the replay flags.
#include <strings.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "deals/deal_model.h"
#include "lessons/book.h"
#include "lessons/glossary.h"
#include "lessons/link_follower.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/window.h"
#include "script/deal_tokens.h"
#include "script/later_tokens.h"
#include "script/letters.h"
#include "script/script_engine.h"
#include "script/text_copy.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "shell/about_dialog.h"
#include "shell/languages.h"
#include "shell/options.h"
#include "shell/pictures.h"
#include "table/card_flight.h"
#include "table/contents.h"
#include "table/play_window.h"
#include "table/table_dormant.h"
#include "table/toolbar.h"
#include "table/repaint.h"
#include "script/replay_state.h"

int link_kind = 0;
REPLAY_STATE(link_kind);

namespace {

// Appends the argument to the page text; an append that would pass the
// buffer is cut at 99,999 characters and beeps.
void append_page_text(const char* text, int length) {
  const int room = commentary_text_size - 1 - commentary_length;
  int n = length;
  if (n > room) {
    n = room < 0 ? 0 : room;
    platform::beep();
  }
  std::memcpy(commentary_text + commentary_length, text, static_cast<std::size_t>(n));
  commentary_length += n;
  commentary_text[commentary_length] = 0;
}

// Inserts one three-byte escape while it and the terminator fit.
void insert_escape(char a, char b, char c) {
  if (commentary_length >= commentary_text_size - 5) return;
  commentary_text[commentary_length++] = a;
  commentary_text[commentary_length++] = b;
  commentary_text[commentary_length++] = c;
  commentary_text[commentary_length] = 0;
}

void after_text(int at_target, int text_flag) {
  if (text_flag == 1 && at_target) text_mode = 1;
  else if (text_flag == 1) repaint_table(0);
}

// AC and AI: up to nine comments separated by "^", 48 characters each; of a
// longer one the 49th place holds its last character.
void parse_comments(char (*comments)[50], int& last, const char* argument) {
  last = -1;
  const char* p = argument;
  while (last < 8) {
    const char* end = std::strchr(p, '^');
    const int length = end ? static_cast<int>(end - p) : static_cast<int>(std::strlen(p));
    ++last;
    char* out = comments[last];
    if (length <= 48) {
      std::memcpy(out, p, static_cast<std::size_t>(length));
      out[length] = 0;
    } else {
      std::memcpy(out, p, 48);
      out[48] = p[length - 1];
      out[49] = 0;
    }
    if (!end) break;
    p = end + 1;
  }
}

// HS, LS, CC: suit, then a seat for the next pair; every second character is
// a seat position.
void mark_suit_rows(const char* p, int (*table)[5], int value) {
  while (p[0] && p[1]) {
    const int seat = seat_of_letter(p[0]);
    const int suit = suit_of_letter(p[1]);
    if (seat && suit) {
      table[seat][suit] = value;
      repaint_table(0);
    }
    p += 2;
  }
}

void mark_cards(const char* p, int value) {
  int suit = 0;
  for (; *p; ++p) {
    if (const int s = suit_of_letter(*p); s && !(suit && rank_of_letter(*p))) {
      suit = s;
      continue;
    }
    const int rank = rank_of_letter(*p);
    if (suit && rank) highlighted_cards[suit][rank] = value;
  }
  if (!stepping_back) repaint_table(0);
}

int row_letter(const char* argument, int current) {
  const int c = upper_letter(argument[0]);
  return (c >= 'A' && c <= 'Z') ? c - 'A' : current;
}

int leading_int(const char* p) { return static_cast<int>(std::strtol(p, nullptr, 10)); }

void set_colour(int* table, const char* argument) {
  if (argument[0] < '0' || argument[0] > '9') return;
  int value = 0, digits = 0;
  for (const char* p = argument + 1; *p >= '0' && *p <= '9' && digits < 3; ++p, ++digits)
    value = value * 10 + (*p - '0');
  if (digits == 0) return;
  table[argument[0] - '0'] = value > 255 ? 255 : value;
}

void set_window_titles(const char* text) {
  if (play_window) platform::set_window_text(play_window, text);
}

// BK: the book token of the default book's script.
void book_token(const char* argument) {
  program_mode = 5;
  big_deal = -1;
  book_alt_name[0] = 0;
  const char* p = argument;
  if (*p == ',') {
    // The contents screen's look: 22 fields, field 9 the font's face.
    ++p;
    int values[contents_style_fields] = {};
    char face[32] = "";
    for (int field = 0; field < contents_style_fields && *p; ++field) {
      const char* comma = std::strchr(p, ',');
      const std::size_t length = comma ? static_cast<std::size_t>(comma - p) : std::strlen(p);
      if (field == 9) {
        const std::size_t kept = length < sizeof face - 1 ? length : sizeof face - 1;
        std::memcpy(face, p, kept);
        face[kept] = 0;
      } else {
        values[field] = std::atoi(p);
      }
      p = comma ? comma + 1 : p + length;
    }
    set_contents_style(values, face);
  }
  auto field = [&p](char* out, std::size_t size, char stop2) {
    std::size_t n = 0;
    while (*p && *p != ',' && *p != stop2) {
      if (n + 1 < size) out[n++] = *p;
      ++p;
    }
    out[n] = 0;
  };
  field(book_title, sizeof book_title, 0);
  if (*p == ',') ++p;
  field(book_code, sizeof book_code, '/');
  if (*p == '/') {
    ++p;
    field(book_alt_name, sizeof book_alt_name, 0);
  }
  if (*p == ',') ++p;
  copy_text(title_picture, sizeof title_picture, book_code);
  std::strncat(title_picture, ".bmp", sizeof title_picture - std::strlen(title_picture) - 1);
  chapter_count = 0;
  while (*p) {
    char title[60], file[20];
    field(title, sizeof title, 0);
    if (*p != ',') break;
    ++p;
    field(file, sizeof file, 0);
    if (!add_book_chapter(title, file)) break;
    if (*p == ',') ++p;
  }
  read_glossary();
  load_book_pictures();
  image_slot = 0;
  show_about_dialog(0);
}

void page_title_token(int at_target, const char* argument) {
  const bool acts = (!stepping_back || target_step == 1) && (at_target || replaying_position == 1);
  if (!acts && !back_to_previous_chapter) return;
  replaying_position = 0;
  copy_text(page_title, sizeof page_title, argument);
  char caption[200];
  if (book_open) std::snprintf(caption, sizeof caption, "%s - %s", book_title, page_title);
  else copy_text(caption, sizeof caption, page_title);
  set_window_titles(caption);
  title_banner_flag = 1;
}

void deal_record_token(const char* argument) {
  if (deal_record_index < deal_record_table_size - 1) {
    ++deal_record_index;
    deal_record_steps[deal_record_index] = step_count;
  }
  score_view = 0;
  char name[100];
  const char* comma = std::strchr(argument, ',');
  const std::size_t name_length = comma ? static_cast<std::size_t>(comma - argument) : std::strlen(argument);
  const std::size_t kept = name_length < 99 ? name_length : 99;
  std::memcpy(name, argument, kept);
  name[kept] = 0;
  copy_text(record_title, sizeof record_title, comma ? comma + 1 : "");
  if (match_header_seen) {
    current_room = upper_letter(name[0]) == 'O' ? 0 : 1;
    // A board number beyond any match is no board (0): nothing scores it.
    if (name[0]) {
      const int board = match_number(name + 1, -1, match_board_number_max + 1);
      current_board = (board < 0 || board > match_board_number_max) ? 0 : board;
    }
  }
  bool reached = false;
  if (!replaying_position && !back_to_previous_chapter &&
      (search_name[0] == 0 || strcasecmp(search_name, name) == 0)) {
    record_found = 1;
    search_state = 0;
    reached = true;
  } else if (deal_record_index == link_record_index + 1 && link_record_index >= 0) {
    lesson_replay = 0;
    link_record_index = -1;
    search_state = 0;
    reached = true;
  } else {
    reached = search_state == 0;
  }
  if (reached && book_open &&
      ((stepping_back && deal_record_index == target_record_index) || target_step < 1) &&
      (lesson_replay == 0 || resuming == 1 || deal_record_index == target_record_index) &&
      current_chapter >= 0 && current_chapter < chapter_slots) {
    char caption[300];
    if (record_title[0])
      std::snprintf(caption, sizeof caption, "%s - %s - %s", book_title, chapter_titles[current_chapter],
                    record_title);
    else
      std::snprintf(caption, sizeof caption, "%s - %s", book_title, chapter_titles[current_chapter]);
    set_window_titles(caption);
  }
}

}  // namespace

void movie_token_action(int at_target, int text_flag, int code) {
  const char* arg = token_argument;
  if (code == tok_AC) parse_comments(correct_comments, correct_comment_last, arg);
  if (code == tok_AI) parse_comments(wrong_comments, wrong_comment_last, arg);
  if (code == tok_SL && sl_allowed) select_language_by_name(token_argument);
  sl_allowed = 0;
  if (code == tok_PF) autoplay_token(arg);
  if (code == tok_AG) return;

  switch (code) {
    // ---- page text and mark-up
    case tok_NT:
    case tok_IT:
      // Once a board command chose a room, the intro (IT) is the open room's
      // and the commentary (NT) after it the closed room's.
      if (match_header_seen && !pairs_event && chosen_room >= 0) {
        if (code == tok_IT) {
          intro_seen = 1;
          if (chosen_room == 1) break;
        } else if (intro_seen == 1 && chosen_room == 0) {
          break;
        }
      }
      commentary_length = 0;
      last_text_start = 0;
      stop_text_length = 0;
      append_page_text(arg, token_argument_length);
      after_text(at_target, text_flag);
      break;
    case tok_AT:
      last_text_start = stop_text_length;
      append_page_text(arg, token_argument_length);
      after_text(at_target, text_flag);
      break;
    case tok_IH:
    case tok_IA:
      append_page_text(arg, token_argument_length);
      after_text(at_target, text_flag);
      break;
    case tok_BO:
      last_text_start = stop_text_length;
      append_page_text(" {", 2);
      after_text(at_target, text_flag);
      break;
    case tok_BC:
      last_text_start = stop_text_length;
      append_page_text("}", 1);
      after_text(at_target, text_flag);
      break;
    case tok_TW: {
      last_text_start = stop_text_length;
      const char text[3] = {' ', '^', static_cast<char>(upper_letter(arg[0]))};
      append_page_text(text, arg[0] ? 3 : 2);
      after_text(at_target, text_flag);
      break;
    }
    case tok_CP: {
      // Digits 0-8 are colours 0-8; 9 and an empty argument the CD colour.
      if (arg[0] != 0 && (arg[0] < '0' || arg[0] > '9')) break;
      const int d = (arg[0] >= '0' && arg[0] <= '8') ? arg[0] - '0' : 9;
      insert_escape('`', '^', static_cast<char>(d + 6));
      break;
    }
    case tok_CS: {
      const int d = (arg[0] >= '0' && arg[0] <= '9') ? arg[0] - '0' : 10;
      insert_escape('`', '^', static_cast<char>(d + 16));
      break;
    }
    case tok_FP: {
      // Fonts 0-4, 5 the default font; 6-9 are the escapes of colours 0-3.
      const int d = (arg[0] >= '0' && arg[0] <= '9') ? arg[0] - '0' : 5;
      insert_escape('`', '^', static_cast<char>(d));
      break;
    }
    case tok_HT:
      if (arg[0]) insert_escape('`', '~', static_cast<char>(upper_letter(arg[0])));
      break;
    case tok_VA:
      if (arg[0]) insert_escape('`', '#', static_cast<char>(upper_letter(arg[0])));
      break;

    // ---- highlights, marks and seats
    case tok_HC: mark_cards(arg, 1); break;
    case tok_LC: mark_cards(arg, 0); break;
    case tok_HS: mark_suit_rows(arg, highlighted_suits, 1); break;
    case tok_LS: mark_suit_rows(arg, highlighted_suits, 0); break;
    case tok_CC: {
      const char* p = arg;
      int digit = 0;
      if (*p >= '0' && *p <= '9') digit = *p++ - '0';
      mark_suit_rows(p, card_digits, digit);
      break;
    }
    case tok_DO: {
      const int seat = seat_of_letter(arg[0]);
      if (seat != danger_seat) {
        danger_seat = seat;
        repaint_table(0);
      }
      break;
    }
    case tok_SB: {
      const int seat = seat_of_letter(arg[0]);
      if (seat) {
        copy_text(seat_texts[seat], 100, arg[0] ? arg + 1 : arg);
        repaint_table(0);
      }
      break;
    }

    // ---- display switches
    case tok_BT: big_text = 1; break;
    case tok_ST:
      big_text = 0;
      title_banner_flag = 0;
      break;
    case tok_HA: {
      const int value = arg[0] ? 1 : -1;
      if (value != hide_auction) {
        hide_auction = value;
        if (big_text != 1) repaint_table(0);
      }
      break;
    }
    case tok_TC:
      switch (upper_letter(arg[0])) {
        case 'H': trick_display_h = -1; break;
        case 'C': trick_display_h = 1; break;
        case 'R': {
          trick_display_h = 0;
          const int saved = stepping_back;
          stepping_back = 0;
          if (trick_position == 5) stop_trick_end_blink();
          stepping_back = saved;
          break;
        }
        case 'S': trick_display_s = 1; break;
        case 'N': trick_display_s = 0; break;
        case 'W': trick_display_w = 1; break;
        case 'T': trick_display_w = 2; break;
        case 'D': trick_display_w = 0; break;
        default: break;
      }
      break;
    case tok_SC: show_count = upper_letter(arg[0]) == 'Y' ? 1 : 0; break;
    case tok_CM: force_view_mode(upper_letter(arg[0])); break;
    case tok_YW: yw_flag = arg[0] ? 0 : 1; break;
    case tok_SR: sr_flag = arg[0] ? 1 : 0; break;
    case tok_TU: tu_flag = arg[0] ? 1 : -1; break;
    case tok_FA: fa_flag = arg[0] ? 1 : 0; break;
    case tok_3D: box_bevel = leading_int(arg); break;
    case tok_CQ: cq_value = (arg[0] >= '1' && arg[0] <= '4') ? arg[0] - '0' : 0; break;
    case tok_TB: table_box_flag = upper_letter(arg[0]) == 'Y' ? 1 : 0; break;
    case tok_NL: no_lines_flag = upper_letter(arg[0]) == 'Y' ? 1 : 0; break;
    case tok_HF: hf_index = row_letter(arg, hf_index); break;
    case tok_HB: hb_index = row_letter(arg, hb_index); break;
    case tok_WB: wb_index = row_letter(arg, wb_index); break;
    case tok_HQ: continue_row = row_letter(arg, continue_row); break;
    case tok_AH:
      if (heading_count < 3) {
        copy_text(heading_lines[heading_count], sizeof heading_lines[0], arg);
        ++heading_count;
        repaint_table(0);
      }
      break;
    case tok_RH:
      heading_count = 0;
      repaint_table(0);
      break;
    case tok_EM: copy_text(board_result_line, sizeof board_result_line, arg); break;
    case tok_CD: colour_index = (arg[0] >= '0' && arg[0] <= '9') ? arg[0] - '0' : -1; break;
    case tok_BG:
      if (arg[0] >= '0' && arg[0] <= '9') background_brush = script_colour(arg[0] - '0');
      else if (arg[0] == 0) background_brush = 0xFFFFFF;
      break;
    case tok_CR: set_colour(colour_red, arg); break;
    case tok_CG: set_colour(colour_green, arg); break;
    case tok_CB: set_colour(colour_blue, arg); break;

    // ---- pictures, links and media
    case tok_BM:
      if (program_mode != 5) delete_slot_picture(0);
      copy_text(picture_name, sizeof picture_name, arg);
      picture_palette_size = 256;
      break;
    case tok_BS:
      if (arg[0] >= '0' && arg[0] <= '9' && std::strlen(arg + 1) <= 39) {
        const int saved_slot = image_slot;
        copy_text(image_path, sizeof image_path, arg + 1);
        image_slot = 2000 + (arg[0] - '0');
        delete_slot_picture(image_slot);
        picture_palette_size = 256;
        load_dib(platform::WindowHandle{});
        image_slot = saved_slot;
      }
      break;
    case tok_DB:
      if (at_target && (target_step == -1 || step_count >= target_step - 1)) {
        // A name cut to fit could name another file: it is refused whole.
        if (std::strlen(arg) < sizeof link_name) {
          copy_text(link_name, sizeof link_name, arg);
        } else {
          link_name[0] = 0;
          if (lesson_replay == 0) platform::beep();
        }
      }
      break;
    case tok_SE:
      if (at_target && quick_play == 0 && step_list_mode == 0 && std::strlen(arg) <= 39) {
        link_kind = 1;
        copy_text(image_path, sizeof image_path, arg);
        follow_link(3008);
        link_kind = 0;
      }
      break;
    case tok_PV:
      if (at_target && (quick_play == 0 || stepping_back == 1) && step_list_mode == 0 &&
          std::strlen(arg) < sizeof image_path) {
        link_kind = 2;
        copy_text(image_path, sizeof image_path, arg);
        follow_link(3008);
        link_kind = 0;
      }
      break;
    case tok_AS: copy_text(answer_explanations, sizeof answer_explanations, arg); break;
    case tok_EP: platform::post_quit_message(0); break;

    // ---- book, page title, deal records
    case tok_BK: book_token(arg); break;
    case tok_MN: page_title_token(at_target, arg); break;
    case tok_QX: deal_record_token(arg); break;

    // ---- deal, play and auction
    case tok_MD: deal_token(arg); break;
    case tok_SK:
      reveal_request = seat_of_letter(arg[0]);
      reveal_second_seat = arg[0] ? seat_of_letter(arg[1]) : 0;
      break;
    case tok_PC: play_cards_token(arg); break;
    case tok_UP: take_back_cards_token(arg); break;
    case tok_WT:
      seat_to_act = seat_of_letter(arg[0]);
      repaint_table(0);
      break;
    case tok_MC: claim_token(arg); break;
    case tok_SV: vulnerability_token(arg); break;
    case tok_SD:
      if (at_target) {
        sd_empty = arg[0] ? 0 : 1;
        if (const int seat = seat_of_letter(arg[0])) declarer_hint_seat = seat;
        repaint_table(0);
      }
      break;
    case tok_MB: make_calls_token(arg); break;
    case tok_UB: take_back_calls_token(arg); break;
    case tok_AN: explain_call_token(arg); break;
    case tok_SA:
      if (arg[0] >= '0' && arg[0] <= '9') auction_display_mode = arg[0] - '0';
      break;

    // ---- match record
    case tok_VG: match_header_token(arg); break;
    case tok_PN: parse_pn(arg); break;
    case tok_RS: parse_rs(arg); break;
    case tok_MP: parse_mp(arg); break;
    case tok_BN: parse_bn(arg); break;
    case tok_PW: parse_pw(arg); break;
    case tok_OB: parse_ob(arg); break;

    // ---- script fonts and title settings
    case tok_FH:
    case tok_FF:
    case tok_FB:
    case tok_FI:
    case tok_FU: set_script_font_field(code, arg); break;
    case tok_FM:
      if (arg[0] >= '0' && arg[0] <= '4') make_movie_font(arg[0] - '0');
      break;
    case tok_FD: script_font_index = (arg[0] >= '0' && arg[0] <= '4') ? arg[0] - '0' : -1; break;
    case tok_P1: read_title_settings(arg); break;

    // Stops, file tokens and the tokens without an action.
    default: break;
  }
}
