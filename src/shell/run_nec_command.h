#pragma once
namespace lobemap {
struct Program;

// Run NEC Input File, once the deck is chosen (CurrentFileName): asks before
// replacing its .OUT file, runs the NEC engine with <WORKING> and the seconds
// on the status line until it ends or Esc stops it, and plots the printout
// as Plot NEC .OUT File does. Failures are shown in an alert. True when a
// printout was read (and so is the plot loaded now).
bool RunNecCommand(Program& p);
}  // namespace lobemap
