// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Times an action from outside a program, as a person sees it: takes the
// picture of a rectangle of an X window, runs a command (an xdotool key,
// whose own cost counts), then reads the rectangle again and again until it
// has not changed for a settling time, and prints the milliseconds from the
// command's start to the last change (or -1 when nothing changed).
//
// Usage: outside_probe WINDOW X Y WIDTH HEIGHT SETTLE_MS COMMAND...
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::vector<unsigned char> Picture(xcb_connection_t* x, xcb_window_t window, int left, int top,
                                   int width, int height) {
  xcb_get_image_cookie_t cookie = xcb_get_image(
      x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(left), static_cast<int16_t>(top),
      static_cast<uint16_t>(width), static_cast<uint16_t>(height), ~0u);
  xcb_get_image_reply_t* reply = xcb_get_image_reply(x, cookie, nullptr);
  if (reply == nullptr) return {};
  const unsigned char* data = xcb_get_image_data(reply);
  std::vector<unsigned char> bytes(data, data + xcb_get_image_data_length(reply));
  std::free(reply);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 8) {
    std::fprintf(stderr, "usage: %s WINDOW X Y WIDTH HEIGHT SETTLE_MS COMMAND...\n", argv[0]);
    return 2;
  }
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  const int left = std::atoi(argv[2]);
  const int top = std::atoi(argv[3]);
  const int width = std::atoi(argv[4]);
  const int height = std::atoi(argv[5]);
  const auto settle = std::chrono::milliseconds(std::atoi(argv[6]));
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x) != 0) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  std::vector<unsigned char> last = Picture(x, window, left, top, width, height);
  if (last.empty()) {
    std::fprintf(stderr, "cannot read the window\n");
    return 1;
  }
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[7], argv + 7);
    _exit(127);
  }
  Clock::time_point changed{};
  bool any = false;
  bool command_done = false;
  for (;;) {
    std::vector<unsigned char> now = Picture(x, window, left, top, width, height);
    const Clock::time_point at = Clock::now();
    if (now != last) {
      changed = at;
      any = true;
      last.swap(now);
    }
    if (!command_done) {
      int status = 0;
      command_done = waitpid(child, &status, WNOHANG) == child;
    }
    const Clock::time_point since = any ? changed : start;
    if (command_done && at - since > settle) break;
    if (at - start > std::chrono::seconds(20)) break;
  }
  xcb_disconnect(x);
  if (!any) {
    std::puts("-1");
    return 0;
  }
  std::printf("%.1f\n", std::chrono::duration<double, std::milli>(changed - start).count());
  return 0;
}
