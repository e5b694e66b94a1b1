#pragma once
// One run of the NEC engine on a deck: `ENGINE -i DECK -o TEMP`, started
// directly in the deck's directory, writing to a temporary file beside the
// output file that becomes the output only when kept. Whatever is not kept
// (a failed, cancelled or abandoned run) is stopped and removed.
#include <memory>
#include <string>

#include "platform/os/byte_source.h"
#include "platform/os/child_process.h"
#include "platform/os/files.h"
#include "platform/os/temporary_file.h"

namespace lobemap {

inline constexpr const char* kDefaultNecEngine = "nec2c";

// The output file of a deck: its name with the extension ".OUT" in place of its own.
std::string NecOutputNameFor(const std::string& deck);

// The absolute path of `path` taken from the current directory of `files`
// (the engine runs elsewhere, so it gets absolute paths).
std::string PathFrom(const Files& files, const std::string& path);

// OutputIsInput: the output file is the deck (by another name or through a
// link); it is never replaced by the printout.
enum class EngineStart {
  kStarted,
  kNotFound,
  kNotExecutable,
  kFailed,
  kOutputNotWritable,
  kOutputIsInput
};

class NecEngineRun {
 public:
  // `deck` and `output` are absolute paths.
  NecEngineRun(const std::string& engine, const std::string& deck, const std::string& output);

  EngineStart Start() const { return start_; }
  // Why the output could not be prepared (EngineStart::OutputNotWritable).
  FileStatus OutputStatus() const { return output_status_; }
  // The engine's name without its directory, as messages give it.
  const std::string& EngineName() const { return name_; }

  // Only while started: the process to wait on.
  ChildProcess& Process() { return *process_; }
  bool Finished() { return process_->Ended(); }
  // Stops the engine and removes what it wrote.
  void Cancel();

  // After the end: whether it exited with status 0; its exit status in words
  // ("exit status 3", "killed by signal 9"); the last line it printed, or,
  // when it printed nothing, the last line it wrote into its output file
  // (where some engines report a rejected deck).
  bool Succeeded() const;
  std::string ExitText() const;
  std::string LastLine() const;
  // One line for the user about a run that did not start or did not succeed.
  std::string FailureText() const;

  // What the engine wrote, for checking before it is kept.
  std::unique_ptr<ByteSource> OpenOutput() const;
  // Whether the printout ends as the engine ends a run it finished (its run
  // time after the last card): a printout cut short by a full disk does not,
  // though the engine may still exit with status 0.
  bool PrintoutComplete() const;
  FileStatus Keep();

 private:
  std::string name_;
  EngineStart start_ = EngineStart::kFailed;
  FileStatus output_status_ = FileStatus::kOk;
  std::unique_ptr<TemporaryFile> temporary_;
  std::unique_ptr<ChildProcess> process_;  // after temporary_: stopped before it is removed
};

}  // namespace lobemap
