// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test support: what a test changes is put back when the test ends, also
// when a failed assertion ends it early.
#include <functional>
#include <utility>

namespace wirecalc::test {

// Keeps a copy of `variable` and writes it back at the end of the scope.
template<class T> class ScopedRestore {
public:
    explicit ScopedRestore(T& variable) : variable_(variable), saved_(variable) {}
    ~ScopedRestore() { variable_ = std::move(saved_); }
    ScopedRestore(const ScopedRestore&) = delete;
    ScopedRestore& operator=(const ScopedRestore&) = delete;

private:
    T& variable_;
    T saved_;
};

// Runs `undo` at the end of the scope.
class AtScopeExit {
public:
    explicit AtScopeExit(std::function<void()> undo) : undo_(std::move(undo)) {}
    ~AtScopeExit() { undo_(); }
    AtScopeExit(const AtScopeExit&) = delete;
    AtScopeExit& operator=(const AtScopeExit&) = delete;

private:
    std::function<void()> undo_;
};

}  // namespace wirecalc::test
