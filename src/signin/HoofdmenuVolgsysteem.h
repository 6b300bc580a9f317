// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The first screen: the opening picture, then the sign-in of a pupil (class,
// name, password), adding a class or a pupil, and the entry to the teacher
// module, which lives in the same window. The window is a state machine on
// SchermToestand (state/Toestand.h); in the teacher module's states it hands
// its events to the module.
#include "teacher/Leraarvenster.h"

#include "platform/Scherm.h"

#include "records/Leerlingbestand.h"

#include <memory>
#include <vector>

class Programma;
class Leraarmodule;

class HoofdmenuVolgsysteem : public Scherm, public Leraarvenster {
    Q_OBJECT
public:
    HoofdmenuVolgsysteem(Podium& podium, Programma& programma);
    ~HoofdmenuVolgsysteem() override;

    // What the teacher module sees of the window.
    Scherm& scherm() override { return *this; }
    Vensterbedieningen& bedieningen() override { return b; }
    void ToonKlassenLijst() override;
    void TekenScherm() override;
    void ToonInstructie() override;
    void KiesUitLijst() override;

protected:
    void opVerven() override;
    void opMuisNeer(QPointF positie, Qt::MouseButton knop) override;
    void opToets(int toets, const QString& tekst) override;

private:
    void maakBedieningen();
    void koppel();
    void eenmaligStartwerk();
    // No class yet: what to do first, with the teacher's button at hand.
    void toonEersteGebruik();

    // Buttons and keys of the sign-in states.
    void klikInfo();
    void klikHelp();
    void klikStoppen();
    void klikCommand3();

    // Adding a class or a pupil.
    void klikToevoegen();
    void openNaamInvoer(const QString& label);
    void toonNaamvelden();
    void startKlasToevoegen();
    void startLeerlingToevoegen();
    bool toetsInKlasNaam(int toets);
    void accepteerKlasNaam();
    void slaLeerlingOp();
    void sluitKlasnaamInvoer();
    void sluitLeerlingInvoer();

    // Passwords.
    // The name list of the class chosen (Klas).
    void toonNamen();
    void naamGekozen();
    int toetsInText1(int code);
    void enterLeerlingWachtwoord();
    void enterLeraarWachtwoord();
    void openLesmenu();

    Programma& m_p;
    Vensterbedieningen b{};
    std::unique_ptr<Leraarmodule> m_leraar;
    bool m_nieuweKlas = false; // the pupil being added starts a new class
    // Who the name list shows, row by row: a choice reaches the file as that pupil.
    std::vector<Leerlingbestand::Leerling> m_namenWie;
};
