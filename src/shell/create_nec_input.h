#pragma once
namespace lobemap {
struct Program;

// The NEC input dialogue on the loaded design: comment lines, then the run
// parameters one prompt at a time, then the deck is built, previewed and
// saved. Returns when the deck is written or the user gives up.
void CreateNecInput(Program& p);
}  // namespace lobemap
