// GLib lifetime glue: owned GObject references, signal handlers that own a
// C++ callable (freed with the connection), the noexcept boundary at every
// callback from GLib, and GErrors turned into our errors.
#pragma once

#include <glib-object.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "host/log.h"
#include "host/result.h"

namespace host::detail {

// Takes the GError over: what failed, then GLib's message; frees the GError.
inline Error glib_failure(std::string_view what, GError* error) {
  Error failure{std::string(what) + ": " + error->message};
  g_error_free(error);
  return failure;
}

// One owned reference to a GObject.
template <class T>
class GRef {
 public:
  GRef() = default;
  // Takes over a reference the caller owns.
  static GRef adopt(T* object) { return GRef(object); }
  // Adds a reference of its own.
  static GRef share(T* object) {
    return GRef(object != nullptr ? static_cast<T*>(g_object_ref(object)) : nullptr);
  }

  GRef(const GRef& other)
      : object_(other.object_ != nullptr ? static_cast<T*>(g_object_ref(other.object_)) : nullptr) {
  }
  GRef(GRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  GRef& operator=(GRef other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~GRef() {
    if (object_ != nullptr) g_object_unref(object_);
  }

  T* get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  explicit GRef(T* object) : object_(object) {}
  T* object_ = nullptr;
};

// Runs a callback from GLib; a C++ exception must not unwind through C.
template <class R, class F>
R guarded(F&& callback) noexcept {
  try {
    return callback();
  } catch (const std::exception& error) {
    log_warning(std::string("callback failed: ") + error.what());
  } catch (...) {
    log_warning("callback failed");
  }
  return R();
}

template <class Signature>
struct SignalThunk;

template <class R, class... Args>
struct SignalThunk<R(Args...)> {
  template <class F>
  static R call(Args... args, gpointer data) noexcept {
    return guarded<R>([&]() -> R { return (*static_cast<F*>(data))(args...); });
  }
  template <class F>
  static void destroy(gpointer data, GClosure*) noexcept {
    delete static_cast<F*>(data);
  }
};

// Connects a callback to a signal whose handler has the given signature (the
// instance first, without the user data). The callback lives as long as the connection.
template <class Signature, class F>
gulong connect(gpointer instance, const char* signal, F callback) {
  using Callable = std::decay_t<F>;
  using Thunk = SignalThunk<Signature>;
  return g_signal_connect_data(instance, signal, G_CALLBACK(&Thunk::template call<Callable>),
                               new Callable(std::move(callback)),
                               &Thunk::template destroy<Callable>, GConnectFlags(0));
}

}  // namespace host::detail
