// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The teacher module: the teacher states of the window HoofdmenuVolgsysteem.
// The window forwards its events in those states (state/Toestand.h) here.
#include "records/Leerlingbestand.h"
#include "state/Toestand.h"

#include <QObject>

#include <memory>
#include <vector>

class Leraarvenster;
class Scherm;
class Programma;
class Knop;
class Leerlingresultaten;
class Klasoverzicht;
class Referentiescherm;
class Leestabel;
class Keuzevak;
namespace Leestabellen {
struct Tabel;
}
struct Vensterbedieningen;

class Leraarmodule : public QObject {
    Q_OBJECT
public:
    static inline const QString Kop = QStringLiteral("  LERAAR-MODULE      werken met de glijpeiler.");

    // The module opened with the password every new folder starts with, which
    // the manual names: the teacher is asked for one of their own, and may
    // put it off once per run.
    static inline const QString EersteWachtwoordTitel = QStringLiteral("Nieuw Wachtwoord Leraar");
    static inline const QString EersteWachtwoordVraag = QStringLiteral(
        "Het wachtwoord van de leraar is nog WOLKENLAAN, het wachtwoord waarmee het programma begint. "
        "Het staat in de handleiding: ook een leerling kan het kennen, en daarmee in de leraarmodule "
        "cijfers en klassen veranderen.\r\n\r\nKies nu een eigen wachtwoord.");
    static inline const QString EersteWachtwoordLater = QStringLiteral(
        "Het wachtwoord blijft voorlopig WOLKENLAAN. Zolang het niet is gewijzigd, kan iedere leerling die de "
        "handleiding leest hier binnen.\r\n\r\nDe volgende keer dat de leraarmodule ermee opent, vraagt het programma "
        "opnieuw om een eigen wachtwoord.");
    static inline const QString EigenWachtwoordPrompt =
        QStringLiteral("Typ het nieuwe wachtwoord van de leraar.\r\n\r\nHet mag niet leeg zijn en niet WOLKENLAAN.");
    static inline const QString WachtwoordNietAnders =
        QStringLiteral("Dat is geen nieuw wachtwoord. Kies een wachtwoord dat niet leeg is en niet WOLKENLAAN.");
    static inline const QString ZonderEigenWachtwoord =
        QStringLiteral("De leraarmodule opent pas wanneer de leraar een eigen wachtwoord heeft gekozen.");

    Leraarmodule(Leraarvenster& venster, Programma& programma);
    ~Leraarmodule() override;

    void koppel();

    // The main screen after a correct teacher password.
    void openHoofdscherm();
    // The window's drawing in a teacher state.
    void tekenScherm();
    void stoppen();
    void klikCommand3();
    void lijstKeuze(int positie);
    void muisNeer();
    // A key that reached the window itself (no control took it) in a teacher state.
    void toets(int toets);
    int toetsInText1(int code);

private:
    // Entering and leaving the states.
    void betreed(Toestand toestand);
    // The one way back to the main screen, from every state of the module.
    void naarHoofdscherm();
    void verbergNaamvelden();
    void vulKlassenlijst();
    void toonOpties(int x, int y0, int stap);
    int gekozenMeetles() const;
    void klik(Knop* knop);
    // Reads the next slot: true when it holds a pupil, who becomes the current
    // one; at the last pupil it says so and the shown pupil stays.
    bool naarVolgendeLeerling();
    // Reads the slot before: true when there is one (at the first pupil it says so).
    bool naarVorigeLeerling();

    // Classes and pupils.
    void maakKlas();
    void bewaarNieuweLeerling();
    void stopNieuweKlas();
    void wisKlas(int klas);
    void toonEersteLeerling(int klas);
    void volgende();
    void vorige();
    void wisLeerling();
    void enterInNaam();
    void voegLeerlingToe();
    void wisCode();
    void toonLeerling();
    // The shown pupil is gone or cannot be told apart: the class as it is now.
    void toonOpnieuw();
    // The class being worked on was found at block klas: when it moved (a
    // class before it was deleted elsewhere), the class list is read afresh.
    void volgKlas(int klas);
    // The class shown is gone (the user was told): back to the main screen.
    void klasWeg();
    // The three names as typed in the boxes, nothing else filled in.
    LeerlingRecord getypteNamen() const;

    // Results of one pupil.
    void kiesKlasVoorResultaten(int klas);
    void vorigeLeerling();
    void volgendeLeerling();
    void openLeerlingenlijst();
    void kiesUitLeerlingenlijst();

    void kiesKlasVoorOverzicht(int klas);
    // The overview's own buttons: its second page, the spreadsheet file.
    void wisselOverzichtpagina();
    void toonOverzichtpagina();
    // The overview drawn afresh, its cells the keyboard's places.
    void tekenOverzicht();
    // A pupil's results drawn afresh (another pupil, another measuring lesson).
    void toonResultaten();
    // What a screen reader gets of the results the window shows.
    void zetLeestabel(const Leestabellen::Tabel& tabel);
    void wijzigWachtwoord();
    // After the module opened with the built-in password: asks for the
    // teacher's own (Eerstewachtwoord.cpp). False when the module must not
    // stay open.
    bool eigenWachtwoord();
    // "Goed leesbare kleuren" switched on the main screen: kept in its own file.
    void zetGoedLeesbaar(bool aan);

    Leraarvenster& m_venster;
    Scherm& m_scherm; // the window, to draw on
    Programma& m_p;
    Vensterbedieningen& b;
    std::unique_ptr<Leerlingresultaten> m_resultaten;
    std::unique_ptr<Klasoverzicht> m_overzicht;
    std::unique_ptr<Referentiescherm> m_referenties;
    std::vector<Leerlingbestand::Leerling> m_lijstWie; // who the results' pupil list shows, row by row
    // Controls of the module's own, beyond the window's: on the class overview
    // who needs help and the spreadsheet file, on the reference screen the
    // measuring lesson's sheet. They stand where the states leave room.
    Knop* m_hulpKnop;
    Knop* m_exportKnop;
    Knop* m_meetbladKnop;
    Leestabel* m_leestabel;
    Keuzevak* m_leesbaarKeuze;
    int m_nieuweKlasNummer = 0; // the block the new class took in the file, once its first pupil is stored
    bool m_infoTerug = false;   // "Info" was on the sign-in screen: it comes back when the module is left
    bool m_wachtwoordUitgesteld = false; // the teacher put off choosing their own password once in this run
};
