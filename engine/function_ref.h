// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// A non-owning reference to a callable, used for the progress receivers of the
// step-by-step operations. It costs one indirect call per step and never
// allocates, which matters because a cleaning reports up to 65,534 steps.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace coding {

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
 public:
  // Binds any callable that outlives this reference (typically a lambda
  // argument of the call that receives the reference).
  // clang-format 14 misplaces a requires clause.
  // clang-format off
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> &&
             std::is_invocable_r_v<R, F&, Args...>)
  FunctionRef(F&& f) noexcept  // NOLINT(google-explicit-constructor)
      : object_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        call_([](void* object, Args... args) -> R {
          return (*static_cast<std::add_pointer_t<std::remove_reference_t<F>>>(object))(
              std::forward<Args>(args)...);
        }) {}
  // clang-format on

  // A copy refers to the same callable. Assignment is deleted, as in
  // abseil's absl::FunctionRef: `ref = [&] { ... };` would bind the reference
  // to a lambda that is gone at the end of the statement.
  FunctionRef(const FunctionRef&) = default;
  FunctionRef& operator=(const FunctionRef&) = delete;

  R operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

 private:
  void* object_;
  R (*call_)(void*, Args...);
};

}  // namespace coding
