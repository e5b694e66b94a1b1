/*
 * Leads the user through the questions that make a NEC input deck for the loaded design, as a
 * small state machine. Each step method asks one question, hands the answer to a Take function and
 * returns the next Step. Esc returns an earlier step, and a refused answer beeps and returns the
 * same step. Run loops until kDone or kAbandoned, and only kDone builds the deck, previews it and
 * asks for an output file.
 */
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

// Comments stops asking for lines after this many.
constexpr int kMaxComments = 15;

enum class Step {
  kComments,
  kFrequency,
  kSweep,
  kSegments,
  kDriven,
  kKernel,
  kHeight,
  kConductivity,
  kDielectric,
  kPlane,
  kMaterial,
  kDone,
  kAbandoned
};

// Dialogue works on the Program and its Settings by reference. Its only state of its own is
// before_material_, the step that Esc at the material prompt goes back to.
class Dialogue {
 public:
  explicit Dialogue(Program& p) : p_(p), s_(p.Settings) {}

  void Run() {
    Step step = Step::kComments;
    while (step != Step::kDone && step != Step::kAbandoned) step = Do(step);
    if (step == Step::kDone) {
      // Every way to the material prompt set the plane.
      BuildNecDeck(p_.Design, s_, p_.Pattern.FrequencyText,
                   p_.State.PlaneLetter.value_or(Plane::kH), p_.Factors, p_.Deck);
      // With two or more sweep frequencies, SweepCard replaces the frequency card that
      // BuildNecDeck wrote.
      if (s_.SweepCount >= 2) p_.Deck.FrequencyCard = SweepCard(s_);
      ShowDeckPreview(p_);
      p_.State.FileKind = FileKind::kNecInput;
      // The callback makes the deck text from p_.Deck as it stands after the preview.
      AskOutputName(p_, [this] { return DeckFileText(p_.Deck); });
    }
  }

 private:
  Step Do(Step step) {
    switch (step) {
      case Step::kComments:
        return Comments();
      case Step::kFrequency:
        return Frequency();
      case Step::kSweep:
        return Sweep();
      case Step::kSegments:
        return Segments();
      case Step::kDriven:
        return Driven();
      case Step::kKernel:
        return Kernel();
      case Step::kHeight:
        return Height();
      case Step::kConductivity:
        return Conductivity();
      case Step::kDielectric:
        return Dielectric();
      case Step::kPlane:
        return Plane();
      case Step::kMaterial:
        return Material();
      // kDone and kAbandoned come back unchanged, and Run stops on them before it would call Do.
      default:
        return step;
    }
  }

  // Asks with an empty field; false when the user pressed Esc.
  bool Ask(const std::string& prompt, std::string_view allowed, int max_length,
           std::string& answer) {
    std::optional<std::string> given =
        AskText(p_.Machine, p_.Tk, prompt, allowed, "", max_length, p_.State.ScreenFore);
    if (!given) return false;
    answer = std::move(*given);
    return true;
  }

  // Beeps, then asks the same question again.
  Step Refuse(Step again) {
    ErrorSound(p_.Machine);
    return again;
  }

  Step Comments() {
    ShowFileName(p_);
    ResetNecInput(s_, p_.Deck, p_.Pattern);
    ShowKeyHint(p_, KeyHint::kHitEsc);
    for (int k = 1;;) {
      std::string text;
      if (!CommentWindow(text)) {
        ShowKeyHint(p_, KeyHint::kHitAlt);
        return Step::kAbandoned;
      }
      s_.CommentLines(k) = CommentCard(text);
      const bool last = k == kMaxComments;
      if (last) ErrorSound(p_.Machine);
      ShowKeyHint(p_, KeyHint::kUseTab);
      const int answer =
          p_.Tk.ShowAlert(AlertStyle::kCentred, last ? "Writing a book?" : "Another?",
                          {9, 25, 11, 55}, {"YES", "NO"});
      // k moves to the next line number before the checks. An alert result of 0 abandons the
      // dialogue, 1 asks for another line while k is at most 15, and any other result goes on to
      // the frequency. At k = 15 the beep and "Writing a book?" come first, and k = 16 then moves
      // on even when the result is 1.
      ++k;
      if (answer == 0) return Step::kAbandoned;
      if (answer != 1 || k > kMaxComments) return Step::kFrequency;
      ShowKeyHint(p_, KeyHint::kHitEsc);
    }
  }

  // One comment line in its dialog window; false on Esc.
  bool CommentWindow(std::string& text) {
    Toolkit& tk = p_.Tk;
    tk.OpenWindow(1, {8, 20, 15, 60});
    tk.SetWindowCursor(2, 4);
    tk.PrintInWindow(PrintMode::kCentred, "Enter Comment Lines:");
    tk.DrawWindowFrame(3, 4, 5, 38);
    // The field shows 33 cells but holds up to 50 characters.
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
    if (!Ask("Frequency (MHz) ?", kNumberChars, 8, a)) return Step::kComments;
    if (!TakeFrequency(a, s_, p_.Pattern)) return Refuse(Step::kFrequency);
    return Step::kSweep;
  }

