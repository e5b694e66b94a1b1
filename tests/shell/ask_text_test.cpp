/*
 * Pins the one-line answer prompt. AskText frames a window with a prompt and an answer field, and
 * EditLine edits a field at the current cursor. Each test queues scripted keys and clicks in a
 * fresh ProgramRig through Play before making the call. The rig records beeps and a copy of the
 * text screen at each beep, which is how a screen in mid-edit is inspected. The tests cover the
 * editing keys, the window's geometry and colours, the cursor shape per mode, mouse clicks,
 * cutting the field at column 80, and keys that end the answer.
 */
#include "shell/ask_text.h"

#include <gtest/gtest.h>

#include <string>

#include "program_rig.h"

namespace lobemap {
namespace {

using testing::ProgramRig;
using testing::RowHas;
using testing::RowText;

// The answer, or "(Esc)" for none.
std::string Ask(ProgramRig& rig, const std::string& prompt, const std::string& allowed,
                const std::string& initial, int max_length) {
  // Maps the empty result of Esc to "(Esc)", so every case compares a single string.
  return AskText(rig.State.Machine, rig.State.Tk, prompt, allowed, initial, max_length, 15)
      .value_or("(Esc)");
}

TEST(AskText, EditingKeys) {
  const struct {
    const char* What;
    const char* Initial;
    const char* Keys;
    int MaxLength;
    const char* Result;
    int Beeps;
  } cases[] = {
      {"Enter keeps the offered text", "BEAM", "key Enter\n", 8, "BEAM", 0},
      {"typing replaces the offered text", "BEAM", "key X Enter\n", 8, "X", 0},
      {"a refused first key still empties the field", "BEAM", "key . Enter\n", 8, "", 1},
      {"a refused key changes nothing else", "", "type A.B\nkey Enter\n", 8, "AB", 1},
      {"blanks before a moved cursor stay", "", "key Right Right 5 Enter\n", 8, "  5", 0},
      {"insert mode pushes the rest right", "", "type ABC\nkey Home X Enter\n", 8, "XABC", 0},
      {"overwrite mode replaces", "", "type ABC\nkey Home Ins X Enter\n", 8, "XBC", 0},
      {"Backspace removes in insert mode", "", "type ABC\nkey Backspace Enter\n", 8, "AB", 0},
      {"Backspace blanks in overwrite mode", "", "type ABC\nkey Left Ins Backspace Enter\n", 8,
       "A C", 0},
      {"Backspace at the start does nothing", "", "type ABC\nkey Home Backspace Enter\n", 8, "ABC",
       0},
      {"Del pulls the rest left", "", "type ABC\nkey Home Del Enter\n", 8, "BC", 0},
      {"End goes after the text", "", "type AB\nkey Home End C Enter\n", 8, "ABC", 0},
      {"End on a blank field goes to the start", "", "key Right Right End X Enter\n", 8, "X", 0},
      {"Left at the start stays", "", "type AB\nkey Home Left X Enter\n", 8, "XAB", 0},
      {"Up does nothing", "", "key A Up B Enter\n", 8, "AB", 0},
      {"a full field keeps the cursor on its last place", "", "type 123\nkey Enter\n", 2, "13", 0},
      {"the same in overwrite mode", "", "key Ins\ntype 123\nkey Enter\n", 2, "13", 0},
      {"Right stops at the last place", "", "key 1 Right Right Right 2 Enter\n", 2, "12", 0},
      {"Tab ends like Enter", "", "type AB\nkey Tab\n", 8, "AB", 0},
      {"Esc gives no answer", "BEAM", "key A Esc\n", 8, "(Esc)", 0},
  };
  // Each case gets its own rig, so no queued key can spill into the next one. Pending being false
  // proves the edit consumed every scripted key.
  for (const auto& c : cases) {
    ProgramRig rig;
    rig.Play(c.Keys);
    EXPECT_EQ(Ask(rig, "Name ?", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", c.Initial, c.MaxLength),
              c.Result)
        << c.What;
    EXPECT_EQ(rig.Front.Beeps(), c.Beeps) << c.What;
    EXPECT_FALSE(rig.Pending()) << c.What;
  }
}

TEST(AskText, WindowPromptAndFieldPlaces) {
  ProgramRig rig;
  TextScreen& screen = rig.State.Machine.Text();
  screen.SetColors(15, 1);
  screen.Clear();
  // The refused key makes a beep, which shows the screen as it stands.
  rig.Play("key x Enter\n");
  EXPECT_EQ(Ask(rig, "Frequency (MHz) ?", kNumberChars, "14.2", 8), "");
  // Exactly one beep means exactly one snapshot to inspect.
  ASSERT_EQ(rig.Front.AtBeep.size(), 1u);
  const TextScreen& shown = rig.Front.AtBeep[0];
  // Window columns 26..56, prompt from 29, field 47..54 in black on bright white.
  EXPECT_TRUE(RowHas(shown, 12, 29, "Frequency (MHz) ? 14.2    "));
  // Character 179 is the frame's vertical bar, one column outside the grey window body.
  EXPECT_EQ(shown.At(12, 25).Ch, 179);  // the frame, one column outside
  EXPECT_EQ(shown.At(12, 57).Ch, 179);
  EXPECT_EQ(shown.At(12, 26).Back, 7);
  EXPECT_EQ(shown.At(12, 56).Back, 7);
  for (int col = 47; col <= 54; ++col) {
    EXPECT_EQ(shown.At(12, col).Fore, 0) << col;
    EXPECT_EQ(shown.At(12, col).Back, 15) << col;
  }
  EXPECT_EQ(shown.At(12, 46).Back, 7);
  EXPECT_EQ(shown.At(12, 55).Back, 7);
  // The window is gone afterwards and the screen under it is back.
  EXPECT_EQ(testing::RowText(screen, 12), std::string(80, ' '));
  EXPECT_EQ(screen.At(12, 47).Back, 1);

  // Each prompt length is paired with the window's expected left column.
  for (const auto& [length, left] : {std::pair{17, 26}, {31, 20}, {38, 16}, {56, 7}, {22, 24}}) {
    EXPECT_EQ(AskWindowLeft(length), left) << length;
  }
}

TEST(AskText, CursorShapeShowsTheMode) {
  ProgramRig rig;
  // Each refused dot beeps and records the cursor shape: before any Ins, after one Ins, and after
  // two. The three pinned shapes all differ.
  rig.Play("key . Ins . Ins . Enter\n");
  Ask(rig, "Name ?", "AB", "", 8);
  ASSERT_EQ(rig.Front.AtBeep.size(), 3u);
  const std::pair<int, int> shapes[] = {{6, 6}, {4, 7}, {6, 7}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rig.Front.AtBeep[i].CursorStart(), shapes[i].first) << i;
    EXPECT_EQ(rig.Front.AtBeep[i].CursorEnd(), shapes[i].second) << i;
    EXPECT_TRUE(rig.Front.AtBeep[i].CursorVisible());
  }
}

TEST(AskText, ClickOnTheFieldFromTheCursorOnIsEnter) {
  ProgramRig rig;
  // Field 47..54; after "12" the cursor is on column 49, so clicks on 48 and
  // 57 miss; after "3" the field reaches from 50 to 57.
  rig.Play("type 12\n");
  rig.Play("click 12 48");
  rig.Play("click 12 57");
  rig.Play("click 11 50");
  rig.Play("key 3\n");
  rig.Play("click 12 57");
  // The clicks queued before "3" must be ignored. Otherwise the answer would end at "12" instead
  // of "123".
  EXPECT_EQ(Ask(rig, "Frequency (MHz) ?", kNumberChars, "", 8), "123");
}

TEST(AskText, FieldIsCutAtColumn80) {
  ProgramRig rig;
  Pc& pc = rig.State.Machine;
  // From this position only 5 of the 8 cells fit before column 80. The 5, 6 and 7 then each
  // overwrite the last cell, which leaves "12347".
  pc.Text().Locate(5, 75);
  rig.Play("type 1234567\nkey Enter\n");
  EXPECT_EQ(EditLine(pc, kNumberChars, "", 8, false, 15).value_or("(Esc)"), "12347");
  EXPECT_TRUE(RowHas(pc.Text(), 5, 76, "12347"));
}

// The answer field after `keys`: the cells shown and the cursor's column
// while it still waits, then the answer when Enter follows.
struct FieldSeen {
  // The max_length cells starting at string index 10, which is screen column 11.
  std::string Cells;
  // Stays 0 when the cursor is no longer on row 5.
  int CursorCol = 0;
  int Beeps = 0;
  std::string Answer;
};

// Runs the keys twice on fresh rigs. Without Enter, EditLine runs out of keys and throws
// ProgramExit, leaving the mid-edit screen to read. With Enter appended, it returns the answer.
FieldSeen EditAtColumn11(const std::string& offered, const std::string& keys, int max_length) {
  const std::string allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  FieldSeen seen;
  {
    ProgramRig rig;
    Pc& pc = rig.State.Machine;
    pc.Text().Locate(5, 10);
    // An empty script is not played, so the first run stops at once on the untouched field.
    if (!keys.empty()) rig.Play(keys);
    EXPECT_THROW(EditLine(pc, allowed, offered, max_length, false, 15), ProgramExit);
    const TextScreen& shown = rig.LastScreen();
    seen.Cells = RowText(shown, 5).substr(10, static_cast<std::size_t>(max_length));
    seen.CursorCol = shown.Row() == 5 ? shown.Col() : 0;
    seen.Beeps = rig.Front.Beeps();
  }
  ProgramRig rig;
  Pc& pc = rig.State.Machine;
  pc.Text().Locate(5, 10);
  rig.Play(keys + "\nkey Enter");
  seen.Answer = EditLine(pc, allowed, offered, max_length, false, 15).value_or("(Esc)");
  return seen;
}

// Pins how the answer field edits, key by key, where the toolkit's dialog
// field behaves otherwise: a fixed row of cells with the cursor on its first
// one, the offer given up at the first character typed, a full row that
// holds the cursor, Backspace that blanks in overwrite mode.
TEST(AskText, FieldAsShownWhileEditing) {
  const struct {
    const char* What;
    const char* Offered;
    const char* Keys;
    const char* Cells;
    int CursorCol;
    const char* Answer;
    int Beeps;
  } cases[] = {
      {"the cursor starts on the first cell", "BEAM", "", "BEAM  ", 11, "BEAM", 0},
      {"typing replaces the offer", "BEAM", "key X", "X     ", 12, "X", 0},
      {"a refused first key empties it unseen", "BEAM", "key .", "BEAM  ", 11, "", 1},
      {"cells before the first key stay shown", "BEAM", "key Right Right X", "BEX   ", 14, "  X",
       0},
      {"Del does not give up the offer", "BEAM", "key Del X", "X     ", 12, "X", 0},
      {"End goes after the offer", "BEAM", "key End", "BEAM  ", 15, "BEAM", 0},
      {"End on a full row stays on the last cell", "", "type ABCDEF\nkey Home End", "ABCDEF", 16,
       "ABCDEF", 0},
      {"Right goes on over blanks", "", "type AB\nkey Right Right C", "AB  C ", 16, "AB  C", 0},
      {"Right stops on the last cell", "", "key Right Right Right Right Right Right Right",
       "      ", 16, "", 0},
      {"a full row holds the cursor where it typed", "", "type ABCDEF", "ABCDEF", 16, "ABCDEF", 0},
      {"insert in a full row pushes the last cell off", "", "type ABCDEF\nkey Home X", "XABCDE", 11,
       "XABCDE", 0},
      {"insert on the last cell pushes it off", "", "type ABCDEFG", "ABCDEG", 16, "ABCDEG", 0},
      {"overwrite replaces under the cursor", "", "type ABC\nkey Home Ins X", "XBC   ", 12, "XBC",
       0},
      {"overwrite in a full row holds the cursor", "", "key Ins\ntype ABCDEFGH", "ABCDEH", 16,
       "ABCDEH", 0},
      {"Backspace in overwrite blanks", "", "type ABC\nkey Left Ins Backspace", "A C   ", 12, "A C",
       0},
      {"Backspace in insert closes up", "", "type ABC\nkey Left Backspace", "AC    ", 12, "AC", 0},
      {"Del closes up", "", "type ABC\nkey Home Right Del", "AC    ", 12, "AC", 0},
      {"Del beyond the text changes nothing", "", "type AB\nkey Right Del", "AB    ", 14, "AB", 0},
      {"Left stops on the first cell", "", "key Left Left A", "A     ", 12, "A", 0},
      {"PgDn and Down mean nothing", "", "key A PgDn Down B", "AB    ", 13, "AB", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // Every case uses a field 6 cells wide, starting on column 11.
    const FieldSeen seen = EditAtColumn11(c.Offered, c.Keys, 6);
    EXPECT_EQ(seen.Cells, c.Cells);
    EXPECT_EQ(seen.CursorCol, c.CursorCol);
    EXPECT_EQ(seen.Beeps, c.Beeps);
    EXPECT_EQ(seen.Answer, c.Answer);
  }
}

// Keys that are no editing keys end the answer as Enter does, with the field
// drawn again whole.
TEST(AskText, OtherKeysEndTheAnswer) {
  // Each of these keys ends the answer without Enter. Typing X has already given up the offer,
  // while the two blanks before it stay part of the answer.
  for (const char* key : {"Tab", "F2", "Ctrl+X", "Alt+X", "ShiftTab"}) {
    ProgramRig rig;
    Pc& pc = rig.State.Machine;
    pc.Text().Locate(5, 10);
    rig.Play(std::string("key Right Right X ") + key);
    EXPECT_EQ(EditLine(pc, "X", "BEAM", 6, false, 15).value_or("(Esc)"), "  X") << key;
    // The field is drawn again in full and the cursor hidden once the answer ends.
    EXPECT_TRUE(RowHas(pc.Text(), 5, 11, "  X   ")) << key;
    EXPECT_FALSE(pc.Text().CursorVisible()) << key;
  }
}

}  // namespace
}  // namespace lobemap
