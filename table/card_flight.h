// Card flight and the end-of-trick pause: a played card flies in a straight
// line from its hand to its trick place, a finished trick flies face down to
// the row of quitted tricks (and both fly back on a take-back); after the
// fourth card the table pauses until the pause ends by itself, by a key or by
// a click; the end of a declarer-play deal shows the rating box.
//
// Invariant: a flight draws straight into the window over the off-screen
// picture of the last paint (the painter's own copy is suppressed meanwhile),
// every copy is clipped to the picture, and a waiting key or click stops it
// without being consumed. stop_trick_end_blink is the one way a pause ends.
#pragma once

#include <functional>

// The card in flight (0 none) and where it is and goes.
extern int flying_suit;
extern int flying_rank;
extern double flying_x;        // current top-left corner
extern double flying_y;
extern int flight_target_x;    // landing corner
extern int flight_target_y;
// Kind of the running flight, -1 none: 2 hand to trick (face up), 5 trick
// back to the hand, 3 and 4 trick to the quitted row (upright, sideways),
// 6 and 8 quitted row back to the trick area (upright, sideways).
extern int flight_type;
extern int card_motion_busy;   // 0/1 while a flight runs
extern int flight_to_trick;    // 1 during a flight from a hand to the trick
// 1 while a flight draws into the window itself: the painter then does not
// copy its picture to the window.
extern int suspend_blit;

constexpr int flight_hand_to_trick = 2;
constexpr int flight_trick_to_quitted = 3;
constexpr int flight_trick_to_quitted_sideways = 4;
constexpr int flight_trick_to_hand = 5;
constexpr int flight_quitted_to_trick = 6;
constexpr int flight_quitted_to_trick_sideways = 8;

// The square between the top and the bottom trick card, centred in the table.
struct TrickArea {
  int left;
  int top;
  int right;
  int bottom;
};
extern TrickArea trick_area;
void trick_area_rect();

// The pause timer: timer 5 of the table window, 400 ms a tick.
constexpr unsigned trick_pause_interval_ms = 400;

// The card just played (back 1: the card at trick_position - 1 flies from its
// hand to the trick) or taken back (back 0: the card at trick_position flies
// from the trick to its hand). Only with card pictures.
void animate_card_to_trick(int back);
// 1 after a trick is complete, 2 when a finished trick is taken back.
void gather_trick(int direction);
// End of a declarer-play deal: the rating box, its sound and a blinking pause
// that only a key or a click ends.
void show_deal_result();
// Starts the end-of-trick pause: trick_pause_count 1 and timer 5.
void start_trick_pause();
// Ends a running pause and, when the trick is complete, completes it. Every
// handler that acts on a key or a click, every stepping command and the pause
// timer call it first. Does nothing when no pause runs.
void stop_trick_end_blink();
// 1 when the trick's winner sits at the left or right of the screen.
int trick_won_by_other_side(int trick);
// The flight engine for one flight of the given kind.
void animate_card(int kind);

// Called after every frame with the flight's kind and the frame number (tests
// look at the window while a card is in the air).
using FlightFrameHook = std::function<void(int kind, int frame)>;
void set_flight_frame_hook(FlightFrameHook hook);

// Number of frames drawn by the flights since the start (tests watch flights
// through it) and the frames of the last flight.
long flight_frames_total();
int last_flight_frames();
