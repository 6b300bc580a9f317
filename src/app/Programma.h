#pragma once
// The program-wide state with the services and the operations that every
// screen shares: the pupil file's operations on the working record, the retry
// box, the screen transitions and the stop sequence.
#include "Diensten.h"
#include "Gedeeld.h"

#include "records/Instellingenbestand.h"
#include "records/Leerlingbestand.h"
#include "records/Referentiebestand.h"

#include <QStringList>

#include <functional>
#include <map>
#include <optional>

class Scherm;

enum class SchermRol { Aanmelden, Lesmenu, Benamingen, Aflezen, Oefenen, Meetlessen };

class Programma : public Gedeeld {
public:
    explicit Programma(Diensten diensten);

    Diensten& diensten() { return m_diensten; }
    Dialoog& dialoog() { return m_diensten.dialoog; }
    Klok& klok() { return m_diensten.klok; }
    Toeval& toeval() { return m_diensten.toeval; }
    const QString& programmamap() const { return m_diensten.programmamap; }

    // Screens, by their role; a screen hands over by hiding itself and showing
    // another. A screen is made the first time it is asked for, so that the
    // program starts with only its first screen built.
    void registreer(SchermRol rol, std::function<Scherm*()> maak) { m_makers[rol] = std::move(maak); }
    Scherm* scherm(SchermRol rol);

    // The retry box of every pupil-file open: true = try again.
    bool Herhaalvraag();

    // The pupil file, on the working record. Each returns false when the user
    // gave up in the retry box (then nothing changed) or the file failed.
    static int RecordNummer(int klas, int slot) { return Leerlingbestand::RecordNummer(klas, slot); }
    bool LeesRecord(int nummer);
    bool SchrijfRecord(int nummer);
    void MaakLeeg();
    // Fills KlassenLijst and AantalKlassen, sets GeenLeerlingen (and KlasNummer 0 without classes).
    bool LeesKlassenLijst();
    std::optional<QStringList> LeesLeerlingenLijst(int klas);
    // Sets LeerlingNummer to the empty slot found; nothing when the user gave up,
    // 0 when the class is full.
    std::optional<int> ZoekLeegSlot(int klas);
    Leerlingbestand& leerlingbestand() { return m_leerlingen; }

    // The settings and reference files (the one-time start-up work and the teacher module).
    void LeesInstellingen();
    bool SchrijfLeraarWachtwoord(const QString& wachtwoord); // tells the user when it failed
    void LeesReferentiebestand();
    bool SchrijfReferentiebestand(); // tells the user when it failed

    // The only way the user ends the program.
    void Stopvolgorde();
    // The end of the stop sequence without its question, also when the system
    // ends the program (a logout, SIGTERM): the display mode back, the end.
    void Beeindig();
    // The program is ending: a wait for the user gives up.
    bool beeindigd() const { return m_beeindigd; }

private:
    Diensten m_diensten;
    Leerlingbestand m_leerlingen;
    Instellingenbestand m_instellingen;
    Referentiebestand m_referenties;
    std::map<SchermRol, std::function<Scherm*()>> m_makers;
    std::map<SchermRol, Scherm*> m_schermen;
    bool m_beeindigd = false;
};
