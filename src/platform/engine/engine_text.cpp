/*
 * Writes the deck text to a temporary file, runs the engine on it through NecEngineRun and returns
 * the whole printout, read into memory. Each failed step sets `failure` and returns nothing. The
 * steps must keep their order, because the run's output can be read only after a started run has
 * ended with success.
 */
#include "platform/engine/engine_text.h"

#include <cstdio>
#include <memory>

#include "platform/engine/nec_engine.h"
#include "platform/os/temporary_file.h"

namespace lobemap {

namespace {
constexpr double kMostSeconds = 60;
}  // namespace

std::optional<std::string> EngineOutputOfText(const std::string& engine,
                                              const std::string& directory, const std::string& deck,
                                              std::string& failure) {
  FileStatus status = FileStatus::kOk;
  const auto deck_file = TemporaryFile::Create(directory + "/structure.NEC", &status);
  if (!deck_file) {
    failure = "no temporary deck can be written in " + directory;
    return std::nullopt;
  }
  std::FILE* f = std::fopen(deck_file->Path().c_str(), "wb");
  // A buffered write may fail only at fclose, so the close result counts too; a file that never
  // opened is not closed.
  bool written = f && std::fwrite(deck.data(), 1, deck.size(), f) == deck.size();
  if (f) written = std::fclose(f) == 0 && written;
  if (!written) {
    failure = "the temporary deck cannot be written";
    return std::nullopt;
  }
  NecEngineRun run(engine, deck_file->Path(), directory + "/structure.OUT");
  if (run.Start() != EngineStart::kStarted) {
    failure = run.FailureText();
    return std::nullopt;
  }
  if (!run.Process().WaitEnd(kMostSeconds)) {
    // Cancel stops the engine and drops the output file it was writing.
    run.Cancel();
    failure = run.EngineName() + " did not end";
    return std::nullopt;
  }
  if (!run.Succeeded()) {
    failure = run.FailureText();
    return std::nullopt;
  }
  auto output = run.OpenOutput();
  if (!output) {
    failure = run.EngineName() + " wrote nothing";
    return std::nullopt;
  }
  std::string text;
  char buffer[65536];
  // Reads in 64 KiB pieces until Read returns 0, which the source gives only at the end of the
  // data.
  for (std::size_t n; (n = output->Read(buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  return text;
}

}  // namespace lobemap
