// The program's shell seen as a person sees it: menu screen, menus, options,
// help, exit, error handling. Every test runs the real program from a key script.
#include <gtest/gtest.h>

#include <string>

#include "support/e2e_session.h"
#include "support/printers.h"
#include "support/screen_checks.h"

namespace lobemap::testing {
namespace {

// The text and the colours of the screen at one moment of a session.
struct Screen {
  std::vector<std::string> Text;    // 25 UTF-8 lines
  std::vector<std::string> Colors;  // 25 lines of 80 "BF" pairs

  // The UTF-8 text of row `row` from column `col`, `count` cells long.
  std::string At(int row, int col, int count) const {
    const std::u32string cells = Cells(row);
    std::string out;
    for (int i = 0; i < count && col - 1 + i < static_cast<int>(cells.size()); ++i)
      Append(out, cells[col - 1 + i]);
    return out;
  }
  // "BF": background and foreground of a cell.
  std::string Color(int row, int col) const { return Colors[row - 1].substr(2 * (col - 1), 2); }
  bool Shows(const std::string& s) const {
    for (const auto& line : Text)
      if (line.find(s) != std::string::npos) return true;
    return false;
  }

 private:
  std::u32string Cells(int row) const {
    std::u32string out;
    const std::string& s = Text[row - 1];
    for (std::size_t i = 0; i < s.size();) {
      unsigned char c = s[i];
      char32_t cp;
      int len;
      if (c < 0x80)
        cp = c, len = 1;
      else if (c < 0xE0)
        cp = c & 0x1F, len = 2;
      else if (c < 0xF0)
        cp = c & 0x0F, len = 3;
      else
        cp = c & 0x07, len = 4;
      for (int k = 1; k < len; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
      out += cp;
      i += len;
    }
    return out;
  }
  static void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
};

class ShellTest : public ::testing::Test {
 protected:
  // Runs the script; `screen NAME` lines in it become `screen text NAME.txt`
  // and `screen colors NAME.col`.
  SessionResult Run(const std::string& script, const SessionOptions& options = {}) {
    std::string expanded;
    std::size_t pos = 0;
    while (pos < script.size()) {
      std::size_t end = script.find('\n', pos);
      if (end == std::string::npos) end = script.size();
      const std::string line = script.substr(pos, end - pos);
      pos = end + 1;
      if (line.rfind("snap ", 0) == 0) {
        const std::string name = line.substr(5);
        expanded += "screen text " + name + ".txt\nscreen colors " + name + ".col\n";
      } else {
        expanded += line + "\n";
      }
    }
    return RunSession(expanded, dir_, options);
  }
  Screen Snap(const std::string& name) {
    return Screen{ReadTextDump(dir_, name + ".txt"), ReadTextDump(dir_, name + ".col")};
  }
  TempDirectory dir_;
};

const std::string kMark = "\u00BB";  // character 175, the check mark

TEST_F(ShellTest, MenuScreenAtStart) {
  const auto r = Run("snap start\n");
  EXPECT_EQ(r.Status, 0);
  const Screen s = Snap("start");
  // Titles laid out from column 2 with two blanks between them.
  EXPECT_EQ(s.At(1, 2, 5), "Files");
  EXPECT_EQ(s.At(1, 9, 12), "Polarization");
  EXPECT_EQ(s.At(1, 23, 4), "Plot");
  EXPECT_EQ(s.At(1, 29, 5), "Plane");
  EXPECT_EQ(s.At(1, 36, 7), "Monitor");
  EXPECT_EQ(s.At(1, 45, 4), "Help");
  EXPECT_EQ(s.At(1, 63, 6), "      ") << "no file name before a file is loaded";
  // Status line: version, key hint, directory ending in column 79.
  EXPECT_EQ(s.At(25, 2, 17), "LOBEMAP 4.7  6/93");
  EXPECT_EQ(s.At(25, 37, 9), "Hit <ALT>");
  const std::string dir_text = "DIR \u2192 " + dir_.Path();
  const int dir_len = 6 + static_cast<int>(dir_.Path().size());
  EXPECT_EQ(s.At(25, 80 - dir_len, dir_len), dir_text);
  EXPECT_EQ(s.At(25, 80, 1), " ");
  // Colours: menu bar black on grey with red access letters, work area bright
  // white on blue, status line black on white with the directory in red.
  EXPECT_EQ(s.Color(1, 2), "74");
  EXPECT_EQ(s.Color(1, 3), "70");
  EXPECT_EQ(s.Color(12, 40), "1F");
  EXPECT_EQ(s.Color(25, 2), "F0");
  EXPECT_EQ(s.Color(25, 37), "F0");
  EXPECT_EQ(s.Color(25, 79), "F4");
}

TEST_F(ShellTest, CheckMarksAndGreyItemAtStart) {
  Run("key Alt+F\nsnap files\nkey Esc\nkey Alt+P\nsnap pol\nkey Esc\nkey Alt+L\nsnap plot\n"
      "key Esc\nkey Alt+A\nsnap plane\nkey Esc\nkey Alt+M\nsnap monitor\n");
  const Screen files = Snap("files");
  EXPECT_TRUE(files.Shows("Save Plot Data        F5"));
  int save_row = 0;
  for (int r = 3; r < 12; ++r)
    if (files.At(r, 3, 14) == "Save Plot Data") save_row = r;
  ASSERT_NE(save_row, 0);
  EXPECT_EQ(files.Color(save_row, 5), "78") << "Save Plot Data is grey";

  struct Case {
    const char* Snap;
    const char* Marked;
    std::vector<const char*> Unmarked;
  };
  for (const Case& c :
       {Case{"pol", "Combined", {"Horizontal", "Vertical"}}, Case{"plot", "Polar", {"Rectangular"}},
        Case{"plane", "E-Plane", {"H-Plane"}}, Case{"monitor", "Color", {"Monochrome"}}}) {
    const Screen s = Snap(c.Snap);
    EXPECT_TRUE(s.Shows(kMark + c.Marked)) << c.Snap;
    for (const char* u : c.Unmarked) EXPECT_TRUE(s.Shows(std::string(" ") + u)) << u;
    for (const char* u : c.Unmarked) EXPECT_FALSE(s.Shows(kMark + u)) << u;
  }
}

TEST_F(ShellTest, MenusOpenByAltLettersArrowsAndClick) {
  Run("key Alt\nkey Right\nkey Down\nsnap arrows\nkey Esc\n"
      "key Alt\nkey m\nsnap letter\nkey Esc\n"
      "click 1 45\nsnap click\nkey Esc\n");
  EXPECT_TRUE(Snap("arrows").Shows("Horizontal"));
  EXPECT_TRUE(Snap("letter").Shows("Monochrome"));
  const Screen click = Snap("click");
  EXPECT_TRUE(click.Shows("About LOBEMAP"));
  EXPECT_TRUE(click.Shows("Saving Plots"));
}

TEST_F(ShellTest, PlotTypeChoiceOnlyMovesTheMarkWithoutAFile) {
  Run("key Alt+L\nkey R\nsnap after\nkey Alt+L\nsnap menu\n");
  const Screen after = Snap("after");
  EXPECT_EQ(after.At(1, 2, 5), "Files") << "back at the menu screen, not a plot";
  EXPECT_EQ(after.Color(12, 40), "1F");
  const Screen menu = Snap("menu");
  EXPECT_TRUE(menu.Shows(kMark + "Rectangular"));
  EXPECT_FALSE(menu.Shows(kMark + "Polar"));
}

TEST_F(ShellTest, MonochromeRecoloursTheFrame) {
  Run("key Alt+M\nkey M\nsnap mono\nkey Alt+M\nsnap menu\nkey Esc\nkey Alt+M\nkey C\nsnap color\n");
  const Screen mono = Snap("mono");
  EXPECT_EQ(mono.Color(12, 40), "0F") << "bright white on black";
  EXPECT_EQ(mono.Color(25, 79), "F0") << "directory black on white";
  EXPECT_EQ(mono.Color(1, 2), "7F") << "monochrome access letters";
  EXPECT_TRUE(Snap("menu").Shows(kMark + "Monochrome"));
  const Screen color = Snap("color");
  EXPECT_EQ(color.Color(12, 40), "1F");
  EXPECT_EQ(color.Color(25, 79), "F4");
}

// The graphics mode a plot uses, for each adapter class and monitor scheme,
// seen in the size and colours of the plot's screen.
TEST_F(ShellTest, MonitorChoiceSetsTheGraphicsModeOfEachAdapter) {
  dir_.CopyFixture("nec2/Y3REAL.OUT");
  struct Case {
    AdapterType Adapter;
    const char* MonitorKey;  // C or M
    int Mode, Height;
    bool Colour;
  };
  const Case cases[] = {
      {AdapterType::kVga, "C", 12, 480, true},      {AdapterType::kVga, "M", 11, 480, false},
      {AdapterType::kEga, "C", 9, 350, true},       {AdapterType::kEga, "M", 10, 350, false},
      {AdapterType::kCga, "C", 2, 200, false},      {AdapterType::kCga, "M", 2, 200, false},
      {AdapterType::kHercules, "M", 2, 200, false},
  };
  for (const Case& c : cases) {
    SessionOptions options;
    options.Adapter = c.Adapter;
    Run(std::string("key Alt+M\nkey ") + c.MonitorKey +
            "\nkey F7\nkey Enter\nscreen png plot.png\n",
        options);
    SCOPED_TRACE(::testing::Message() << "adapter " << c.Adapter << " monitor " << c.MonitorKey);
    const Image image = CanvasOf(ReadPngFile(dir_.File("plot.png")), c.Height);
    // The title stands on the last whole text line of the mode's screen.
    EXPECT_TRUE(LabelAt(image, c.Mode, "LOBEMAP 4.7", 0, (c.Height / 8 - 1) * 8));
    bool yellow = false;
    for (auto px : image.Rgb) yellow = yellow || px == 0xFFFF55;
    EXPECT_EQ(yellow, c.Colour) << "the curve is yellow only on the colour screens";
  }
}

TEST_F(ShellTest, NoGraphicsAdapterLeavesTheMenuScreen) {
  dir_.CopyFixture("nec2/Y3REAL.OUT");
  SessionOptions options;
  options.Adapter = AdapterType::kMonoText;
  const auto r = Run("key F7\nkey Enter\nsnap after\n", options);
  const Screen s = Snap("after");
  EXPECT_EQ(s.At(1, 63, 17), "File: Y3REAL.OUT ");
  EXPECT_EQ(s.At(25, 37, 9), "Hit <ALT>");
  EXPECT_FALSE(s.Shows("Error in data"));
  EXPECT_EQ(r.Status, 0);
}

// F1 gives the help of what is on screen: the general help at the menu
// screen (at start and after any command), the highlighted item's in a menu.
TEST_F(ShellTest, F1ShowsTheHelpOfWhatIsOnScreen) {
  dir_.CopyFixture("nec2/Y3REAL.OUT");
  Run("key F1\nsnap start\nkey Enter\nsnap closed\n"
      "key Alt+F\nkey Down\nkey F1\nsnap overlays\nkey Enter\nsnap menu\nkey Down\nkey Down\n"
      "key Down\nkey F1\nsnap saving\nkey Enter\nkey Esc\n"
      "key Alt+L\nkey F1\nsnap plot\nkey Enter\nkey Esc\n"
      "key F7\nkey Enter\nkey Esc\nkey F1\nsnap after\nkey Enter\n"
      "key Alt+H\nkey N\nsnap chosen\n");
  const Screen start = Snap("start");
  EXPECT_TRUE(start.Shows("Using LOBEMAP"));
  EXPECT_TRUE(start.Shows("procedure to be performed in most cases."));
  EXPECT_FALSE(Snap("closed").Shows("Using LOBEMAP"));
  EXPECT_TRUE(Snap("overlays").Shows("Plotting Overlays:"));
  EXPECT_TRUE(Snap("menu").Shows("Plot NEC Overlays")) << "the menu stays open under the help";
  EXPECT_TRUE(Snap("saving").Shows("Saving Plot Data:"));
  EXPECT_TRUE(Snap("plot").Shows("Displaying NEC Output Files"));
  EXPECT_TRUE(Snap("after").Shows("Using LOBEMAP")) << "not the help of the plot just shown";
  EXPECT_TRUE(Snap("chosen").Shows("Displaying NEC Output Files"));
}

TEST_F(ShellTest, ExitAnsweredNoEscAndYes) {
  const auto r =
      Run("key Ctrl+X\nsnap quit\nkey Tab\nkey Enter\nsnap no\nkey Alt+F\nkey x\n"
          "key Esc\nsnap esc\nkey Ctrl+X\nkey Enter\nsnap never\n");
  const Screen quit = Snap("quit");
  EXPECT_TRUE(quit.Shows("Quit?"));
  EXPECT_TRUE(quit.Shows("YES"));
  EXPECT_EQ(quit.At(25, 37, 9), "Use <TAB>");
  for (const char* name : {"no", "esc"}) {
    const Screen s = Snap(name);
    EXPECT_FALSE(s.Shows("Quit?")) << name;
    EXPECT_EQ(s.At(25, 37, 9), "Hit <ALT>") << name;
  }
  EXPECT_FALSE(dir_.Exists("never.txt")) << "YES ends the program";
  EXPECT_EQ(r.Status, 0);
}

TEST_F(ShellTest, CtrlCEndsAtOnceWithoutAsking) {
  const auto r = Run("key Ctrl+C\nsnap never\n");
  EXPECT_EQ(r.Status, 0);
  EXPECT_FALSE(dir_.Exists("never.txt"));
  ASSERT_FALSE(r.PauseScreens.empty());
  EXPECT_NE(r.PauseScreens.back().find("Send your comments to"), std::string::npos)
      << "the farewell screen shows during its pause";
}

TEST_F(ShellTest, SeparatorCannotBeChosen) {
  // Up from Exit skips the separator (Enter then runs Change Directory); a
  // click on it chooses nothing.
  Run("key Alt+F\nkey Up\nkey Up\nkey Enter\nsnap up\nkey Esc\nkey Alt+F\nclick 9 10\n"
      "snap clicked\n");
  EXPECT_TRUE(Snap("up").Shows("Change DIR"));
  const Screen clicked = Snap("clicked");
  EXPECT_FALSE(clicked.Shows("Quit?"));
  EXPECT_FALSE(clicked.Shows("Change DIR"));
}

}  // namespace
}  // namespace lobemap::testing

namespace lobemap::testing {
namespace {

// A design file of no elements makes the segment limit a division by zero:
// the message shows on row 23 for two seconds, then the menu screen returns.
TEST_F(ShellTest, DivisionByZeroInACommandShowsTheDataErrorMessage) {
  dir_.Write("ZERO.INP", "0\r\nE\r\nx\r\ny\r\n");
  const auto r =
      Run("key F8\nkey Enter\nkey Enter\nkey Tab\nkey Enter\ntype 14\nkey Enter\nkey Enter\n"
          "snap after\n");
  EXPECT_TRUE(ShownDuringAPause(r, 23, 22, "  Error in data... Check .OUT file  "));
  const Screen after = Snap("after");
  EXPECT_FALSE(after.Shows("Error in data"));
  EXPECT_EQ(after.At(25, 37, 9), "Hit <ALT>");
  EXPECT_EQ(after.At(1, 2, 5), "Files");
  EXPECT_EQ(after.Color(12, 40), "1F");
}

}  // namespace
}  // namespace lobemap::testing

namespace lobemap::testing {
namespace {

TEST_F(ShellTest, F1OverAFileListAndOverAPlot) {
  dir_.CopyFixture("nec2/Y3REAL.OUT");
  dir_.Write("A.PLD", "  14.200\r\n 1\r\n 0     1.00\r\n");
  Run("key F3\nkey F1\nsnap help4\nkey Enter\nsnap list\n"
      "key Esc\nkey F7\nkey Enter\nscreen png before.png\nkey F1\nsnap help2\nkey Esc\n"
      "screen png after.png\n");
  EXPECT_TRUE(Snap("help4").Shows("Plotting Overlays:"));
  const Screen list = Snap("list");
  EXPECT_FALSE(list.Shows("Plotting Overlays:"));
  EXPECT_TRUE(list.Shows("A.PLD")) << "the list is back";
  EXPECT_TRUE(Snap("help2").Shows("Displaying NEC Output Files")) << "help over the plot";
  const Image before = ReadPngFile(dir_.File("before.png"));
  ASSERT_EQ(before.Height, 480);
  EXPECT_EQ(ReadPngFile(dir_.File("after.png")).Rgb, before.Rgb) << "the plot comes back as it was";
}

}  // namespace
}  // namespace lobemap::testing
