# The Debian package, built by `cpack -G DEB` from what `cmake --install` puts in place.
# It installs under the prefix the program was configured with, because the program
# looks for its help file in that prefix's data directory; scripts/package configures
# with /usr. The package's Homepage is the project's.

set(CPACK_PACKAGE_NAME velsora)
set(CPACK_PACKAGE_CONTACT "Velsora authors <info@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "stopwatch, countdown timer and alarm clock")
set(CPACK_PACKAGE_DESCRIPTION "\
Velsora shows the time as eight seven-segment digits on a black panel, with\n\
Start/Stop, Lap and Reset buttons under them. It counts up as a stopwatch, down\n\
from a time set by clicking the digits, or shows the time of day as an alarm\n\
clock; an expired countdown or a reached alarm flashes the digits and beeps.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
# Stripping keeps the compiler's .comment section, which Debian's packages leave out.
# CPack strips while the program is installed, so this runs after it.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section .comment
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/velsora\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries come from dpkg-shlibdeps; the menu bar's font is one no library names,
# ALSA's library is loaded only when a tone is first prepared, so no link names it, and
# Qt loads its Wayland platform (a Wayland session without X) as a plugin.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libasound2, qt6-wayland")
# ALSA's default device reaches PulseAudio or PipeWire only through their ALSA plugins.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libasound2-plugins | pipewire-alsa")

include(CPack)
