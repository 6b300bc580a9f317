#pragma once
// The data files keep their text one byte per character in Windows-1252.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Windows1252 {

// Characters that Windows-1252 cannot hold become '?', visibly, never dropped.
QByteArray naar(QStringView tekst);
QString van(QByteArrayView bytes);

// The character that the file will hold for c: c itself, or '?'.
QChar opslagbaar(QChar c);

} // namespace Windows1252
