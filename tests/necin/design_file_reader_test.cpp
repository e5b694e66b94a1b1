#include "necin/design_file_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/run_time_error.h"

namespace lobemap {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(LOBEMAP_SOURCE_DIR) + "/tests/fixtures/designs/" + name,
                   std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Reads into `design`, which keeps what it held when the file fails.
bool Read(const std::string& text, DesignData& design) {
  MemorySource source(text);
  Result<DesignData> read = ReadDesignFile(source);
  if (read) design = *read;
  return read.Ok();
}

// A record of n elements, one item per line; every value names its place.
std::string Record(const std::string& count, int n, const std::string& units = "E") {
  std::string text = count + "\r\n" + units + "\r\n";
  for (int row = 1; row <= 3; ++row) {
    for (int e = 1; e <= n; ++e) text += std::to_string(row) + "." + std::to_string(e) + "\r\n";
  }
  return text + "0\r\n0\r\n";
}

TEST(DesignFileReader, ReadsOneItemPerLine) {
  DesignData design;
  ASSERT_TRUE(Read(Fixture("YAGI3.INP"), design));
  EXPECT_EQ(design.ElementCount, 3);
  EXPECT_EQ(design.UnitsCode, "E");
  const double expected[3][3] = {{35.4, 33.6, 32.0}, {0, 8.5, 17.0}, {1.0, 1.0, 1.0}};
  for (int row = 1; row <= 3; ++row) {
    for (int e = 1; e <= 3; ++e) EXPECT_EQ(design.DesignTable(row, e), expected[row - 1][e - 1]);
  }
}

TEST(DesignFileReader, OneLineWithCommasReadsLikeOneItemPerLine) {
  DesignData one_line, per_line;
  ASSERT_TRUE(Read(Fixture("EXAMPLE.INP"), one_line));
  ASSERT_TRUE(
      Read("3\r\nE\r\n17.4\r\n16.6\r\n15.9\r\n0\r\n6.5\r\n13.8\r\n.5\r\n.5\r\n.5\r\n0\r\n0\r\n",
           per_line));
  EXPECT_EQ(one_line.ElementCount, 3);
  EXPECT_EQ(one_line.UnitsCode, per_line.UnitsCode);
  for (int row = 1; row <= 3; ++row) {
    for (int e = 1; e <= 3; ++e) {
      EXPECT_EQ(one_line.DesignTable(row, e), per_line.DesignTable(row, e)) << row << "," << e;
    }
  }
  EXPECT_EQ(one_line.DesignTable(2, 3), 13.8);
}

TEST(DesignFileReader, FailsOnBrokenFiles) {
  const std::string ends = "the file ends inside a record";
  const std::string count = "the element count is no 16-bit integer";
  const std::string units = "the units code is not E, M, I or C";
  const struct {
    const char* What;
    std::string Text;
    std::string Why;
  } cases[] = {
      {"empty file", "", "no record"},
      {"ends inside the lengths", "3,E,17.4,16.6", ends},
      {"ends before the two closing items", "1,E,1,2,3,0", ends},
      {"empty line after a complete record", Record("3", 3) + "\r\n", ends},
      {"45 elements", Record("45", 45), "more than 44 elements"},
      {"count above 16 bits", "32768,E,0,0", count},
      {"count below 16 bits", "-32769,E,0,0", count},
      {"count beyond a double", "1E999,E,0,0", count},
      {"unknown units code", Record("3", 3, "F"), units},
      {"no units code at all", Record("3", 3, ""), units},
      {"units code with a second letter", Record("3", 3, "EM"), units},
  };
  for (const auto& c : cases) {
    MemorySource source(c.Text);
    const Result<DesignData> read = ReadDesignFile(source);
    ASSERT_FALSE(read) << c.What;
    EXPECT_EQ(read.Why(), c.Why) << c.What;
  }
}

TEST(DesignFileReader, EveryReadStartsFromACleanRecord) {
  DesignData design;
  // No record at all is no design (and so nothing of a design before can
  // pass for this file's).
  for (const char* empty : {"", "\x1A",
                            "\x1A"
                            "3,E,1,2,3,4,5,6,7,8,9,0,0"}) {
    MemorySource source(empty);
    EXPECT_FALSE(ReadDesignFile(source)) << "empty file read as a design";
  }
  ASSERT_TRUE(Read(Record("5", 5, "M"), design));
  ASSERT_TRUE(Read(Record("2", 2), design));
  EXPECT_EQ(design.UnitsCode, "E");
  EXPECT_EQ(design.DesignTable(1, 3), std::nullopt);  // not left over from the five elements
  EXPECT_EQ(design.DesignTable(3, 5), std::nullopt);
}

TEST(DesignFileReader, CtrlZEndsTheFile) {
  DesignData design;
  ASSERT_TRUE(Read(Fixture("YAGI3.INP") + "\x1A", design));
  EXPECT_EQ(design.DesignTable(3, 3), 1.0);
  // Whatever follows it is not read, not even a broken second record.
  ASSERT_TRUE(Read(Fixture("YAGI3.INP") + "\x1A" + "7,M,1\r\n", design));
  EXPECT_EQ(design.ElementCount, 3);
  // A Ctrl-Z inside a record cuts it short.
  EXPECT_FALSE(Read("3,E,17.4\x1A,16.6,15.9,0,6.5,13.8,.5,.5,.5,0,0", design));
}

TEST(DesignFileReader, ReadsFortyFourElementsAndCountsAtTheLimits) {
  DesignData design;
  ASSERT_TRUE(Read(Record("44", 44), design));
  EXPECT_EQ(design.ElementCount, 44);
  EXPECT_EQ(design.DesignTable(1, 44), 1.44);
  EXPECT_EQ(design.DesignTable(3, 44), 3.44);

  // No table items are read for a count of 0 or less; the dialogue deals with it.
  ASSERT_TRUE(Read("0,E,x,y", design));
  EXPECT_EQ(design.ElementCount, 0);
  ASSERT_TRUE(Read("-32768,E,x,y", design));
  EXPECT_EQ(design.ElementCount, -32768);
}

TEST(DesignFileReader, RoundsTheCountHalfToEven) {
  DesignData design;
  ASSERT_TRUE(Read(Record("3.5", 4), design));
  EXPECT_EQ(design.ElementCount, 4);
  ASSERT_TRUE(Read(Record("2.5", 2), design));
  EXPECT_EQ(design.ElementCount, 2);
  // 2.5 elements must not swallow a third element's items: this record is one short for 3.
  EXPECT_FALSE(Read(Record("3.5", 3), design));
}

TEST(DesignFileReader, MatchesUnitsCodeWithoutCaseOrBlanks) {
  const struct {
    const char* Raw;
    const char* Stored;
  } cases[] = {{"e", "E"}, {" E ", "E"}, {"\"m \"", "M"}, {"i", "I"}, {"C", "C"}};
  for (const auto& c : cases) {
    DesignData design;
    ASSERT_TRUE(Read(Record("1", 1, c.Raw), design)) << c.Raw;
    EXPECT_EQ(design.UnitsCode, c.Stored) << c.Raw;
  }
}

TEST(DesignFileReader, LastRecordCountsAndLeavesHigherColumnsAlone) {
  DesignData design;
  ASSERT_TRUE(Read("3,E,a,b,c,d,e,f,g,h,i,0,0\r\n2,M,1,2,3,4,5,6,0,0\r\n", design));
  EXPECT_EQ(design.ElementCount, 2);
  EXPECT_EQ(design.UnitsCode, "M");
  EXPECT_EQ(design.DesignTable(1, 1), 1);
  EXPECT_EQ(design.DesignTable(2, 2), 4);
  EXPECT_EQ(design.DesignTable(3, 2), 6);
  EXPECT_EQ(design.DesignTable(1, 3), 0);  // "c" from the first record, never used

  // The units code that decides is the last one.
  EXPECT_TRUE(Read("1,X,1,2,3,0,0\r\n1,I,1,2,3,0,0\r\n", design));
  EXPECT_FALSE(Read("1,I,1,2,3,0,0\r\n1,X,1,2,3,0,0\r\n", design));
}

// A number beyond a double does not stop the file from loading: it is the
// overflow error only when a deck needs it.
TEST(DesignFileReader, ANumberBeyondADoubleIsKeptAsNone) {
  DesignData design;
  ASSERT_TRUE(Read("2,M,1E999,2,3,4,5,6,0,0", design));
  EXPECT_EQ(design.DesignTable(1, 1), std::nullopt);
  EXPECT_EQ(design.DesignTable(2, 1), 3);
}

TEST(DesignFileReader, TableIndicesAreChecked) {
  DesignData design;
  for (auto [row, element] : {std::pair{0, 1}, {4, 1}, {1, 0}, {1, 45}}) {
    try {
      design.DesignTable(row, element);
      ADD_FAILURE() << row << "," << element;
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.Code(), error::kSubscriptOutOfRange);
    }
  }
}

