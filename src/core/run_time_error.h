#pragma once
// The program's numbered run-time errors. Local handlers catch them next to
// the risky operation; the command dispatcher catches the rest.
#include <stdexcept>
#include <string>

namespace lobemap {

namespace error {
constexpr int kIllegalFunctionCall = 5;
constexpr int kOverflow = 6;
constexpr int kOutOfMemory = 7;
constexpr int kSubscriptOutOfRange = 9;
constexpr int kDivisionByZero = 11;
constexpr int kBadFileNameOrNumber = 52;
constexpr int kDeviceIoError = 57;
constexpr int kDiskFull = 61;
constexpr int kBadFileName = 64;
constexpr int kDeviceUnavailable = 68;
constexpr int kDiskNotReady = 71;
constexpr int kDiskMediaError = 72;
constexpr int kPathFileAccessError = 75;
constexpr int kPathNotFound = 76;
}  // namespace error

class RunTimeError : public std::runtime_error {
 public:
  explicit RunTimeError(int code)
      : std::runtime_error("run-time error " + std::to_string(code)), code_(code) {}
  int Code() const { return code_; }

 private:
  int code_;
};

// Floating-point division does not trap by itself; divisions that can meet a
// zero divisor go through this.
inline double Divide(double a, double b) {
  if (b == 0.0) throw RunTimeError(error::kDivisionByZero);
  return a / b;
}

}  // namespace lobemap
