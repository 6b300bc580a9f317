// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The lines of a small text data file. The program writes CR LF, but a file
// that was edited by hand may have bare LF line ends or lack the last one.
#include <QByteArray>
#include <QStringList>

QStringList tekstregels(const QByteArray& inhoud);

// The lines written back, every one ending with CR LF, in Windows-1252.
QByteArray tekstbestand(const QStringList& regels);
