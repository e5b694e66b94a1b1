#include "shell/create_nec_input.h"

#include <string>

#include "necin/nec_deck.h"
#include "necin/nec_input_answers.h"
#include "necout/pattern_set.h"
#include "shell/ask_text.h"
#include "shell/deck_preview.h"
#include "shell/error_sound.h"
#include "shell/key_hint.h"
#include "shell/output_file.h"
#include "shell/program.h"
#include "shell/screen_frame.h"
#include "toolkit/field_dialog.h"

namespace lobemap {

namespace {

constexpr int kMaxComments = 15;

enum class Step {
  Comments,
  Frequency,
  Sweep,
  Segments,
  Driven,
  Kernel,
  Height,
  Conductivity,
  Dielectric,
  Plane,
  Material,
  Done,
  Abandoned
};

class Dialogue {
 public:
  explicit Dialogue(Program& p) : p_(p), s_(p.settings) {}

  void Run() {
    Step step = Step::Comments;
    while (step != Step::Done && step != Step::Abandoned) step = Do(step);
    if (step == Step::Done) {
      // Every way to the material prompt set the plane.
      BuildNecDeck(p_.design, s_, p_.pattern.FrequencyText,
                   p_.state.PlaneLetter.value_or(Plane::kH), p_.factors, p_.deck);
      if (s_.SweepCount >= 2) p_.deck.FrequencyCard = SweepCard(s_);
      ShowDeckPreview(p_);
      p_.state.FileKind = FileKind::kNecInput;
      AskOutputName(p_, [this] { return DeckFileText(p_.deck); });
    }
  }

 private:
  Step Do(Step step) {
    switch (step) {
      case Step::Comments:
        return Comments();
      case Step::Frequency:
        return Frequency();
      case Step::Sweep:
        return Sweep();
      case Step::Segments:
        return Segments();
      case Step::Driven:
        return Driven();
      case Step::Kernel:
        return Kernel();
      case Step::Height:
        return Height();
      case Step::Conductivity:
        return Conductivity();
      case Step::Dielectric:
        return Dielectric();
      case Step::Plane:
        return Plane();
      case Step::Material:
        return Material();
      default:
        return step;
    }
  }

  // Asks with an empty field; false when the user pressed Esc.
  bool Ask(const std::string& prompt, std::string_view allowed, int max_length,
           std::string& answer) {
    std::optional<std::string> given =
        AskText(p_.pc, p_.tk, prompt, allowed, "", max_length, p_.state.ScreenFore);
    if (!given) return false;
    answer = std::move(*given);
    return true;
  }

  Step Refuse(Step again) {
    ErrorSound(p_.pc);
    return again;
  }

  Step Comments() {
    ShowFileName(p_);
    ResetNecInput(s_, p_.deck, p_.pattern);
    ShowKeyHint(p_, KeyHint::kHitEsc);
    for (int k = 1;;) {
      std::string text;
      if (!CommentWindow(text)) {
        ShowKeyHint(p_, KeyHint::kHitAlt);
        return Step::Abandoned;
      }
      s_.CommentLines(k) = CommentCard(text);
      const bool last = k == kMaxComments;
      if (last) ErrorSound(p_.pc);
      ShowKeyHint(p_, KeyHint::kUseTab);
      const int answer =
          p_.tk.ShowAlert(AlertStyle::kCentred, last ? "Writing a book?" : "Another?",
                          {9, 25, 11, 55}, {"YES", "NO"});
      ++k;
      if (answer == 0) return Step::Abandoned;
      if (answer != 1 || k > kMaxComments) return Step::Frequency;
      ShowKeyHint(p_, KeyHint::kHitEsc);
    }
  }

  // One comment line in its dialog window; false on Esc.
  bool CommentWindow(std::string& text) {
    Toolkit& tk = p_.tk;
    tk.OpenWindow(1, {8, 20, 15, 60});
    tk.SetWindowCursor(2, 4);
    tk.PrintInWindow(PrintMode::kCentred, "Enter Comment Lines:");
    tk.DrawWindowFrame(3, 4, 5, 38);
    tk.OpenEditField(1, "", 4, 5, 0, 0, 33, 50);
    tk.DrawWindowRule(7);
    tk.OpenButton(1, ButtonState::kDefault, "OK", 8, 17);
    if (!RunFieldAndButtonDialog(tk, 1)) return false;
    text = tk.EditFieldText(1);
    tk.CloseWindow(1);
    return true;
  }

