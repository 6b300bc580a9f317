// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Modal message boxes and the text-input box. The program's screens talk to the
// user only through this interface: QtDialoog shows real boxes with Dutch
// buttons, GescripteDialoog answers from a script in tests.
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

enum class Icoon { Geen, Informatie, Waarschuwing, Vraag, Fout };
enum class Knoppen { OK, OKAnnuleren, JaNee, JaNeeAnnuleren };
enum class Antwoord { OK, Annuleren, Ja, Nee };

struct Melding {
    QString tekst;
    QString titel;          // empty: the program title "GLIJPEIL"
    Icoon icoon = Icoon::Geen;
    Knoppen knoppen = Knoppen::OK;
    std::optional<Antwoord> standaard; // the default button; else the first
    // Captions of the buttons in their order, where the choice is not a plain
    // yes or no ("Klas 2B", "Alle klassen"); empty: the usual Dutch ones.
    QStringList knopteksten = {};
    // The part of the stage the box may cover, in the program's 640 x 480
    // pixels: it stands centred there, as far as it fits on the stage, and
    // leaves the rest (an instrument the box talks about) in sight. Empty:
    // over the middle of the window.
    QRect plek = {};
};

class Dialoog {
public:
    static inline const QString Programmatitel = QStringLiteral("GLIJPEIL");

    virtual ~Dialoog() = default;

    // Shows the box and waits for the answer. A box with the icon Fout or
    // Waarschuwing also goes to the log (Logboek).
    Antwoord toon(const Melding& melding);
    // A plain box with an OK button.
    void meld(const QString& tekst, const QString& titel = {});

    // The text-input box: nothing on Cancel.
    std::optional<QString> vraagTekst(const QString& prompt, const QString& titel, const QString& standaard = {});

    // A short warning sound.
    virtual void piep() = 0;

    // Called after every box has closed: the screen below gets a paint event,
    // as it did when a box uncovered it.
    void zetNaSluiten(std::function<void()> naSluiten) { m_naSluiten = std::move(naSluiten); }

protected:
    virtual Antwoord toonBox(const Melding& melding) = 0;
    virtual std::optional<QString> toonInvoer(const QString& prompt, const QString& titel, const QString& standaard) = 0;

private:
    std::function<void()> m_naSluiten;
};
