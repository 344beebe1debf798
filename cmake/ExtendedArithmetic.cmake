# Where the motion arithmetic takes its extended format from.
#
#   VELOMAT_SOFT_EXTENDED=AUTO  the x87 unit where long double is the x87 format, the software
#                               type (motion/SoftExtended.h) elsewhere
#   VELOMAT_SOFT_EXTENDED=ON    the software type everywhere (on x86 too, to compare the two)
#   VELOMAT_SOFT_EXTENDED=OFF   the x87 unit; configuring fails where there is none
#
# Sets VELOMAT_USE_SOFT_EXTENDED for motion/CMakeLists.txt and VELOMAT_HAVE_X87_LONG_DOUBLE.

set(VELOMAT_SOFT_EXTENDED AUTO CACHE STRING "Software extended arithmetic: AUTO, ON or OFF")
set_property(CACHE VELOMAT_SOFT_EXTENDED PROPERTY STRINGS AUTO ON OFF)

include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64 &&
              std::numeric_limits<long double>::max_exponent == 16384);
int main() { return 0; }
]] VELOMAT_HAVE_X87_LONG_DOUBLE)

string(TOUPPER "${VELOMAT_SOFT_EXTENDED}" _velomat_soft)
if(_velomat_soft STREQUAL "AUTO")
  if(VELOMAT_HAVE_X87_LONG_DOUBLE)
    set(VELOMAT_USE_SOFT_EXTENDED OFF)
  else()
    set(VELOMAT_USE_SOFT_EXTENDED ON)
  endif()
elseif(_velomat_soft STREQUAL "ON")
  set(VELOMAT_USE_SOFT_EXTENDED ON)
elseif(_velomat_soft STREQUAL "OFF")
  if(NOT VELOMAT_HAVE_X87_LONG_DOUBLE)
    message(FATAL_ERROR "VELOMAT_SOFT_EXTENDED=OFF needs a long double in the x87 extended "
                        "format, which this compiler and machine do not have; use AUTO or ON")
  endif()
  set(VELOMAT_USE_SOFT_EXTENDED OFF)
else()
  message(FATAL_ERROR "VELOMAT_SOFT_EXTENDED must be AUTO, ON or OFF, not '${VELOMAT_SOFT_EXTENDED}'")
endif()
unset(_velomat_soft)

if(VELOMAT_USE_SOFT_EXTENDED)
  message(STATUS "Extended arithmetic: software")
else()
  message(STATUS "Extended arithmetic: x87 unit")
endif()
