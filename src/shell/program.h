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
      : Machine(machine), Config(std::move(configuration)), Tk(machine) {}

  Pc& Machine;
  const Configuration Config;
  Toolkit Tk;
  ProgramState State;
  PatternSet Pattern;
  NecPattern Nec;  // the cuts of the NEC output file last plotted
  DesignData Design;
  UnitFactors Factors;
  NecInputSettings Settings;
  NecDeck Deck;
};

}  // namespace lobemap
