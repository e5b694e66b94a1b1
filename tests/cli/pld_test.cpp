// lobemap pld writes the file that Save Plot Data writes for the same NEC
// output file.
#include <gtest/gtest.h>

#include <string>

#include "cli_rig.h"

namespace lobemap::testing {
namespace {

using Pld = CliTest;

TEST_F(Pld, SameBytesAsSavePlotData) {
  // Listed as Y3REAL.OUT, Y5AZ15.OUT: an elevation and an azimuth cut.
  Copy({"nec2/Y3REAL.OUT", "nec2/Y5AZ15.OUT"});
  // Saved after plotting with horizontal polarization: the file still holds
  // the total gain.
  RunSession(
      "key Alt+P\nkey H\n"
      "key F7\nkey Enter\nkey Esc\nkey F5\nkey Enter\n"
      "key F7\nkey Down\nkey Enter\nkey Esc\nkey F5\nkey Enter\n",
      dir_);
  ASSERT_TRUE(dir_.Exists("Y3REAL.PLD"));
  ASSERT_TRUE(dir_.Exists("Y5AZ15.PLD"));
  std::filesystem::create_directory(dir_.File("out"));
  for (const char* name : {"Y3REAL", "Y5AZ15"}) {
    const std::string n(name);
    const CliRun run = Run({"pld", n + ".OUT", "-o", "out/" + n + ".PLD"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out + run.Err, "");
    EXPECT_EQ(dir_.Read("out/" + n + ".PLD"), dir_.Read(n + ".PLD")) << name;
  }
  // The elevation cut is written from 180 degrees down.
  const std::string y3 = dir_.Read("out/Y3REAL.PLD");
  EXPECT_EQ(y3.substr(0, 29), "  14.200\r\n 2\r\n 180  -999.99\r\n");
  EXPECT_EQ(std::count(y3.begin(), y3.end(), '\n'), 183);
}

TEST_F(Pld, ReplacesAnExistingFile) {
  Copy({"nec2/Y5AZ15.OUT"});
  dir_.Write("Y5AZ15.PLD", "old\r\n");
  ASSERT_EQ(Run({"pld", "Y5AZ15.OUT", "-o", "Y5AZ15.PLD"}).Status, 0);
  EXPECT_EQ(dir_.Read("Y5AZ15.PLD").substr(0, 14), "  28.500\r\n 1\r\n");
}

}  // namespace
}  // namespace lobemap::testing