  Step Sweep() {
    std::string a;
    // Commas are allowed here in addition to number characters.
    if (!Ask(kSweepPrompt, std::string(kNumberChars) + ",", 16, a)) return Step::kFrequency;
    if (!TakeSweep(a, s_)) return Refuse(Step::kSweep);
    return Step::kSegments;
  }

  Step Segments() {
    s_.MaxSegments = MaxSegmentsFor(p_.Design.ElementCount);
    std::string a;
    // Esc here goes back to the frequency question, not the sweep.
    if (!Ask(SegmentsPrompt(s_.MaxSegments), kNumberChars, 2, a)) return Step::kFrequency;
    switch (TakeSegments(a, s_)) {
      case SegmentsAnswer::kAccepted:
        return Step::kDriven;
      // An even count shows its own message, which beeps itself, so Refuse is not used for it.
      case SegmentsAnswer::kEven:
        EvenSegmentsMessage();
        return Step::kSegments;
      case SegmentsAnswer::kRefused:
        break;
    }
    return Refuse(Step::kSegments);
  }

  void EvenSegmentsMessage() {
    ErrorSound(p_.Machine);
    TextScreen& t = p_.Machine.Text();
    p_.Machine.HideMouse();
    t.Locate(12, 21);
    t.SetColors(p_.State.ScreenAccent, 7);
    t.Print("  No. of Segments/Ele. Must be ODD integer ");
    p_.Machine.ShowMouse();
    // The message stays up for the delay; then the work-area colours return and row 12 is cleared.
    p_.Machine.Delay(2.0);
    t.SetColors(p_.State.ScreenFore, p_.State.ScreenBack);
    ClearRow(p_, 12);
  }

  Step Driven() {
    std::string a;
    if (!Ask(DrivenElementPrompt(p_.Design.ElementCount), kNumberChars, 2, a)) {
      return Step::kSegments;
    }
    if (!TakeDrivenElement(a, p_.Design.ElementCount, s_)) return Refuse(Step::kDriven);
    return Step::kKernel;
  }

  Step Kernel() {
    std::string a;
    if (!Ask("Use Extended thin wire kernel ? (Y/N) ", "YyNn", 1, a)) return Step::kDriven;
    if (!TakeKernel(a, s_)) return Refuse(Step::kKernel);
    return Step::kHeight;
  }

  Step Height() {
    std::string a;
    // Esc here skips back over the kernel question to the driven-element question.
    if (!Ask("Height (W/L), or <ENTER> for Free Space", kNumberChars, 8, a)) return Step::kDriven;
    // An empty answer means free space, which goes straight to the E/H plane question.
    switch (TakeHeight(a, s_, p_.Pattern)) {
      case HeightAnswer::kFreeSpace:
        return Step::kPlane;
      case HeightAnswer::kOverGround:
        return Step::kConductivity;
      case HeightAnswer::kRefused:
        break;
    }
    return Refuse(Step::kHeight);
  }

  Step Conductivity() {
    // With a height of 0 there is no ground to describe, so the plane question follows instead.
    if (p_.Pattern.AntennaHeight == 0) return Step::kPlane;
    std::string a;
    if (!Ask("Conductivity (millimhos/M), or <ENTER> for Perfect Earth", kNumberChars, 8, a)) {
      return Step::kHeight;
    }
    // Perfect ground goes straight to the material question, while finite ground asks for a
    // dielectric constant first. Both calls get the plane letter.
    switch (TakeConductivity(a, s_, p_.State.PlaneLetter)) {
      case ConductivityAnswer::kPerfectGround:
        return ToMaterial(Step::kConductivity);
      case ConductivityAnswer::kFiniteGround:
        return Step::kDielectric;
      case ConductivityAnswer::kRefused:
        break;
    }
    return Refuse(Step::kConductivity);
  }

  Step Dielectric() {
    std::string a;
    if (!Ask("Dielectric Constant", kNumberChars, 8, a)) return Step::kConductivity;
    if (!TakeDielectric(a, s_, p_.State.PlaneLetter)) return Refuse(Step::kDielectric);
    return ToMaterial(Step::kDielectric);
  }

  Step Plane() {
    std::string a;
    if (!Ask("Plane (E/H) ? ", "HhEe", 1, a)) return Step::kHeight;
    // The answer is not checked here, and the field admits only H, h, E and e.
    TakePlane(a, p_.State.PlaneLetter);
    return ToMaterial(Step::kPlane);
  }

  // Esc at the material prompt goes back to the prompt answered just before.
  Step ToMaterial(Step from) {
    before_material_ = from;
    return Step::kMaterial;
  }

  Step Material() {
    std::string a;
    if (!Ask("Aluminum, Copper, or Perfect Conductors (A/C/P) ?", "ACPacp", 1, a)) {
      return before_material_;
    }
    // The material answer is not checked either, and this step always ends at kDone.
    TakeMaterial(a, s_);
    return Step::kDone;
  }

  Program& p_;
  NecInputSettings& s_;
  // This starts at kPlane, and each path to kMaterial sets it through ToMaterial.
  Step before_material_ = Step::kPlane;
};

}  // namespace

// Each call makes a fresh Dialogue, so before_material_ starts at kPlane again.
void CreateNecInput(Program& p) { Dialogue(p).Run(); }

}  // namespace lobemap
