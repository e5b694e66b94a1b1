#include "shell/create_nec_input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/run_time_error.h"
#include "necin/design_file_reader.h"
#include "program_rig.h"
#include "support/printers.h"

namespace lobemap {
namespace {

using testing::ProgramRig;
using testing::ReadFixtureFile;
using testing::RowHas;

// The comment window, "NO" to "Another?", and the answers of the worked example
// up to the kernel.
const std::string kUpToKernel =
    "type TEST RUN1\nkey Enter\nkey Tab\nkey Enter\n"
    "type 14.2\nkey Enter\nkey Enter\ntype 11\nkey Enter\ntype 2\nkey Enter\ntype N\nkey Enter\n";
// The answers after the kernel: height 0.5 over perfect ground, aluminium.
const std::string kHalfWaveUpAluminium = "type 0.5\nkey Enter\nkey Enter\ntype A\nkey Enter\n";
// A key for the preview's wait, and Enter to take the proposed file name.
const std::string kPreviewAndSave = "key Space\nkey Enter\n";

class CreateNecInputTest : public ::testing::Test {
 protected:
  CreateNecInputTest() {
    const std::string design = ReadFixtureFile("designs/EXAMPLE.INP");
    MemorySource source(design);
    Result<DesignData> read = ReadDesignFile(source);
    EXPECT_TRUE(read);
    if (read) rig_.State.Design = *read;
    rig_.State.State.CurrentFileName = "EXAMPLE.INP";
  }

  // Runs the dialogue on the keys; returns the deck written, "" for none.
  std::string Run(const std::string& keys) {
    rig_.Play(keys);
    CreateNecInput(rig_.State);
    EXPECT_FALSE(rig_.Pending()) << "keys left over";
    return rig_.Exists("EXAMPLE.NEC") ? rig_.Read("EXAMPLE.NEC") : "";
  }

