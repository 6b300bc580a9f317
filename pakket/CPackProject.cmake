# SPDX-License-Identifier: EUPL-1.2
# Read by cpack before it builds the package: a package whose Depends could
# lose a library is not made at all.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_GLIJPEIL_DPKG_SHLIBDEPS)
  message(FATAL_ERROR "dpkg-shlibdeps (Debian package dpkg-dev) is missing: without it the package's Depends "
                      "would not name every library the program links. Install dpkg-dev and configure again "
                      "(bash scripts/vereisten.sh).")
endif()
