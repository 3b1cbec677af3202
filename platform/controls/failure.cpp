#include "platform/controls/failure.h"

#include <new>

namespace platform {

std::string ExceptionMessage(std::exception_ptr failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const Failure& e) {
    return e.what();
  } catch (const std::bad_alloc&) {
    return "Nicht gen\xFCgend Arbeitsspeicher f\xFCr diesen Vorgang.";
  } catch (const std::exception& e) {
    return std::string("Ein unerwarteter Fehler ist aufgetreten: ") + e.what();
  } catch (...) {
  }
  return "Ein unbekannter Fehler ist aufgetreten.";
}

}  // namespace platform
