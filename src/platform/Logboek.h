// SPDX-License-Identifier: EUPL-1.2
#pragma once
// What went wrong, for the school's system administrator: every box that
// reports a failure or a warning to a pupil or teacher is also written to
// the system journal (journalctl -t glijpeil), with the workstation, the
// user and the data folder. The journal rather than a file in the data
// folder: the folder is what fails (a share gone, full or read-only cannot
// take the line), every pupil could read and erase a file there, and thirty
// workstations appending to one file on a share mix their lines. The journal
// keeps the time, is readable by the administrator (group adm) and can be
// collected from every workstation.
//
// Only what a box said goes in, never what was typed into one: no password
// can reach the journal.
#include <QString>

#include <functional>

namespace Logboek {

enum class Ernst { Fout, Waarschuwing, Melding };

// Where lines go. Without one, nowhere: the tests and the tools write no
// journal unless they ask.
using Schrijver = std::function<void(Ernst, const QString& regel)>;
void zetSchrijver(Schrijver schrijver);
// The system journal, through syslog(3) with the name "glijpeil".
void naarSysteemlogboek();

// The data folder the lines name.
void zetMap(const QString& map);

// One line: what happened, with the workstation, user and data folder;
// line breaks of a box's text become " / ".
void schrijf(Ernst ernst, const QString& wat);

// The line as schrijf passes it on.
QString regel(Ernst ernst, const QString& wat);

} // namespace Logboek
