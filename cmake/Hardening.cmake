# Hardening of the program as Debian builds its packages: a position-independent
# executable, relocations read-only and bound at start (-z relro -z now), checked string
# and memory functions (_FORTIFY_SOURCE needs optimisation, so not in Debug builds) and
# stack protection. The program's own targets link velsora_hardening; the benchmarks'
# bare Qt window does not, so the floor it measures stays as it is.

add_library(velsora_hardening INTERFACE)
target_compile_options(
  velsora_hardening INTERFACE -fstack-protector-strong
                              $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>)
target_link_options(velsora_hardening INTERFACE -Wl,-z,relro -Wl,-z,now)
set_property(TARGET velsora_hardening PROPERTY INTERFACE_POSITION_INDEPENDENT_CODE ON)

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
