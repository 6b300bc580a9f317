#pragma once
// The teacher module: the teacher states of the window HoofdmenuVolgsysteem.
// The window forwards its events in those states here. The states:
//    5 main screen        1 new class name    8 typing the new class's pupils
//    2 class to delete    3 class to manage   6 a class's pupils one by one
//    7 class for results  4 one pupil's results (13: with the pupil list open)
//   14 class for overview 15 class overview   16 reference measurements
#include <QObject>

#include <memory>

class HoofdmenuVolgsysteem;
class Programma;
class Knop;
class Leerlingresultaten;
class Klasoverzicht;
class Referentiescherm;
struct AanmeldBedieningen;

class Leraarmodule : public QObject {
    Q_OBJECT
public:
    static inline const QString Kop = QStringLiteral("  LERAAR-MODULE      werken met de glijpeiler.");

    Leraarmodule(HoofdmenuVolgsysteem& venster, Programma& programma);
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
    int toetsInText1(int code);

private:
    // Entering and leaving the states.
    void betreed(int toestand);
    void naarHoofdscherm();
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
    void stopBeheer();
    void toonLeerling();
    void eindeBeheer();

    // Results of one pupil.
    void kiesKlasVoorResultaten(int klas);
    void vorigeLeerling();
    void volgendeLeerling();
    void openLeerlingenlijst();
    void kiesUitLeerlingenlijst();

    void kiesKlasVoorOverzicht(int klas);
    void wijzigWachtwoord();

    HoofdmenuVolgsysteem& m_venster;
    Programma& m_p;
    AanmeldBedieningen& b;
    std::unique_ptr<Leerlingresultaten> m_resultaten;
    std::unique_ptr<Klasoverzicht> m_overzicht;
    std::unique_ptr<Referentiescherm> m_referenties;
    int m_nieuweKlasNummer = 0; // the block the new class took in the file, once its first pupil is stored
};