  Step Frequency() {
    std::string a;
    if (!Ask("Frequency (MHz) ?", kNumberChars, 8, a)) return Step::Comments;
    if (!TakeFrequency(a, s_, p_.pattern)) return Refuse(Step::Frequency);
    return Step::Sweep;
  }

  Step Sweep() {
    std::string a;
    if (!Ask(kSweepPrompt, std::string(kNumberChars) + ",", 16, a)) return Step::Frequency;
    if (!TakeSweep(a, s_)) return Refuse(Step::Sweep);
    return Step::Segments;
  }

  Step Segments() {
    s_.MaxSegments = MaxSegmentsFor(p_.design.ElementCount);
    std::string a;
    if (!Ask(SegmentsPrompt(s_.MaxSegments), kNumberChars, 2, a)) return Step::Frequency;
    switch (TakeSegments(a, s_)) {
      case SegmentsAnswer::Accepted:
        return Step::Driven;
      case SegmentsAnswer::Even:
        EvenSegmentsMessage();
        return Step::Segments;
      case SegmentsAnswer::Refused:
        break;
    }
    return Refuse(Step::Segments);
  }

  void EvenSegmentsMessage() {
    ErrorSound(p_.pc);
    TextScreen& t = p_.pc.Text();
    p_.pc.HideMouse();
    t.Locate(12, 21);
    t.SetColors(p_.state.ScreenAccent, 7);
    t.Print("  No. of Segments/Ele. Must be ODD integer ");
    p_.pc.ShowMouse();
    p_.pc.Delay(2.0);
    t.SetColors(p_.state.ScreenFore, p_.state.ScreenBack);
    ClearRow(p_, 12);
  }

  Step Driven() {
    std::string a;
    if (!Ask(DrivenElementPrompt(p_.design.ElementCount), kNumberChars, 2, a)) {
      return Step::Segments;
    }
    if (!TakeDrivenElement(a, p_.design.ElementCount, s_)) return Refuse(Step::Driven);
    return Step::Kernel;
  }

  Step Kernel() {
    std::string a;
    if (!Ask("Use Extended thin wire kernel ? (Y/N) ", "YyNn", 1, a)) return Step::Driven;
    if (!TakeKernel(a, s_)) return Refuse(Step::Kernel);
    return Step::Height;
  }

  Step Height() {
    std::string a;
    if (!Ask("Height (W/L), or <ENTER> for Free Space", kNumberChars, 8, a)) return Step::Driven;
    switch (TakeHeight(a, s_, p_.pattern)) {
      case HeightAnswer::FreeSpace:
        return Step::Plane;
      case HeightAnswer::OverGround:
        return Step::Conductivity;
      case HeightAnswer::Refused:
        break;
    }
    return Refuse(Step::Height);
  }

  Step Conductivity() {
    if (p_.pattern.AntennaHeight == 0) return Step::Plane;
    std::string a;
    if (!Ask("Conductivity (millimhos/M), or <ENTER> for Perfect Earth", kNumberChars, 8, a)) {
      return Step::Height;
    }
    switch (TakeConductivity(a, s_, p_.state.PlaneLetter)) {
      case ConductivityAnswer::PerfectGround:
        return ToMaterial(Step::Conductivity);
      case ConductivityAnswer::FiniteGround:
        return Step::Dielectric;
      case ConductivityAnswer::Refused:
        break;
    }
    return Refuse(Step::Conductivity);
  }

  Step Dielectric() {
    std::string a;
    if (!Ask("Dielectric Constant", kNumberChars, 8, a)) return Step::Conductivity;
    if (!TakeDielectric(a, s_, p_.state.PlaneLetter)) return Refuse(Step::Dielectric);
    return ToMaterial(Step::Dielectric);
  }

  Step Plane() {
    std::string a;
    if (!Ask("Plane (E/H) ? ", "HhEe", 1, a)) return Step::Height;
    TakePlane(a, p_.state.PlaneLetter);
    return ToMaterial(Step::Plane);
  }

  // Esc at the material prompt goes back to the prompt answered just before.
  Step ToMaterial(Step from) {
    before_material_ = from;
    return Step::Material;
  }

  Step Material() {
    std::string a;
    if (!Ask("Aluminum, Copper, or Perfect Conductors (A/C/P) ?", "ACPacp", 1, a)) {
      return before_material_;
    }
    TakeMaterial(a, s_);
    return Step::Done;
  }

  Program& p_;
  NecInputSettings& s_;
  Step before_material_ = Step::Plane;
};

}  // namespace

void CreateNecInput(Program& p) { Dialogue(p).Run(); }

}  // namespace lobemap
