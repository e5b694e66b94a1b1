// Printouts of every shape a deck can give, from both engines: several runs
// at one frequency, one solution printed twice, plane-wave runs, full spheres
// over ground, theta beyond 180, MAJOR/MINOR columns, full circles, the
// labels that say where a cut lies, gain kinds and clear refusals. Each deck
// is run through nec2c; the classic engine's printouts of four of them are
// fixtures.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/run_time_error.h"
#include "necout/cut_pattern_set.h"
#include "necout/direction.h"
#include "necout/figures.h"
#include "necout/nec_file.h"
#include "necout/nec_output_stream.h"
#include "necout/nec_pattern.h"
#include "necout/plot_data_file.h"
#include "necout/reason_of.h"
#include "necout/sweep_figures.h"
#include "plot/polar_plot.h"
#include "support/e2e_session.h"
#include "support/nec2c_run.h"
#include "support/printers.h"

namespace lobemap {
namespace {

using testing::ReadFixtureFile;
using testing::ReasonOf;
using testing::RunNec2c;
using testing::TempDirectory;

// Three-element 20 m Yagi in free space firing to -X (phi 180).
constexpr const char* kYagiToMinusX =
    "GW1,11,0.0,-5.39496,0.0,0.0,5.39496,0.0,.0127\n"
    "GW2,11,-2.5908,-5.12064,0.0,-2.5908,5.12064,0.0,.0127\n"
    "GW3,11,-5.1816,-4.8768,0.0,-5.1816,4.8768,0.0,.0127\n"
    "GE0\n";

std::string Deck(const std::string& comment, const std::string& cards) {
  return "CM " + comment + "\nCE\n" + cards + "EN\n";
}

Result<NecFile, NecFileFault> ReadText(const std::string& text, const BlockChoice& choice = {}) {
  MemorySource source(text);
  return ReadNecFile(source, choice);
}

Result<std::vector<Figures>> SweepOf(const std::string& text) {
  return FiguresOfEverySolution([&] { return std::make_unique<MemorySource>(text); }, 50);
}

// The pattern set the program plots for a solution of the text, with the
// problem text (empty when it plots).
struct Plotted {
  PatternSet Set;
  NecPattern Pattern;
  std::string Problem;
};

Plotted Plot(const std::string& text, const BlockChoice& choice = {},
             std::optional<Plane> cut = std::nullopt,
             Polarization polarization = Polarization::kTotal) {
  Plotted p;
  p.Set.ResetOverlay();
  p.Set.MaxGain = -99;
  const auto file = ReadText(text, choice);
  p.Problem = file ? PlotNecBlock(*file, polarization, cut, p.Pattern, p.Set) : ReasonOf(file);
  return p;
}

std::vector<std::string> Labels(const PatternSet& set) {
  PlotContext context;
  context.FileKind = FileKind::kNecOutput;
  context.CurrentFileName = "X.OUT";
  std::vector<std::string> texts;
  for (const PlotLabel& label : PolarPlotLabels(set, context, 12)) texts.push_back(label.Text);
  return texts;
}

bool HasLabel(const PatternSet& set, const std::string& text) {
  const auto labels = Labels(set);
  return std::find(labels.begin(), labels.end(), text) != labels.end();
}

class PrintoutKinds : public ::testing::Test {
 protected:
  std::string Nec2c(const std::string& name, const std::string& deck) {
    return RunNec2c(dir_, name, deck);
  }
  std::string Nec2cOf(const std::string& fixture) {
    return Nec2c(fixture, ReadFixtureFile("classic2/" + fixture + ".NEC"));
  }
  TempDirectory dir_;
};

TEST_F(PrintoutKinds, EveryRunAtOneFrequencyIsASolutionOfItsOwn) {
  // A perfect-ground run and a finite-ground run at 30 MHz, without a second
  // frequency heading: each pairs its own pattern with its own impedance and
  // ground.
  for (const std::string& text : {ReadFixtureFile("classic2/TWOGROUN.OUT"), Nec2cOf("TWOGROUN")}) {
    const auto first = ReadText(text);
    ASSERT_EQ(ReasonOf(first), "");
    ASSERT_EQ(first->Frequencies.size(), 2u);
    EXPECT_EQ(first->Chosen->Block.Points.size(), 19u);
    EXPECT_EQ(first->Chosen->Block.Environment.Ground, GroundKind::kPerfect);
    const auto second = ReadText(text, {1, std::nullopt});
    ASSERT_EQ(ReasonOf(second), "");
    ASSERT_EQ(ReasonOf(second->Chosen), "");
    const Solution& finite_ground = second->Chosen->Block;
    EXPECT_EQ(finite_ground.Points.size(), 19u);
    EXPECT_EQ(finite_ground.Environment.Ground, GroundKind::kFinite);
    EXPECT_DOUBLE_EQ(finite_ground.Environment.Dielectric, 6);
    EXPECT_DOUBLE_EQ(finite_ground.Environment.Conductivity, 0.001);

    const auto sweep = SweepOf(text);
    ASSERT_EQ(ReasonOf(sweep), "");
    ASSERT_EQ(sweep->size(), 2u);
    EXPECT_DOUBLE_EQ(*(*sweep)[0].GainDbi, 8.39);
    EXPECT_DOUBLE_EQ(*(*sweep)[1].GainDbi, 1.61);
    EXPECT_NEAR(*(*sweep)[1].ResistanceOhms, 81.50, 0.005);
    EXPECT_NEAR(*(*sweep)[1].ReactanceOhms, 45.78, 0.005);

    const Plotted finite = Plot(text, {1, std::nullopt});
    ASSERT_EQ(finite.Problem, "");
    EXPECT_DOUBLE_EQ(finite.Set.MaxGain, 1.61);
    EXPECT_EQ(finite.Set.MaxAngle, 15);
    EXPECT_TRUE(HasLabel(finite.Set, "CONDUCTIVITY  .001 mhos/m"));
  }
}

TEST_F(PrintoutKinds, TwoExcitationsInOneFrequencyBlock) {
  // Two dipoles, fed one after the other between pattern cards.
  const std::string text = Nec2c(
      "TWOEX", Deck("two feeds",
                    "GW1,11,0,-2.5,10,0,2.5,10,0.001\nGW2,11,1.5,-2.5,10,1.5,2.5,10,0.001\nGE0\n"
                    "FR0,1,0,0,29\nEX0,1,6,0,1,0\nRP0,1,73,1000,90,0,0,5\n"
                    "EX0,2,6,0,1,0\nRP0,1,73,1000,90,0,0,5\n"));
  const auto read = SweepOf(text);
  ASSERT_EQ(ReasonOf(read), "");
  const std::vector<Figures>& sweep = *read;
  ASSERT_EQ(sweep.size(), 2u);
  // Mirror images: the same gain, firing the opposite way.
  EXPECT_DOUBLE_EQ(*sweep[0].GainDbi, *sweep[1].GainDbi);
  EXPECT_DOUBLE_EQ(std::fabs(*sweep[0].AzimuthDeg - *sweep[1].AzimuthDeg), 180);
  for (std::size_t i = 0; i < 2; ++i) {
    const auto file = ReadText(text, {i, std::nullopt});
    EXPECT_EQ(file->Chosen->Block.Points.size(), 73u);
    EXPECT_EQ(file->Chosen->Block.Tables.size(), 1u);
  }
}

TEST_F(PrintoutKinds, TheSameSolutionPrintedTwiceIsOne) {
  // The forward direction in one sweep, the back direction in a second one.
  const std::string text =
      Nec2c("FB", Deck("forward and back", std::string(kYagiToMinusX) +
                                               "FR0,3,0,0,14.0,0.2\nEX0,2,6,0,1.0,0.0\n"
                                               "RP0,1,1,1000,90,180,0,0\n"
                                               "FR0,3,0,0,14.0,0.2\nRP0,1,1,1000,90,0,0,0\n"));
  // The same figures as one run that prints both directions.
  const std::string both =
      Nec2c("BOTH",
            Deck("both", std::string(kYagiToMinusX) +
                             "FR0,3,0,0,14.0,0.2\nEX0,2,6,0,1.0,0.0\nRP0,1,2,1000,90,180,0,180\n"));
  const auto joined_read = SweepOf(text), one_read = SweepOf(both);
  ASSERT_EQ(ReasonOf(joined_read), "");
  const std::vector<Figures>& joined = *joined_read;
  ASSERT_EQ(joined.size(), 3u);
  const std::vector<Figures>& one = *one_read;
  ASSERT_EQ(one.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(joined[i].FrequencyMhz, 14.0 + 0.2 * static_cast<double>(i));
    EXPECT_DOUBLE_EQ(*joined[i].GainDbi, *one[i].GainDbi);
    ASSERT_TRUE(joined[i].FrontToBackDb.has_value()) << i;
    EXPECT_DOUBLE_EQ(*joined[i].FrontToBackDb, *one[i].FrontToBackDb);
  }
  const auto last = ReadText(text, {2, std::nullopt});
  ASSERT_EQ(last->Frequencies.size(), 3u);
  EXPECT_EQ(last->Chosen->Block.Points.size(), 2u);
}

TEST_F(PrintoutKinds, APlaneWaveGivesAScatteringPatternNotGain) {
  // SCATTERT: a plane-wave run, then a transmitting run of the same dipoles.
  for (const std::string& text : {ReadFixtureFile("classic2/SCATTERT.OUT"), Nec2cOf("SCATTERT")}) {
    const auto file = ReadText(text);
    ASSERT_EQ(ReasonOf(file), "");
    ASSERT_EQ(file->Frequencies.size(), 1u);
    EXPECT_TRUE(file->Frequencies[0].HasImpedance);
    const auto sweep = SweepOf(text);
    ASSERT_EQ(sweep->size(), 1u);
    // The transmitting run's own maximum, not the scattering run's 6.46.
    const Plotted p = Plot(text);
    ASSERT_EQ(p.Problem, "");
    EXPECT_DOUBLE_EQ(p.Set.MaxGain, *(*sweep)[0].GainDbi);
    EXPECT_LT(p.Set.MaxGain, 6);
  }
  // The plane-wave run alone is refused with its reason.
  const std::string alone =
      Nec2c("PLANE", Deck("plane wave only",
                          "GW1,11,0,-0.5,0,0,0.5,0,0.002\nGE0\nFR0,1,0,0,145\n"
                          "EX1,1,1,0,90,0,90\nRP0,37,1,1000,0,0,5,0\n"));
  EXPECT_EQ(ReasonOf(ReadText(alone)),
            "plane-wave excitation: a scattering pattern, not antenna gain");
  EXPECT_EQ(ReasonOf(SweepOf(alone)),
            "plane-wave excitation: a scattering pattern, not antenna gain");
}

TEST_F(PrintoutKinds, NoSourceNoImpedance) {
  Solution current_source;
  current_source.FrequencyMhz = 14.2;
  current_source.Excitation = Excitation::kCurrentSource;
  for (double phi = 0; phi <= 360; phi += 10) {
    current_source.Points.push_back({90, phi, -1, 2, 2});
  }
  current_source.Tables = {{0, current_source.Points.size()}};
  PatternSet set;
  set.MaxGain = -99;
  FillFromCut({}, current_source, *CutsOf(current_source, Polarization::kTotal)->Azimuth,
              Polarization::kTotal, set);
  EXPECT_EQ(set.ImpedanceText, "");
  for (const std::string& label : Labels(set)) {
    EXPECT_EQ(label.find("IMPEDANCE"), std::string::npos) << label;
  }
  EXPECT_FALSE(ComputeFigures(current_source, 50).Swr.has_value());
}

TEST_F(PrintoutKinds, AFullSphereOverGroundStopsAtTheHorizon) {
  // RP 0 37 73 over perfect ground: 19 x 73 rows, not 37 x 73.
  for (const std::string& text : {ReadFixtureFile("classic2/GROUNDFU.OUT"), Nec2cOf("GROUNDFU")}) {
    const auto file = ReadText(text);
    ASSERT_EQ(ReasonOf(file), "");
    EXPECT_EQ(file->Chosen->Block.Points.size(), 19u * 73u);
    const auto sweep = SweepOf(text);
    ASSERT_EQ(ReasonOf(sweep), "");
    EXPECT_DOUBLE_EQ(*(*sweep)[0].GainDbi, 8.01);
    EXPECT_DOUBLE_EQ(*(*sweep)[0].ElevationDeg, 30);
    // Cut inside the table it is still a fault.
    const std::size_t table = text.find("RADIATION PATTERNS");
    const std::string cut = text.substr(0, table + (text.size() - table) / 2);
    EXPECT_EQ(ReasonOf(ReadText(cut)), "pattern table cut short");
  }
}

TEST(Direction, OneFoldingRule) {
  struct Case {
    double Theta, Phi, WantTheta, WantPhi;
  } cases[] = {
      {0, 0, 0, 0},
      {90, 45, 90, 45},
      {180, 10, 180, 10},
      {-30, 0, 30, 180},
      {-90, 270, 90, 90},
      {270, 0, 90, 180},
      {200, 90, 160, 270},
      {360, 0, 0, 0},
      {45, -90, 45, 270},
      {45, 360, 45, 0},
      {-180, 0, 180, 0},
      {540, 0, 180, 0},
      {90, 359.9999999, 90, 0},
  };
  for (const Case& c : cases) {
    const Direction d = Folded(c.Theta, c.Phi);
    EXPECT_DOUBLE_EQ(d.ThetaDeg, c.WantTheta) << c.Theta << " " << c.Phi;
    EXPECT_DOUBLE_EQ(d.PhiDeg, c.WantPhi) << c.Theta << " " << c.Phi;
  }
}

TEST_F(PrintoutKinds, ThetaBeyond180IsFoldedByEveryConsumer) {
  // Theta 0 to 360 at phi 0, and -180 to 180: the beam to -X is found on the
  // folded half in the cut, the figures and the plot data alike.
  const std::string yagi = kYagiToMinusX;
  for (const char* card : {"RP0,361,1,1000,0,0,1,0\n", "RP0,361,1,1000,-180,0,1,0\n"}) {
    const std::string text =
        Nec2c("T360", Deck("theta round", yagi + "FR0,1,0,0,14.2\nEX0,2,6,0,1,0\n" + card));
    const auto sweep = SweepOf(text);
    ASSERT_EQ(ReasonOf(sweep), "");
    const Plotted p = Plot(text);
    ASSERT_EQ(p.Problem, "") << card;
    EXPECT_EQ(p.Set.Plane, Plane::kH);
    EXPECT_DOUBLE_EQ(p.Set.MaxGain, *(*sweep)[0].GainDbi) << card;
    EXPECT_GT(p.Set.MaxGain, 7);
    EXPECT_EQ(p.Set.MaxAngle, RoundToInt16(*(*sweep)[0].ElevationDeg));
    // One round of the circle, no angle twice.
    for (int j = 1; j < p.Set.SlotRows(1); ++j) {
      EXPECT_LT(p.Set.RowAngleDeg(j), p.Set.RowAngleDeg(j - 1)) << card << " row " << j;
    }
    EXPECT_GE(p.Set.RowAngleDeg(p.Set.SlotRows(1) - 1), -90 - 1e-6);
    EXPECT_LE(p.Set.RowAngleDeg(0), 270 + 1e-6);
    // The plot data keeps every degree of the circle, the maximum too.
    ASSERT_EQ(PlotDataProblem(p.Set), "");
    const std::string pld = WritePlotDataFile(p.Set);
    MemorySource source(pld);
    PatternSet back;
    back.ResetOverlay();
    ASSERT_TRUE(ReadPlotDataFile(source, 1, back));
    EXPECT_EQ(back.SlotRows(1), 361);
    EXPECT_NEAR(back.SlotMax(1), p.Set.MaxGain, 0.005);
  }
}

TEST_F(PrintoutKinds, MajorMinorTablesGiveVerticalAndHorizontalFromTheField) {
  // The same deck printed with VERT/HOR columns is the independent answer.
  const std::string deck = ReadFixtureFile("classic2/MAJMIN.NEC");
  std::string vert_hor_deck = deck;
  vert_hor_deck.replace(vert_hor_deck.find("RP0,19,73,0,"), 12, "RP0,19,73,1000,");
  const auto truth_read = ReadText(Nec2c("VH", vert_hor_deck));
  ASSERT_EQ(ReasonOf(truth_read), "");
  const Solution& truth = truth_read->Chosen->Block;
  for (const std::string& text : {ReadFixtureFile("classic2/MAJMIN.OUT"), Nec2cOf("MAJMIN")}) {
    const auto file = ReadText(text);
    ASSERT_EQ(ReasonOf(file), "");
    const Solution& block = file->Chosen->Block;
    ASSERT_EQ(block.Points.size(), truth.Points.size());
    for (std::size_t i = 0; i < truth.Points.size(); ++i) {
      const PatternPoint &got = block.Points[i], &want = truth.Points[i];
      // Printed to two decimals both ways; tiny shares are far below any plot.
      if (want.VerticalGain > -60) {
        EXPECT_NEAR(got.VerticalGain, want.VerticalGain, 0.02) << i;
      }
      if (want.HorizontalGain > -60) {
        EXPECT_NEAR(got.HorizontalGain, want.HorizontalGain, 0.02) << i;
      }
      EXPECT_EQ(got.VerticalGain <= -999.99, want.VerticalGain <= -999.99) << i;
    }
    const Plotted h = Plot(text, {}, std::nullopt, Polarization::kHorizontal);
    ASSERT_EQ(h.Problem, "");
    EXPECT_GT(h.Set.MaxGain, 6);  // the horizontal dipole's own gain, not the minor axis
  }
}

TEST_F(PrintoutKinds, FreeSpaceCutsAreWholeCircles) {
  const std::string yagi = kYagiToMinusX;
  // A single free-space elevation table beyond the upper half.
  for (const char* card : {"RP0,180,1,1000,0,0,1,0\n", "RP0,361,1,1000,0,0,1,0\n"}) {
    const Plotted p =
        Plot(Nec2c("EL", Deck("elevation", yagi + "FR0,1,0,0,14.2\nEX0,2,6,0,1,0\n" + card)));
    ASSERT_EQ(p.Problem, "");
    EXPECT_TRUE(LeavesUpperHalf(p.Set)) << card;
  }
  // The elevation cut of a free-space grid covers the circle, so a beam
  // firing straight down is there.
  const std::string down =
      Nec2c("DOWN", Deck("beam down",
                         "GW1,11,0.0,-5.39496,0.0,0.0,5.39496,0.0,.0127\n"
                         "GW2,11,0,-5.12064,-2.5908,0,5.12064,-2.5908,.0127\n"
                         "GW3,11,0,-4.8768,-5.1816,0,4.8768,-5.1816,.0127\nGE0\n"
                         "FR0,1,0,0,14.2\nEX0,2,6,0,1,0\nRP0,37,37,1000,0,0,5,10\n"));
  const Plotted el = Plot(down, {}, Plane::kH);
  ASSERT_EQ(el.Problem, "");
  EXPECT_DOUBLE_EQ(el.Set.MaxGain, *(*SweepOf(down))[0].GainDbi);
  EXPECT_EQ(el.Set.MaxAngle, -90);
  EXPECT_TRUE(HasLabel(el.Set, "AT ELEVATION -90.0 DEG"));
  // Over ground the elevation cut stays the upper half.
  const Plotted ground = Plot(ReadFixtureFile("classic2/GROUNDFU.OUT"), {}, Plane::kH);
  ASSERT_EQ(ground.Problem, "");
  EXPECT_FALSE(LeavesUpperHalf(ground.Set));
}

TEST_F(PrintoutKinds, LabelsSayWhereTheCutLies) {
  // Free space with the antenna 10 m up, azimuth table at theta 175.
  const std::string two_wires =
      "GW1,11,0.0,-5.39496,10.0,0.0,5.39496,10.0,.0127\n"
      "GW2,11,2.5908,-5.12064,10.0,2.5908,5.12064,10.0,.0127\nGE0\n"
      "FR0,1,0,0,14.2\nEX0,1,6,0,1.0,0.0\n";
  const Plotted below =
      Plot(Nec2c("FS175", Deck("below", two_wires + "RP0,1,73,1000,175,0,0,5\n")));
  ASSERT_EQ(below.Problem, "");
  EXPECT_TRUE(HasLabel(below.Set, " FREE SPACE"));
  EXPECT_TRUE(HasLabel(below.Set, "AT ELEVATION -85.0 DEG"));
  // At the horizon, whatever the azimuth of the maximum (here 180).
  const Plotted level = Plot(Nec2c("FS90", Deck("level", two_wires + "RP0,1,73,1000,90,0,0,5\n")));
  ASSERT_EQ(level.Problem, "");
  EXPECT_TRUE(HasLabel(level.Set, "AT ELEVATION  0.0 DEG"));
  // A finite ground of conductivity 0 shows its constants.
  const Plotted dry = Plot(
      Nec2c("SIG0", Deck("dry",
                         "GW1,11,0.0,-5.39496,10.0,0.0,5.39496,10.0,.0127\nGE1\nGN0,0,0,0,4,0\n"
                         "FR0,1,0,0,14.2\nEX0,1,6,0,1.0,0.0\nRP0,181,1,1000,-90,0,1,0\n")));
  ASSERT_EQ(dry.Problem, "");
  EXPECT_TRUE(HasLabel(dry.Set, "OVER GROUND"));
  EXPECT_TRUE(HasLabel(dry.Set, "CONDUCTIVITY  0 mhos/m"));
  EXPECT_TRUE(HasLabel(dry.Set, "DIELECTRIC CONSTANT  4"));
}

TEST(PrintoutLabels, AMaximumTiedAtTheZenithHasOneElevation) {
  // The zenith and the ring below it give the same gain.
  Solution grid;
  grid.FrequencyMhz = 14.2;
  for (double phi = 0; phi < 360; phi += 30) {
    for (double theta = 0; theta <= 90; theta += 10) {
      grid.Points.push_back({theta, phi, 0, 0, theta <= 10 ? 5.0 : 5.0 - theta / 10});
    }
  }
  grid.Tables = {{0, grid.Points.size()}};
  grid.Environment.Ground = GroundKind::kPerfect;
  const Figures f = ComputeFigures(grid, 50);
  PatternSet set;
  set.MaxGain = -99;
  FillFromCut({}, grid, *CutsOf(grid, Polarization::kTotal)->Elevation, Polarization::kTotal, set);
  EXPECT_DOUBLE_EQ(*f.ElevationDeg, 90);
  EXPECT_EQ(set.MaxAngle, 90);
}

TEST_F(PrintoutKinds, PowerGainWinsOverDirectiveGain) {
  const std::string cards =
      std::string(kYagiToMinusX) + "FR0,1,0,0,14.2\nEX0,2,6,0,1.0,0.0\nLD5,0,0,0,1.0E+06\n";
  const std::string power = "RP0,19,73,1000,0,0,10,5\n", directive = "RP0,19,73,1010,0,0,10,5\n";
  const auto alone = SweepOf(Nec2c("P", Deck("power", cards + power)));
  ASSERT_EQ(ReasonOf(alone), "");
  for (const std::string& order : {power + directive, directive + power}) {
    const std::string text = Nec2c("PD", Deck("both kinds", cards + order));
    const auto both = SweepOf(text);
    ASSERT_EQ(ReasonOf(both), "");
    EXPECT_DOUBLE_EQ(*(*both)[0].GainDbi, *(*alone)[0].GainDbi);
    EXPECT_EQ((*both)[0].FrontToBackDb, (*alone)[0].FrontToBackDb);
    EXPECT_FALSE(ReadText(text)->Chosen->Block.DirectiveGain);
  }
}

TEST_F(PrintoutKinds, RefusalsSayWhy) {
  const std::string dipole = "GW1,11,0,-2.5,10,0,2.5,10,0.001\nGE0\nFR0,1,0,0,29\n";
  struct Case {
    std::string Cards;
    const char* Problem;
  } cases[] = {
      {"GN1\nEX0,1,6,0,1,0\nRP0,19,37,1002,0,0,5,10\n",
       "the pattern card asks for the average gain only"},
      // A current source gives no power gain in nec2c: every row -999.99.
      {"EX4,0,0,0,0,0,12,0,0,1\nRP0,19,1,1000,0,0,5,0\n", "no radiation in the pattern"},
  };
  for (const Case& c : cases) {
    const std::string text = Nec2c("R", Deck("refused", dipole + c.Cards));
    EXPECT_EQ(Plot(text).Problem, c.Problem) << c.Cards;
  }
}

TEST(FrequencyChoice, ARefusalListsTheTenNearestFrequencies) {
  std::vector<NecFrequency> sweep;
  for (int i = 0; i <= 100; ++i) sweep.push_back({10 + 0.1 * i});
  EXPECT_EQ(FrequencyListText(sweep, 14.33),
            "101 frequencies, the nearest 13.900, 14.000, 14.100, 14.200, 14.300, 14.400, "
            "14.500, 14.600, 14.700 and 14.800 MHz");
  // Each frequency once, however many runs it has.
  EXPECT_EQ(FrequencyListText({{30}, {30}, {31}}, 30.5), "30.000 and 31.000 MHz");
}

}  // namespace
}  // namespace lobemap
