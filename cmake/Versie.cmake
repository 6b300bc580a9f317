# SPDX-License-Identifier: EUPL-1.2
# The version grows with every commit: the project's version and the number
# of commits (1.0.412), so that every package built later is an upgrade of
# the one before. The date is that of the last commit. Without git (a copy
# of the sources alone) the number is 0 and the date today's.
#
# Sets GLIJPEIL_VERSIE, GLIJPEIL_DATUM (2026-12-13) and GLIJPEIL_DATUM_RFC
# (for the Debian changelog). They are read when CMake configures: a release
# is built from a fresh configure (a build folder kept from before keeps its
# number, so that a commit does not relink every test program).
set(GLIJPEIL_VERSIE ${PROJECT_VERSION}.0)
string(TIMESTAMP GLIJPEIL_DATUM "%Y-%m-%d" UTC)
string(TIMESTAMP GLIJPEIL_DATUM_RFC "%a, %d %b %Y %H:%M:%S +0000" UTC)
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} RESULT_VARIABLE rc OUTPUT_VARIABLE aantal
    ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(rc EQUAL 0 AND aantal MATCHES "^[0-9]+$")
    set(GLIJPEIL_VERSIE ${PROJECT_VERSION}.${aantal})
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%cs
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE GLIJPEIL_DATUM OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%cD
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE GLIJPEIL_DATUM_RFC OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
endif()
message(STATUS "Glijpeil version ${GLIJPEIL_VERSIE} of ${GLIJPEIL_DATUM}")
