#pragma once
// The lock beside the pupil file: a folder "glijpeil.dat.slot" that names its
// holder in the file "eigenaar" inside it. It works on the file systems a
// school's program folder lies on (SMB, SFTP, NFS as well as a local disk):
// making a folder is the one step that every one of them does exclusively
// on the server (an SMB share mounted through FUSE lets two workstations
// both "create exclusively" the same file), and it asks no locks of the
// operating system, which a share does not pass on.
//
// The owner file's first line, padded to a fixed width, names the holder:
// the program, its process, the workstation's own key and its computer. What
// follows it is the journal of a change of several records in progress
// (Journaal): a workstation that dies halfway through leaves it in the lock,
// and whoever takes the lock over puts the old records back before anything
// else is read.
//
// Waiting is quiet and fair: a workstation that has waited a while claims the
// next turn (a small file beside the lock, only a hint), and only a lock that
// one holder keeps for VasthoudTijd is "in use" for the user.
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <optional>

class Slot {
public:
    static inline const QString Naam = QStringLiteral("glijpeil.dat.slot");
    static inline const QString Eigenaar = QStringLiteral("eigenaar");

    // A visit holds the lock for milliseconds, even on a slow share (a few
    // dozen round trips). One holder keeping it this long is stuck or gone:
    // then the user is asked whether to wait on.
    static constexpr int VasthoudTijd = 5000;
    // A lock whose holder we cannot check (another computer) is taken over
    // once it has stood this long unchanged: its workstation crashed or was
    // switched off in the middle of a visit.
    static constexpr int VerouderdNa = 30'000;
    // A lock that holds no readable owner (its maker died between making the
    // folder and writing the line) is taken over once it has stayed so for
    // this long; a live owner writes the line within a round trip or two.
    static constexpr int LeegVerlatenNa = 500;
    // The owner line's width; the journal starts after it.
    static constexpr int RegelBreedte = 128;
    static constexpr int JournaalBegin = RegelBreedte + 1;

    enum class Uitkomst {
        Genomen,     // ours for this visit
        Bezet,       // one holder kept it for VasthoudTijd: ask the user
        GeenToegang, // the folder does not let us make the lock (read-only)
        Anders,      // a full disk, a file or a link under the lock's name
    };

    // sleutel: this workstation's own key, the same for all its visits.
    Slot(const QString& map, const QByteArray& sleutel);
    ~Slot();
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    static QByteArray nieuweSleutel();

    Uitkomst neem();
    bool isGenomen() const { return m_fd >= 0; }
    // The errno of what stood in the way (Anders, GeenToegang).
    int systeemfout() const { return m_systeemfout; }
    // Whether a file or a link stands under the lock's name.
    bool isVreemd() const { return m_vreemd; }

    // What a holder that did not finish left after its line: the journal of
    // its change (empty when there was none).
    const QByteArray& achtergelaten() const { return m_achtergelaten; }
    // That journal has been used: the records it held are back. It goes, so
    // that it is never used again over what this visit stores.
    bool journaalGebruikt();

    // Puts the journal of this visit's change in the lock, on the disk, before
    // the change starts. False (errno in systeemfout) when it does not fit.
    bool schrijfJournaal(const QByteArray& journaal);
    // Lets go: the lock is removed, tried again while the share refuses (an
    // SMB share does while another workstation reads who holds it). When it
    // cannot be removed, its journal goes (the change is whole), and it names
    // us: our next visit takes it over at once.
    void laatGaan();
    // Lets go without removing the journal: a change that could not be undone
    // here (the share went away). The lock is marked as left, so that whoever
    // comes next takes it over at once and puts the old records back.
    void verlaat();

    // Tests and drills: the owner line this workstation writes.
    QByteArray eigenRegel() const;
    // The owner line of a lock left behind (taken over at once).
    static QByteArray verlatenRegel();

private:
    enum class Oordeel { Wachten, Overnemen };
    // What a wait for the lock has seen so far.
    struct Wacht {
        QElapsedTimer gewacht;
        QByteArray gezien;         // the lock as last read: its owner line
        QElapsedTimer zelfdeSinds; // since when it has been that
        qint64 volgendeBlik = 200; // when to read it again, in the wait's time
        unsigned long slaap = 1;   // ms between two tries
        int weigeringen = 0;       // refusals in a row where no lock stood
        bool mapGezien = false;    // the lock was seen to be a folder
    };
    bool maak();
    // What the refusal to make the lock means: nothing when it is there (or
    // may be), else what stands in the way.
    std::optional<Uitkomst> weigering(Wacht& w);
    // Reads who holds the lock and judges it: taken over, or a holder that
    // keeps it too long; nothing to wait on.
    std::optional<Uitkomst> kijk(Wacht& w);
    bool bestaat() const;
    // Reads who holds the lock; false when it is gone (or is no lock).
    bool leesEigenaar(QByteArray& regel, qint64& leeftijd);
    Oordeel beoordeel(const QByteArray& regel, qint64 leeftijdMs, qint64 zelfdeSindsMs) const;
    bool neemOver(const QByteArray& gezien);
    void claimBeurt(qint64 gewacht);
    void geefBeurtTerug();

    QString m_map;       // the lock: the folder
    QString m_eigenaar;  // the owner file in it
    QByteArray m_sleutel;
    int m_fd = -1;       // the owner file, while the lock is ours
    int m_systeemfout = 0;
    bool m_vreemd = false;
    bool m_beurt = false;
    qint64 m_beurtVolgende = 0; // when to try for the turn again, in the wait's time
    QElapsedTimer m_beurtBezetSinds;
    QByteArray m_achtergelaten;
};
