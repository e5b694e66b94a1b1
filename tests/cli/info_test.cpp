// lobemap info: the texts the polar plot of a NEC output file shows beside
// the diagram, checked against the values known to be in the fixtures.
#include <gtest/gtest.h>

#include "cli_rig.h"

namespace lobemap::testing {
namespace {

using Info = CliTest;

TEST_F(Info, PrintsTheDescriptionOfEachKindOfFile) {
  struct Case {
    const char* File;
    const char* Expected;
  };
  const Case cases[] = {
      // Finite ground: elevation cut, ground constants, over ground.
      {"Y3REAL.OUT",
       "AT ELEVATION  26.0 DEG\nFILE: Y3REAL.OUT\nFREQUENCY\n14.200 MHZ\nNORMALIZED AT  11.98 DBI\n"
       "OVER GROUND\nCONDUCTIVITY  .005 mhos/m\nDIELECTRIC CONSTANT  13\n"
       "IMPEDANCE =  18.39+j1.60 OHMS\n"},
      // Free space: no ground constants.
      {"Y3FREEE.OUT",
       "AT ELEVATION  0.0 DEG\nFILE: Y3FREEE.OUT\nFREQUENCY\n14.200 MHZ\nNORMALIZED AT  7.73 DBI\n"
       " FREE SPACE\nIMPEDANCE =  19.02+j.60 OHMS\n"},
      // Perfect ground (conductivity 0): over ground, but no ground constants.
      {"VERT.OUT",
       "AT ELEVATION  0.0 DEG\nFILE: VERT.OUT\nFREQUENCY\n14.200 MHZ\nNORMALIZED AT  5.17 DBI\n"
       "OVER GROUND\nIMPEDANCE =  39.23+j15.64 OHMS\n"},
      // Two frequencies: only the first counts.
      {"Y3TWOF.OUT",
       "AT ELEVATION  26.0 DEG\nFILE: Y3TWOF.OUT\nFREQUENCY\n14.000 MHZ\nNORMALIZED AT  11.78 DBI\n"
       "OVER GROUND\nCONDUCTIVITY  .005 mhos/m\nDIELECTRIC CONSTANT  13\n"
       "IMPEDANCE =  24.50-j13.56 OHMS\n"},
      // Azimuth cut over ground: the elevation is that of the cut.
      {"Y5AZ15.OUT",
       "AT ELEVATION  15.0 DEG\nFILE: Y5AZ15.OUT\nFREQUENCY\n28.500 MHZ\nNORMALIZED AT  15.58 DBI\n"
       "OVER GROUND\nCONDUCTIVITY  .005 mhos/m\nDIELECTRIC CONSTANT  13\n"
       "IMPEDANCE =  28.12+j36.72 OHMS\n"},
  };
  for (const Case& c : cases) {
    dir_.CopyFixture(std::string("nec2/") + c.File);
    const CliRun run = Run({"info", c.File});
    EXPECT_EQ(run.Status, 0) << c.File;
    EXPECT_EQ(run.Err, "") << c.File;
    EXPECT_EQ(run.Out, c.Expected) << c.File;
  }
}

TEST_F(Info, PolarizationPicksTheGainColumnAndTheFileIsLabelledByItsName) {
  std::filesystem::create_directory(dir_.File("runs"));
  std::filesystem::copy_file(std::string(LOBEMAP_SOURCE_DIR) + "/tests/fixtures/nec2/Y3REAL.OUT",
                             dir_.File("runs/Y3REAL.OUT"));
  const std::string combined = Run({"info", "runs/Y3REAL.OUT"}).Out;
  EXPECT_NE(combined.find("FILE: Y3REAL.OUT\n"), std::string::npos) << "without the directory";
  // The horizontal Yagi's horizontal column holds the whole gain, and the
  // plot says which column it shows.
  std::string horizontal = combined;
  horizontal.insert(horizontal.find("IMPEDANCE"), "HORIZONTAL POLARIZATION\n");
  EXPECT_EQ(Run({"info", "--pol", "h", "runs/Y3REAL.OUT"}).Out, horizontal);
  // Its vertical column is -999.99 throughout: nothing to plot, and it says so.
  const CliRun vertical = Run({"info", "runs/Y3REAL.OUT", "--pol=V"});
  EXPECT_EQ(vertical.Status, 1);
  EXPECT_EQ(vertical.Err,
            "lobemap: runs/Y3REAL.OUT: cannot be plotted: the pattern has no vertical gain\n");
}

}  // namespace
}  // namespace lobemap::testing
