#include "platform/font_warm_up.h"

#include <system_error>

#if TAVIK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace platform {

FontWarmUp::FontWarmUp() {
#if TAVIK_HAVE_FONTCONFIG
  try {
    // FcInit loads the default configuration that Qt's font database asks
    // for later (Qt calls FcInit too, which then returns at once).
    // fontconfig may be called from any thread.
    thread_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread: Qt does the same work when it needs the first font.
  }
#endif
}

FontWarmUp::~FontWarmUp() { Finish(); }

void FontWarmUp::Finish() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace platform
