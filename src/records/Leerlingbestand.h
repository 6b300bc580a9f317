#pragma once
// The pupil file "glijpeil.dat": fixed 212-byte records without a header, 30 per
// class. The file is never kept open. Every operation takes an exclusive lock
// beside the file for its whole length, opens the file, does its reads and
// writes, and closes it again, so that the workstations of a classroom that
// share the folder never see half of another's work. When the lock or the open
// cannot be had within a second, the user is asked whether to try again; on
// Cancel the operation is dropped before anything was written.
#include "Bestandsvragen.h"
#include "LeerlingRecord.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

class QFile;

class Leerlingbestand {
public:
    static constexpr int SlotsPerKlas = 30;
    static constexpr int MaxKlassen = 25;
    static inline const QString Naam = QStringLiteral("glijpeil.dat");

    Leerlingbestand(const QString& programmamap, Bestandsvragen vragen);

    static int RecordNummer(int klas, int slot) { return SlotsPerKlas * (klas - 1) + slot; }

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

    private:
        friend class Leerlingbestand;
        Toegang(QFile& bestand, bool bestondAl);
        // Stores what the visit wrote. On failure it puts the file back as it
        // was and gives the reason.
        QString bewaar();
        bool schrijfAlles(qint64 offset, const QByteArray& bytes);
        QFile& m_bestand;
        bool m_bestondAl;
        qint64 m_lengte;                      // the file's length when the visit began
        std::map<int, QByteArray> m_wachtend; // the records written, by number
        QString m_fout;                       // the first failure of this visit
        int m_systeemfout = 0;                // errno of the failed write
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

    bool LeesRecord(int nummer, LeerlingRecord& werkrecord);
    bool SchrijfRecord(int nummer, const LeerlingRecord& werkrecord);

    struct Klassen {
        QStringList namen;          // entry k-1: KlasNaam of class k, "#" + name, 10 characters
        bool geenLeerlingen = true; // missing file or no class in it
    };
    // Creates an empty file when there is none. werkrecord holds the last record read.
    std::optional<Klassen> LeesKlassenLijst(LeerlingRecord& werkrecord);

    // "Voornaam Achternaam" of the pupils from slot 1 up to the first empty slot.
    std::optional<QStringList> LeesLeerlingenLijst(int klas, LeerlingRecord& werkrecord);

    // The first empty slot of the class, 0 when all 30 are taken; werkrecord
    // holds that slot's record (or slot 30's).
    std::optional<int> ZoekLeegSlot(int klas, LeerlingRecord& werkrecord);

    // Adds a pupil to class klas: looks, under the lock, for the first empty
    // slot, writes the record there and empty records in the slots after it.
    // The slot is searched again inside the lock, so two workstations adding at
    // the same moment never take the same slot. Gives the slot, or 0 when the
    // class turned out to be full (nothing written).
    std::optional<int> VoegLeerlingToe(int klas, const LeerlingRecord& record);

    // Adds a new class with its first pupil: under the lock, takes the first
    // block whose slot 1 holds no class (so two workstations never take the
    // same block), writes the record in slot 1 and empty records in slots
    // 2..30. Gives the class number, or 0 when 25 classes exist (nothing
    // written). With uniekeNaam, a class whose name differs from the new one
    // only in letter case or trailing blanks is looked for in the same visit:
    // then nothing is written and the answer is BestaatAl.
    static constexpr int BestaatAl = -1;
    std::optional<int> VoegKlasToe(const LeerlingRecord& eersteLeerling, bool uniekeNaam = false);

    // Who a pupil is, as a workstation remembers them between two visits: the
    // KlasNaam of the class ("#" + name) and the three names as stored.
    struct Leerling {
        VastVeld<10> klas;
        VastVeld<15> voornaam;
        VastVeld<10> tussenvoegsel;
        VastVeld<15> achternaam;
        static Leerling van(QStringView klasNaam, const LeerlingRecord& r);
        bool isHetzelfde(const LeerlingRecord& r) const;
    };
    struct Plaats {
        int klas = 0; // 0: the pupil is gone
        int slot = 0;
    };

    // Where the pupil is now, inside a visit. Another workstation may have
    // moved them since they were read: the teacher's deletion of a pupil moves
    // the pupils after it down a slot, the deletion of a class moves the last
    // class into its block. So: the remembered place when it still holds them
    // (class and names), else the class looked up by its name and the pupil by
    // their names, nearest below the remembered slot first. Klas 0 when the
    // pupil (or their class) is no longer in the file.
    static Plaats zoek(Toegang& t, const Leerling& wie, Plaats vermoed);

    // Changes one pupil's record in one locked visit: reads it afresh, finds
    // the pupil (zoek), lets wijzig change the fields its caller owns, and
    // writes the record back, so that what other workstations stored in the
    // other fields meanwhile stays. Gives where the pupil was written (klas 0:
    // gone, nothing written), nothing when the user gave up or the write
    // failed. geschreven, when given, gets the record as written.
    std::optional<Plaats> WijzigLeerling(const Leerling& wie, Plaats vermoed,
                                         const std::function<void(LeerlingRecord&)>& wijzig,
                                         LeerlingRecord* geschreven = nullptr);

    // Reads the pupil's record afresh, wherever they are now (zoek).
    std::optional<Plaats> LeesLeerling(const Leerling& wie, Plaats vermoed, LeerlingRecord& gelezen);

    QString pad() const;

    // How often the file was opened so far (for the measurements).
    int openingen() const { return m_openingen; }

private:
    QString m_map;
    Bestandsvragen m_vragen;
    int m_openingen = 0;
    bool m_alleenLezenGemeld = false; // reading without the lock was mentioned
};
