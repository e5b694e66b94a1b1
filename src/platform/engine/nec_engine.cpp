/*
 * Prepares and judges one engine run. The constructor refuses an output that is the deck, creates
 * the temporary output, starts the process in the deck's directory and records the outcome in
 * start_. The queries made after the end check process_ or temporary_, which are empty when the
 * run did not start, so a failed start reads as not succeeded and with no output. FailureText
 * turns start_, the exit status and the last printed line into one message.
 */
#include "platform/engine/nec_engine.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/os/file_source.h"

namespace lobemap {

namespace {
constexpr long kTailBytes = 4096;
// In the last line of a printout of a finished run: "RUN TIME = 106.860" or
// "TOTAL RUN TIME: 0 msec", as the engines word it.
constexpr const char* kRunTime = "RUN TIME";

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// For example "/w/ant.nec" gives "/w", "/ant.nec" gives "/" and "ant.nec" gives ".".
std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The last line of `text` that holds more than blanks, without its blanks.
std::string LastLineOf(const std::string& text) {
  std::size_t end = text.size();
  while (end > 0) {
    // Steps back one line at a time from the end, so trailing blank lines are passed over; text of
    // nothing but blanks gives an empty string.
    const std::size_t start = text.rfind('\n', end - 1);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    std::string line = text.substr(from, end - from);
    const std::size_t first = line.find_first_not_of(" \t\r\f\v");
    if (first != std::string::npos) {
      const std::size_t last = line.find_last_not_of(" \t\r\f\v");
      return line.substr(first, last - first + 1);
    }
    if (start == std::string::npos) break;
    end = start;
  }
  return {};
}

std::string FileTail(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return {};
  std::string out;
  // A file shorter than kTailBytes cannot be sought that far back, so it is read from its start; a
  // 100-byte file comes back whole.
  if (std::fseek(f, -kTailBytes, SEEK_END) != 0) std::fseek(f, 0, SEEK_SET);
  char buffer[kTailBytes];
  const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
  std::fclose(f);
  return std::string(buffer, n);
}

// Whether `output` is the deck itself (by another name, or through a link).
bool SameFile(const std::string& deck, const std::string& output) {
  struct stat a {
  }, b{};
  // Same device and inode. If either path cannot be stat'ed, for instance an output not yet
  // created, the two count as different.
  return ::stat(deck.c_str(), &a) == 0 && ::stat(output.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

}  // namespace

std::string PathFrom(const Files& files, const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  return files.CurrentDirectory() + "/" + path;
}

std::string NecOutputNameFor(const std::string& deck) {
  const std::size_t slash = deck.rfind('/');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = deck.rfind('.');
  // A dot counts only inside the last name: "/w/ant.nec" gives "/w/ant.OUT", "/w.v/deck" gives
  // "/w.v/deck.OUT" and "/w/.nec" gives "/w/.nec.OUT".
  if (dot == std::string::npos || dot <= name) return deck + ".OUT";
  return deck.substr(0, dot) + ".OUT";
}

NecEngineRun::NecEngineRun(const std::string& engine, const std::string& deck,
                           const std::string& output)
    : name_(BaseName(engine)) {
  // This is checked before the temporary file is made, so nothing is created for a deck named as
  // its own output.
  if (SameFile(deck, output)) {
    start_ = EngineStart::kOutputIsInput;
    return;
  }
  temporary_ = TemporaryFile::Create(output, &output_status_);
  if (!temporary_) {
    start_ = EngineStart::kOutputNotWritable;
    return;
  }
  StartStatus status = StartStatus::kFailed;
  // The engine starts in the deck's directory: a relative path must not move with it.
  const std::string program = engine.find('/') != std::string::npos && engine[0] != '/'
                                  ? ProcessDirectory() + "/" + engine
                                  : engine;
  // With the program path made above, "bin/nec2c" runs as the process directory plus "/bin/nec2c",
  // while "nec2c" and absolute paths go unchanged.
  process_ = ChildProcess::Start({program, "-i", deck, "-o", temporary_->Path()}, DirectoryOf(deck),
                                 &status);
  switch (status) {
    case StartStatus::kStarted:
      start_ = EngineStart::kStarted;
      break;
    case StartStatus::kNotFound:
      start_ = EngineStart::kNotFound;
      break;
    case StartStatus::kNotExecutable:
      start_ = EngineStart::kNotExecutable;
      break;
    case StartStatus::kFailed:
      start_ = EngineStart::kFailed;
      break;
  }
  // Without a process there is nothing to read or keep, so the temporary file is dropped here, and
  // Succeeded, OpenOutput and Keep all report nothing.
  if (!process_) temporary_.reset();
}

void NecEngineRun::Cancel() {
  if (process_) process_->Terminate();
  temporary_.reset();
}

// Both must still exist: after Cancel the temporary file is gone, and the run counts as failed.
bool NecEngineRun::Succeeded() const { return process_ && temporary_ && process_->Status() == 0; }

std::string NecEngineRun::ExitText() const {
  if (!process_) return {};
  const int status = process_->Status();
  // A negative status stands for a signal, so -9 reads as "killed by signal 9".
  return status >= 0 ? "exit status " + std::to_string(status)
                     : "killed by signal " + std::to_string(-status);
}

std::string NecEngineRun::LastLine() const {
  if (!process_) return {};
  std::string line = LastLineOf(process_->Output());
  // What the process printed is looked at first; the printout's tail is read only when that holds
  // no text.
  if (line.empty() && temporary_) line = LastLineOf(FileTail(temporary_->Path()));
  return line;
}

std::string NecEngineRun::FailureText() const {
  switch (start_) {
    case EngineStart::kNotFound:
      if (name_ == kDefaultNecEngine)
        return std::string(kDefaultNecEngine) + " not found: install it with apt install " +
               kDefaultNecEngine;
      return name_ + " not found (LOBEMAP_NEC names it)";
    case EngineStart::kNotExecutable:
      return name_ + " cannot be run: it is not an executable program";
    case EngineStart::kFailed:
      return name_ + " could not be started";
    case EngineStart::kOutputNotWritable:
      return "the output file cannot be written";
    case EngineStart::kOutputIsInput:
      return "the printout would replace the deck itself";
    case EngineStart::kStarted:
      break;
  }
  const std::string line = LastLine();
  // For a started run this gives, for example, "nec2c failed (exit status 3)" followed by ": " and
  // the last line when there is one.
  return name_ + " failed (" + ExitText() + ")" + (line.empty() ? "" : ": " + line);
}

std::unique_ptr<ByteSource> NecEngineRun::OpenOutput() const {
  if (!temporary_) return nullptr;
  std::FILE* f = std::fopen(temporary_->Path().c_str(), "rb");
  if (f == nullptr) return nullptr;
  return std::make_unique<FileSource>(f);
}

bool NecEngineRun::PrintoutComplete() const {
  if (!temporary_) return false;
  // Only the last non-blank line within the final kTailBytes of the printout is searched for
  // kRunTime.
  return LastLineOf(FileTail(temporary_->Path())).find(kRunTime) != std::string::npos;
}

FileStatus NecEngineRun::Keep() {
  if (!temporary_) return FileStatus::kOther;
  return temporary_->Keep();
}

}  // namespace lobemap
