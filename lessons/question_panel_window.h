// The question panel as a window of its own (class "Quest Innr"): the panel
// of the open question painted in its whole client area, with the pointer,
// keys and its few commands going to the answer routines. Only a commentary
// panel or the card layouts would hold one, and neither is ever made.
#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/window.h"

inline constexpr const char* question_panel_class = "Quest Innr";

// A panel window inside parent with the given id, shown; null without a parent.
platform::WindowHandle create_question_panel_window(platform::WindowHandle parent, unsigned id, int x, int y,
                                                    int width, int height);
// Erase colour: the class's white for id 0, else by the question kind as the
// question box is erased.
platform::Colour question_panel_colour(unsigned id, int kind);

long question_panel_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam,
                         std::intptr_t lparam);
