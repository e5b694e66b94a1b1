/*
 * Tests the prompt that asks for an output file name and the save behind it. It covers the name
 * proposed from the current file, the extension set by the file kind (.NEC for NEC input, .PLD for
 * plot data), the overwrite question and the alerts for failed writes. Each test queues keys on a
 * ProgramRig. It then calls AskOutputName or SaveOutputFile with a producer lambda that returns
 * the bytes to write, and inspects the rig's directory and screens.
 */
#include "shell/output_file.h"

#include <gtest/gtest.h>

#include <string>

#include "core/run_time_error.h"
#include "program_rig.h"

namespace lobemap {
namespace {

using testing::ProgramRig;
using testing::RowText;

class OutputFileTest : public ::testing::Test {
 protected:
  OutputFileTest() {
    rig_.State.State.FileKind = FileKind::kNecInput;
    rig_.State.State.CurrentFileName = "BEAM.INP";
  }

  // Runs `run` until it returns or waits for input that is not queued.
  bool RanOut(const std::function<void()>& run) {
    // When the code waits for a key that is not queued, the rig ends it with ProgramExit. Catching
    // that here lets a test look at the screen the prompt stopped on.
    try {
      run();
    } catch (const ProgramExit&) {
      return true;
    }
    return false;
  }

  void AskName(const std::string& keys, const std::string& bytes = "DECK\r\n") {
    rig_.Play(keys);
    AskOutputName(rig_.State, [bytes] { return bytes; });
    // Every queued key must be taken, so a prompt that asked fewer questions than the keys answer
    // fails here.
    EXPECT_FALSE(rig_.Pending());
  }

  // Whether the screen being waited on shows `text` anywhere on rows 2..24.
  bool Showing(const std::string& text) {
    for (int row = 2; row <= 24; ++row) {
      if (RowText(rig_.LastScreen(), row).find(text) != std::string::npos) return true;
    }
    return false;
  }

