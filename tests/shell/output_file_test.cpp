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
    rig_.program.state.FileKind = FileKind::kNecInput;
    rig_.program.state.CurrentFileName = "BEAM.INP";
  }

  // Runs `run` until it returns or waits for input that is not queued.
  bool RanOut(const std::function<void()>& run) {
    try {
      run();
    } catch (const ProgramExit&) {
      return true;
    }
    return false;
  }

  void AskName(const std::string& keys, const std::string& bytes = "DECK\r\n") {
    rig_.Play(keys);
    AskOutputName(rig_.program, [bytes] { return bytes; });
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
  EXPECT_EQ(rig_.program.state.CurrentDirectory, rig_.Path());
}

// The proposal is one Enter takes: only characters the prompt takes, cut on
// whole characters.
TEST(ProposedOutputName, IsANameThePromptTakes) {
  struct Case {
    std::string current, proposed;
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
    EXPECT_EQ(ProposedOutputName(c.current, 8), c.proposed) << c.current;
  }
}

TEST_F(OutputFileTest, EnterTakesTheProposalOfAnAwkwardName) {
  rig_.program.state.CurrentFileName = "name with spaces.INP";
  AskName("key Enter");
  EXPECT_EQ(rig_.Read("name_wit.NEC"), "DECK\r\n");
}

TEST_F(OutputFileTest, PlotDataGoesThroughTheSamePrompt) {
  rig_.program.state.FileKind = FileKind::kPlotData;
  rig_.program.state.CurrentFileName = "ANT20.OUT";
  EXPECT_TRUE(RanOut([&] { AskOutputName(rig_.program, [] { return std::string("x"); }); }));
  EXPECT_TRUE(Showing("Enter Filename [.PLD]  ANT20    "));
  rig_.Play("key Enter");
  AskOutputName(rig_.program, [] { return std::string("  14.200\r\n"); });
  EXPECT_EQ(rig_.Read("ANT20.PLD"), "  14.200\r\n");
}

TEST_F(OutputFileTest, EscWritesNothing) {
  AskName("type X\nkey Esc");
  EXPECT_FALSE(rig_.Exists("X.NEC"));
  EXPECT_FALSE(rig_.Exists("BEAM.NEC"));
  EXPECT_TRUE(testing::RowHas(rig_.program.pc.Text(), 25, 37, "Hit <ALT>"));
}

TEST_F(OutputFileTest, AnExistingFileIsReplacedOnlyAfterYes) {
  rig_.Write("ANT.NEC", "other");
  rig_.Write("BEAM.NEC", "old");
  rig_.Write("beam.nec", "same name in other case");
  EXPECT_TRUE(RanOut([&] { AskName("key Enter"); }));
  EXPECT_TRUE(Showing("BEAM.NEC Exists...Overwrite ?"));
  EXPECT_EQ(rig_.front.ErrorSounds(), 1);
  EXPECT_EQ(rig_.program.state.FileList[1], "ANT.NEC");
  EXPECT_EQ(rig_.Read("BEAM.NEC"), "old");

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
    std::optional<FileStatus> status;
    std::string name;
    const char* message;
  } cases[] = {
      {FileStatus::NoSpace, "A.NEC", "Disk full"},
      {FileStatus::Permission, "A.NEC", "Path/file access error"},
      {FileStatus::IoError, "A.NEC", "Disk media error"},
      {FileStatus::BadName, "A.NEC", "Bad filename"},
      {FileStatus::NotFound, "A.NEC", "Disk error"},
      {FileStatus::Other, "A.NEC", "Disk error"},
      {std::nullopt, ".NEC", "Bad filename"},  // the empty answer
      {std::nullopt, "  A.NEC", "Bad filename"},
  };
  for (const auto& c : cases) {
    ProgramRig rig;
    rig.program.state.FileKind = FileKind::kNecInput;
    rig.program.pc.Disk().SimulateWriteFailure(c.status);
    bool ran_out = false;
    try {
      SaveOutputFile(rig.program, c.name, [] { return std::string("DECK"); });
    } catch (const ProgramExit&) {
      ran_out = true;
    }
    ASSERT_TRUE(ran_out) << c.message;
    bool shown = false;
    for (int row = 7; row <= 9; ++row) {
      shown = shown || RowText(rig.LastScreen(), row).find(std::string("  ") + c.message + " ") !=
                           std::string::npos;
    }
    EXPECT_TRUE(shown) << c.message;
    EXPECT_EQ(rig.front.ErrorSounds(), 1) << c.message;
    rig.program.pc.Disk().SimulateWriteFailure(std::nullopt);
    EXPECT_FALSE(rig.Exists(c.name)) << c.message;
  }
}

TEST_F(OutputFileTest, AFailingProducerIsAWriteError) {
  rig_.Play("key Enter");  // OK in the alert
  EXPECT_FALSE(SaveOutputFile(rig_.program, "A.PLD",
                              []() -> std::string { throw RunTimeError(error::kOverflow); }));
  EXPECT_FALSE(rig_.Exists("A.PLD"));
  EXPECT_EQ(rig_.front.ErrorSounds(), 1);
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
