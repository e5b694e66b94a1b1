#pragma once
// A NEC-2 printout as the program sees it: a sequence of frequency blocks,
// each with its surroundings, the first source's impedance and its pattern,
// the set of directions the block's radiation-pattern tables give.
//
// Readers stream: a block is handed to the caller as soon as it is complete
// and then forgotten, so memory grows with the pattern kept, not the file.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/byte_source.h"

namespace lobemap {

// One row of a radiation-pattern table: a direction and its gains in dB.
// Theta and phi are in degrees as printed (theta may be negative).
struct PatternPoint {
  double Theta = 0;
  double Phi = 0;
  double VerticalGain = 0;
  double HorizontalGain = 0;
  double TotalGain = 0;
};

enum class GroundKind { FreeSpace, Perfect, Finite };

struct Surroundings {
  GroundKind Ground = GroundKind::FreeSpace;
  double Dielectric = 0;    // relative dielectric constant (finite ground)
  double Conductivity = 0;  // mhos/m (finite ground)
  std::string ModelLine;    // the ground-model line as printed
};

// One pattern table as printed: where its rows start in `Points` and how many.
struct PatternTable {
  std::size_t First = 0;
  std::size_t Count = 0;
};

struct FrequencyBlock {
  double FrequencyMhz = 0;
  Surroundings Environment;
  bool HasImpedance = false;  // false when the block printed no input parameters
  double ResistanceOhms = 0;  // first source
  double ReactanceOhms = 0;
  std::vector<PatternPoint> Points;  // every table of the block, in file order
  std::vector<PatternTable> Tables;  // the tables those points came from
  bool HasSurfaceWaveTable = false;  // a table of fields near ground, not a pattern
};

enum class NecLayout { Classic, Nec2c };

// What is known of the file as a whole.
struct NecOutputHeader {
  NecLayout Layout = NecLayout::Classic;
  double FirstWireHeight = 0;  // Z of the first wire's first end, metres
  bool HasFirstWire = false;   // false when the structure table showed no wire
};

}  // namespace lobemap
