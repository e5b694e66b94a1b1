/*
 * Helpers for end-to-end tests. A temporary directory is made on construction and removed with its
 * contents on destruction. RunSession queues the whole key script on a TestPc, runs Main to its
 * return, then gathers the tones, the pause screens as text dumps and the reported problems. The
 * remaining functions read what a session left behind: text and colour dumps, fixture bytes and
 * PNG files. The text lookups share RowShowing, and ColoursAt pairs a row of NAME.txt with the
 * same row of NAME.col.
 */
#include "support/e2e_session.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/headless/headless_front_end.h"
#include "platform/os/files.h"
#include "shell/main_loop.h"
#include "support/test_pc.h"

namespace lobemap::testing {

namespace fs = std::filesystem;

TempDirectory::TempDirectory() {
  // mkdtemp rewrites the six trailing X characters in place, so the string becomes the name of the
  // directory it made; data() gives it that writable buffer.
  std::string pattern = (fs::temp_directory_path() / "lobemap-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDirectory::~TempDirectory() {
  std::error_code ec;
  // The error_code form keeps the destructor from throwing, and a removal that fails is ignored.
  fs::remove_all(path_, ec);
}

std::string MakeDeepDirectory(const TempDirectory& top) {
  const std::string level(200, 'd');
  std::string path = top.Path();
  // Each level is made and opened relative to the previous descriptor, so no call ever takes the
  // whole long name. O_PATH is enough because the descriptor only serves as a base for mkdirat and
  // openat.
  int fd = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  // Each pass adds 201 bytes. With a 20-byte top, 24 levels give 4844 bytes and one more gives
  // 5045, which ends the loop. A failed mkdirat shows up as openat failing on the next line.
  while (path.size() <= 5000 && fd >= 0) {
    ::mkdirat(fd, level.c_str(), 0700);
    const int next = ::openat(fd, level.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ::close(fd);
    fd = next;
    path += "/" + level;
  }
  // Reached when the top could not be opened or a level could not be opened.
  if (fd < 0) throw std::runtime_error("cannot make a deep directory");
  ::close(fd);
  return path;
}

void TempDirectory::CopyFixture(const std::string& relative) const {
  const fs::path from = fs::path(LOBEMAP_SOURCE_DIR) / "tests" / "fixtures" / relative;
  // The copy keeps only the fixture's file name, not its subdirectories. overwrite_existing lets a
  // test copy the same fixture twice.
  fs::copy_file(from, fs::path(path_) / from.filename(), fs::copy_options::overwrite_existing);
}

void TempDirectory::Write(const std::string& name, const std::string& content) const {
  std::ofstream out(File(name), std::ios::binary);
  out << content;
}

std::string TempDirectory::Read(const std::string& name) const {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(File(name), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool TempDirectory::Exists(const std::string& name) const { return fs::exists(File(name)); }

SessionResult RunSession(const std::string& script, const TempDirectory& dir,
                         const SessionOptions& options) {
  TestPcOptions pc_options;
  pc_options.Directory = dir.Path();
  pc_options.Adapter = options.Adapter;
  pc_options.WallTime = options.WallTime;
  // The PC's fixed time and the configuration below both take SourceDateEpoch.
  pc_options.FixedTime = options.SourceDateEpoch;
  pc_options.AtEnd = InputEnd::kBreak;
  TestPc session(pc_options);
  session.Play(script);
  Configuration config;
  config.Adapter = options.Adapter;
  config.NecEngine = options.NecEngine;
  config.SourceDateEpoch = options.SourceDateEpoch;
  // Runs after the script is queued and before Main starts, so Prepare sees the PC as Main will
  // first find it.
  if (options.Prepare) options.Prepare(session.Machine);
  SessionResult result;
  result.Status = Main(session.Machine, config);
  result.Tones = session.Front.Tones;
  for (const TextScreen& screen : session.Front.PauseScreens)
    result.PauseScreens.push_back(TextDump(screen));
  result.Problems = session.Front.Problems();
  return result;
}

std::vector<std::string> ReadTextDump(const TempDirectory& dir, const std::string& name) {
  std::ifstream in(dir.File(name), std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::string ColoursAt(const TempDirectory& dir, const std::string& name, const std::string& text) {
  const auto lines = ReadTextDump(dir, name + ".txt");
  const auto colours = ReadTextDump(dir, name + ".col");
  const int row = RowShowing(lines, text);
  // A row past the end of the colour dump also counts as missing.
  if (row < 0 || static_cast<std::size_t>(row) >= colours.size()) return "missing";
  // The text dump holds UTF-8: count cells, not bytes, up to the text.
  const std::string& line = lines[static_cast<std::size_t>(row)];
  std::size_t cell = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so only lead bytes count as cells. For
  // "é x" (C3 A9 20 78) the text "x" starts at cell 2.
  for (std::size_t i = 0; i < line.find(text); ++i) {
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++cell;
  }
  // Each cell takes two characters in the colour dump, so cell 2 reads characters 4 and 5.
  return colours[static_cast<std::size_t>(row)].substr(2 * cell, 2);
}

std::string ReadFixtureFile(const std::string& relative) {
  std::ifstream in(fs::path(LOBEMAP_SOURCE_DIR) / "tests" / "fixtures" / relative,
                   std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string PickKeys(int n) {
  std::string keys;
  // n-1 Downs, then Enter. PickKeys(3) gives two Downs and an Enter, and n of 1 or less gives
  // Enter alone.
  for (int i = 1; i < n; ++i) keys += "key Down\n";
  return keys + "key Enter\n";
}

int RowShowing(const std::vector<std::string>& lines, const std::string& text) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

bool Shows(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

std::vector<std::string> SplitLines(const std::string& dump) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Only pieces ended by '\n' become lines, so text after the last newline is dropped.
  for (std::size_t end; (end = dump.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(dump.substr(start, end - start));
  return lines;
}

bool ShownDuringAPause(const SessionResult& r, int row, int col, const std::string& text) {
  for (const auto& screen : r.PauseScreens) {
    const auto lines = SplitLines(screen);
    // Row and column are 1-based. find must return exactly col-1, so the first occurrence of the
    // text in that row has to start there.
    if (static_cast<int>(lines.size()) >= row &&
        lines[row - 1].find(text) == static_cast<std::size_t>(col - 1))
      return true;
  }
  return false;
}

Image ReadPngFile(const std::string& path) {
  Image image;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  // The simplified libpng API is used. On any failure the Image comes back as it was
  // default-constructed.
  if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
  // libpng converts whatever the file holds to 8-bit RGB, and PNG_IMAGE_SIZE then sizes the buffer
  // for that format.
  png.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> buffer(PNG_IMAGE_SIZE(png));
  // A row stride of 0 means rows are packed with no padding.
  if (!png_image_finish_read(&png, nullptr, buffer.data(), 0, nullptr)) return image;
  image.Width = static_cast<int>(png.width);
  image.Height = static_cast<int>(png.height);
  image.Rgb.resize(static_cast<std::size_t>(image.Width) * image.Height);
  for (std::size_t i = 0; i < image.Rgb.size(); ++i)
    image.Rgb[i] = (buffer[3 * i] << 16) | (buffer[3 * i + 1] << 8) | buffer[3 * i + 2];
  return image;
}

}  // namespace lobemap::testing
