// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The system asks the program to end: SIGTERM (a logout, a shutdown, kill),
// SIGHUP (the session went away) or SIGINT (Ctrl+C in a terminal). The signal
// handler itself only writes a byte to a pipe; ontvangen() is raised from the
// event loop, between two handlers, so no file operation is ever cut short.
// One at a time; while it lives, these signals no longer end the process on
// the spot.
#include <QObject>

class QSocketNotifier;

class Eindsignaal : public QObject {
    Q_OBJECT
public:
    explicit Eindsignaal(QObject* ouder = nullptr);
    ~Eindsignaal() override;

signals:
    void ontvangen();

private:
    QSocketNotifier* m_melder = nullptr;
};