  ProgramRig rig_;
};

TEST_F(OutputFileTest, EnterTakesTheProposedName) {
  AskName("key Enter");
  EXPECT_EQ(rig_.Read("BEAM.NEC"), "DECK\r\n");
  EXPECT_EQ(rig_.State.State.CurrentDirectory, rig_.Path());
}

// The proposal is one Enter takes: only characters the prompt takes, cut on
// whole characters.
TEST(ProposedOutputName, IsANameThePromptTakes) {
  struct Case {
    std::string Current, Proposed;
  };
  for (const Case& c : {
           Case{"BEAM.INP", "BEAM"},
           Case{"ANTENNA20.OUT", "ANTENNA2"},
           Case{"name with spaces.OUT", "name_wit"},
           Case{"abcdefg\u00DC.OUT", "abcdefg_"},
           Case{"\u00DCber.OUT", "_ber"},
           Case{"a.b.OUT", "a_b"},
           Case{".OUT", ""},
           Case{"X", ""},
       }) {
    // 8 is the length limit passed in. The two-byte Ü counts as one character and becomes '_', so
    // "abcdefgÜ.OUT" still proposes 8 characters. A name with no dot, like "X", proposes nothing.
    EXPECT_EQ(ProposedOutputName(c.Current, 8), c.Proposed) << c.Current;
  }
}

TEST_F(OutputFileTest, EnterTakesTheProposalOfAnAwkwardName) {
  rig_.State.State.CurrentFileName = "name with spaces.INP";
  AskName("key Enter");
  EXPECT_EQ(rig_.Read("name_wit.NEC"), "DECK\r\n");
}

TEST_F(OutputFileTest, PlotDataGoesThroughTheSamePrompt) {
  rig_.State.State.FileKind = FileKind::kPlotData;
  rig_.State.State.CurrentFileName = "ANT20.OUT";
  EXPECT_TRUE(RanOut([&] { AskOutputName(rig_.State, [] { return std::string("x"); }); }));
  // For plot data the prompt shows .PLD and offers the proposal ANT20 in the name field.
  EXPECT_TRUE(Showing("Enter Filename [.PLD]  ANT20    "));
  rig_.Play("key Enter");
  AskOutputName(rig_.State, [] { return std::string("  14.200\r\n"); });
  EXPECT_EQ(rig_.Read("ANT20.PLD"), "  14.200\r\n");
}

TEST_F(OutputFileTest, EscWritesNothing) {
  AskName("type X\nkey Esc");
  EXPECT_FALSE(rig_.Exists("X.NEC"));
  EXPECT_FALSE(rig_.Exists("BEAM.NEC"));
  EXPECT_TRUE(testing::RowHas(rig_.State.Machine.Text(), 25, 37, "Hit <ALT>"));
}

TEST_F(OutputFileTest, AnExistingFileIsReplacedOnlyAfterYes) {
  rig_.Write("ANT.NEC", "other");
  rig_.Write("BEAM.NEC", "old");
  // beam.nec differs from BEAM.NEC only in case, and the test expects it to keep its bytes through
  // the overwrite.
  rig_.Write("beam.nec", "same name in other case");
  // With BEAM.NEC present, Enter on the proposal raises the overwrite question with one error
  // sound and waits there, writing nothing yet.
  EXPECT_TRUE(RanOut([&] { AskName("key Enter"); }));
  EXPECT_TRUE(Showing("BEAM.NEC Exists...Overwrite ?"));
  EXPECT_EQ(rig_.Front.ErrorSounds(), 1);
  EXPECT_EQ(rig_.State.State.FileList[1], "ANT.NEC");
  EXPECT_EQ(rig_.Read("BEAM.NEC"), "old");

  // Both Tab to NO and Esc decline the overwrite. Only Enter on the default YES replaces the file.
  AskName("key Enter\nkey Tab\nkey Enter");  // NO
  EXPECT_EQ(rig_.Read("BEAM.NEC"), "old");
  AskName("key Enter\nkey Esc");
  EXPECT_EQ(rig_.Read("BEAM.NEC"), "old");
  AskName("key Enter\nkey Enter");  // YES
  EXPECT_EQ(rig_.Read("BEAM.NEC"), "DECK\r\n");
  EXPECT_EQ(rig_.Read("beam.nec"), "same name in other case");

  AskName("type NEW\nkey Enter");  // no question for a new name
  EXPECT_EQ(rig_.Read("NEW.NEC"), "DECK\r\n");
}

TEST_F(OutputFileTest, WriteErrorsShowTheirMessage) {
  const struct {
    std::optional<FileStatus> Status;
    std::string Name;
    const char* Message;
  } cases[] = {
      {FileStatus::kNoSpace, "A.NEC", "Disk full"},
      {FileStatus::kPermission, "A.NEC", "Path/file access error"},
      {FileStatus::kIoError, "A.NEC", "Disk media error"},
      {FileStatus::kBadName, "A.NEC", "Bad filename"},
      {FileStatus::kNotFound, "A.NEC", "Disk error"},
      {FileStatus::kOther, "A.NEC", "Disk error"},
      {std::nullopt, ".NEC", "Bad filename"},  // the empty answer
      {std::nullopt, "  A.NEC", "Bad filename"},
  };
  // Each case gets a fresh rig, so the simulated failure and the error-sound count do not carry
  // over. SaveOutputFile shows the alert and waits for a key, which ends the call with
  // ProgramExit.
  for (const auto& c : cases) {
    ProgramRig rig;
    rig.State.State.FileKind = FileKind::kNecInput;
    rig.State.Machine.Disk().SimulateWriteFailure(c.Status);
    bool ran_out = false;
    try {
      SaveOutputFile(rig.State, c.Name, [] { return std::string("DECK"); });
    } catch (const ProgramExit&) {
      ran_out = true;
    }
    ASSERT_TRUE(ran_out) << c.Message;
    bool shown = false;
    // The message is looked for on rows 7 to 9, with two spaces before it and one after.
    for (int row = 7; row <= 9; ++row) {
      shown = shown || RowText(rig.LastScreen(), row).find(std::string("  ") + c.Message + " ") !=
                           std::string::npos;
    }
    EXPECT_TRUE(shown) << c.Message;
    EXPECT_EQ(rig.Front.ErrorSounds(), 1) << c.Message;
    // The simulated failure is cleared before the directory is checked, so the check shows whether
    // any file was left.
    rig.State.Machine.Disk().SimulateWriteFailure(std::nullopt);
    EXPECT_FALSE(rig.Exists(c.Name)) << c.Message;
  }
}

TEST_F(OutputFileTest, AFailingProducerIsAWriteError) {
  rig_.Play("key Enter");  // OK in the alert
  // An exception from the producer counts as a failed write. SaveOutputFile shows the alert,
  // returns false once Enter closes it, and makes no file.
  EXPECT_FALSE(SaveOutputFile(rig_.State, "A.PLD",
                              []() -> std::string { throw RunTimeError(error::kOverflow); }));
  EXPECT_FALSE(rig_.Exists("A.PLD"));
  EXPECT_EQ(rig_.Front.ErrorSounds(), 1);
  EXPECT_FALSE(rig_.Pending()) << "the alert took the Enter";
}

TEST_F(OutputFileTest, AnEmptyAnswerIsABadFilename) {
  // The refused point empties the offered name.
  EXPECT_TRUE(RanOut([&] { AskName("type .\nkey Enter"); }));
  EXPECT_TRUE(Showing("  Bad filename "));
  EXPECT_FALSE(rig_.Exists(".NEC"));
}

}  // namespace
}  // namespace lobemap
