// Automatic play of forced cards: with "Autoplay singletons" on, the only card
// of the led suit, or the last card of the deal, is played for the seat to act
// through the ordinary commit path, so forced cards chain.
#pragma once

void auto_play_forced_card();
