/*
 * Tests the Take functions that check one dialogue answer each and store it in NecInputSettings
 * (and, for frequency and height, in PatternSet), along with the prompts and cards made from the
 * stored values. Most tests run a table of answers through one function. They check whether each
 * answer is accepted, what is stored, and that a refused answer leaves earlier values in place.
 * Several tests check that an answer clears what an earlier pass set. The reset test checks which
 * fields ResetNecInput clears and which it keeps.
 */
#include "necin/nec_input_answers.h"

#include <gtest/gtest.h>

#include <string>

#include "core/run_time_error.h"
#include "necin/nec_deck.h"
#include "necout/pattern_set.h"
#include "support/printers.h"

namespace lobemap {
namespace {

// The blanks are 26 minus half the text length, rounded half to even. "TEST RUN1" has 9
// characters: 4.5 rounds to 4, giving 22 blanks. 50 characters leave 1 blank.
TEST(NecInputAnswers, CommentCardCentresAboutColumn28) {
  const struct {
    std::string Text;
    int Blanks;
  } cases[] = {
      {"TEST RUN1", 22},  // 4.5 rounds to 4
      {"ABCDE", 24},      // 2.5 rounds to 2
      {"ABCDEFG", 22},    // 3.5 rounds to 4
      {"", 26},          {std::string(50, 'X'), 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CommentCard(c.Text), "CM" + std::string(c.Blanks, ' ') + c.Text) << c.Text;
  }
}

TEST(NecInputAnswers, SweepAfterTheFrequency) {
  // About 28.4 MHz: a count of 2 to 9999 and a span that keeps every
  // frequency above 0; empty keeps the one frequency.
  const struct {
    const char* Answer;
    bool Accepted;
    const char* Card;
  } cases[] = {
      {"", true, ""},
      {"11,1", true, "FR0,11,0,0,27.9,0.1,"},
      {"2,.5", true, "FR0,2,0,0,28.15,0.5,"},
      {"9999,56", true, "FR0,9999,0,0,0.4,0.005601120224,"},
      {"1,1", false, ""},
      {"10000,1", false, ""},
      {"2.5,1", false, ""},
      {"11", false, ""},
      {",1", false, ""},
      {"11,0", false, ""},
      {"11,-1", false, ""},
      {"11,56.8", false, ""},
  };
  for (const auto& c : cases) {
    NecInputSettings settings;
    settings.Frequency = 28.4;
    // Every refused answer gives an empty card, so this count is cleared rather than reused.
    settings.SweepCount = 7;  // an earlier answer does not stay
    EXPECT_EQ(TakeSweep(c.Answer, settings), c.Accepted) << c.Answer;
    EXPECT_EQ(SweepCard(settings), c.Card) << c.Answer;
  }
}

TEST(NecInputAnswers, Frequency) {
  const struct {
    const char* Answer;
    bool Accepted;
    const char* Text;
  } cases[] = {
      {"14", true, "14.0"}, {"14.15", true, "14.15"}, {"-7", false, "-7.0"}, {"0", false, "0.0"},
      {"", false, ".0"},    {".", false, "."},        {"-.1", false, "-.1"}, {".001", true, ".001"},
  };
  for (const auto& c : cases) {
    NecInputSettings settings;
    PatternSet patterns;
    // FrequencyText is stored even when the answer is refused. An answer without a point gains
    // ".0"; one with a point is kept as typed.
    EXPECT_EQ(TakeFrequency(c.Answer, settings, patterns), c.Accepted) << c.Answer;
    EXPECT_EQ(patterns.FrequencyText, c.Text) << c.Answer;
  }
  NecInputSettings settings;
  PatternSet patterns;
  ASSERT_TRUE(TakeFrequency("14.2", settings, patterns));
  EXPECT_EQ(settings.Frequency, 14.2);
  // The speed of light the decks were always computed with, not 299.792458.
  EXPECT_EQ(patterns.Wavelength, 299.79290771484375 / 14.2);
  EXPECT_NEAR(patterns.Wavelength, 21.1121766, 1e-7);
}

TEST(NecInputAnswers, MaxSegmentsAndPrompts) {
  EXPECT_EQ(MaxSegmentsFor(5), 30);
  EXPECT_EQ(MaxSegmentsFor(7), 21);
  EXPECT_EQ(MaxSegmentsFor(1), 150);
  EXPECT_EQ(MaxSegmentsFor(-4), -38);
  try {
    // The element count is a divisor, so a count of 0 throws the division-by-zero error instead of
    // returning.
    MaxSegmentsFor(0);
    ADD_FAILURE() << "no division by zero";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Code(), error::kDivisionByZero);
  }
  // The prompt names the largest count it accepts: odd.
  EXPECT_EQ(SegmentsPrompt(30), "No. of Segments/Ele. (Max = 29)");
  EXPECT_EQ(SegmentsPrompt(37), "No. of Segments/Ele. (Max = 37)");
  NecInputSettings settings;
  settings.MaxSegments = 50;
  EXPECT_EQ(TakeSegments("49", settings), SegmentsAnswer::kAccepted);
  EXPECT_EQ(DrivenElementPrompt(5), "Element # to be Driven (1-5)");
  EXPECT_EQ(DrivenElementPrompt(12), "Element # to be Driven (1-12)");
}

TEST(NecInputAnswers, Segments) {
  const struct {
    const char* Answer;
    SegmentsAnswer Result;
    double Feed;  // checked when accepted
  } cases[] = {
      {"11", SegmentsAnswer::kAccepted, 6},  {"1", SegmentsAnswer::kAccepted, 1},
      {"29", SegmentsAnswer::kAccepted, 15}, {"10", SegmentsAnswer::kEven, 0},
      {"0", SegmentsAnswer::kEven, 0},       {"", SegmentsAnswer::kEven, 0},
      {"31", SegmentsAnswer::kRefused, 0},   {"-3", SegmentsAnswer::kRefused, 0},
      {"5.5", SegmentsAnswer::kRefused, 0},
  };
  for (const auto& c : cases) {
    NecInputSettings settings;
    settings.MaxSegments = 30;
    EXPECT_EQ(TakeSegments(c.Answer, settings), c.Result) << c.Answer;
    if (c.Result == SegmentsAnswer::kAccepted) {
      EXPECT_EQ(settings.FeedSegment, c.Feed) << c.Answer;
    }
  }
}

TEST(NecInputAnswers, DrivenElementMustBeOneOfTheElements) {
  for (const char* answer : {"1", "3", "03"}) {
    NecInputSettings settings;
    EXPECT_TRUE(TakeDrivenElement(answer, 3, settings)) << answer;
    // The accepted text is stored as typed, so "03" stays "03".
    EXPECT_EQ(settings.DrivenTag, answer);
  }
  for (const char* answer : {"", "0", "4", "9", "2.", "-1", " 2", "."}) {
    NecInputSettings settings;
    settings.DrivenTag = "2";
    // A trailing point, a leading blank or an out-of-range value is refused, and the earlier tag
    // "2" stays.
    EXPECT_FALSE(TakeDrivenElement(answer, 3, settings)) << answer;
    EXPECT_EQ(settings.DrivenTag, "2");
  }
  NecInputSettings settings;
  EXPECT_TRUE(TakeDrivenElement("44", 44, settings));
  // With no elements, no number is in range, so even "1" is refused.
  EXPECT_FALSE(TakeDrivenElement("1", 0, settings));
}

TEST(NecInputAnswers, Kernel) {
  NecInputSettings settings;
  EXPECT_TRUE(TakeKernel("y", settings));
  EXPECT_TRUE(settings.ExtendedKernel);
  EXPECT_TRUE(TakeKernel("N", settings));
  EXPECT_FALSE(settings.ExtendedKernel);
  EXPECT_TRUE(TakeKernel("Y", settings));
  // Case does not matter. An empty answer is refused and keeps the last choice.
  EXPECT_FALSE(TakeKernel("", settings));
  EXPECT_TRUE(settings.ExtendedKernel);
}

TEST(NecInputAnswers, HeightOverGroundAndInFreeSpace) {
  NecInputSettings settings;
  PatternSet patterns;
  ASSERT_TRUE(TakeFrequency("14.2", settings, patterns));
  EXPECT_EQ(TakeHeight("0.5", settings, patterns), HeightAnswer::kOverGround);
  EXPECT_EQ(patterns.AntennaHeight, 0.5);
  ASSERT_TRUE(settings.HeightMetres);
  // 0.5 wavelengths × 21.1122 m ≈ 10.556 m.
  EXPECT_NEAR(*settings.HeightMetres, 10.55609, 1e-5);

  // A ground chosen on an earlier pass must not reach a free-space deck.
  std::optional<Plane> plane = Plane::kE;
  ASSERT_EQ(TakeConductivity("5", settings, plane), ConductivityAnswer::kFiniteGround);
  ASSERT_TRUE(TakeDielectric("13", settings, plane));
  // Each of these answers reads as a height of zero, which means free space.
  for (const char* answer : {"", "0", ".", "0.000"}) {
    NecInputSettings again = settings;
    PatternSet patterns_again = patterns;
    EXPECT_EQ(TakeHeight(answer, again, patterns_again), HeightAnswer::kFreeSpace) << answer;
    EXPECT_EQ(again.HeightMetres, std::nullopt);
    EXPECT_EQ(GroundCardOf(again), "");
    EXPECT_EQ(again.ConductivityMhosPerMetre, std::nullopt);
    EXPECT_EQ(again.DielectricText, "");
    EXPECT_EQ(patterns_again.AntennaHeight, 0);
  }
}

TEST(NecInputAnswers, Ground) {
  const struct {
    const char* Conductivity;
    const char* Dielectric;
    std::optional<float> Mhos;
    const char* GroundCard;
  } cases[] = {
      {"", "", std::nullopt, "GN1,0,0,0,"},
      {"5", "13", 0.005f, "GN0,0,0,0,13.0,.005,"},
      {"1000", "4.5", 1.0f, "GN0,0,0,0,4.5,1.0,"},
      {"0.01", "80", 0.00001f, "GN0,0,0,0,80.0,.00001,"},
  };
  for (const auto& c : cases) {
    NecInputSettings settings;
    std::optional<Plane> plane = Plane::kE;
    const ConductivityAnswer answer = TakeConductivity(c.Conductivity, settings, plane);
    if (answer == ConductivityAnswer::kFiniteGround) {
      // An empty dielectric is refused and leaves the plane at kE. Only an accepted dielectric
      // moves it.
      EXPECT_FALSE(TakeDielectric("", settings, plane));
      EXPECT_EQ(plane, Plane::kE);
      EXPECT_TRUE(TakeDielectric(c.Dielectric, settings, plane));
    } else {
      EXPECT_EQ(*c.Conductivity, '\0');
    }
    ASSERT_EQ(settings.ConductivityMhosPerMetre.has_value(), c.Mhos.has_value()) << c.Conductivity;
    if (c.Mhos) {
      EXPECT_FLOAT_EQ(*settings.ConductivityMhosPerMetre, *c.Mhos) << c.Conductivity;
    }
    EXPECT_EQ(GroundCardOf(settings), c.GroundCard) << c.Conductivity;
    // Every ground, perfect or finite, ends with the plane at kH.
    EXPECT_EQ(plane, Plane::kH);
  }
}

// A ground no antenna can stand on is refused, and the answers before stay.
TEST(NecInputAnswers, ImpossibleGroundsAreRefused) {
  NecInputSettings settings;
  PatternSet patterns;
  ASSERT_TRUE(TakeFrequency("14.2", settings, patterns));
  ASSERT_EQ(TakeHeight("0.5", settings, patterns), HeightAnswer::kOverGround);
  std::optional<Plane> plane = Plane::kE;
  ASSERT_EQ(TakeConductivity("5", settings, plane), ConductivityAnswer::kFiniteGround);
  ASSERT_TRUE(TakeDielectric("13", settings, plane));
  const NecInputSettings before = settings;
  for (const char* height : {"-1", "-.001"}) {
    EXPECT_EQ(TakeHeight(height, settings, patterns), HeightAnswer::kRefused) << height;
    EXPECT_EQ(patterns.AntennaHeight, 0.5) << height;
  }
  EXPECT_EQ(TakeConductivity("-5", settings, plane), ConductivityAnswer::kRefused);
  // A dielectric below 1 is refused. Together with the refused heights and conductivity, this
  // leaves the stored ground exactly as before.
  for (const char* dielectric : {"0", "-2", ".99"})
    EXPECT_FALSE(TakeDielectric(dielectric, settings, plane)) << dielectric;
  EXPECT_EQ(settings.HeightMetres, before.HeightMetres);
  EXPECT_EQ(settings.ConductivityMhosPerMetre, before.ConductivityMhosPerMetre);
  EXPECT_EQ(GroundCardOf(settings), GroundCardOf(before));
  // The limits themselves are grounds: a lossless one, and empty space's constant.
  EXPECT_EQ(TakeConductivity("0", settings, plane), ConductivityAnswer::kFiniteGround);
  EXPECT_TRUE(TakeDielectric("1", settings, plane));
  // The card holds the dielectric, then the conductivity:
  // "GN0,0,0,0,<dielectric>,<conductivity>,".
  EXPECT_EQ(GroundCardOf(settings), "GN0,0,0,0,1.0,0.0,");
}

TEST(NecInputAnswers, PlaneAndMaterial) {
  std::optional<Plane> plane = Plane::kH;
  // An empty answer selects E, and "h" selects H regardless of case.
  TakePlane("", plane);
  EXPECT_EQ(plane, Plane::kE);
  TakePlane("h", plane);
  EXPECT_EQ(plane, Plane::kH);

  NecInputSettings settings;
  TakeMaterial("a", settings);
  EXPECT_EQ(settings.WireSiemensPerMetre, 4.31e7);
  EXPECT_EQ(LoadingCardOf(settings), "LD5,0,0,0,4.310E+07,");
  TakeMaterial("C", settings);
  EXPECT_EQ(LoadingCardOf(settings), "LD5,0,0,0,5.800E+07,");
  // An earlier choice of metal does not stick.
  for (const char* answer : {"p", "P", ""}) {
    TakeMaterial("A", settings);
    // P, p or an empty answer clears the conductivity and drops the LD card, whatever was chosen
    // before.
    TakeMaterial(answer, settings);
    EXPECT_EQ(settings.WireSiemensPerMetre, std::nullopt) << answer;
    EXPECT_EQ(LoadingCardOf(settings), "") << answer;
  }
}

TEST(NecInputAnswers, ResetStartsAfresh) {
  NecInputSettings settings;
  NecDeck deck;
  PatternSet patterns;
  settings.CommentLines(16) = "CM x";
  settings.GroundKind = NecInputSettings::Ground::kReal;
  settings.HeightMetres = 10.5f;
  settings.ConductivityMhosPerMetre = 0.005f;
  settings.DielectricText = "13.0";
  deck.CommentLines(1) = "CM x";
  deck.WireCards(44) = "GW44";
  deck.LoadingCard = "LD5";
  deck.PatternCard = "RP";
  patterns.FrequencyText = "14.0";
  patterns.AntennaHeight = 0.5;
  patterns.Wavelength = 21;
  // The reset clears the comment lines, ground, height, conductivity, dielectric text, all deck
  // cards, the antenna height and the wavelength.
  ResetNecInput(settings, deck, patterns);
  EXPECT_EQ(settings.CommentLines(16), "");
  EXPECT_EQ(GroundCardOf(settings) + settings.DielectricText, "");
  EXPECT_EQ(settings.HeightMetres, std::nullopt);
  EXPECT_EQ(settings.ConductivityMhosPerMetre, std::nullopt);
  EXPECT_EQ(deck.CommentLines(1) + deck.WireCards(44) + deck.LoadingCard + deck.PatternCard, "");
  EXPECT_EQ(patterns.AntennaHeight, 0);
  EXPECT_EQ(patterns.Wavelength, 0);
  EXPECT_EQ(patterns.FrequencyText, "14.0");  // kept for a later Save Plot Data
}

}  // namespace
}  // namespace lobemap
