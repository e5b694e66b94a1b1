// Choosing the frequency and the cut of a NEC output file on the command
// line, and the same deck through both engines giving the same picture.
#include <gtest/gtest.h>

#include <string>

#include "cli_rig.h"
#include "support/nec2c_run.h"
#include "support/screen_checks.h"

namespace lobemap::testing {
namespace {

class NecChoice : public CliTest {};

TEST_F(NecChoice, FreqPicksTheNearestBlockAndCutPicksThePlane) {
  Copy({"real/Y5SWEEP.OUT", "real/Y3GRID.OUT"});
  const CliRun first = Run({"info", "Y5SWEEP.OUT"});
  ASSERT_EQ(first.Status, 0) << first.Err;
  EXPECT_NE(first.Out.find("28.000 MHZ"), std::string::npos) << first.Out;
  const CliRun chosen = Run({"info", "Y5SWEEP.OUT", "--freq", "28.7504"});
  ASSERT_EQ(chosen.Status, 0) << chosen.Err;
  EXPECT_NE(chosen.Out.find("28.750 MHZ"), std::string::npos) << chosen.Out;
  // The last block has both tables: over ground the elevation cut comes
  // first; the azimuth cut lies at 15 degrees, below the maximum's 12.
  const CliRun el = Run({"info", "Y5SWEEP.OUT", "--freq", "29"});
  EXPECT_NE(el.Out.find("AT ELEVATION  12.0 DEG"), std::string::npos) << el.Out;
  const CliRun az = Run({"info", "Y5SWEEP.OUT", "--freq", "29", "--cut", "az"});
  ASSERT_EQ(az.Status, 0) << az.Err;
  EXPECT_NE(az.Out.find("AT ELEVATION  15.0 DEG"), std::string::npos) << az.Out;
  // Free space: the azimuth cut first.
  EXPECT_EQ(Run({"render", "Y3GRID.OUT", "-o", "az.png"}).Status, 0);
  EXPECT_EQ(Run({"render", "Y3GRID.OUT", "--cut", "az", "-o", "az2.png"}).Status, 0);
  EXPECT_EQ(Run({"render", "Y3GRID.OUT", "--cut", "el", "-o", "el.png"}).Status, 0);
  EXPECT_EQ(ReadPngFile(dir_.File("az.png")).Rgb, ReadPngFile(dir_.File("az2.png")).Rgb);
  EXPECT_NE(ReadPngFile(dir_.File("az.png")).Rgb, ReadPngFile(dir_.File("el.png")).Rgb);
  EXPECT_EQ(Run({"pld", "Y3GRID.OUT", "--cut", "az", "-o", "AZ.PLD"}).Status, 0);
  EXPECT_EQ(dir_.Read("AZ.PLD").substr(0, 14), "  14.200\r\n 1\r\n");
}

TEST_F(NecChoice, RefusalsSayWhy) {
  Copy({"real/Y5SWEEP.OUT", "real/VERT2RP.OUT", "nec2/Y3REAL.OUT"});
  std::string cut_short = dir_.Read("Y3REAL.OUT");
  cut_short.resize(cut_short.size() - 2000);
  dir_.Write("SHORT.OUT", cut_short);
  const Refusal cases[] = {
      {{"info", "Y5SWEEP.OUT", "--freq", "28.1"},
       1,
       "Y5SWEEP.OUT: cannot be plotted: no frequency 28.100 MHz; the file has 28.000, 28.250, "
       "28.500, 28.750 and 29.000 MHz"},
      {{"info", "Y5SWEEP.OUT", "--freq", "abc"},
       2,
       "--freq: 'abc' is not a frequency from 0.001 to 1000000 MHz"},
      // Frequencies no message could name sensibly.
      {{"info", "Y5SWEEP.OUT", "--freq", "1e308"}, 2, "--freq: '1e308' is not a frequency"},
      {{"info", "Y5SWEEP.OUT", "--freq", "4.9e-324"}, 2, "--freq: '4.9e-324' is not a frequency"},
      {{"info", "Y5SWEEP.OUT", "--cut", "up"}, 2, "--cut: 'up' is not el or az"},
      // Only the elevation table at 28 MHz.
      {{"render", "Y5SWEEP.OUT", "--cut", "az", "-o", "x.png"},
       1,
       "Y5SWEEP.OUT: cannot be plotted: the pattern has no azimuth cut"},
      {{"info", "SHORT.OUT"},
       1,
       "SHORT.OUT: cannot be read as NEC output (pattern table cut short)"},
      // The elevation table covers 0 to 90 degrees only.
      {{"pld", "VERT2RP.OUT", "--cut", "el", "-o", "x.PLD"},
       1,
       "VERT2RP.OUT: cannot be saved as plot data: the cut does not span 0 to 180 degrees"},
      {{"render", "--sweep", "Y5SWEEP.OUT", "--freq", "28", "-o", "x.png"},
       2,
       "--freq: not with --sweep"},
  };
  for (const Refusal& r : cases) ExpectRefused(Run(r.Args), r);
}

// The classic engine's printout and nec2c's of the same deck draw the same
// plot; only the file name differs.
TEST_F(NecChoice, BothEnginesDrawTheSamePicture) {
  for (const char* name : {"Y3GRID", "VERT2RP", "DIPSWEEP", "Y5SWEEP"}) {
    for (const char* cut : {"el", "az"}) {
      SCOPED_TRACE(std::string(name) + " " + cut);
      Copy({(std::string("real/") + name + ".OUT").c_str()});
      const std::string printout =
          RunNec2c(dir_, name, ReadFixtureFile(std::string("real/") + name + ".NEC"));
      dir_.Write("NEC2C.OUT", printout);
      const std::string freq = std::string(name) == "Y5SWEEP" ? "29" : "14.2";
      const CliRun a = Run({"render", std::string(name) + ".OUT", "--freq", freq, "--cut", cut,
                            "-o", "classic.png"});
      const CliRun b =
          Run({"render", "NEC2C.OUT", "--freq", freq, "--cut", cut, "-o", "nec2c.png"});
      ASSERT_EQ(a.Status, 0) << a.Err;
      ASSERT_EQ(b.Status, 0) << b.Err;
      const Image classic = ReadPngFile(dir_.File("classic.png"));
      const Image nec2c = ReadPngFile(dir_.File("nec2c.png"));
      ASSERT_EQ(classic.Rgb.size(), nec2c.Rgb.size());
      // The file name stands in the top left corner: text row 0, 30 columns.
      std::size_t differing = 0;
      for (int y = 0; y < classic.Height; ++y) {
        for (int x = 0; x < classic.Width; ++x) {
          if (y < 8 && x < 240) continue;
          const auto i = static_cast<std::size_t>(y * classic.Width + x);
          differing += classic.Rgb[i] != nec2c.Rgb[i];
        }
      }
      EXPECT_EQ(differing, 0u);
    }
  }
}

}  // namespace
}  // namespace lobemap::testing
