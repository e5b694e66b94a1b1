#pragma once
// Everything one run of the program owns: the PC it runs on, the toolkit, the
// program state and the records of the pattern and NEC-input work. Created
// once and passed by reference to every command.
#include <utility>

#include "necin/design_file_reader.h"
#include "necin/nec_deck.h"
#include "necin/nec_input_settings.h"
#include "necout/nec_pattern.h"
#include "necout/pattern_set.h"
#include "platform/os/configuration.h"
#include "platform/pc/pc.h"
#include "shell/program_state.h"
#include "toolkit/toolkit.h"

namespace lobemap {

struct Program {
  explicit Program(Pc& machine, Configuration configuration = {})
      : pc(machine), config(std::move(configuration)), tk(machine) {}

  Pc& pc;
  const Configuration config;
  Toolkit tk;
  ProgramState state;
  PatternSet pattern;
  NecPattern nec;  // the cuts of the NEC output file last plotted
  DesignData design;
  UnitFactors factors;
  NecInputSettings settings;
  NecDeck deck;
};

}  // namespace lobemap