  ProgramRig rig_;
};

TEST_F(CreateNecInputTest, WorkedExampleIsWrittenUnderTheDesignName) {
  EXPECT_EQ(Run(kUpToKernel + kHalfWaveUpAluminium + kPreviewAndSave),
            ReadFixtureFile("decks/WORKED.NEC"));
  const Program& p = rig_.State;
  // What later plots and Save Plot Data take from the dialogue.
  EXPECT_EQ(p.Pattern.FrequencyText, "14.2");
  EXPECT_EQ(p.Pattern.AntennaHeight, 0.5);
  EXPECT_EQ(p.State.PlaneLetter, Plane::kH);
  EXPECT_EQ(p.State.FileKind, FileKind::kNecInput);
}

TEST_F(CreateNecInputTest, RefusedAnswersSoundAndAskAgain) {
  // Frequencies of 0 and below, even segments (with their message), too many
  // segments, an element the design does not have, element 0, and no kernel answer.
  const std::string deck =
      Run("type TEST RUN1\nkey Enter\nkey Tab\nkey Enter\n"
          "type 0\nkey Enter\ntype -14.2\nkey Enter\ntype 14.2\nkey Enter\nkey Enter\n"
          "type 10\nkey Enter\ntype 51\nkey Enter\ntype 11\nkey Enter\n"
          "type 4\nkey Enter\ntype 0\nkey Enter\ntype 2\nkey Enter\n"
          "key Enter\ntype N\nkey Enter\n" +
          kHalfWaveUpAluminium + kPreviewAndSave);
  EXPECT_EQ(deck, ReadFixtureFile("decks/WORKED.NEC"));
  // Seven refusals and the preview's "Hit any key".
  EXPECT_EQ(rig_.Front.ErrorSounds(), 8);
  EXPECT_TRUE(rig_.Front.Showed(12, 21, "  No. of Segments/Ele. Must be ODD integer "));
}

TEST_F(CreateNecInputTest, ImpossibleGroundsSoundAndAskAgain) {
  // A height below the ground, a negative conductivity, dielectric constants
  // below 1; then a real ground.
  const std::string deck =
      Run(kUpToKernel +
          "type -1\nkey Enter\ntype 0.5\nkey Enter\ntype -5\nkey Enter\ntype 5\nkey Enter\n"
          "type 0\nkey Enter\ntype -2\nkey Enter\ntype 13\nkey Enter\ntype A\nkey Enter\n" +
          kPreviewAndSave);
  EXPECT_NE(deck.find("GN0,0,0,0,13.0,.005,"), std::string::npos) << deck;
  EXPECT_NE(deck.find("GW1,11,0.0,-2.65176,10.55609,"), std::string::npos) << deck;
  // Four refusals and the preview's "Hit any key".
  EXPECT_EQ(rig_.Front.ErrorSounds(), 5);
}

TEST_F(CreateNecInputTest, EscAtTheFrequencyStartsAgainWithoutTheComments) {
  const std::string deck =
      Run("type OLD\nkey Enter\nkey Tab\nkey Enter\nkey Esc\n"
          "type NEW\nkey Enter\nkey Tab\nkey Enter\n"
          "type 14.2\nkey Enter\nkey Enter\ntype 11\nkey Enter\ntype 2\nkey Enter\ntype N\nkey "
          "Enter\n" +
          kHalfWaveUpAluminium + kPreviewAndSave);
  EXPECT_EQ(deck.find("OLD"), std::string::npos);
  EXPECT_EQ(deck.substr(0, 30), "CM" + std::string(24, ' ') + "NEW\r");
}

TEST_F(CreateNecInputTest, EscGoesBackToTheStepBefore) {
  const struct {
    const char* What;
    std::string Keys;  // after the kernel
    std::vector<std::string> Present, Absent;
  } cases[] = {
      {"material back to the plane in free space",
       "type 0\nkey Enter\nkey Enter\nkey Esc\ntype H\nkey Enter\ntype P\nkey Enter\n",
       {"RP0,181,1,1001,-90.0,0.0,1.0,0.0,", "GW1,11,0.0,-2.65176,0.0,"},
       {"LD5", "GN"}},
      {"material back to the conductivity over perfect ground",
       "type 0.5\nkey Enter\nkey Enter\nkey Esc\ntype 5\nkey Enter\ntype 13\nkey Enter\n"
       "type C\nkey Enter\n",
       {"GN0,0,0,0,13.0,.005,", "LD5,0,0,0,5.800E+07,"},
       {"GN1"}},
      {"material back to the dielectric over finite ground",
       "type 0.5\nkey Enter\ntype 5\nkey Enter\ntype 13\nkey Enter\nkey Esc\n"
       "type 20\nkey Enter\ntype A\nkey Enter\n",
       {"GN0,0,0,0,20.0,.005,", "LD5,0,0,0,4.310E+07,"},
       {"13.0"}},
      {"plane back to the height",
       "type 0\nkey Enter\nkey Esc\n" + kHalfWaveUpAluminium,
       {"GN1,0,0,0,", "10.55609"},
       {}},
      {"dielectric and conductivity back to the height, then free space",
       "type 0.5\nkey Enter\ntype 5\nkey Enter\ntype 13\nkey Enter\nkey Esc Esc Esc\n"
       "type 0\nkey Enter\ntype E\nkey Enter\ntype A\nkey Enter\n",
       {"RP0,1,181,1001,90.0,0.0,0.0,1.0,", "GW3,11,4.20624,-2.42316,0.0,"},
       {"GN", "10.55609"}},
      {"height back to the driven element",
       "key Esc\ntype 3\nkey Enter\ntype Y\nkey Enter\n" + kHalfWaveUpAluminium,
       {"EX0,3,6,00,", "GE0\r\nEK\r\nGN1,0,0,0,\r\n"},
       {}},
  };
  for (const auto& c : cases) {
    ProgramRig& rig = rig_;
    rig.Play(kUpToKernel + c.Keys + kPreviewAndSave);
    CreateNecInput(rig.State);
    const std::string deck = rig.Exists("EXAMPLE.NEC") ? rig.Read("EXAMPLE.NEC") : "";
    std::filesystem::remove(rig.Path() + "/EXAMPLE.NEC");
    EXPECT_FALSE(rig.Pending()) << c.What;
    for (const std::string& text : c.Present) {
      EXPECT_NE(deck.find(text), std::string::npos) << c.What << ": " << text << "\n" << deck;
    }
    for (const std::string& text : c.Absent) {
      EXPECT_EQ(deck.find(text), std::string::npos) << c.What << ": " << text << "\n" << deck;
    }
  }
}

TEST_F(CreateNecInputTest, AbandoningWritesNothing) {
  EXPECT_EQ(Run("key Esc\n"), "");
  EXPECT_TRUE(RowHas(rig_.State.Machine.Text(), 25, 37, "Hit <ALT>"));
  EXPECT_EQ(Run("type A\nkey Enter\nkey Esc\n"), "");  // Esc at "Another?"
}

TEST_F(CreateNecInputTest, FifteenCommentLinesAtMost) {
  std::string keys;
  for (int i = 1; i <= 15; ++i) {
    keys += "type LINE " + std::to_string(i) + "\nkey Enter\nkey Enter\n";  // YES each time
  }
  // 15 comments, the frequency line and CE fill rows 3 to 19: the preview
  // pauses once the third wire card has reached row 22.
  const std::string deck = Run(keys +
                               "type 14.2\nkey Enter\nkey Enter\ntype 11\nkey Enter\ntype 2\nkey "
                               "Enter\ntype N\nkey Enter\n" +
                               kHalfWaveUpAluminium + "key Space\n" + kPreviewAndSave);
  EXPECT_NE(deck.find("LINE 15\r\nCM              Frequency"), std::string::npos) << deck;
  EXPECT_EQ(rig_.State.Settings.CommentLines(16), "");
  // "Writing a book?" comes with the error sound, then one per preview page.
  ASSERT_EQ(rig_.Front.ErrorSounds(), 3);
  const TextScreen& first_page = rig_.Front.AtErrorSound[1];
  EXPECT_TRUE(RowHas(first_page, 3, 1, "CM" + std::string(23, ' ') + "LINE 1 "));
  EXPECT_TRUE(RowHas(first_page, 22, 1, "GW3,11,"));
  const TextScreen& second_page = rig_.Front.AtErrorSound[2];
  EXPECT_TRUE(RowHas(second_page, 3, 1, "GE0 "));
  EXPECT_TRUE(RowHas(second_page, 4, 1, "GN1,0,0,0, "));
}

TEST_F(CreateNecInputTest, NoElementsIsADivisionByZero) {
  rig_.State.Design.ElementCount = 0;
  rig_.Play("type A\nkey Enter\nkey Tab\nkey Enter\ntype 14.2\nkey Enter\nkey Enter\n");
  try {
    CreateNecInput(rig_.State);
    ADD_FAILURE() << "no error";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Code(), error::kDivisionByZero);
  }
}

}  // namespace
}  // namespace lobemap
