// What the core tells the layers above it: a few events, named for what
// happened, that the shell connects at start-up (install_core_event_handlers).
// An event nobody connected is not sent, so the core runs on its own in tools
// and in its tests.
#pragma once

struct CoreEvents {
  // reset_deal_for_dealer has emptied the deal for a new dealer.
  void (*deal_reset)() = nullptr;
  // A colour file or a profile has set new colours.
  void (*colours_read)() = nullptr;
  // A complete profile was read; its window layout values as stored.
  void (*profile_read)(int large_layout_stored, int big_cards_stored) = nullptr;
};

extern CoreEvents core_events;
