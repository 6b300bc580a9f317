// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The pupil file "glijpeil.dat": fixed 212-byte records without a header, 30 per
// class. The file is never kept open. Every operation takes an exclusive lock
// beside the file for its whole length (Slot), opens the file, does its
// reads and writes, and closes it again, so that the workstations of a
// classroom that share the folder never see half of another's work. A change
// of several records is whole or not at all, also when the workstation dies
// halfway (Journaal). While another workstation holds the lock, the visit
// waits quietly; only a lock that one holder keeps for seconds makes the user
// be asked whether to try again, and on Cancel the operation is dropped before
// anything was written. The file is never written through a symbolic link.
#include "Bestandsvragen.h"
#include "LeerlingRecord.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class Slot;
namespace Journaal {
struct Inhoud;
}

class Leerlingbestand {
public:
    static constexpr int SlotsPerKlas = 30;
    static constexpr int MaxKlassen = 25;
    static inline const QString Naam = QStringLiteral("glijpeil.dat");

    Leerlingbestand(const QString& programmamap, Bestandsvragen vragen);

    static int RecordNummer(int klas, int slot) { return SlotsPerKlas * (klas - 1) + slot; }

    // A record by its number, each in a visit of its own: for the tests and
    // the drills, which build odd files and look at what was stored. The
    // program never reads or writes a record it remembers by number.
    [[nodiscard]] bool LeesRecord(int nummer, LeerlingRecord& werkrecord);
    [[nodiscard]] bool SchrijfRecord(int nummer, const LeerlingRecord& werkrecord);

    struct Klassen {
        QStringList namen;          // entry k-1: KlasNaam of class k, "#" + name, 10 characters
        bool geenLeerlingen = true; // missing file or no class in it
    };
    // Creates an empty file when there is none. werkrecord holds the last record read.
    [[nodiscard]] std::optional<Klassen> LeesKlassenLijst(LeerlingRecord& werkrecord);

    // "Voornaam Achternaam" of the pupils from slot 1 up to the first empty slot.
    [[nodiscard]] std::optional<QStringList> LeesLeerlingenLijst(int klas, LeerlingRecord& werkrecord);

    // The first empty slot of the class, 0 when all 30 are taken; werkrecord
    // holds that slot's record (or slot 30's).
    [[nodiscard]] std::optional<int> ZoekLeegSlot(int klas, LeerlingRecord& werkrecord);

    // What became of a pupil to be added (here and in VoegToeAlsLeraar):
    // Gedaan, or nothing written because the class is gone (KlasWeg), a
    // pupil of the same names stands in it already and two such pupils could
    // never be told apart (NaamBestaatAl), or it has no free place (Vol).
    enum class Toevoeging { Gedaan, KlasWeg, NaamBestaatAl, Vol };

    // Adds a pupil to a class: looks, under the lock, for the first empty
    // slot, writes the record there and empty records in the slots after it.
    // The slot is searched again inside the lock, so two workstations adding at
    // the same moment never take the same slot. With klasNaam (as the user
    // saw it, "#" + name), the class is looked for by its name, vermoed being
    // where it was last seen; without, vermoed is the class.
    struct Plaatsing {
        Toevoeging uitkomst = Toevoeging::KlasWeg;
        int klas = 0; // where the class is now
        int slot = 0; // Gedaan: where the pupil was written
        bool gedaan() const { return uitkomst == Toevoeging::Gedaan; }
    };
    [[nodiscard]] std::optional<Plaatsing> VoegLeerlingToe(int vermoed, const LeerlingRecord& record, QStringView klasNaam = {});

    // Adds a new class with its first pupil: under the lock, takes the first
    // block whose slot 1 holds no class (so two workstations never take the
    // same block), writes the record in slot 1 and empty records in slots
    // 2..30. Nothing is written when 25 classes exist (Vol) or, with
    // uniekeNaam, when a class whose name differs from the new one only in
    // letter case or trailing blanks is found in the same visit (BestaatAl).
    enum class Klasopbouw { Gedaan, Vol, BestaatAl };
    struct NieuweKlas {
        Klasopbouw uitkomst = Klasopbouw::Vol;
        int klas = 0; // Gedaan: the new class's number
        bool gedaan() const { return uitkomst == Klasopbouw::Gedaan; }
    };
    [[nodiscard]] std::optional<NieuweKlas> VoegKlasToe(const LeerlingRecord& eersteLeerling, bool uniekeNaam = false);

