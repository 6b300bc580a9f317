// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The whole run of the program: main() is only a call to this. It lives in the
// core library so that a start-up measurement can run the very same start as a
// pupil gets, with one look inside just before the start-up sequence begins.
#include <functional>

class Glijpeil;

// Runs the program until it ends and gives its exit code. voorStart, when
// given, is called once with the assembled program, before its background
// window and first screen are shown.
int startGlijpeil(int argc, char** argv, const std::function<void(Glijpeil&)>& voorStart = {});
