#include "necout/nec_output_stream.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "necout/printout_number.h"
#include "necout/text_lines.h"

namespace lobemap {

namespace {

// Where the fields the reader needs stand in each layout. The classic
// printout is fixed-width and numbers may touch, so it is cut by columns;
// nec2c always puts a blank before a field, so its fields are the words.
struct Column {
  std::size_t Begin, End;
};
constexpr Column kClassicRow[] = {{0, 8}, {8, 17}, {17, 28}, {28, 36}, {36, 44}};
constexpr Column kClassicImpedance[] = {{60, 72}, {72, 84}};
constexpr Column kClassicWireZ1 = {28, 39};
constexpr std::size_t kNec2cImpedanceWord = 6;  // after tag, segment, voltage and current
constexpr std::size_t kNec2cWireZ1Word = 3;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A plain loop: find_first_not_of with a set of characters searches the set
// for every character of the line, and this runs on every line.
std::string_view Trimmed(std::string_view s) {
  std::size_t first = 0, last = s.size();
  while (first < last && IsBlank(s[first])) ++first;
  while (last > first && IsBlank(s[last - 1])) --last;
  return s.substr(first, last - first);
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

bool Contains(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

// A whole field as a finite number; nothing else may stand in it.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  if (!PrintoutNumber(Trimmed(text), value)) return std::nullopt;
  return value;
}

std::optional<double> ColumnNumber(std::string_view line, Column c) {
  if (line.size() < c.End) return std::nullopt;
  return Number(line.substr(c.Begin, c.End - c.Begin));
}

// The n-th blank-separated word of a line (from 0); empty when there is none.
std::string_view Word(std::string_view line, std::size_t n) {
  std::size_t pos = 0;
  for (;;) {
    pos = line.find_first_not_of(' ', pos);
    if (pos == std::string_view::npos) return {};
    const std::size_t end = std::min(line.find(' ', pos), line.size());
    if (n == 0) return line.substr(pos, end - pos);
    --n;
    pos = end;
  }
}

// The number after the first '=' or ':' of a line, up to the next blank.
std::optional<double> ValueAfterSign(std::string_view line) {
  const std::size_t sign = line.find_first_of("=:");
  if (sign == std::string_view::npos) return std::nullopt;
  return Number(Word(line.substr(sign + 1), 0));
}

// The words of a line joined by one blank, so that the same text printed
// with other spacing compares equal.
void AppendWords(std::string& out, std::string_view line) {
  for (std::size_t n = 0;; ++n) {
    const std::string_view word = Word(line, n);
    if (word.empty()) break;
    if (!out.empty()) out += ' ';
    out += word;
  }
}

// Section headings are framed by dashes in both layouts.
bool IsHeading(std::string_view text) {
  return text.size() > 2 && text.front() == '-' && text.back() == '-';
}

// A gain from the field strengths of its polarization components: the share
// of |E|^2 that one component carries, in dB of the total gain.
double ComponentGain(double total_db, double component, double other) {
  const double sum = component * component + other * other;
  if (component == 0 || !(sum > 0) || total_db <= kNoGainDb) return kNoGainDb;
  const double db = total_db + 10 * std::log10(component * component / sum);
  // The engine prints no gain for a power ratio below 1e-20.
  constexpr double kLeastGain = -200;
  return db < kLeastGain ? kNoGainDb : std::round(db * 100) / 100;
}

// Where the field strengths stand in a classic row (nec2c's are its last
// four words).
constexpr Column kClassicThetaField = {72, 87};
constexpr Column kClassicPhiField = {96, 111};

// Rows over ground stop at the horizon: the engine prints no theta beyond it.
constexpr double kHorizonThetaDeg = 90.01;

enum class State {
  kScanning,
  kFrequencyLine,    // after the frequency heading
  kEnvironment,      // lines of the antenna environment
  kExcitation,       // lines of the excitation section
  kInputParameters,  // the sources' lines
  kPatternHeading,   // between a pattern heading and its first row
  kPatternRows,
  kWireLine,     // the line after the structure table's heading
  kSegmentRows,  // the segmentation table
  kPatchRows,    // the surface patch table
  kLoadLines,    // the loading table
  kCurrentRows,  // a solution's currents
};

// The numbers of a line's first `count` words; empty when one is missing or
// not a number.
template <std::size_t count>
std::optional<std::array<double, count>> Numbers(std::string_view line) {
  std::array<double, count> values{};
  std::size_t pos = 0;
  for (std::size_t i = 0; i < count; ++i) {
    pos = line.find_first_not_of(' ', pos);
    if (pos == std::string_view::npos) return std::nullopt;
    const std::size_t end = std::min(line.find(' ', pos), line.size());
    const auto v = Number(line.substr(pos, end - pos));
    if (!v) return std::nullopt;
    values[i] = *v;
    pos = end;
  }
  return values;
}

int Whole(double v) { return static_cast<int>(std::lround(v)); }

// The part of a pattern card that sizes its tables.
struct PatternCard {
  bool Known = false;
  double Thetas = 0, Phis = 0, FirstTheta = 0, ThetaStep = 0;
};

class Reader {
 public:
  Reader(ByteSource& source, const SolutionHandler& handler) : lines_(source), handler_(handler) {}

  NecRead Run() {
    std::string_view line;
    while (problem_.empty() && !end_.Stopped && lines_.Next(line)) Take(line);
    if (problem_.empty() && !end_.Stopped) {
      if (state_ == State::kPatternRows) EndTable(true, {});
      if (problem_.empty() && in_block_) HandOver();
      if (problem_.empty() && !end_.Stopped && end_.BlockCount == 0) {
        problem_ = "no frequency block";
      }
    }
    if (!problem_.empty()) return {std::move(header_), Fail(std::move(problem_))};
    return {std::move(header_), end_};
  }

 private:
  void Take(std::string_view line) {
    // Most lines of a printout are pattern rows: they need nothing else.
    if (state_ == State::kPatternRows && AddRow(line)) return;
    const std::string_view text = Trimmed(line);
    switch (state_) {
      case State::kPatternRows:
        // A card that asks for the average gain alone prints it after blank lines.
        if (text.empty() && table_rows_ == 0) return;
        EndTable(!text.empty(), text);
        if (!problem_.empty()) return;
        break;
      case State::kFrequencyLine:
        if (text.empty()) return;
        state_ = State::kScanning;
        if (StartsWith(text, "FREQUENCY")) {
          StartBlock(text);
          return;
        }
        break;
      case State::kEnvironment:
        if (TakeEnvironment(text)) return;
        break;
      case State::kExcitation:
        if (TakeExcitation(text)) return;
        break;
      case State::kInputParameters:
        if (TakeInputParameters(line, text)) return;
        break;
      case State::kPatternHeading:
        if (text.empty()) return;
        if (!StartsWith(text, "DEGREES")) {
          TakePatternHeading(text);
          return;
        }
        StartTable();
        return;
      case State::kWireLine:
        state_ = State::kScanning;
        TakeWireLine(line);
        return;
      case State::kSegmentRows:
      case State::kPatchRows:
      case State::kLoadLines:
      case State::kCurrentRows:
        if (TakeTableLine(text)) return;
        break;
      case State::kScanning:
        break;
    }
    Scan(line, text);
  }

  void Scan(std::string_view line, std::string_view text) {
    if (text.empty()) return;
    const char first = text.front();
    if (first == '-') {
      if (Contains(text, "STRUCTURE SPECIFICATION")) {
        // Comment cards come before it: they cannot open a block.
        past_comments_ = true;
      } else if (past_comments_ && !in_block_ && Contains(text, "SEGMENTATION DATA")) {
        StartTableLines(State::kSegmentRows);
      } else if (past_comments_ && !in_block_ && Contains(text, "SURFACE PATCH DATA")) {
        StartTableLines(State::kPatchRows);
      } else if (past_comments_ && Contains(text, "FREQUENCY") && text.back() == '-') {
        state_ = State::kFrequencyLine;
      } else if (!in_block_) {
        return;
      } else if (Contains(text, "ANTENNA ENVIRONMENT")) {
        NewRunAfterPattern();
        state_ = State::kEnvironment;
        environment_lines_ = 0;
        block_.Environment = Surroundings{};
      } else if (Contains(text, "STRUCTURE IMPEDANCE LOADING")) {
        NewRunAfterPattern();
        block_.Loads.clear();
        StartTableLines(State::kLoadLines);
      } else if (Contains(text, "CURRENTS AND LOCATION")) {
        block_.Currents.clear();
        StartTableLines(State::kCurrentRows);
      } else if (Contains(text, "EXCITATION") && IsHeading(text)) {
        NewRunAfterPattern();
        state_ = State::kExcitation;
      } else if (Contains(text, "ANTENNA INPUT PARAMETERS")) {
        NewRunAfterPattern();
        state_ = State::kInputParameters;
        source_lines_ = 0;
      } else if (Contains(text, "RADIATION PATTERNS")) {
        state_ = State::kPatternHeading;
        printed_pattern_ = true;
        table_directive_ = false;
        table_major_minor_ = false;
      } else if (Contains(text, "RADIATED FIELDS NEAR GROUND")) {
        block_.HasSurfaceWaveTable = true;
        printed_pattern_ = true;
      }
      return;
    }
    if (Contains(text, "DATA CARD") && Contains(text, " RP ")) {
      TakePatternCard(text);
    } else if (!seen_wire_header_ && Contains(line, "X1") && Contains(line, "Z1")) {
      seen_wire_header_ = true;
      if (!layout_known_)
        SetLayout(Contains(line, "No:") ? NecLayout::kNec2c : NecLayout::kClassic);
      state_ = State::kWireLine;
    }
  }

  void StartTableLines(State state) {
    state_ = state;
    table_lines_ = 0;
  }

  // The rows of the structure's tables, the loading table and the currents:
  // lines of words and numbers between headings; anything else ends them.
  bool TakeTableLine(std::string_view text) {
    if (text.empty()) return true;
    if (IsHeading(text) || Contains(text, "DATA CARD")) {
      state_ = State::kScanning;
      return false;
    }
    Structure& structure = header_.Structure;
    bool row = false;
    switch (state_) {
      case State::kSegmentRows:
        // SEG X Y Z LENGTH ALPHA BETA RADIUS I- I I+ TAG
        if (const auto v = Numbers<12>(text); v && structure.Segments.size() < kMaxSegments) {
          Segment s =
              SegmentFromCentre(Whole((*v)[0]), Whole((*v)[11]), {(*v)[1], (*v)[2], (*v)[3]},
                                (*v)[4], (*v)[5], (*v)[6], (*v)[7]);
          // A free end, or a joint to another wire's segment, starts a wire.
          const int before = Whole((*v)[8]);
          s.StartsWire = before == 0 || before != s.Number - 1;
          structure.Segments.push_back(s);
          row = true;
        }
        break;
      case State::kPatchRows:
        // PATCH X Y Z NX NY NZ AREA T1X T1Y T1Z T2X T2Y T2Z
        if (const auto v = Numbers<14>(text); v && structure.Patches.size() < kMaxSegments) {
          const auto& n = *v;
          structure.Patches.push_back({Whole(n[0]),
                                       {n[1], n[2], n[3]},
                                       {n[4], n[5], n[6]},
                                       {n[8], n[9], n[10]},
                                       {n[11], n[12], n[13]},
                                       n[7]});
          row = true;
        }
        break;
      case State::kLoadLines:
        // TAG FROM THRU ..., or FROM THRU of absolute numbers; "ALL" loads every segment.
        if (const auto v = Numbers<3>(text)) {
          block_.Loads.push_back({Whole((*v)[0]), Whole((*v)[1]), Whole((*v)[2])});
        } else if (const auto w = Numbers<2>(text)) {
          block_.Loads.push_back({0, Whole((*w)[0]), Whole((*w)[1])});
        }
        return true;  // its heading lines and notes are passed over
      case State::kCurrentRows:
        // SEG TAG X Y Z LENGTH REAL IMAG MAGNITUDE PHASE
        if (const auto v = Numbers<10>(text); v && block_.Currents.size() < kMaxSegments) {
          block_.Currents.push_back({Whole((*v)[0]), (*v)[8], (*v)[9]});
          row = true;
        }
        break;
      default:
        break;
    }
    if (row) {
      ++table_lines_;
      return true;
    }
    // Heading lines come before the rows; after them the table is over.
    if (table_lines_ == 0) return true;
    state_ = State::kScanning;
    return false;
  }

  void SetLayout(NecLayout layout) {
    header_.Layout = layout;
    layout_known_ = true;
  }

  void TakeWireLine(std::string_view line) {
    const auto z = header_.Layout == NecLayout::kClassic ? ColumnNumber(line, kClassicWireZ1)
                                                         : Number(Word(line, kNec2cWireZ1Word));
    if (z) {
      header_.FirstWireHeight = *z;
      header_.HasFirstWire = true;
    }
  }

  // "RP  I1  NTH  NPH  XNDA  THETS  PHIS  DTH ...": what sizes its tables.
  void TakePatternCard(std::string_view text) {
    const std::string_view rest = text.substr(text.find(" RP ") + 4);
    const auto mode = Number(Word(rest, 0)), thetas = Number(Word(rest, 1)),
               phis = Number(Word(rest, 2)), first_theta = Number(Word(rest, 4)),
               theta_step = Number(Word(rest, 6));
    card_ = PatternCard{};
    if (mode && thetas && phis && *thetas >= 1 && *phis >= 1 && *thetas * *phis < 1e12) {
      card_.Known = true;
      card_.Thetas = std::floor(*thetas);
      card_.Phis = std::floor(*phis);
      card_.FirstTheta = first_theta.value_or(0);
      card_.ThetaStep = theta_step.value_or(0);
    }
  }

  // Rows the last pattern card gives in these surroundings; 0 when unknown.
  std::size_t ExpectedRows() const {
    if (!card_.Known) return 0;
    double thetas = card_.Thetas;
    if (block_.Environment.Ground != GroundKind::kFreeSpace) {
      thetas = 0;
      for (double k = 0; k < card_.Thetas; ++k) {
        if (card_.FirstTheta + k * card_.ThetaStep <= kHorizonThetaDeg) ++thetas;
      }
    }
    return static_cast<std::size_t>(thetas * card_.Phis);
  }

  // Surroundings carry over when a block does not print them again.
  void StartBlock(std::string_view text) {
    if (in_block_) {
      HandOver();
      if (end_.Stopped) return;
    }
    if (!layout_known_) SetLayout(Contains(text, "=") ? NecLayout::kClassic : NecLayout::kNec2c);
    const auto mhz = ValueAfterSign(text);
    if (!mhz) {
      problem_ = "unreadable frequency";
      return;
    }
    StartSolution(*mhz);
  }

  // The vectors keep their storage from solution to solution.
  void StartSolution(double mhz) {
    block_.FrequencyMhz = mhz;
    block_.Excitation = Excitation::kSources;
    block_.ExcitationPrinted.clear();
    block_.HasImpedance = false;
    block_.HasSourceLine = false;
    block_.FeedSegments.clear();
    block_.Currents.clear();
    block_.ResistanceOhms = 0;
    block_.ReactanceOhms = 0;
    block_.HasSurfaceWaveTable = false;
    block_.AverageGainOnly = false;
    block_.DirectiveGain = false;
    block_.Points.clear();
    block_.Tables.clear();
    printed_pattern_ = false;
    in_block_ = true;
  }

  // A section of a run printed after a pattern starts the next run at the
  // same frequency: another excitation, ground, loading or network.
  void NewRunAfterPattern() {
    if (!printed_pattern_) return;
    const double mhz = block_.FrequencyMhz;
    HandOver();
    if (end_.Stopped) return;
    StartSolution(mhz);
  }

  void HandOver() {
    in_block_ = false;
    ++end_.BlockCount;
    if (!handler_(header_, block_)) end_.Stopped = true;
  }

  bool TakeEnvironment(std::string_view text) {
    if (text.empty()) {
      // Blank lines separate the heading from the lines in the classic layout.
      if (environment_lines_ == 0) return true;
      state_ = State::kScanning;
      return true;
    }
    if (text.front() == '-') {
      state_ = State::kScanning;
      return false;
    }
    Surroundings& e = block_.Environment;
    if (environment_lines_++ == 0) e.ModelLine = std::string(text);
    AppendWords(e.Printed, text);
    if (Contains(text, "FREE SPACE")) {
      e.Ground = GroundKind::kFreeSpace;
    } else if (Contains(text, "PERFECT GROUND")) {
      e.Ground = GroundKind::kPerfect;
    } else if (Contains(text, "FINITE GROUND") || Contains(text, "GROUND SCREEN")) {
      e.Ground = GroundKind::kFinite;
    } else if (StartsWith(text, "RELATIVE DIELECTRIC CONST") && e.Dielectric == 0) {
      if (const auto v = ValueAfterSign(text)) e.Dielectric = *v;
    } else if (StartsWith(text, "CONDUCTIVITY") && e.Conductivity == 0) {
      if (const auto v = ValueAfterSign(text)) e.Conductivity = *v;
    }
    return true;
  }

  // The section names the kind of excitation; its lines tell one excitation
  // from another.
  bool TakeExcitation(std::string_view text) {
    if (IsHeading(text)) {
      state_ = State::kScanning;
      return false;
    }
    if (Contains(text, "PLANE WAVE")) {
      block_.Excitation = Excitation::kPlaneWave;
    } else if (Contains(text, "CURRENT SOURCE")) {
      block_.Excitation = Excitation::kCurrentSource;
    }
    AppendWords(block_.ExcitationPrinted, text);
    return true;
  }

  bool TakeInputParameters(std::string_view line, std::string_view text) {
    if (!text.empty() && text.front() == '-') {
      state_ = State::kScanning;
      return false;
    }
    if (Contains(text, "(WATTS)")) {
      source_line_next_ = true;
      return true;
    }
    if (!source_line_next_) return true;
    if (text.empty()) {
      // The sources' lines end at the first blank line after them.
      if (source_lines_ == 0) return true;
      source_line_next_ = false;
      state_ = State::kScanning;
      return true;
    }
    AppendWords(block_.ExcitationPrinted, text);
    block_.HasSourceLine = true;
    if (const auto v = Numbers<2>(text)) block_.FeedSegments.push_back(Whole((*v)[1]));
    if (source_lines_++ > 0 || block_.HasImpedance) return true;  // the first source only
    std::optional<double> r, x;
    if (header_.Layout == NecLayout::kClassic) {
      r = ColumnNumber(line, kClassicImpedance[0]);
      x = ColumnNumber(line, kClassicImpedance[1]);
    } else {
      r = Number(Word(line, kNec2cImpedanceWord));
      x = Number(Word(line, kNec2cImpedanceWord + 1));
    }
    if (r && x) {
      block_.HasImpedance = true;
      block_.ResistanceOhms = *r;
      block_.ReactanceOhms = *x;
    }
    return true;
  }

  // The lines between the section heading and the table's first row name
  // the gain kind and the polarization columns.
  void TakePatternHeading(std::string_view text) {
    if (Contains(text, "DIRECTIVE GAIN")) table_directive_ = true;
    if (Contains(text, "MAJOR") && Contains(text, "MINOR")) table_major_minor_ = true;
  }

  // The figures and cuts come from one kind of gain: power gain where the
  // solution has it, so a directive-gain table gives way to a power-gain one.
  void StartTable() {
    state_ = State::kPatternRows;
    table_rows_ = 0;
    expected_rows_ = ExpectedRows();
    keep_rows_ = true;
    if (!block_.Tables.empty() && block_.DirectiveGain != table_directive_) {
      if (table_directive_) {
        keep_rows_ = false;
      } else {
        block_.Points.clear();
        block_.Tables.clear();
      }
    }
    if (keep_rows_) {
      block_.DirectiveGain = table_directive_;
      block_.Tables.push_back({block_.Points.size(), 0});
    }
  }

  // Every line of a pattern table comes here, so its fields are taken
  // without building anything.
  bool AddRow(std::string_view line) {
    double v[5];
    std::string_view rest = line;
    if (header_.Layout == NecLayout::kClassic) {
      for (std::size_t i = 0; i < 5; ++i) {
        const Column c = kClassicRow[i];
        if (line.size() < c.End) return false;
        if (!PrintoutNumber(Trimmed(line.substr(c.Begin, c.End - c.Begin)), v[i])) return false;
      }
    } else if (!NextWordNumbers(rest, v)) {
      return false;
    }
    PatternPoint p{v[0], v[1], v[2], v[3], v[4]};
    if (table_major_minor_ && !TakeComponents(line, rest, p)) return false;
    ++table_rows_;
    if (keep_rows_) {
      if (block_.Points.size() >= kMaxPatternPoints) {
        problem_ = "pattern too large";
        return true;
      }
      block_.Points.push_back(p);
      ++block_.Tables.back().Count;
    }
    if (expected_rows_ != 0 && table_rows_ == expected_rows_) EndTable(false, {});
    return true;
  }

  // A table of major and minor axes: vertical and horizontal gain from the
  // theta and phi components of the field.
  bool TakeComponents(std::string_view line, std::string_view rest, PatternPoint& p) {
    std::optional<double> e_theta, e_phi;
    if (header_.Layout == NecLayout::kClassic) {
      e_theta = ColumnNumber(line, kClassicThetaField);
      e_phi = ColumnNumber(line, kClassicPhiField);
    } else {
      std::string_view last[4];
      for (std::string_view word = Word(rest, 0); !word.empty(); word = Word(rest, 0)) {
        rest.remove_prefix(static_cast<std::size_t>(word.data() - rest.data()) + word.size());
        for (std::size_t i = 0; i + 1 < 4; ++i) last[i] = last[i + 1];
        last[3] = word;
      }
      e_theta = Number(last[0]);
      e_phi = Number(last[2]);
    }
    if (!e_theta || !e_phi) return false;
    p.VerticalGain = ComponentGain(p.TotalGain, std::fabs(*e_theta), std::fabs(*e_phi));
    p.HorizontalGain = ComponentGain(p.TotalGain, std::fabs(*e_phi), std::fabs(*e_theta));
    return true;
  }

  // A table ends at its expected size; ending before it, or on a line that
  // is neither a row nor blank when the size is unknown, means it was cut.
  // A card that asks for the average gain alone prints no row but that.
  void EndTable(bool ended_by_other_text, std::string_view ending) {
    state_ = State::kScanning;
    if (Contains(ending, "AVERAGE POWER GAIN")) {
      if (table_rows_ != 0) return;
      if (keep_rows_) block_.Tables.pop_back();
      block_.AverageGainOnly = true;
      return;
    }
    const bool short_of_card = expected_rows_ != 0 && table_rows_ < expected_rows_;
    if (short_of_card || table_rows_ == 0 || (expected_rows_ == 0 && ended_by_other_text)) {
      problem_ = "pattern table cut short";
    }
  }

  TextLines lines_;
  const SolutionHandler& handler_;
  NecOutputHeader header_;
  NecReadEnd end_;
  std::string problem_;  // why the file cannot be used; empty while it can
  Solution block_;
  State state_ = State::kScanning;
  PatternCard card_;
  bool in_block_ = false;
  bool past_comments_ = false;
  bool layout_known_ = false;
  bool seen_wire_header_ = false;
  bool source_line_next_ = false;
  bool printed_pattern_ = false;
  bool table_directive_ = false;
  bool table_major_minor_ = false;
  bool keep_rows_ = true;
  int environment_lines_ = 0;
  std::size_t source_lines_ = 0;
  std::size_t table_lines_ = 0;
  std::size_t table_rows_ = 0;
  std::size_t expected_rows_ = 0;
};

}  // namespace

NecRead ReadNecSolutions(ByteSource& source, const SolutionHandler& handler) {
  return Reader(source, handler).Run();
}

}  // namespace lobemap
