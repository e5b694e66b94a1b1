#include "shell/working_field.h"

#include "shell/key_hint.h"
#include "shell/program.h"

namespace lobemap {

namespace {
// "<WORKING>" starts a column left of the key hint field.
void PrintWorkingField(Program& p, const char* text) {
  TextScreen& t = p.Machine.Text();
  t.Locate(25, 36);
  t.SetColors(0, p.State.ScreenFore);
  t.Print(text);
  t.SetColors(p.State.ScreenFore, p.State.ScreenBack);
}
}  // namespace

void ShowWorking(Program& p) {
  ShowKeyHint(p, KeyHint::kBlank);
  PrintWorkingField(p, "<WORKING>");
}

void ShowListHint(Program& p) {
  PrintWorkingField(p, " ");
  ShowKeyHint(p, KeyHint::kUseTab);
}

}  // namespace lobemap
