// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The lock beside the pupil file: a folder "glijpeil.dat.slot" that holds one
// folder, the holder's, named by its owner line (Houder::naamVan). It works
// on the file systems a school's program folder lies on (SMB, SFTP, NFS as
// well as a local disk) and asks no locks of the operating system, which a
// share does not pass on; it relies on what every file server does in one
// step for one client only: a rename.
//
// Taking the lock: the workstation makes a folder of its own beside the lock
// ("glijpeil.dat.slot.nieuw-<key>") with its holder's folder in it, and
// renames it to the lock's name. The rename either makes the lock, whole and
// named, or fails because the lock is there: there is no moment at which a
// lock stands that names nobody.
//
// While it holds the lock, everything the holder does by name in the lock it
// does through its own folder: the beat (the folder renamed to the next beat
// every second), the journal of a change of several records (a file in it),
// the check that the lock is still its own (a beat), and letting go (its
// folder removed, then the lock). Taking over a lock left behind is one
// rename too: the holder's folder renamed to the new holder's name. From
// that moment every name-based call of the old holder fails, however late it
// arrives: it can never remove, rename or write into the new holder's lock.
//
// What the old holder writes through a file it has open goes to that file,
// whatever its name is now. Its journal came along into the new holder's
// folder and is read after the pupil file (see Leerlingbestand); the pupil
// file itself is put in place anew by whoever takes over (a copy renamed over
// it), so that a write the old holder sent before the takeover lands, if it
// ever lands, in a file nobody uses any more.
//
// A lock is only ever taken from a holder that is gone: a process of this
// computer that no longer runs, a lock left on purpose, or a holder elsewhere
// whose name has not changed for VerouderdNa, as the waiter itself has
// watched it with its own clock. Server file times are never compared with
// this computer's clock. A lock that names nobody (let go halfway, or only a
// desktop's file in it) is free.
//
// Waiting is quiet and fair: a workstation that has waited a while claims the
// next turn (a small file beside the lock, only a hint), and only a lock that
// one holder keeps for VasthoudTijd is "in use" for the user.
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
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
    // The owner file of the lock of earlier versions of the program: its line
    // and the journal after it. Still understood in a lock left behind.
    static inline const QString Eigenaar = QStringLiteral("eigenaar");
    // In the holder's folder: the journal of its change of several records.
    static inline const QString Journaal = QStringLiteral("journaal");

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
    // The width of the owner line in the lock of earlier versions; its journal
    // starts after it.
    static constexpr int RegelBreedte = 128;
    static constexpr int JournaalBegin = RegelBreedte + 1;

    enum class Uitkomst {
        Genomen,     // ours for this visit
        Bezet,       // one holder kept it for VasthoudTijd: ask the user
        GeenToegang, // the folder does not let us make the lock (read-only)
        GeenRechten, // a lock left behind that we may not take over (another user's, a read-only lock)
        Anders,      // a full disk, a file or a link under the lock's name
    };

    // What a workstation has seen of the lock while it waits. It outlives the
    // retry box: a holder that shows no sign of life is taken over when that
    // has lasted long enough, however often the user was asked meanwhile.
    struct Waarneming {
        QByteArray houder;          // who holds it, as last seen (whatever the beat)
        QByteArray teken;           // its name as last seen, beat and all
        qint64 houderSinds = -1;    // since when that holder has held it (nu()); -1: not seen
        qint64 tekenSinds = -1;     // since the last sign of life
        qint64 volgendeVraag = VasthoudTijd; // when to ask the user next, counted from houderSinds
    };
    // Tests and drills: what a waiter has seen when it has watched the owner
    // `naam` for houderMs, the last change of it stilMs ago.
    static Waarneming gezien(const QByteArray& naam, qint64 stilMs, qint64 houderMs);
    // This computer's monotonic clock in milliseconds, which no other computer's
    // clock or a change of the date moves.
    static qint64 nu();
    // Drills and tests only: how long a holder elsewhere must be silent before
    // it is taken over (VerouderdNa when not set), and whether the holders of
    // this computer are judged as if they were elsewhere.
    static void zetVerouderdNa(int ms);
    static void zetAlsElders(bool elders);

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
    // This workstation let the lock go a moment ago: when another has
    // claimed the next turn meanwhile, it is given that turn first, so that a
    // workstation that visits the file again and again does not starve the
    // others (a classroom's visits lie seconds apart; a drill's do not).
    void zetNetLosgelaten(bool net) { m_netLosgelaten = net; }
    bool isGenomen() const { return m_genomen; }
    // The errno of what stood in the way (Anders, GeenToegang, GeenRechten).
    int systeemfout() const { return m_systeemfout; }
    // Whether a file or a link stands under the lock's name.
    bool isVreemd() const { return m_vreemd; }

    // This neem took the lock over from a holder that may still have the
    // pupil file open: the file must be put in place anew before it is used.
    bool isOvergenomen() const { return m_overgenomen; }
    // What the holder we took over from left in its folder: the journal of
    // its change (empty when there was none). Read when asked, not before:
    // the new holder reads the pupil file first.
    QByteArray leesAchtergelaten();
    // That journal has been dealt with (used, or kept aside): it goes.
    bool journaalGebruikt();

    // Whether the lock is still ours, asked of the lock as it is now (it
    // counts as a beat). Once not, never again: a holder that lost its lock
    // writes nothing more.
    bool bevestig();
    bool isVerloren() const { return m_verloren; }

    // Puts the journal of this visit's change in our folder, on the disk,
    // before the change starts. False (errno in systeemfout, or isVerloren)
    // when it could not.
    bool schrijfJournaal(const QByteArray& journaal);
    // The change is whole: its journal goes. False when the lock was taken
    // over before (then the new holder has undone the change) or the journal
    // could not be removed (then it is undone by whoever comes next).
    bool journaalKlaar();
    // A file in our folder, for a file that must come into the data folder
    // only while the lock is ours (zetNeer).
    QString inEigenMap(const QString& naam) const;
    // Renames naam in our folder to doel: done while the lock was ours, or
    // not at all. False with errno in systeemfout.
    bool zetNeer(const QString& naam, const QString& doel);

    // Lets go: our folder goes, then the lock. True when the lock was ours to
    // the end, so that what this visit wrote before is stored. A lock that is
    // no longer ours is left as it is.
    bool laatGaan();
    // Lets go without removing the journal: a change that could not be undone
    // here (the share went away). The lock is marked as left, so that whoever
    // comes next takes it over at once and puts the old records back.
    void verlaat();
    // What letting go found that a person must mend (something in the lock
    // folder that is not ours and cannot be removed); empty when nothing.
    const QString& opruimfout() const { return m_opruimfout; }

    // The name of our folder in the lock now (the owner line, beat and all).
    QByteArray eigenNaam() const;
    // The name of a lock left on purpose.
    static QByteArray verlatenNaam();

    // Folders that workstations of this computer made to take the lock and
    // left when they were stopped dead: removed. Those of other computers are
    // left until they are a day old by the server's own clock.
    static void ruimVoorbereidOp(const QString& map);