    // Who a pupil is, as a workstation remembers them between two visits (or
    // as a list showed them): the KlasNaam of the class ("#" + name), the
    // three names and the password field as stored.
    struct Leerling {
        VastVeld<10> klas;
        VastVeld<15> voornaam;
        VastVeld<10> tussenvoegsel;
        VastVeld<15> achternaam;
        VastVeld<10> wachtwoord;
        static Leerling van(QStringView klasNaam, const LeerlingRecord& r);
        bool isHetzelfde(const LeerlingRecord& r) const;
        // The same names, letter for letter: who the pupil is, whatever their password field holds now.
        bool heeftNamen(const LeerlingRecord& r) const;
        bool operator==(const Leerling&) const = default;
    };
    struct Plaats {
        int klas = 0; // 0: the pupil is not found
        int slot = 0;
        bool dubbel = false; // not found, as two pupils of the class answer to the names
    };

    // The pupils of the class named klasNaam as a list shows them, each with
    // who they are, so that a choice from the list reaches the file as the
    // pupil the user saw. Klas 0 when the class is gone.
    struct Leerlingenlijst {
        int klas = 0;
        QStringList namen;
        std::vector<Leerling> wie;
    };
    [[nodiscard]] std::optional<Leerlingenlijst> LeesLeerlingenLijst(QStringView klasNaam, int vermoed);

    // Deletes the class named klasNaam, wherever it is now: the last class
    // moves into its block, all records in one change. False when it is gone.
    [[nodiscard]] std::optional<bool> WisKlas(QStringView klasNaam, int vermoed);

    // Deletes the pupil, wherever they are now: the pupils after them move
    // down a slot. toon gets the slot to show afterwards (the pupil who
    // followed, or the one before when it was the last) and its record.
    enum class Wissing { Gewist, Weg, Dubbel, Enige };
    struct Wisuitkomst {
        Wissing wissing = Wissing::Weg;
        Plaats toon;
        LeerlingRecord record;
    };
    [[nodiscard]] std::optional<Wisuitkomst> WisLeerling(const Leerling& wie, Plaats vermoed);

    // Gives the pupil other names, wherever they are now: Gedaan with where
    // they are and the record as written; Weg or Dubbel as zoek finds them
    // (nothing written); NaamBestaatAl when another pupil of the class has
    // those names (nothing written).
    enum class Hernoeming { Gedaan, Weg, Dubbel, NaamBestaatAl };
    struct Hernoemuitkomst {
        Hernoeming uitkomst = Hernoeming::Weg;
        Plaats plaats;
        LeerlingRecord record;
    };
    [[nodiscard]] std::optional<Hernoemuitkomst> HernoemLeerling(const Leerling& wie, Plaats vermoed, const LeerlingRecord& namen);

    // Changes one pupil's record in one locked visit: reads it afresh, finds
    // the pupil (zoek), lets wijzig change the fields its caller owns, and
    // writes the record back, so that what other workstations stored in the
    // other fields meanwhile stays. Gives where the pupil was written (klas 0:
    // gone, nothing written), nothing when the user gave up or the write
    // failed. geschreven, when given, gets the record as written.
    [[nodiscard]] std::optional<Plaats> WijzigLeerling(const Leerling& wie, Plaats vermoed,
                                         const std::function<void(LeerlingRecord&)>& wijzig,
                                         LeerlingRecord* geschreven = nullptr);

    // Reads the pupil's record afresh, wherever they are now (zoek, by their
    // names: a read is never refused for a changed password field).
    [[nodiscard]] std::optional<Plaats> LeesLeerling(const Leerling& wie, Plaats vermoed, LeerlingRecord& gelezen);

    // The pupils of the class named klasNaam, wherever it is now, read in
    // one visit. Klas 0 when it is gone.
    struct Klasinhoud {
        int klas = 0;
        QList<LeerlingRecord> leerlingen;
    };
    [[nodiscard]] std::optional<Klasinhoud> LeesKlas(QStringView klasNaam, int vermoed);

    // Every class as the file holds it now, in one visit: its KlasNaam ("#"
    // + name) and its pupils.
    struct Klasblok {
        QString klasNaam;
        QList<LeerlingRecord> leerlingen;
    };
    [[nodiscard]] std::optional<QList<Klasblok>> LeesAlleKlassen();

