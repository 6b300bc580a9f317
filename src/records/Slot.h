// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The lock beside the pupil file: a folder "glijpeil.dat.slot" that names its
// holder in the file "eigenaar" inside it. It works on the file systems a
// school's program folder lies on (SMB, SFTP, NFS as well as a local disk):
// making a folder is the one step that every one of them does exclusively
// on the server (an SMB share mounted through FUSE lets two workstations
// both "create exclusively" the same file), and it asks no locks of the
// operating system, which a share does not pass on.
//
// The owner file's first line, padded to a fixed width, names the holder
// (Houder). What follows it is the journal of a change of several records in
// progress (Journaal): a workstation that dies halfway through leaves it in
// the lock, and whoever takes the lock over puts the old records back before
// anything else is read.
//
// A lock is only ever taken from a holder that is gone: a process of this
// computer that no longer runs, a lock marked as left, one that names nobody,
// or a holder elsewhere that has shown no sign of life for VerouderdNa, as
// the waiter itself has watched it with its own clock (a holder writes its
// line again with a new beat every second while it works). Server file times
// are never compared with this computer's clock. A holder that was frozen
// longer than that (a stalled share, a suspended laptop) may find its lock
// taken when it wakes: before each write to the pupil file or the lock, and
// before it lets go, it reads whether the lock is still its own, and one
// that lost it writes nothing more.
//
// Waiting is quiet and fair: a workstation that has waited a while claims the
// next turn (a small file beside the lock, only a hint), and only a lock that
// one holder keeps for VasthoudTijd is "in use" for the user.
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class Slot {
public:
    static inline const QString Naam = QStringLiteral("glijpeil.dat.slot");
    static inline const QString Eigenaar = QStringLiteral("eigenaar");

    // A visit holds the lock for milliseconds, even on a slow share (a few
    // dozen round trips). One holder keeping it this long is stuck or gone:
    // then the user is asked whether to wait on, and asked again each time
    // it has kept it this much longer.
    static constexpr int VasthoudTijd = 5000;
    // A lock whose holder we cannot ask (another computer) is taken over once
    // it has shown no sign of life for this long, by our own clock.
    static constexpr int VerouderdNa = 30'000;
    // A holder shows that it lives this often.
    static constexpr int SlagElke = 1000;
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
        GeenRechten, // a lock left behind that we may not take over (another user's)
        Anders,      // a full disk, a file or a link under the lock's name, a folder for its owner
    };

    // What a workstation has seen of the lock while it waits. It outlives the
    // retry box: a holder that shows no sign of life is taken over when that
    // has lasted long enough, however often the user was asked meanwhile.
    struct Waarneming {
        QByteArray houder;          // who holds it, as last seen (whatever the beat)
        QByteArray teken;           // the line as last seen, beat and all
        qint64 houderSinds = -1;    // since when that holder has held it (nu()); -1: not seen
        qint64 tekenSinds = -1;     // since the last sign of life
        qint64 volgendeVraag = VasthoudTijd; // when to ask the user next, counted from houderSinds
        QByteArray overname;        // a takeover's guard folder as last seen
        qint64 overnameSinds = -1;
    };
    // Tests and drills: what a waiter has seen when it has watched the owner
    // line `regel` for houderMs, the last change of it stilMs ago.
    static Waarneming gezien(const QByteArray& regel, qint64 stilMs, qint64 houderMs);
    // This computer's monotonic clock in milliseconds, which no other computer's
    // clock or a change of the date moves.
    static qint64 nu();

    // sleutel: this workstation's own key, the same for all its visits.
    // wacht: how to wait a moment (the program keeps its window painted);
    // called with -1 when the wait is over.
    Slot(const QString& map, const QByteArray& sleutel, std::function<void(int ms)> wacht = {});
    ~Slot();
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    static QByteArray nieuweSleutel();

    Uitkomst neem();
    Uitkomst neem(Waarneming& w);
    bool isGenomen() const { return m_fd >= 0; }
    // The errno of what stood in the way (Anders, GeenToegang, GeenRechten).
    int systeemfout() const { return m_systeemfout; }
    // Whether a file or a link stands under the lock's name (or a folder
    // under its owner file's: isEigenaarMap).
    bool isVreemd() const { return m_vreemd; }
    bool isEigenaarMap() const { return m_eigenaarMap; }

    // Whether the lock is still ours, read from the lock as it is now. Once
    // not, never again: a holder that lost its lock writes nothing more.
    bool isVanMij();
    bool isVerloren() const { return m_verloren; }

    // What a holder that did not finish left after its line: the journal of
    // its change (empty when there was none).
    const QByteArray& achtergelaten() const { return m_achtergelaten; }
    // That journal has been dealt with (used, or kept aside). It goes, so that
    // it is never used again over what this visit stores.
    bool journaalGebruikt();

    // Puts the journal of this visit's change in the lock, on the disk, before
    // the change starts. False (errno in systeemfout, or isVerloren) when it
    // could not.
    bool schrijfJournaal(const QByteArray& journaal);
    // Lets go: the lock is removed, tried again while the share refuses (an
    // SMB share does while another workstation reads who holds it). When it
    // cannot be removed, its journal goes (the change is whole), and it names
    // us: our next visit takes it over at once. A lock that is no longer ours
    // is left as it is.
    void laatGaan();
    // Lets go without removing the journal: a change that could not be undone
    // here (the share went away). The lock is marked as left, so that whoever
    // comes next takes it over at once and puts the old records back.
    void verlaat();
    // What letting go found that a person must mend (something in the lock
    // folder that is not ours and cannot be removed); empty when nothing.
    const QString& opruimfout() const { return m_opruimfout; }

    // Tests and drills: the owner line this workstation writes now.
    QByteArray eigenRegel() const;
    // The owner line of a lock left behind (taken over at once).
    static QByteArray verlatenRegel();

