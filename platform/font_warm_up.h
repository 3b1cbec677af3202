// Prepares fontconfig on a thread of its own while Qt starts. The first font
// the window asks for would otherwise wait for fontconfig to read its
// configuration files and the caches of every installed font (about a
// twentieth of the whole start-up here), which needs nothing from Qt and
// so can run beside the application object's construction.
#pragma once

#include <thread>

namespace platform {

class FontWarmUp {
 public:
  // Starts the thread; where fontconfig is not used, or no thread can be
  // started, it does nothing and Qt prepares fontconfig as it always does.
  FontWarmUp();
  // Waits for the thread.
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  // Waits until fontconfig is ready; call it before the first font is used.
  void Finish();

 private:
  std::thread thread_;
};

}  // namespace platform
