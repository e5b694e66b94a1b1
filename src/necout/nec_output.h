#pragma once
// A NEC-2 printout as the program sees it: a sequence of solutions, each one
// run of the engine at one frequency with one environment, excitation and
// loading. A solution has its surroundings, the first source's impedance and
// its pattern, the set of directions its radiation-pattern tables give.
//
// Readers stream: a solution is handed to the caller as soon as it is
// complete and then forgotten, so memory grows with the pattern kept, not the
// file.
#include <cstddef>
#include <string>
#include <vector>

#include "necout/nec_structure.h"

namespace lobemap {

// What the engine prints for a gain where there is no field at all.
inline constexpr double kNoGainDb = -999.99;

// One row of a radiation-pattern table: a direction and its gains in dB.
// Theta and phi are in degrees as printed (theta may be negative or beyond
// 180: see direction.h for the one way they are folded).
struct PatternPoint {
  double Theta = 0;
  double Phi = 0;
  double VerticalGain = 0;
  double HorizontalGain = 0;
  double TotalGain = 0;
};

enum class GroundKind { kFreeSpace, kPerfect, kFinite };

struct Surroundings {
  GroundKind Ground = GroundKind::kFreeSpace;
  double Dielectric = 0;    // relative dielectric constant (finite ground)
  double Conductivity = 0;  // mhos/m (finite ground)
  std::string ModelLine;    // the ground-model line as printed
  std::string Printed;      // every line of the section, words joined by one blank
};

// One pattern table as printed: where its rows start in `Points` and how many.
struct PatternTable {
  std::size_t First = 0;
  std::size_t Count = 0;
};

// What drives a solution. A plane wave gives a bistatic scattering pattern,
// not antenna gain.
enum class Excitation { kSources, kPlaneWave, kCurrentSource };

struct Solution {
  double FrequencyMhz = 0;
  Surroundings Environment;
  lobemap::Excitation Excitation = lobemap::Excitation::kSources;
  // The excitation and source lines as printed, words joined by one blank:
  // two solutions with the same text were driven the same way.
  std::string ExcitationPrinted;
  bool HasImpedance = false;   // false when no source printed an impedance
  bool HasSourceLine = false;  // a source's line was printed, readable or not
  double ResistanceOhms = 0;   // first source
  double ReactanceOhms = 0;
  std::vector<PatternPoint> Points;      // every table of one gain kind, in file order
  std::vector<PatternTable> Tables;      // the tables those points came from
  bool DirectiveGain = false;            // the tables kept give directive, not power, gain
  bool HasSurfaceWaveTable = false;      // a table of fields near ground, not a pattern
  bool AverageGainOnly = false;          // a pattern card printed only the average gain
  std::vector<int> FeedSegments;         // every source's segment, absolute numbers
  std::vector<LoadSpan> Loads;           // as the loading table lists them
  std::vector<SegmentCurrent> Currents;  // when the currents were printed

  bool IsScattering() const { return Excitation == lobemap::Excitation::kPlaneWave; }
};

enum class NecLayout { kClassic, kNec2c };

// What is known of the file as a whole.
struct NecOutputHeader {
  NecLayout Layout = NecLayout::kClassic;
  double FirstWireHeight = 0;    // Z of the first wire's first end, metres
  bool HasFirstWire = false;     // false when the structure table showed no wire
  lobemap::Structure Structure;  // the segmentation and patch tables
};

}  // namespace lobemap