private:
    enum class Oordeel { Wachten, Overnemen };
    // How this wait is going.
    struct Wacht {
        QElapsedTimer gewacht;
        qint64 volgendeBlik = 200; // when to read the owner again, in the wait's time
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
    std::optional<Uitkomst> kijk(Wacht& w, Waarneming& zien);
    bool bestaat() const;
    // Reads who holds the lock; false when it is gone (or is no lock).
    bool leesEigenaar(QByteArray& regel);
    Oordeel beoordeel(const QByteArray& regel, Waarneming& zien);
    // Whether a process keeps the pupil file locked where the file system
    // passes such locks on: then its holder lives.
    bool bestandVastgehouden() const;
    // Takes the lock over in place; nothing when it changed meanwhile.
    std::optional<Uitkomst> neemOver(Waarneming& zien);
    void claimBeurt(qint64 gewacht);
    void geefBeurtTerug();
    void slaap(unsigned long ms);
    // Removes what is in the lock folder besides the owner file: a desktop's
    // or a scanner's file keeps the folder from going.
    void ruimOp();

    // The beat: while the lock is ours, a thread writes our line with the
    // next beat every SlagElke.
    void startSlag();
    void stopSlag();
    void slagen();

    QString m_map;       // the lock: the folder
    QString m_eigenaar;  // the owner file in it
    QByteArray m_sleutel;
    std::function<void(int)> m_wacht;
    int m_fd = -1;       // the owner file, while the lock is ours
    int m_systeemfout = 0;
    bool m_vreemd = false;
    bool m_eigenaarMap = false;
    bool m_beurt = false;
    bool m_gewacht = false; // this neem has waited (and so must say when it is over)
    qint64 m_beurtVolgende = 0; // when to try for the turn again, in the wait's time
    QElapsedTimer m_beurtBezetSinds;
    QByteArray m_achtergelaten;
    QString m_opruimfout;
    std::atomic<bool> m_verloren = false;
    std::atomic<qint64> m_slag = 0;

    std::thread m_slagdraad;
    std::mutex m_slagSlot;
    std::condition_variable m_slagWek;
    bool m_slagStop = false;
};
