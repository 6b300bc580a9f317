// SPDX-License-Identifier: EUPL-1.2
// Passwords: the pupil's own (chosen at the first sign-in, typed blind) and the
// teacher's, typed in the same field Text1.
#include "HoofdmenuVolgsysteem.h"
#include "Teksten.h"

#include "platform/Bedieningen.h"
#include "platform/Dialoog.h"
#include "platform/Paneel3D.h"
#include "platform/Spaties.h"
#include "platform/Toegang.h"
#include "records/Windows1252.h"
#include "state/Programma.h"
#include "teacher/Leraarmodule.h"

namespace {
// A typed password as the record holds it: in capitals, each character the
// file cannot hold as '?'. A later sign-in is compared in this form too, so a
// password that was accepted is accepted again: an upper case the file cannot
// hold (µ), or one that grows (ß to SS, and then cut), would never match.
QString opgeslagenVorm(const QString& getypt)
{
    return Windows1252::opslagvorm(Windows1252::hoofdletters(getypt));
}
} // namespace

void HoofdmenuVolgsysteem::naamGekozen()
{
    const int rij = b.List1->gekozenPositie();
    if (rij < 0 || rij >= int(m_namenWie.size()))
        return;
    // The pupil the list showed, as the file holds them now: the teacher may
    // have deleted a pupil before them, or them, since the list was read.
    // Read first: when the file stays in use, the name list stays on the screen.
    const auto gelezen = m_p.LeesLeerling(m_namenWie[size_t(rij)], {m_p.KlasNummer, rij + 1}, Programma::LeerlingNietMeer);
    if (gelezen == Programma::Wijziging::NietBewaard)
        return;
    if (gelezen == Programma::Wijziging::Weg) {
        toonNamen();
        return;
    }
    m_p.SchermToestand = Toestand::LeerlingWachtwoord;
    b.Panel_List1->hide();
    if (!m_p.LeerlingRecord.Wachtwoord.bevat(QLatin1Char('#')))
        m_p.dialoog().toon({Aanmeldteksten::Wachtwoorduitleg, QStringLiteral("Instructie voor wachtwoord.")});
    b.Text1->clear();
    b.Text1->show();
    Toegang::zetWachtwoordvak(b.Text1, true, QStringLiteral("Wachtwoord"));
    b.Text1->setEnabled(true);
    b.Text1->setFocus();
    ToonInstructie();
    m_p.SchermBezig = false;
}

int HoofdmenuVolgsysteem::toetsInText1(int code)
{
    const Toestand toestand = m_p.SchermToestand;
    if (toestand == Toestand::KlasnaamTypen)
        return m_leraar->toetsInText1(code);
    if (toestand != Toestand::LeerlingWachtwoord && toestand != Toestand::LeraarWachtwoord)
        return code;
    const bool leeg = b.Text1->text().isEmpty();
    if (code == 13 && !leeg) {
        if (toestand == Toestand::LeerlingWachtwoord)
            enterLeerlingWachtwoord();
        else
            enterLeraarWachtwoord();
        return 0;
    }
    if (code == 8) {
        // Backspace takes back the whole entry, not one character.
        if (!leeg) {
            b.Text1->clear();
            m_p.GetyptWachtwoord.clear();
        }
        return 0;
    }
    // Any other key, Enter on an empty field too, is part of the password; the
    // field shows a star in its place.
    const auto teken = static_cast<char32_t>(code); // an emoji too, one character
    m_p.GetyptWachtwoord += QString::fromUcs4(&teken, 1);
    return '*';
}

void HoofdmenuVolgsysteem::enterLeraarWachtwoord()
{
    if (m_p.GetyptWachtwoord.toUpper() == m_p.LeraarWachtwoord.toUpper()) {
        m_leraar->openHoofdscherm();
        return;
    }
    m_p.dialoog().meld(QStringLiteral("Het wachtwoord is fout."));
    b.Text1->hide();
    b.Text1->clear();
    m_p.GetyptWachtwoord.clear();
    m_p.SchermToestand = Toestand::KlasKiezen;
    if (m_p.GeenLeerlingen)
        toonEersteGebruik();
    else
        b.Panel_List1->show();
}

void HoofdmenuVolgsysteem::enterLeerlingWachtwoord()
{
    LeerlingRecord& r = m_p.LeerlingRecord;
    if (!r.Wachtwoord.bevat(QLatin1Char('#'))) {
        // First sign-in: what was typed becomes the password, cut to the field.
        // Only that field is written, into the pupil's record as it is now.
        const QString wachtwoord = QStringLiteral("#") + opgeslagenVorm(m_p.GetyptWachtwoord);
        const auto gedaan =
            m_p.WijzigLeerling([&](LeerlingRecord& vers) { vers.Wachtwoord = wachtwoord; }, Aanmeldteksten::NaamWeg);
        if (gedaan != Programma::Wijziging::Bewaard) {
            // Not stored: the pupil has no password yet and may type it again,
            // or, no longer in the class, goes back to the class list.
            m_p.GetyptWachtwoord.clear();
            b.Text1->clear();
            if (gedaan == Programma::Wijziging::Weg) {
                b.Command3->setEnabled(true);
                b.Text1->hide();
                ToonKlassenLijst();
            }
            return;
        }
        m_p.GetyptWachtwoord.clear();
        b.Command3->setEnabled(true);
        b.Text1->clear();
        m_p.SchermToestand = Toestand::KlasKiezen;
        m_p.SchermOpgebouwd = false;
        openLesmenu();
        return;
    }
    // Afresh, and wherever the pupil is now: the teacher may have deleted a
    // pupil before them since they chose their name.
    const auto gelezen = m_p.LeesLeerling(Aanmeldteksten::NaamWeg);
    if (gelezen != Programma::Wijziging::Bewaard) {
        m_p.GetyptWachtwoord.clear();
        b.Text1->clear();
        if (gelezen == Programma::Wijziging::Weg) {
            b.Command3->setEnabled(true);
            b.Text1->hide();
            ToonKlassenLijst();
        }
        return;
    }
    // Blanks at the end of a password cannot be told from the field's padding.
    if (zonderSlotspaties(opgeslagenVorm(m_p.GetyptWachtwoord)) == zonderSlotspaties(r.Wachtwoord.tekst().mid(1))) {
        m_p.SchermToestand = Toestand::KlasKiezen;
        m_p.SchermOpgebouwd = false;
        m_p.GetyptWachtwoord.clear();
        b.Command3->setEnabled(true);
        b.Text1->clear();
        openLesmenu();
        return;
    }
    m_p.dialoog().meld(QStringLiteral("Het wachtwoord is fout."), QStringLiteral("Terug naar hoofdmenu."));
    m_p.GetyptWachtwoord.clear();
    b.Command3->setEnabled(true);
    b.Text1->hide();
    b.Text1->clear();
    ToonKlassenLijst();
}

void HoofdmenuVolgsysteem::openLesmenu()
{
    m_p.meldAan();
    m_p.SchermBezig = true;
    b.Text1->hide();
    verberg();
    if (Scherm* menu = m_p.scherm(SchermRol::Lesmenu))
        menu->toon();
}
