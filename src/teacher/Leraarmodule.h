#pragma once
// The teacher module: the teacher states of the window HoofdmenuVolgsysteem.
// The window forwards its events in those states here.
#include <QObject>

class HoofdmenuVolgsysteem;
class Programma;
struct AanmeldBedieningen;

class Leraarmodule : public QObject {
    Q_OBJECT
public:
    static inline const QString Kop = QStringLiteral("  LERAAR-MODULE      werken met de glijpeiler.");

    Leraarmodule(HoofdmenuVolgsysteem& venster, Programma& programma);

    void koppel();

    // The main screen after a correct teacher password.
    void openHoofdscherm();
    // The window's drawing in a teacher state.
    void tekenScherm();
    void stoppen();
    void klikCommand3();
    void lijstKeuze(int positie);
    void muisNeer();
    int toetsInText1(int code);

private:
    HoofdmenuVolgsysteem& m_venster;
    Programma& m_p;
    AanmeldBedieningen& b;
};
