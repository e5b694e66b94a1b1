#pragma once
// Every one-line question: a small window on rows 11 to 13 with the prompt on
// its middle row and a fixed-width field after it, edited by EditLine.
#include <optional>
#include <string>
#include <string_view>

namespace lobemap {
class Pc;
class Toolkit;

// Left inside column of the prompt window for a prompt of that length; the
// window reaches left + length + 13 and the field starts at left + length + 4.
int AskWindowLeft(int prompt_length);

// Asks in the prompt window, with `offered` in the field at the start. The
// answer is the edited text without trailing blanks, or nothing when the
// user pressed Esc. `screen_fore` is the work-area colour the field is drawn on.
std::optional<std::string> AskText(Pc& pc, Toolkit& toolkit, std::string_view prompt,
                                   std::string_view allowed, std::string_view offered,
                                   int max_length, int screen_fore);

// The answer field: the toolkit's line editor as a fixed row of cells that
// starts one column after the text cursor (cut to end at column 80), written
// as console output in the current colours. Characters outside `allowed` are
// refused with a beep; the first printable key empties the field unless
// `started`; Ins shows the mode in the cursor's shape; Up, Down, PgUp and PgDn
// do nothing and any other key that does not edit ends the input like Enter.
// Returns the text without trailing blanks, or nothing on Esc.
std::optional<std::string> EditLine(Pc& pc, std::string_view allowed, std::string_view text,
                                    int max_length, bool started, int screen_fore);

}  // namespace lobemap
