# SPDX-License-Identifier: EUPL-1.2
# Debian's machine-readable copyright file for the package: the program's
# licence (the EUPL, which Debian does not keep in common-licenses, so in
# full) and that of the fonts built into it, taken from the font package the
# build embedded them from.

# A licence text as a field's continuation lines: one blank in front, and an
# empty line as " .".
function(glijpeil_als_veld tekst uit)
  string(REGEX REPLACE "\n+$" "" tekst "${tekst}")
  string(REPLACE "\n" "\n " tekst " ${tekst}")
  string(REGEX REPLACE "\n [ \t]*\n" "\n .\n" tekst "${tekst}")
  string(REGEX REPLACE "\n [ \t]*\n" "\n .\n" tekst "${tekst}")
  set(${uit} "${tekst}" PARENT_SCOPE)
endfunction()

file(READ ${PROJECT_SOURCE_DIR}/LICENSE eupl)
glijpeil_als_veld("${eupl}" GLIJPEIL_EUPL)

# The OFL as the font package's own copyright file words it: the
# continuation lines of its first "License: SIL-OFL-1.1" paragraph.
file(READ "${GLIJPEIL_LICENTIE_LiberationSans}" lettertype)
string(FIND "${lettertype}" "License: SIL-OFL-1.1\n" begin)
if(begin LESS 0)
  message(FATAL_ERROR "No SIL-OFL-1.1 licence text in ${GLIJPEIL_LICENTIE_LiberationSans}")
endif()
math(EXPR begin "${begin} + 21")
string(SUBSTRING "${lettertype}" ${begin} -1 rest)
string(FIND "${rest}" "\n\n" einde)
string(SUBSTRING "${rest}" 0 ${einde} GLIJPEIL_OFL)
string(REGEX REPLACE "(\n \\.)+$" "" GLIJPEIL_OFL "${GLIJPEIL_OFL}")

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)
