// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The program-wide state with the services and the operations that every
// screen shares: the pupil file's operations on the working record, the retry
// box, the screen transitions and the stop sequence.
#include "Aanmelding.h"
#include "Diensten.h"
#include "Gedeeld.h"

#include "platform/Invoerstop.h"
#include "records/Instellingenbestand.h"
#include "records/Leerlingbestand.h"
#include "records/Referentiebestand.h"

#include <QStringList>

#include <functional>
#include <memory>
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

    // The retry box of every pupil-file open that another workstation's work
    // holds up: true = try again. Below the question it says what Annuleren
    // costs at that moment (Gevolg); where that is a grade, the pupil is asked
    // once more before it is given up.
    bool Herhaalvraag();

    // What Annuleren in the retry box means while this object lives:
    //     Programma::Gevolg gevolg(m_p, Programma::CijferGevolg, true);
    class Gevolg {
    public:
        Gevolg(Programma& p, const QString& tekst, bool bevestigen);
        ~Gevolg();
        Gevolg(const Gevolg&) = delete;
        Gevolg& operator=(const Gevolg&) = delete;

    private:
        Programma& m_p;
        QString m_tekst;
        bool m_bevestigen;
    };
    static inline const QString HerhaalTekst = QStringLiteral("Bestand wordt door een ander gebruikt!\rNog eens proberen?");
    static inline const QString AlgemeenGevolg = QStringLiteral("(Annuleren: dit gaat dan nu niet door.)");
    static inline const QString CijferGevolg = QStringLiteral("(Annuleren: je cijfer wordt dan niet bewaard.)");
    static inline const QString CijferOpgeven =
        QStringLiteral("Weet je het zeker? Je cijfer wordt dan niet bewaard.\r\rKies Nee om het nog eens te proberen.");
    // The same box when something else stands in the way (a read-only folder,
    // a full disk): it says what, and who should look.
    bool Probleemvraag(const QString& omschrijving);

    // The pupil file, on the working record. Each returns false when the user
    // gave up in the retry box (then nothing changed) or the file failed.
    void MaakLeeg();
    // Fills KlassenLijst and AantalKlassen, sets GeenLeerlingen (and KlasNummer 0 without classes).
    bool LeesKlassenLijst();
    // The class the user chose from the list, KlassenLijst[klas], becomes the
    // class shown (Klas), held by its name from now on.
    void kiesKlas(int klas);
    // The pupils of the class shown, found by its name: when the class moved
    // (a class before it was deleted), KlasNummer follows it and the class
    // list is read afresh; when it is gone, the user is told and klas of the
    // answer is 0.
    std::optional<Leerlingbestand::Leerlingenlijst> LeesLeerlingenLijst();
    // Where the class shown is now (KlasNummer follows it, the list read
    // afresh when it moved); 0, with the user told, when it is gone.
    std::optional<int> KlasNu();
    // Sets LeerlingNummer to the empty slot found; nothing when the user gave up,
    // 0 when the class is full.
    std::optional<int> ZoekLeegSlot(int klas);
    Leerlingbestand& leerlingbestand() { return m_leerlingen; }

    // A lesson stores its own result fields for the signed-in pupil (the class
    // Klas, the names in LeerlingRecord) with this. One locked visit reads the pupil's record afresh, checks
    // that it is still this pupil (class and names; when the teacher deleted a
    // pupil before them meanwhile, they are found where they moved to), lets
    // wijzig change the lesson's fields, and writes the record back: what the
    // teacher or another workstation stored in the other fields stays.
    //     m_p.SchrijfResultaat([&](LeerlingRecord& r) { r.Les5Cijfer = cijfer; });
    // A lesson that built its field in the working record while it ran copies it:
    //     m_p.SchrijfResultaat([&](LeerlingRecord& r) { r.Les2Resultaat = m_p.LeerlingRecord.Les2Resultaat; });
    // wijzig runs at most once, on the record as read afresh. On success
    // LeerlingRecord becomes the record as written, and KlasNummer and
    // LeerlingNummer follow the pupil if they moved. The retry box comes up
    // while the file is in use; when the pupil is no longer in the class,
    // nothing is written and the pupil is told (Weg). When nothing was stored
    // the working record is as it was.
    enum class Wijziging { Bewaard, Weg, NietBewaard };
    [[nodiscard]] Wijziging SchrijfResultaat(const std::function<void(::LeerlingRecord&)>& wijzig);

    // The sign-in session (Aanmelding): begins when the pupil's password is
    // accepted (the pupil whom Klas and LeerlingRecord name then), ends when
    // the pupil leaves the lesson menu. While it lasts, SchrijfResultaat
    // stores for that pupil.
    void meldAan();
    void meldAf();
    const std::optional<Aanmelding>& aanmelding() const { return m_aanmelding; }

    // The same for the pupil whom Klas and LeerlingRecord name (the pupil a
    // teacher's screen shows, or who is choosing a password): alsWeg is shown
    // when the pupil is no longer there, DubbeleNaam when two pupils of the
    // class have their names (a file from before such pupils were refused)
    // and the file cannot tell which is meant: nothing is written then either.
    [[nodiscard]] Wijziging WijzigLeerling(const std::function<void(::LeerlingRecord&)>& wijzig, const QString& alsWeg);

    // Reads the signed-in pupil's record afresh into LeerlingRecord, wherever
    // they are now; shows alsWeg when they are no longer in the class.
    [[nodiscard]] Wijziging LeesLeerling(const QString& alsWeg);

    // The pupil at place `plaats` of the class shown, into LeerlingRecord: the
    // teacher's screens that page through a class. The class is found by its
    // name (KlasNummer follows it); when it is gone the user is told (Weg).
    [[nodiscard]] Wijziging LeesLeerlingOp(int plaats);

    // The same, for a pupil chosen from a list: who the list showed.
    [[nodiscard]] Wijziging LeesLeerling(const Leerlingbestand::Leerling& wie, Leerlingbestand::Plaats vermoed, const QString& alsWeg);

    static inline const QString DubbeleNaam =
        QStringLiteral("Er is niets bewaard: in de klas staan twee leerlingen met precies deze naam, "
                       "en het programma kan niet zien wie van de twee het is.\r\n\r\n"
                       "Een van de twee moet eerst een andere naam krijgen (Leraarmodule, Leerling BEHEER).");
    // Whether the class list holds a class of this KlasNaam ("#" + name),
    // letter case and trailing blanks aside: a class name is made once.
    bool klasInLijst(const QString& klasNaam) const;
    static inline const QString KlasBestaatAl = QStringLiteral("Deze klas staat al in de lijst.");
    static inline const QString KlasNietMeer = QStringLiteral("Deze klas staat niet meer in de lijst. De lijst wordt opnieuw gelezen.");
    static inline const QString LeerlingNietMeer =
        QStringLiteral("Deze leerling staat niet meer in de lijst. De lijst wordt opnieuw gelezen.");

    // At the start: says once which data files already there this user
    // cannot write (a share whose rights are wrong), before a grade fails.
    void MeldOnschrijfbareBestanden();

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
    // KlassenLijst[klas], the class as the user saw it; empty when there is none.
    QString klasnaam(int klas) const;
    // After a visit that looked for the class shown: found at nu (0: gone,
    // and the user is told).
    void volgKlas(int nu);
    // The pupil in the working record, as the pupil file knows them: in the class shown.
    Leerlingbestand::Leerling werkleerling() const;
    // One locked visit that changes the record of the pupil wie (see WijzigLeerling).
    Wijziging wijzig(const Leerlingbestand::Leerling& wie, const std::function<void(::LeerlingRecord&)>& wijziging,
                     const QString& alsWeg);
    // After a visit for the working record's pupil: the record and where they
    // are now taken over, or alsWeg shown when they are gone.
    Wijziging neemOver(const std::optional<Leerlingbestand::Plaats>& plaats, const ::LeerlingRecord& record, const QString& alsWeg);

    // Waits a moment for the pupil file while the window stays painted and
    // shows the busy pointer; clicks and keys meanwhile are dropped. ms < 0:
    // the wait is over.
    void wachtOpBestand(int ms);

    Diensten m_diensten;
    QString m_gevolg = AlgemeenGevolg;
    bool m_gevolgBevestigen = false;
    bool m_wachtAanwijzer = false;
    std::unique_ptr<Invoerstop> m_invoerstop;
    Leerlingbestand m_leerlingen;
    std::optional<Aanmelding> m_aanmelding;
    Instellingenbestand m_instellingen;
    Referentiebestand m_referenties;
    std::map<SchermRol, std::function<Scherm*()>> m_makers;
    std::map<SchermRol, Scherm*> m_schermen;
    bool m_beeindigd = false;
};