    // Where the class named klasNaam is now; 0 when it is gone.
    [[nodiscard]] std::optional<int> ZoekKlas(QStringView klasNaam, int vermoed);

    // The pupil at place `plaats` (1..30) of the class named klasNaam,
    // wherever the class is now: for the teacher's screens that page through
    // a class. Klas 0 when the class is gone; beyond the last pupil (and
    // beyond the end of the file) the record is that of an empty place.
    struct OpPlaats {
        int klas = 0;
        LeerlingRecord record;
    };
    [[nodiscard]] std::optional<OpPlaats> LeesLeerlingOp(QStringView klasNaam, int vermoed, int plaats);

    // The teacher's "Toevoegen" in the class named klasNaam, wherever it is
    // now: the first free place from place 2 on, never the 30th. With namen,
    // the pupil is written there (the names, and the class name as place 1
    // holds it, into the free place's record) with an empty place after it,
    // unless another pupil of the class has those names; without, the free
    // place is only looked up. record is the free place's record (as written).
    struct Leraarstoevoeging {
        Toevoeging uitkomst = Toevoeging::KlasWeg;
        int klas = 0;
        int plaats = 0;
        LeerlingRecord record;
    };
    [[nodiscard]] std::optional<Leraarstoevoeging> VoegToeAlsLeraar(QStringView klasNaam, int vermoed, const LeerlingRecord* namen);

    QString pad() const;

    // Whether the last visit that changed nothing failed (a write that could
    // not be made, a lock taken over meanwhile; the user was told why) rather
    // than being given up by the user in the retry box: then trying again may help.
    bool isMislukt() const { return m_mislukt; }

    // Whether the lock of the file system is asked as well where it passes
    // such locks on (a local disk, a kernel SMB or NFS mount). Drills switch
    // it off to try the rest of the lock alone.
    static bool metServerslot();
    static void zetServerslot(bool aan);

    // How often the file was opened so far (for the measurements).
    int openingen() const { return m_openingen; }

private:
    // The records' own tests and the drills go in past the door.
    friend struct Proeftoegang;

    // Reads and writes inside one locked visit. The records written are kept
    // until the visit ends and then stored together (reads in the visit see
    // them): a visit that cannot be stored whole, on a full disk for one,
    // leaves the file as it was before it.
    class Toegang {
    public:
        LeerlingRecord lees(int nummer);
        void schrijf(int nummer, const LeerlingRecord& record);
        bool bestondAl() const { return m_bestondAl; }
        // Whether record n lies (at least partly) inside the file.
        bool bestaat(int nummer) const;
        // Reads records van..tot in one go (as far as the file reaches), so
        // that a visit that walks a class costs one round trip on a share.
        void haalOp(int van, int tot);

    private:
        friend class Leerlingbestand;
        Toegang(int fd, bool bestondAl, qint64 lengte);
        // Stores what the visit wrote: a change of several records with its
        // journal in the lock first. On failure it puts the file back as it
        // was and gives the reason; when even that fails, verlaten is set
        // and the journal stays in the lock for the next visitor.
        QString bewaar(Slot& slot);
        QString leesfout() const;
        int m_fd;
        bool m_bestondAl;
        // The file's length when the visit began (-1: not asked yet), and how
        // far it is known to reach from what was read.
        mutable qint64 m_lengte;
        qint64 m_bekend = 0;
        qint64 lengte() const;
        std::map<int, QByteArray> m_gelezen;  // the records as the file held them, by number
        std::map<int, QByteArray> m_wachtend; // the records written, by number
        QString m_fout;                       // the first failure of this visit
        int m_systeemfout = 0;                // errno of the failed write
        bool m_verlaten = false;
        bool m_geschreven = false;            // a write went out to the file
        bool m_vastgelegd = false;            // a change of several records reached its end under the lock
    };

    // One locked visit. False when the user cancelled the Herhaalvraag (then
    // nothing was read or written) or when a read or write failed (then the
    // user was told, and the file is as it was). werk runs at most once.
    // A visit that only reads (Soort::Lezen) opens the file for reading
    // only, and in a folder where the lock cannot be made at all (read-only,
    // a full disk) it reads without it, telling the user once why nothing can
    // be stored.
    enum class Soort { Schrijven, Lezen };
    bool bezoek(const std::function<void(Toegang&)>& werk, Soort soort = Soort::Schrijven);