private:
    enum class Oordeel { Wachten, Overnemen };
    // How this wait is going.
    struct Wacht {
        QElapsedTimer gewacht;
        qint64 volgendeBlik = 50;  // when to look at the holder, in the wait's time
        unsigned long slaap = 5;   // ms between two tries
        int weigeringen = 0;       // refusals in a row where no lock stood
    };
    // Our own folder beside the lock, with our holder's folder in it.
    bool maakVoorbereid();
    // The lock made by renaming our folder to its name; errno when not.
    bool probeer();
    // What the refusal means: nothing when the lock is there (or may be),
    // else what stands in the way.
    std::optional<Uitkomst> weigering(Wacht& w);
    // Looks at who holds the lock and judges it.
    std::optional<Uitkomst> kijk(Wacht& w, Waarneming& zien);
    Oordeel beoordeel(const QByteArray& naam, Waarneming& zien);
    // Whether a process keeps the pupil file locked where the file system
    // passes such locks on: then its holder lives.
    bool bestandVastgehouden() const;
    // Takes over the holder `naam` (the folder, or the owner file of an
    // earlier version); nothing when it changed meanwhile.
    std::optional<Uitkomst> neemOver(const QByteArray& naam, bool oudeVorm);
    // A lock that names nobody: what is in it goes, and the lock with it.
    std::optional<Uitkomst> ruimLeegSlotOp(const QList<QByteArray>& rest);
    void genomen(const QByteArray& naam);
    void claimBeurt(qint64 gewacht);
    void geefBeurtTerug();
    void slaap(unsigned long ms);
    // Removes what is in the lock folder besides holders' folders: a
    // desktop's or a scanner's file keeps the folder from going.
    bool ruimOp(const QList<QByteArray>& namen);
    void ruimVoorbereidWeg();

    QString eigenPad() const;     // our folder in the lock, by its name now
    bool slaOver(const std::unique_lock<std::mutex>&); // the beat, under m_naamSlot

    void startSlag();
    void stopSlag();
    void slagen();

    QString m_data;       // the data folder
    QString m_slot;       // the lock: the folder
    QString m_voorbereid; // our folder beside it, renamed to the lock when it is free
    QByteArray m_sleutel;
    std::function<void(int)> m_wacht;
    bool m_genomen = false;
    bool m_klaar = false;       // m_voorbereid stands, with our holder's folder in it
    bool m_overgenomen = false;
    bool m_oudeVorm = false;    // taken over from a lock of an earlier version
    int m_systeemfout = 0;
    bool m_vreemd = false;
    bool m_beurt = false;
    bool m_gewacht = false; // this neem has waited (and so must say when it is over)
    bool m_netLosgelaten = false;
    qint64 m_beurtVolgende = 0;
    QElapsedTimer m_beurtBezetSinds;
    QString m_opruimfout;
    std::atomic<bool> m_verloren = false;

    // Our folder's name changes with every beat: who renames it, or goes
    // through it by name, holds this.
    mutable std::mutex m_naamSlot;
    QByteArray m_naam;
    qint64 m_slag = 0;

    std::thread m_slagdraad;
    std::mutex m_slagSlot;
    std::condition_variable m_slagWek;
    bool m_slagStop = false;
};
