#include "ui/coding_state.h"

namespace ui {

CodingState& ModuleCodingState() {
  // Released at exit in reverse order of its fields: the code string first,
  // then the cleaned text.
  static CodingState state;
  return state;
}

}  // namespace ui
