// Command ids of the table window: every toolbar button, every key that stands
// for a button, the script's continue button and the options dialog reach the
// dispatcher with one of these ids. Private messages (1027, 1028) are a
// separate space and are not listed here.
#pragma once

// Keys passed on by the script's movie keys (Home, Left/Down, Up/Right, End).
constexpr int cmd_key_restart = 102;
constexpr int cmd_key_back = 103;
constexpr int cmd_stop_autoscroll = 104;
constexpr int cmd_key_next = 105;
constexpr int cmd_key_run_to_end = 106;
constexpr int cmd_call_entry = 107;
constexpr int cmd_option_108 = 108;
constexpr int cmd_scroll_list_down = 109;
constexpr int cmd_scroll_list_up = 110;
constexpr int cmd_scoreboard_key = 111;
constexpr int cmd_other_room_key = 112;
constexpr int cmd_next_board_key = 113;
constexpr int cmd_quiz_view_first = 114;
constexpr int cmd_quiz_view_last = 119;

constexpr int cmd_show_movie = 1024;
constexpr int cmd_open_chooser = 1025;
constexpr int cmd_exit = 1026;
constexpr int cmd_close_file = 1029;
constexpr int cmd_back = 1030;
constexpr int cmd_restart = 1031;
constexpr int cmd_show_played_cards = 1032;
constexpr int cmd_play_highest = 1033;
constexpr int cmd_play_lowest = 1034;
constexpr int cmd_auction_box = 1037;
constexpr int cmd_answer_hook = 1042;
constexpr int cmd_other_room = 1043;
constexpr int cmd_next_board = 1044;
constexpr int cmd_new_match = 1046;
constexpr int cmd_scoreboard = 1047;
constexpr int cmd_claim = 1048;
constexpr int cmd_post_scoreboard = 1049;

// Colours, in the order of their ids (not the colour file's order).
constexpr int cmd_colour_deal = 1051;
constexpr int cmd_colour_auction = 1052;
constexpr int cmd_colour_current_trick = 1053;
constexpr int cmd_colour_names = 1054;
constexpr int cmd_colour_background = 1055;
constexpr int cmd_colour_hand = 1056;
constexpr int cmd_colour_dummy = 1057;
constexpr int cmd_colour_played_cards = 1058;
constexpr int cmd_colour_whose_turn = 1059;

constexpr int cmd_dock_side_window = 1060;
constexpr int cmd_empty_script_deal = 1061;
constexpr int cmd_name_file = 1063;
constexpr int cmd_next = 1064;
constexpr int cmd_run_to_end = 1065;
constexpr int cmd_stop_autoscroll_2 = 1066;
constexpr int cmd_open_match = 1067;
constexpr int cmd_annotation_window = 1070;
constexpr int cmd_help_context = 1071;
constexpr int cmd_help_on_help = 1072;
constexpr int cmd_about = 1073;
constexpr int cmd_confirm_end_of_trick = 1074;
constexpr int cmd_call_entry_2 = 1075;
constexpr int cmd_contents = 1076;
constexpr int cmd_previous_chapter = 1077;
constexpr int cmd_next_chapter = 1078;
constexpr int cmd_book_editor = 1079;
constexpr int cmd_open_kind = 1080;
constexpr int cmd_pictures_of_cards = 1081;
constexpr int cmd_open_kind_2 = 1086;
constexpr int cmd_continue = 1087;
constexpr int cmd_print = 1095;
constexpr int cmd_deal_chooser = 1097;
constexpr int cmd_count_window = 1099;
constexpr int cmd_restore_colours = 1100;
constexpr int cmd_annotate_cards = 1107;
constexpr int cmd_return_to_lesson = 1108;
constexpr int cmd_sound = 1109;
constexpr int cmd_big_deal = 1111;
constexpr int cmd_font_arial = 1112;
constexpr int cmd_font_times = 1113;
constexpr int cmd_quiz_chooser = 1123;
constexpr int cmd_quiz_problem_first = 1126;
constexpr int cmd_quiz_problem_last = 1133;
constexpr int cmd_quiz_show_problem = 1134;
constexpr int cmd_previous_board = 1140;
constexpr int cmd_deck_style = 1141;
constexpr int cmd_options = 1142;
constexpr int cmd_first_page = 1143;
constexpr int cmd_back_2 = 1144;
constexpr int cmd_next_2 = 1145;
constexpr int cmd_font_verdana = 1147;