    // The class named klasNaam ("#" + name, as the user saw it), inside a
    // visit: the remembered block when it still holds it, else the block it
    // moved to (the deletion of a class moves the last class into its
    // block). 0 when it is no longer in the file.
    static int zoekKlas(Toegang& t, QStringView klasNaam, int vermoed);

    // Where the pupil is now, inside a visit. Another workstation may have
    // moved them since they were read: the teacher's deletion of a pupil moves
    // the pupils after it down a slot, the deletion of a class moves the last
    // class into its block. So the class is looked up by its name and the
    // pupil by their names and password field: a pupil of the same names is
    // never taken for them (in a file from before such pupils were refused,
    // the other may still be there when this one was deleted). When two
    // pupils answer alike, the answer is none (dubbel), never the nearest;
    // with plaatsBeslist the remembered place decides between them. Klas 0
    // when the pupil (or their class) is no longer in the file, or their
    // password was changed meanwhile. With Herkenning::Namen, a pupil whose
    // password field changed (the teacher cleared it, they chose one at
    // another workstation) is still found: the password field only tells
    // apart two pupils of the same names.
    enum class Herkenning { NamenEnWachtwoord, Namen };
    static Plaats zoek(Toegang& t, const Leerling& wie, Plaats vermoed, bool plaatsBeslist = false,
                       Herkenning herkenning = Herkenning::NamenEnWachtwoord);

    // The pupils of block klas inside a visit, from slot 1 up to the first
    // empty slot, read in one go.
    static QList<LeerlingRecord> leerlingenVan(Toegang& t, int klas);

    // Whether another pupil than the one in slot behalve of class klas has
    // these names, letter case and blanks aside.
    static bool naamInKlas(Toegang& t, int klas, const LeerlingRecord& namen, int behalve = 0);

    // A slot of a class block. A slot beyond the end of the file (a block cut
    // off by a crash while it was being written) holds no pupil: it reads as
    // an empty slot, never as a pupil without a name.
    static LeerlingRecord leesSlot(Toegang& t, int klas, int slot);
    // The first empty slot of class klas (0 when all 30 are taken); laatste
    // gets the last record read.
    static int eersteLeegSlot(Toegang& t, int klas, LeerlingRecord& laatste);
    static int klassenInBestand(Toegang& t);

    // Opens the file for a visit, making it (empty) when it is missing and
    // maakAan; -1 with errno set when it cannot be opened.
    int open(bool schrijven, bool maakAan, bool& bestondAl);
    // After taking the lock over from a workstation that may still have the
    // pupil file open: the file as it stands, with the journal that
    // workstation left put back (or kept aside when it does not belong to
    // the file), is written anew and put in place of the old one, whose
    // writes then no longer reach anybody. Empty when the visit can go on;
    // else why not. open: the old file could not be replaced because a
    // workstation still has it open (an SMB share refuses then).
    QString vervang(Slot& slot, bool& open);
    // Another workstation holds the pupil file itself: it is waited for a
    // moment, and after Slot::VasthoudTijd the user is asked. False: give up.
    bool wachtOpVastgehouden(QElapsedTimer& sinds);
    // A journal of an earlier version of the program says nothing of what
    // its change wrote: it is put back, and the file as it stood is kept
    // aside. The bytes of the file as it is to be, and what the user is told.
    QString zetOudJournaalTerug(const Journaal::Inhoud& j, QByteArray& inhoud);
    // Writes a journal that does not belong to the file into a file of its
    // own beside it; its name, or empty when it could not.
    QString bewaarApart(const QByteArray& journaal);
    // The message a workstation shows once, about a journal kept aside.
    QString m_apartMelding;

    QString m_map;
    QString m_naam = Naam;    // the file's name as found in the folder (letter case)
    QByteArray m_sleutel;     // this workstation's own key in the lock
    Bestandsvragen m_vragen;
    int m_openingen = 0;
    bool m_alleenLezenGemeld = false; // reading without the lock was mentioned
    bool m_opruimfoutGemeld = false;  // something in the lock folder that cannot go was mentioned
    bool m_voorbereidGezien = false;  // what stopped workstations left beside the lock was looked at
    bool m_mislukt = false;
    QElapsedTimer m_losgelaten; // when this workstation last let the lock go
};
