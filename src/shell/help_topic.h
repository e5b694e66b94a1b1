#pragma once
namespace lobemap {

// The help screens, numbered as the program numbers them; the Help menu's
// items are the first five. kNone: F1 shows nothing.
enum class HelpTopic : int {
  kNone = 0,
  kUsing = 1,
  kNecOutput = 2,
  kCreatingNec = 3,
  kOverlays = 4,
  kSaving = 5,
  kRunningNec = 6,  // while NEC runs; not on the Help menu
  kViews = 7        // in the structure and 3-D views; not on the Help menu
};

}  // namespace lobemap
