// Scope guards: an action that runs when the scope that holds it ends, on every way out of it
// (a return or an exception).
#pragma once

#include <utility>

// Runs `action` once, when the guard is destroyed.
//   const TScopeExit finalize([statement] { sqlite3_finalize(statement); });
template <class F>
class TScopeExit {
 public:
  explicit TScopeExit(F action) : action_(std::move(action)) {}
  ~TScopeExit() { action_(); }
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;

 private:
  F action_;
};

// Sets `flag` to `value` and returns the guard that gives it back its previous value.
// REQUIRES: `flag` outlives the guard.
//   const auto following = SetForScope(syncing_, true);
inline auto SetForScope(bool& flag, bool value) {
  const bool saved = flag;
  flag = value;
  return TScopeExit([&flag, saved] { flag = saved; });
}
