#pragma once
// What every reader and writer gives back: its value, or the reason it has
// none. A reader's reason is a text that names what is wrong with the input;
// a writer's is the FileStatus the caller turns into its own error number.
// Results are values, never thrown: the caller decides what a failure means.
#include <string>
#include <utility>
#include <variant>

namespace lobemap {

// The reason of a failed Result, as `Fail` makes it.
template <typename Why>
struct Failure {
  Why Reason;
};

template <typename Reason>
Failure<Reason> Fail(Reason reason) {
  return {std::move(reason)};
}
inline Failure<std::string> Fail(const char* reason) { return {reason}; }

template <typename T, typename Reason = std::string>
class [[nodiscard]] Result {
 public:
  Result(T value) : held_(std::in_place_index<0>, std::move(value)) {}
  template <typename R>
  Result(Failure<R> failure) : held_(std::in_place_index<1>, std::move(failure.Reason)) {}

  bool Ok() const { return held_.index() == 0; }
  explicit operator bool() const { return Ok(); }
  // The value; only for a result that is Ok().
  T& Value() { return std::get<0>(held_); }
  const T& Value() const { return std::get<0>(held_); }
  T& operator*() { return Value(); }
  const T& operator*() const { return Value(); }
  T* operator->() { return &Value(); }
  const T* operator->() const { return &Value(); }
  // The reason; only for a result that is not Ok().
  const Reason& Why() const { return std::get<1>(held_); }

 private:
  std::variant<T, Reason> held_;
};

// A writer's result: done, or the reason it was not.
template <typename Reason>
class [[nodiscard]] Result<void, Reason> {
 public:
  Result() = default;
  template <typename R>
  Result(Failure<R> failure) : why_(std::move(failure.Reason)), ok_(false) {}

  bool Ok() const { return ok_; }
  explicit operator bool() const { return Ok(); }
  const Reason& Why() const { return why_; }

 private:
  Reason why_{};
  bool ok_ = true;
};

}  // namespace lobemap
