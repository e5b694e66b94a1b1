// The structure and 3-D pattern views in the program: grey in the Plot menu
// until a file has what they show, reached from the menu and from F7, and
// the same pictures as the command line draws.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/command_line.h"
#include "core/date_time.h"
#include "platform/os/files.h"
#include "support/e2e_session.h"
#include "support/screen_checks.h"

namespace lobemap::testing {
namespace {

class ViewsTest : public ::testing::Test {
 protected:
  std::string Cli(const std::vector<std::string>& args) {
    Files files(dir_.Path());
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine(args, files, out, err, CalendarDateTime(0), "nec2c"), 0) << err.str();
    return out.str();
  }
  TempDirectory dir_;
};

TEST_F(ViewsTest, GreyUntilAFileHasThemThenTheSamePicturesAsTheCommandLine) {
  dir_.CopyFixture("real/Y3GRID.OUT");
  dir_.CopyFixture("nec2/Y3REAL.OUT");
  const auto r = RunSession(
      "key Alt+L\nscreen text start.txt\nscreen colors start.col\nkey Esc\n"
      // Y3GRID: a 3-D grid with its structure.
      "key F7\nkey Enter\nkey Esc\n"
      "key Alt+L\nscreen text grid.txt\nscreen colors grid.col\nkey 3\nscreen png pattern.png\n"
      "key Right\nkey Up\nscreen png turned.png\nkey Esc\n"
      "key Alt+L\nkey S\nscreen png structure.png\nkey Esc\n"
      // Y3REAL, one cut: F7 draws it as the structure, the view chosen last.
      "key F7\nkey Down\nkey Enter\nscreen png real.png\nkey Esc\n"
      "key Alt+L\nscreen text real.txt\nscreen colors real.col\nkey Esc\n",
      dir_);
  EXPECT_EQ(r.Status, 0);
  for (const char* item : {"3-D Pattern", "Structure"}) {
    EXPECT_EQ(ColoursAt(dir_, "start", item), "78") << item << " grey at start";
    EXPECT_NE(ColoursAt(dir_, "grid", item), "78") << item << " offered by a grid";
  }
  EXPECT_EQ(ColoursAt(dir_, "real", "3-D Pattern"), "78") << "one cut has no 3-D view";
  EXPECT_NE(ColoursAt(dir_, "real", "Structure"), "78");

  Cli({"render", "--3d", "-o", "cli3d.png", "Y3GRID.OUT"});
  Cli({"render", "--3d", "--view", "315,40", "-o", "cliturned.png", "Y3GRID.OUT"});
  Cli({"render", "--structure", "-o", "clist.png", "Y3GRID.OUT"});
  Cli({"render", "--structure", "-o", "clireal.png", "Y3REAL.OUT"});
  EXPECT_EQ(ReadPngFile(dir_.File("pattern.png")).Rgb, ReadPngFile(dir_.File("cli3d.png")).Rgb);
  EXPECT_EQ(ReadPngFile(dir_.File("turned.png")).Rgb, ReadPngFile(dir_.File("cliturned.png")).Rgb);
  EXPECT_EQ(ReadPngFile(dir_.File("structure.png")).Rgb, ReadPngFile(dir_.File("clist.png")).Rgb);
  EXPECT_EQ(ReadPngFile(dir_.File("real.png")).Rgb, ReadPngFile(dir_.File("clireal.png")).Rgb);
  EXPECT_NE(ReadPngFile(dir_.File("pattern.png")).Rgb, ReadPngFile(dir_.File("turned.png")).Rgb);
}

TEST_F(ViewsTest, SegmentsAreListedForScripts) {
  dir_.CopyFixture("classic2/TWOGROUN.OUT");
  const std::string csv = Cli({"segments", "TWOGROUN.OUT", "--csv"});
  std::istringstream lines(csv);
  std::string header, first;
  std::getline(lines, header);
  std::getline(lines, first);
  EXPECT_EQ(header, "tag,segment,x1_m,y1_m,z1_m,x2_m,y2_m,z2_m,radius_m,current_ma,phase_deg");
  EXPECT_EQ(first, "1,1,0.00000,0.00000,2.00000,0.00000,0.00000,2.55556,0.01000,2.4516,-35.695");
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 10);
}

}  // namespace
}  // namespace lobemap::testing
