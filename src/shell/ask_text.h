#pragma once
// Every one-line question: a small window on rows 11 to 13 with the prompt on
// its middle row and a fixed-width field after it, edited by EditLine.
#include <string>
#include <string_view>

namespace lobemap {
class Pc;
class Toolkit;

// Left inside column of the prompt window for a prompt of that length; the
// window reaches left + length + 13 and the field starts at left + length + 4.
int AskWindowLeft(int prompt_length);

// Asks in the prompt window. `answer` goes in as the text shown at the start
// and comes back as the edited text without trailing blanks, or as the
// one-character text of Esc when the user pressed Esc. `screen_fore` is the
// work-area colour the field is drawn on.
void AskText(Pc& pc, Toolkit& toolkit, std::string_view prompt, std::string_view allowed,
             std::string& answer, int max_length, int screen_fore);

// The line editor, in a field that starts one column after the text cursor
// (cut to end at column 80). Characters outside `allowed` are refused with a
// beep; the first printable key empties the field unless `started`. Returns
// the text without trailing blanks, or the text of Esc.
std::string EditLine(Pc& pc, std::string_view allowed, std::string_view text, int max_length,
                     bool started, int screen_fore);

}  // namespace lobemap
