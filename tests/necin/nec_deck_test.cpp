/*
 * Tests the NEC input decks built from a design file and one pass of dialogue answers. LoadDesign
 * reads a design fixture through ReadDesignFile, and BuildFrom passes an Answers record through
 * the Take functions in the dialogue's order (frequency, segments, driven element, kernel, height,
 * then ground or plane, then material) before BuildNecDeck. The deck is compared whole, through
 * DeckFileText, against hand-written text or the decks behind the NEC output fixtures. Other tests
 * fill a DesignData by hand and call BuildNecDeck directly, check the frequency comment line on
 * its own, and check that the preview lines join back into the file text.
 */
#include "necin/nec_deck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/run_time_error.h"
#include "necin/nec_input_answers.h"
#include "necout/pattern_set.h"
#include "support/e2e_session.h"

namespace lobemap {
namespace {
using testing::ReadFixtureFile;

// Opened in binary so the CR LF line ends of the fixture reach the comparison unchanged.
std::string ReadFixture(const std::string& path) {
  std::ifstream in(std::string(LOBEMAP_SOURCE_DIR) + "/tests/fixtures/" + path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A design that fails to read records a test failure, and an empty DesignData is returned so the
// calling test still runs to its end.
DesignData LoadDesign(const std::string& name) {
  const std::string text = ReadFixture("designs/" + name);
  MemorySource source(text);
  Result<DesignData> design = ReadDesignFile(source);
  EXPECT_TRUE(design) << name;
  return design ? *design : DesignData{};
}

// The answers of one pass through the dialogue; ground answers are used only
// when the height puts the antenna over ground, the plane only in free space.
struct Answers {
  std::vector<std::string> Comments;
  // Each field is the text typed at one prompt and is handed unchanged to its Take function; an
  // empty string is an empty answer.
  std::string Frequency, Segments, Driven, Kernel, Height;
  std::string Conductivity, Dielectric, Plane, Material;
};

// Runs the answers through the dialogue's steps the way the dialogue does and
// builds the deck; every answer must be accepted.
NecDeck BuildFrom(const DesignData& design, const Answers& a) {
  NecInputSettings settings;
  NecDeck deck;
  PatternSet patterns;
  // Starts at kE. Over ground, the ground answers set it (the Ground test shows kH after them); in
  // free space, TakePlane sets it. It always holds a value when it is dereferenced for
  // BuildNecDeck.
  std::optional<Plane> plane_letter = Plane::kE;
  UnitFactors factors;
  ResetNecInput(settings, deck, patterns);
  for (std::size_t i = 0; i < a.Comments.size(); ++i) {
    settings.CommentLines(static_cast<int>(i) + 1) = CommentCard(a.Comments[i]);
  }
  EXPECT_TRUE(TakeFrequency(a.Frequency, settings, patterns));
  // TakeSegments checks its answer against MaxSegments, so MaxSegments must be set from the
  // element count first.
  settings.MaxSegments = MaxSegmentsFor(design.ElementCount);
  EXPECT_EQ(TakeSegments(a.Segments, settings), SegmentsAnswer::kAccepted);
  EXPECT_TRUE(TakeDrivenElement(a.Driven, design.ElementCount, settings));
  EXPECT_TRUE(TakeKernel(a.Kernel, settings));
  // Conductivity is asked only over ground, and the dielectric only for a finite ground; an empty
  // conductivity gives perfect ground (GN1) with no dielectric.
  if (TakeHeight(a.Height, settings, patterns) == HeightAnswer::kOverGround) {
    if (TakeConductivity(a.Conductivity, settings, plane_letter) ==
        ConductivityAnswer::kFiniteGround) {
      EXPECT_TRUE(TakeDielectric(a.Dielectric, settings, plane_letter));
    }
  } else {
    TakePlane(a.Plane, plane_letter);
  }
  TakeMaterial(a.Material, settings);
  BuildNecDeck(design, settings, patterns.FrequencyText, *plane_letter, factors, deck);
  return deck;
}

// 14.2 MHz, 11 segments, element 2 driven, no extended kernel, half a wavelength up, an empty
// conductivity (perfect ground) and material A.
const Answers kWorkedExample = {{"TEST RUN1"}, "14.2", "11", "2", "N", "0.5", "", "", "", "A"};

// Ends every line with CR LF, including the last, to match DeckFileText.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The worked example, written out by hand in tests/fixtures/decks/WORKED.NEC.
TEST(NecDeck, WorkedExampleOverPerfectGround) {
  const std::string expected = ReadFixtureFile("decks/WORKED.NEC");
  EXPECT_EQ(DeckFileText(BuildFrom(LoadDesign("EXAMPLE.INP"), kWorkedExample)), expected);
}

TEST(NecDeck, WorkedExampleInFreeSpaceWithPlaneE) {
  Answers a = kWorkedExample;
  a.Height = "";
  a.Plane = "e";
  // With units E, element 1's half-length is 17.4 × 0.1524 and prints as 2.65176. Element 2 sits
  // at 6.5 × 0.3048 = 1.9812, and the radius is 0.5 × 0.0127 = .00635. With 11 segments, the EX
  // card feeds segment 6. Free space writes no GN card.
  const std::string expected = Lines({
      "CM" + std::string(22, ' ') + "TEST RUN1",
      "CM              Frequency =   14.200 MHz",
      "CE",
      "GW1,11,0.0,-2.65176,0.0,0.0,2.65176,0.0,.00635,",
      "GW2,11,1.9812,-2.52984,0.0,1.9812,2.52984,0.0,.00635,",
      "GW3,11,4.20624,-2.42316,0.0,4.20624,2.42316,0.0,.00635,",
      "GE0",
      "LD5,0,0,0,4.310E+07,",
      "FR0,1,0,0,14.2,",
      "EX0,2,6,00,1.0,0.0,0.0,",
      "RP0,1,181,1001,90.0,0.0,0.0,1.0,",
      "EN",
  });
  EXPECT_EQ(DeckFileText(BuildFrom(LoadDesign("EXAMPLE.INP"), a)), expected);
}

TEST(NecDeck, KernelComesRightAfterGeometryEndAndMaterialPHasNoLoading) {
  Answers a = kWorkedExample;
  a.Kernel = "y";
  a.Material = "P";
  const std::string text = DeckFileText(BuildFrom(LoadDesign("EXAMPLE.INP"), a));
  // Over perfect ground, EK is placed between GE0 and the GN card. Material P writes no LD card
  // anywhere.
  EXPECT_NE(text.find("GE0\r\nEK\r\nGN1,0,0,0,\r\nFR0,1,0,0,14.2,\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("LD"), std::string::npos);
}

// Decks that were run through NEC for the output fixtures, rebuilt from the
// design files and the answers that made them.
TEST(NecDeck, RebuildsTheDecksOfTheOutputFixtures) {
  const struct {
    const char* Deck;
    const char* Design;
    Answers Given;
  } cases[] = {
      {"Y3PERF.NEC",
       "YAGI3.INP",
       {{"3 EL 20M PERFECT GROUND"}, "14.2", "11", "2", "N", "0.5", "", "", "", "A"}},
      {"Y3REAL.NEC",
       "YAGI3.INP",
       {{"3 EL 20M AVERAGE GROUND"}, "14.2", "11", "2", "Y", "0.5", "5", "13", "", "C"}},
      {"Y3FREEE.NEC",
       "YAGI3.INP",
       {{"3 EL 20M FREE SPACE"}, "14.2", "11", "2", "N", "0", "", "", "", "a"}},
      {"Y3FREEH.NEC",
       "YAGI3.INP",
       {{"3 EL 20M FREE SPACE"}, "14.2", "11", "2", "N", "", "", "", "H", "A"}},
      {"Y5REAL.NEC",
       "YAGI5M.INP",
       {{"5 EL 10M", "ONE WAVELENGTH UP"}, "28.5", "15", "2", "N", "1", "5", "13", "", "A"}},
  };
  for (const auto& c : cases) {
    // The fixture decks (and the printouts NEC made of them) were written
    // when the frequency comment still said "mHz".
    std::string expected = ReadFixture(std::string("nec2/") + c.Deck);
    // Only the first " mHz" followed by CR LF is found, and its four characters are overwritten.
    const std::size_t unit = expected.find(" mHz\r\n");
    ASSERT_NE(unit, std::string::npos) << c.Deck;
    expected.replace(unit, 4, " MHz");
    EXPECT_EQ(DeckFileText(BuildFrom(LoadDesign(c.Design), c.Given)), expected) << c.Deck;
  }
}

// A length beyond a double, which the file could still be read with, is the
// overflow error once the deck needs it; the first element's position never is.
TEST(NecDeck, ANumberBeyondADoubleIsTheOverflowError) {
  DesignData design;
  design.ElementCount = 1;
  design.UnitsCode = "M";
  // Row 1 holds lengths, row 2 positions and row 3 radii, each indexed from 1.
  design.DesignTable(1, 1) = 2;
  design.DesignTable(2, 1) = std::nullopt;  // 1E999 in the file
  design.DesignTable(3, 1) = 0.01;
  NecInputSettings settings;
  settings.Segments = 5;
  NecDeck deck;
  UnitFactors factors;
  BuildNecDeck(design, settings, "7.0", Plane::kH, factors, deck);
  // Length 2 m gives ends at -1 and 1, and the radius is 0.01 × 0.005 = .00005. The missing
  // position is not an error, because element 1 goes to the origin.
  EXPECT_EQ(deck.WireCards(1), "GW1,5,0.0,-1,0.0,0.0,1,0.0,.00005,");
  design.DesignTable(3, 1) = std::nullopt;
  try {
    BuildNecDeck(design, settings, "7.0", Plane::kH, factors, deck);
    ADD_FAILURE() << "built";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Code(), error::kOverflow);
  }
}

TEST(NecDeck, WireCoordinatesAndRadiusForms) {
  DesignData design;
  design.ElementCount = 3;
  design.UnitsCode = "M";
  // Element 1 is put at the origin whatever its position; a later 0 stays 0.
  const double table[3][3] = {{2, 2, 2}, {5, 0, 1.5}, {.000246, .00246, 1.27}};
  for (int row = 1; row <= 3; ++row) {
    for (int e = 1; e <= 3; ++e) design.DesignTable(row, e) = table[row - 1][e - 1];
  }
  NecInputSettings settings;
  settings.Segments = 5;  // in free space
  NecDeck deck;
  UnitFactors factors;
  // Element 2's position of 0 prints as "0", not "0.0". The radii print in three forms: 0.000246 ×
  // 0.005 as 1.23E-06, 0.00246 × 0.005 as .0000123, and 1.27 × 0.005 as .00635. No card exists
  // past the last element.
  BuildNecDeck(design, settings, "7.0", Plane::kH, factors, deck);
  EXPECT_EQ(deck.WireCards(1), "GW1,5,0.0,-1,0.0,0.0,1,0.0,1.23E-06,");
  EXPECT_EQ(deck.WireCards(2), "GW2,5,0,-1,0.0,0,1,0.0,.0000123,");
  EXPECT_EQ(deck.WireCards(3), "GW3,5,1.5,-1,0.0,1.5,1,0.0,.00635,");
  EXPECT_EQ(deck.WireCards(4), "");
  EXPECT_EQ(factors.RadiusFactor, static_cast<double>(0.005f));
}

TEST(NecDeck, FrequencyLineKeepsItsZeroBelowOneMegahertz) {
  const struct {
    double Mhz;
    const char* Line;
  } cases[] = {
      {14.2, "CM              Frequency =   14.200 MHz"},
      {0.5, "CM              Frequency =    0.500 MHz"},
      {0.0005, "CM              Frequency =    0.001 MHz"},
      {-0.25, "CM              Frequency =   -0.250 MHz"},
      {1296, "CM              Frequency = 1296.000 MHz"},
  };
  // The value is printed with three decimals in an eight-column field after "= ". 0.0005 rounds up
  // to 0.001, and 1296.000 fills the field.
  for (const auto& c : cases) EXPECT_EQ(FrequencyCommentLine(c.Mhz), c.Line) << c.Mhz;
}

TEST(NecDeck, PreviewShowsTheFileCardForCardAndMarksWireCards) {
  Answers a = kWorkedExample;
  a.Kernel = "Y";
  const NecDeck deck = BuildFrom(LoadDesign("EXAMPLE.INP"), a);
  std::vector<std::string> texts, checked;
  std::string joined;
  for (const PreviewLine& line : DeckPreviewLines(deck)) {
    texts.push_back(line.Text);
    joined += line.Text + "\r\n";
    // PageCheck is set only on wire cards, so only the three GW lines are collected.
    if (line.PageCheck) checked.push_back(line.Text.substr(0, 3));
  }
  EXPECT_EQ(joined, DeckFileText(deck));
  const std::vector<std::string> tail = {"GE0",
                                         "EK",
                                         "GN1,0,0,0,",
                                         "LD5,0,0,0,4.310E+07,",
                                         "FR0,1,0,0,14.2,",
                                         "EX0,2,6,00,1.0,0.0,0.0,",
                                         "RP0,181,1,1001,-90.0,0.0,1.0,0.0,",
                                         "EN"};
  // Two comment lines and CE, three wire cards, then the tail. Over perfect ground with the
  // extended kernel, the tail is EK followed by GN1.
  ASSERT_EQ(texts.size(), 3 + 3 + tail.size());
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 6, texts.end()), tail);
  EXPECT_EQ(texts[2], "CE");
  EXPECT_EQ(checked, (std::vector<std::string>{"GW1", "GW2", "GW3"}));
}

}  // namespace
}  // namespace lobemap
