// The action side of the interpreter: one token's effect on shared state.
// movie_token_action hands each token to its family: page text, mark-up
// inserts, highlights, display switches, colours, pictures and links, the
// book and deal records (book_tokens.cpp), the deal, play and auction tokens
// (deal_tokens.cpp), the match tokens and the script fonts (later_tokens.h).
// Invariant: every action leaves its effect only in shared state, so a replay
// from a fresh reset rebuilds the same page; outside effects (clips,
// documents, links) are gated by the replay flags.
#include <cstdlib>
#include <cstring>

#include "deals/deal_model.h"
#include "lessons/link_follower.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "script/book_tokens.h"
#include "script/deal_tokens.h"
#include "script/later_tokens.h"
#include "script/letters.h"
#include "script/match_record.h"
#include "script/script_engine.h"
#include "script/text_copy.h"
#include "script/token_state.h"
#include "shell/languages.h"
#include "shell/pictures.h"
#include "table/card_flight.h"
#include "table/toolbar.h"
#include "table/repaint.h"
#include "script/replay_state.h"

// SE sets this to 1 and PV to 2 just around their follow_link call; both put it back to 0
// afterwards.
int link_kind = 0;
REPLAY_STATE(link_kind);

namespace {

// The digit of a one-digit argument, or fallback when it starts with none.
int digit_or(const char* argument, int fallback) {
  return (argument[0] >= '0' && argument[0] <= '9') ? argument[0] - '0' : fallback;
}

int leading_int(const char* p) { return static_cast<int>(std::strtol(p, nullptr, 10)); }

// ---- Before every token ------------------------------------------------------

// AC and AI: up to nine comments separated by "^", 48 characters each; of a
// longer one the 49th place holds its last character.
void parse_comments(char (*comments)[50], int& last, const char* argument) {
  // The index of the last comment, not a count. An empty argument still stores one empty comment
  // and gives 0; "a^^b" gives 2 with an empty middle comment. Whatever follows the ninth comment
  // is dropped.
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

// The comment lists, SL while it is the first token after a file was opened,
// and PF, before any token's own action.
void act_before_every_token(int code, const char* arg) {
  if (code == tok_AC) parse_comments(correct_comments, correct_comment_last, arg);
  if (code == tok_AI) parse_comments(wrong_comments, wrong_comment_last, arg);
  if (code == tok_SL && sl_allowed) select_language_by_name(token_argument);
  sl_allowed = 0;
  if (code == tok_PF) autoplay_token(arg);
}

// ---- Page text and mark-up -----------------------------------------------------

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
  // All three bytes go in or none, since a cut escape would leave a stray lead byte in the page
  // text. At the highest length let through, size - 6, the terminator lands at size - 3.
  if (commentary_length >= commentary_text_size - 5) return;
  commentary_text[commentary_length++] = a;
  commentary_text[commentary_length++] = b;
  commentary_text[commentary_length++] = c;
  commentary_text[commentary_length] = 0;
}

// Once a board command chose a room, the intro (IT) is the open room's and
// the commentary (NT) after it the closed room's; IT marks the intro seen.
bool text_of_the_other_room(int code) {
  if (!match_header_seen || pairs_event || chosen_room < 0) return false;
  if (code == tok_IT) {
    intro_seen = 1;
    return chosen_room == 1;
  }
  return intro_seen == 1 && chosen_room == 0;
}

// The text a text token appends: its argument, or a box or column mark.
void append_token_text(int code, const char* arg) {
  switch (code) {
    case tok_BO: append_page_text(" {", 2); break;
    case tok_BC: append_page_text("}", 1); break;
    case tok_TW: {
      const char text[3] = {' ', '^', static_cast<char>(upper_letter(arg[0]))};
      append_page_text(text, arg[0] ? 3 : 2);
      break;
    }
    default: append_page_text(arg, token_argument_length); break;
  }
}

// NT IT AT IH IA BO BC TW: the page text, shown above the table at target.
bool page_text_action(int code, const char* arg, int at_target, int text_flag) {
  switch (code) {
    case tok_NT:
    case tok_IT:
      if (text_of_the_other_room(code)) return true;
      commentary_length = 0;
      last_text_start = 0;
      stop_text_length = 0;
      break;
    case tok_AT:
    case tok_BO:
    case tok_BC:
    case tok_TW: last_text_start = stop_text_length; break;
    case tok_IH:
    case tok_IA: break;
    default: return false;
  }
  append_token_text(code, arg);
  if (text_flag == 1 && at_target) text_mode = 1;
  else if (text_flag == 1) repaint_table(0);
  return true;
}

// CP CS FP HT VA: one escape of the page mark-up each.
bool markup_insert_action(int code, const char* arg) {
  switch (code) {
    case tok_CP:
      // Digits 0-8 are colours 0-8; 9 and an empty argument the CD colour.
      if (arg[0] != 0 && (arg[0] < '0' || arg[0] > '9')) break;
      insert_escape('`', '^', static_cast<char>((arg[0] >= '0' && arg[0] <= '8' ? arg[0] - '0' : 9) + 6));
      break;
    case tok_CS: insert_escape('`', '^', static_cast<char>(digit_or(arg, 10) + 16)); break;
    // Fonts 0-4, 5 the default font; 6-9 are the escapes of colours 0-3.
    case tok_FP: insert_escape('`', '^', static_cast<char>(digit_or(arg, 5))); break;
    case tok_HT:
      if (arg[0]) insert_escape('`', '~', static_cast<char>(upper_letter(arg[0])));
      break;
    case tok_VA:
      if (arg[0]) insert_escape('`', '#', static_cast<char>(upper_letter(arg[0])));
      break;
    default: return false;
  }
  return true;
}

// ---- Highlights, marks and seats -------------------------------------------------

// HS, LS, CC: suit, then a seat for the next pair; every second character is
// a seat position.
void mark_suit_rows(const char* p, int (*table)[5], int value) {
  // Each pair is read as seat, then suit. A pair with an unknown letter is skipped whole, which
  // keeps the reading in step, and a single character left at the end is ignored.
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

// HC, LC: the rank letters after each suit letter.
void mark_cards(const char* p, int value) {
  int suit = 0;
  for (; *p; ++p) {
    // A letter that can be both suit and rank is read as a suit while no suit is known, and as a
    // rank after that. A letter that is a suit alone changes the suit at any point.
    if (const int s = suit_of_letter(*p); s && !(suit && rank_of_letter(*p))) {
      suit = s;
      continue;
    }
    const int rank = rank_of_letter(*p);
    // Ranks before the first suit are ignored. An unknown character is skipped and does not end
    // the current suit.
    if (suit && rank) highlighted_cards[suit][rank] = value;
  }
  // The marks change while stepping back as well; just the repaint is left out, because step_back
  // repaints the window itself once its replay is over.
  if (!stepping_back) repaint_table(0);
}

// HC LC HS LS CC DO SB: card and suit highlights, suit digits, the danger
// seat and the speech balloons.
bool highlight_action(int code, const char* arg) {
  switch (code) {
    case tok_HC: mark_cards(arg, 1); break;
    case tok_LC: mark_cards(arg, 0); break;
    case tok_HS: mark_suit_rows(arg, highlighted_suits, 1); break;
    case tok_LS: mark_suit_rows(arg, highlighted_suits, 0); break;
    case tok_CC: {
      const int digit = digit_or(arg, 0);
      mark_suit_rows(arg[0] >= '0' && arg[0] <= '9' ? arg + 1 : arg, card_digits, digit);
      break;
    }
    case tok_DO:
      if (const int seat = seat_of_letter(arg[0]); seat != danger_seat) {
        danger_seat = seat;
        repaint_table(0);
      }
      break;
    case tok_SB:
      if (const int seat = seat_of_letter(arg[0])) {
        copy_text(seat_texts[seat], 100, arg[0] ? arg + 1 : arg);
        repaint_table(0);
      }
      break;
    default: return false;
  }
  return true;
}

// ---- Display switches and colours -------------------------------------------------

int row_letter(const char* argument, int current) {
  const int c = upper_letter(argument[0]);
  return (c >= 'A' && c <= 'Z') ? c - 'A' : current;
}

// TC: how the end of a trick is held and how the tricks are shown.
void trick_display_token(int letter) {
  switch (letter) {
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
}

// The switches the painters read, the headings and the result line.
bool display_switch_action(int code, const char* arg) {
  switch (code) {
    case tok_BT: big_text = 1; break;
    case tok_ST:
      big_text = 0;
      title_banner_flag = 0;
      break;
    case tok_HA:
      if (const int value = arg[0] ? 1 : -1; value != hide_auction) {
        hide_auction = value;
        if (big_text != 1) repaint_table(0);
      }
      break;
    case tok_TC: trick_display_token(upper_letter(arg[0])); break;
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
    default: return false;
  }
  return true;
}

// CR, CG, CB: colour n's share from the (at most three) digits after n.
void set_colour(int* table, const char* argument) {
  if (argument[0] < '0' || argument[0] > '9') return;
  int value = 0, digits = 0;
  for (const char* p = argument + 1; *p >= '0' && *p <= '9' && digits < 3; ++p, ++digits)
    value = value * 10 + (*p - '0');
  if (digits == 0) return;
  table[argument[0] - '0'] = value > 255 ? 255 : value;
}

// CD BG CR CG CB: the text colour, the page background and the script colours.
bool colour_action(int code, const char* arg) {
  switch (code) {
    case tok_CD: colour_index = digit_or(arg, -1); break;
    case tok_BG:
      if (arg[0] >= '0' && arg[0] <= '9') background_brush = script_colour(arg[0] - '0');
      else if (arg[0] == 0) background_brush = 0xFFFFFF;
      break;
    case tok_CR: set_colour(colour_red, arg); break;
    case tok_CG: set_colour(colour_green, arg); break;
    case tok_CB: set_colour(colour_blue, arg); break;
    default: return false;
  }
  return true;
}

// ---- Pictures, links and media ----------------------------------------------------

// BS: page picture n loaded again from the file name.
void load_page_picture(const char* arg) {
  if (arg[0] < '0' || arg[0] > '9' || std::strlen(arg + 1) > 39) return;
  const int saved_slot = image_slot;
  copy_text(image_path, sizeof image_path, arg + 1);
  image_slot = 2000 + (arg[0] - '0');
  delete_slot_picture(image_slot);
  picture_palette_size = 256;
  load_dib(platform::WindowHandle{});
  image_slot = saved_slot;
}

// DB: the link followed after the scan. A name cut to fit could name another
// file: it is refused whole.
void name_link(const char* arg) {
  if (std::strlen(arg) < sizeof link_name) {
    copy_text(link_name, sizeof link_name, arg);
  } else {
    link_name[0] = 0;
    if (lesson_replay == 0) platform::beep();
  }
}

// SE, PV: a clip (kind 1) or a file opened on the desktop (kind 2), now.
void open_media_link(int kind, const char* arg) {
  link_kind = kind;
  copy_text(image_path, sizeof image_path, arg);
  follow_link(3008);
  link_kind = 0;
}

// BM BS DB SE PV AS EP: pictures, links, clips, the answer clips and the end.
bool media_action(int code, const char* arg, int at_target) {
  switch (code) {
    case tok_BM:
      if (program_mode != 5) delete_slot_picture(0);
      copy_text(picture_name, sizeof picture_name, arg);
      picture_palette_size = 256;
      break;
    case tok_BS: load_page_picture(arg); break;
    case tok_DB:
      if (at_target && (target_step == -1 || step_count >= target_step - 1)) name_link(arg);
      break;
    case tok_SE:
      if (at_target && quick_play == 0 && step_list_mode == 0 && std::strlen(arg) <= 39)
        open_media_link(1, arg);
      break;
    case tok_PV:
      if (at_target && (quick_play == 0 || stepping_back == 1) && step_list_mode == 0 &&
          std::strlen(arg) < sizeof image_path)
        open_media_link(2, arg);
      break;
    case tok_AS: copy_text(answer_explanations, sizeof answer_explanations, arg); break;
    case tok_EP: platform::post_quit_message(0); break;
    default: return false;
  }
  return true;
}

// ---- Book, deal, match and font tokens -------------------------------------------

// BK MN QX: the book, the page title and the deal records.
bool book_and_record_action(int code, const char* arg, int at_target) {
  switch (code) {
    case tok_BK: book_token(arg); break;
    case tok_MN: page_title_token(at_target, arg); break;
    case tok_QX: deal_record_token(arg); break;
    default: return false;
  }
  return true;
}

// MD SK PC UP WT MC SV SD MB UB AN SA (PF acts before every token).
bool deal_play_auction_action(int code, const char* arg, int at_target) {
  switch (code) {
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
    default: return false;
  }
  return true;
}

// VG PN RS MP BN PW OB: the match header and the match record.
bool match_action(int code, const char* arg) {
  switch (code) {
    case tok_VG: match_header_token(arg); break;
    case tok_PN: parse_pn(arg); break;
    case tok_RS: parse_rs(arg); break;
    case tok_MP: parse_mp(arg); break;
    case tok_BN: parse_bn(arg); break;
    case tok_PW: parse_pw(arg); break;
    case tok_OB: parse_ob(arg); break;
    default: return false;
  }
  return true;
}

// FH FF FB FI FU FM FD P1 HQ: the script fonts, the page-title settings and
// the continue button's row.
bool font_and_title_action(int code, const char* arg) {
  switch (code) {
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
    case tok_HQ: continue_row = row_letter(arg, continue_row); break;
    default: return false;
  }
  return true;
}

}  // namespace

// Each family acts on its own codes and says whether the code was one of
// them; stops, file tokens and the tokens without an action belong to none.
void movie_token_action(int at_target, int text_flag, int code) {
  const char* arg = token_argument;
  act_before_every_token(code, arg);
  if (code == tok_AG) return;
  if (page_text_action(code, arg, at_target, text_flag)) return;
  if (markup_insert_action(code, arg)) return;
  if (highlight_action(code, arg)) return;
  if (display_switch_action(code, arg)) return;
  if (colour_action(code, arg)) return;
  if (media_action(code, arg, at_target)) return;
  if (book_and_record_action(code, arg, at_target)) return;
  if (deal_play_auction_action(code, arg, at_target)) return;
  if (match_action(code, arg)) return;
  font_and_title_action(code, arg);
}