TEST(UnitFactors, AreTheSinglePrecisionConstantsOfEachCode) {
  const struct {
    const char* Code;
    float Position, HalfLength, Radius;
  } rows[] = {
      {"E", 0.3048f, 0.1524f, 0.0127f},
      {"M", 1.0f, 0.5f, 0.005f},
      {"I", 0.0254f, 0.0127f, 0.0127f},
      {"C", 0.01f, 0.005f, 0.005f},
  };
  for (const auto& row : rows) {
    DesignData design;
    design.UnitsCode = row.Code;
    UnitFactors factors;
    SetUnitFactors(design, factors);
    EXPECT_EQ(factors.PositionFactor, static_cast<double>(row.Position)) << row.Code;
    EXPECT_EQ(factors.HalfLengthFactor, static_cast<double>(row.HalfLength)) << row.Code;
    EXPECT_EQ(factors.RadiusFactor, static_cast<double>(row.Radius)) << row.Code;
  }
  UnitFactors feet;
  DesignData design;
  design.UnitsCode = "E";
  SetUnitFactors(design, feet);
  EXPECT_EQ(feet.PositionFactor, 0.30480000376701355);

  // A code of none of the four keeps what was set before.
  design.UnitsCode = "X";
  SetUnitFactors(design, feet);
  EXPECT_EQ(feet.HalfLengthFactor, static_cast<double>(0.1524f));
}

}  // namespace
}  // namespace lobemap
