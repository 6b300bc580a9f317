// SPDX-License-Identifier: EUPL-1.2
#include "OefenenAflezen.h"

#include "Oefenrekening.h"
#include "Oefenteksten.h"

#include "lessons/common/Cijferopslag.h"
#include "lessons/reading/Instrument.h"
#include "lessons/reading/Leesfout.h"
#include "lessons/reading/Maat.h"
#include "platform/Bedieningen.h"
#include "platform/Dialoog.h"
#include "platform/Klikpoort.h"
#include "platform/Klok.h"
#include "platform/Palet.h"
#include "platform/Paneel3D.h"
#include "platform/Schuifbalk.h"
#include "platform/Vorm.h"
#include "state/BezigWacht.h"
#include "state/Programma.h"

namespace {
const QColor Knopgrijs(0xC0, 0xC0, 0xC0);
const QColor Balkgrijs(224, 224, 224);
const QColor Groen(0, 128, 0);
// Where a box about an answer stands: below the instrument, over the text area.
const QRect Boxplek(0, 170, 503, 310);

// Every framed panel of this screen gets the same grey background and green text.
Paneel3D* paneel(QWidget* ouder, const char* naam, QRect r)
{
    auto* p = new Paneel3D(ouder, QString::fromLatin1(naam), r);
    p->zetAchtergrond(Knopgrijs);
    p->zetTekstkleur(Groen);
    return p;
}

// A wrong answer's message with the slip that explains it, when one does.
QString metUitleg(const QString& bericht, int waar, int antwoord, Leesfout::Wat wat)
{
    // The message and the lines explaining the slip are joined with CR LF line breaks.
    return Leesfout::metRegels(bericht, Leesfout::uitleg(waar, antwoord, wat), QStringLiteral("\r\n"));
}

void scheidingslijn(QWidget* ouder, QRect r)
{
    new Vorm(ouder, {}, r, Qt::black, Vorm::Soort::Lijn);
}
} // namespace

OefenenAflezen::OefenenAflezen(Podium& podium, Programma& programma)
    : Scherm(podium, QStringLiteral("OefenenAflezen")), m_p(programma)
{
    zetAchtergrond(Qt::white);
    setFont(Lettertypen::scherm(8.25));
    zetLettertype({8.25, true});

    m_instrument = new Instrument(this, Instrument::Scherm::Oefenen);

    auto* balkpaneel = paneel(this, "Panel3D3", {504, 360, 137, 33});
    Pic_Result = new Tekenvlak(balkpaneel);
    Pic_Result->setObjectName(QStringLiteral("Pic_Result"));
    Pic_Result->plaats(8, 8, 121, 17);
    Pic_Result->zetRand(Tekenvlak::Rand::DunVerzonken);
    Pic_Result->zetAchtergrond(Balkgrijs);

    auto* modi = paneel(this, "Panel3D2", {504, 392, 137, 89});
    const std::array<const char*, 3> namen = {"Oefenen", "Aflezen", "Instellen"};
    for (int i = 0; i < 3; ++i) {
        // The index i is the option's Modus value, cast back in the lambda. The Modus values must
        // therefore stay 0, 1 and 2 in the order of namen.
        Optie_Keuze[i] = new Optie3D(modi, QStringLiteral("Optie_Keuze_%1").arg(i), QRect(16, 8 + 24 * i, 97, 25),
                                     QString::fromLatin1(namen[i]), 16.5);
        Optie_Keuze[i]->zetPassend(true);
        connect(Optie_Keuze[i], &QAbstractButton::clicked, this, [this, i] { kiesModus(static_cast<Modus>(i)); });
    }
    // The start-up colouring matches what kiesModus(Oefenen) gives: colour 1 on the chosen option
    // and 8 on the others.
    Optie_Keuze[Oefenen]->setChecked(true);
    Optie_Keuze[Oefenen]->zetTekstkleur(Palet::kleur(1));
    Optie_Keuze[Aflezen]->zetTekstkleur(Palet::kleur(8));
    Optie_Keuze[Instellen]->zetTekstkleur(Palet::kleur(8));

    auto* knoppen = paneel(this, "Panel3D1", {0, 440, 503, 41});
    CMD_Volgende_Maat = new Knop(knoppen, QStringLiteral("CMD_Volgende_Maat"), {16, 8, 113, 25}, QStringLiteral("Volgende maat"));
    CMD_Volgende_Maat->setEnabled(false);
    CMD_Resultaten_Oefenen = new Knop(knoppen, QStringLiteral("CMD_Resultaten_Oefenen"), {136, 8, 113, 25}, QStringLiteral("Resultaten"));
    CMD_Help_Oefenen = new Knop(knoppen, QStringLiteral("CMD_Help_Oefenen"), {256, 8, 113, 25}, QStringLiteral("Help"));
    CMD_Stop_Met_Oefenen = new Knop(knoppen, QStringLiteral("CMD_Stop_Met_Oefenen"), {376, 8, 113, 25}, QStringLiteral("Stop"));

    scheidingslijn(this, {0, 255, 641, 1});
    scheidingslijn(this, {503, 255, 1, 224});
    scheidingslijn(this, {503, 359, 138, 1});
    scheidingslijn(this, {0, 439, 506, 1});

    m_klikpoort = new Klikpoort(m_p.klok(), this);
    // The gate on the next-question button is shut and reopened by volgendeMaat.
    m_klikpoort->bewaak(CMD_Volgende_Maat);
    connect(CMD_Volgende_Maat, &QPushButton::clicked, this, &OefenenAflezen::volgendeMaat);
    connect(CMD_Resultaten_Oefenen, &QPushButton::clicked, this, &OefenenAflezen::resultaten);
    connect(CMD_Help_Oefenen, &QPushButton::clicked, this, [this] { m_p.dialoog().meld(Oefenteksten::Help); });
    connect(CMD_Stop_Met_Oefenen, &QPushButton::clicked, this, &OefenenAflezen::stoppen);
    // Both signals go to verschoven, so the ruler follows the thumb while it is dragged as well as
    // when it is released.
    connect(m_instrument->HScroll1_Nonius, &Schuifbalk::veranderd, this, &OefenenAflezen::verschoven);
    connect(m_instrument->HScroll1_Nonius, &Schuifbalk::schuift, this, &OefenenAflezen::verschoven);
    connect(m_instrument->Knop_Maatis_Nonius, &QPushButton::clicked, this, &OefenenAflezen::deMaatIs);
    werkMetToets(this, Qt::Key_Escape, CMD_Stop_Met_Oefenen);
    werkMetToets(this, Qt::Key_F1, CMD_Help_Oefenen);
}

OefenenAflezen::Modus OefenenAflezen::modus() const
{
    for (int i = 0; i < 3; ++i)
        if (Optie_Keuze[i]->isChecked())
            return static_cast<Modus>(i);
    // If no option is checked, the screen acts as in the practice mode.
    return Oefenen;
}

void OefenenAflezen::opActiveren()
{
    // −1 means no question has been asked, and the counts start from zero on each visit.
    m_gevraagd = -1;
    AantalAfgelezen = FoutAfgelezen = AantalIngesteld = FoutIngesteld = 0;
    m_goed = false;
    // Not a guard: whoever left the flag set before, the screen is ready now.
    m_p.SchermBezig = true;
    m_instrument->TekenLiniaalEnNonius();
    // The ruler is set to where the scroll bar already stands, so the two agree from the start.
    m_instrument->zetLiniaal(m_instrument->HScroll1_Nonius->waarde());
    renderTekstgebied();
    m_p.SchermBezig = false;
    // The keyboard starts on the first control, the scroll bar, and shows it.
    m_instrument->HScroll1_Nonius->setFocus(Qt::OtherFocusReason);
}

void OefenenAflezen::opVerven()
{
    // While the flag is set, a repaint request is skipped, so painting during activation or a text
    // redraw does not start a second redraw.
    if (!m_p.SchermBezig)
        renderTekstgebied();
}

void OefenenAflezen::renderTekstgebied()
{
    BezigWacht bezig(m_p.SchermBezig);
    // The area shows grey during a wait of 0.3 on the program clock, then is cleared to white
    // before the text is printed.
    blok(0, 256, 502, 438, Balkgrijs);
    m_p.klok().wacht(0.3);
    blok(0, 256, 502, 438, Qt::white);
    // The praise band is forgotten here and recorded again only if the praise is printed below.
    m_goedBoven = m_goedOnder = -1;
    zetPositie(0, 260);
    zetTekstgrootte(12);
    zetVoorkleur(Palet::kleur(1));
    zetVulkleur(Qt::black);
    zetVulstijl(Vulstijl::Transparant);
    const Modus m = modus();
    const Oefenteksten::Uitleg& uitleg = m == Oefenen ? Oefenteksten::Oefenen : m == Aflezen ? Oefenteksten::Aflezen : Oefenteksten::Instellen;
    druk(uitleg.titel);
    zetVoorkleur(Qt::black);
    zetTekstgrootte(9.75);
    for (const QString& regel : uitleg.regels)
        druk(regel);
    if (m != Oefenen) {
        tekenResultaatbalk();
        // A right answer is told in the text area until the next question is judged.
        if (m_goed) {
            druk();
            zetVoorkleur(Palet::kleur(2));
            // The y before and after the praise mark the band that wisGoedGedaan blanks later.
            m_goedBoven = huidigeY();
            druk(Oefenteksten::GoedGedaan);
            m_goedOnder = huidigeY();
            zetVoorkleur(Qt::black);
        }
    }
}

void OefenenAflezen::kiesModus(Modus m)
{
    // kiesModus is also called from stoppen, so it checks the option itself instead of relying on
    // a click.
    Optie_Keuze[m]->setChecked(true);
    // Clearing Label1 means a switch to the reading mode never judges the question that is still
    // standing, because that mode judges only with a label set.
    m_instrument->Label1->clear();
    for (int i = 0; i < 3; ++i)
        Optie_Keuze[i]->zetTekstkleur(Palet::kleur(i == m ? 1 : 8));
    m_goed = false;
    if (m == Oefenen) {
        m_gevraagd = -1;
        m_instrument->Knop_Maatis_Nonius->setEnabled(true);
        CMD_Volgende_Maat->setEnabled(false);
        Pic_Result->zetAchtergrond(Balkgrijs);
        renderTekstgebied();
        return;
    }
    // Entering the setting mode drops any old question, so its first volgendeMaat only asks and
    // does not judge.
    if (m == Instellen)
        m_gevraagd = -1;
    Pic_Result->zetAchtergrond(Palet::kleur(12));
    m_instrument->Knop_Maatis_Nonius->setEnabled(false);
    CMD_Volgende_Maat->setEnabled(true);
    // This asks the first question of the chosen mode.
    volgendeMaat();
}

void OefenenAflezen::wisGoedGedaan()
{
    // Nothing is done when no praise is on screen.
    if (m_goedBoven < 0)
        return;
    blok(0, m_goedBoven, 502, m_goedOnder, Qt::white);
    m_goedBoven = m_goedOnder = -1;
}

void OefenenAflezen::volgendeMaat()
{
    // Clicks from the answer judged until the next question is shown were
    // meant for this one: a double click must not judge the next question too.
    struct Poort {
        Klikpoort& k;
        // The destructor reopens the gate on every way out of this method, including after the
        // modal box in zegFout.
        ~Poort() { k.open(); }
    } poort{*m_klikpoort};
    m_klikpoort->sluit();
    // The praise of the last answer goes when the next one is judged, before a
    // box can say that this one is not right.
    wisGoedGedaan();
    // The ruler position is read before any box is shown or any new question moves the ruler.
    const int p = m_instrument->liniaalPositie();
    switch (modus()) {
    case Aflezen:
        // Judged only when the pupil moved the scroll bar since the question came.
        if (!m_instrument->Label1->text().isEmpty()) {
            ++AantalAfgelezen;
            // The answer is right when the scroll bar stands exactly where the ruler was placed
            // for the question.
            m_goed = m_instrument->HScroll1_Nonius->waarde() == p;
            if (!m_goed) {
                ++FoutAfgelezen;
                zegFout(metUitleg(QStringLiteral("Dat is niet goed.\r\n\r\nDe glijpeiler staat op ") + Maat::metKomma(m_gevraagd)
                                                 + QStringLiteral(" mm."),
                                             m_gevraagd, Maat::honderdsten(m_instrument->HScroll1_Nonius->waarde()), Leesfout::Wat::Aflezing));
            }
        } else {
            m_goed = false;
        }
        tekenResultaatbalk();
        nieuweVraag();
        // The new question moves the ruler, and the label is cleared. Only a move of the scroll
        // bar fills the label again, which is what makes the next click count.
        m_instrument->zetLiniaal(Maat::positie(m_gevraagd));
        m_instrument->Label1->clear();
        break;
    case Instellen:
        // −1 means nothing has been asked yet, so there is nothing to judge.
        if (m_gevraagd != -1) {
            ++AantalIngesteld;
            // The answer is right when the ruler stands at the scroll position of the asked
            // measurement.
            m_goed = p == Maat::positie(m_gevraagd);
            if (!m_goed) {
                ++FoutIngesteld;
                zegFout(metUitleg(QStringLiteral("Dat is niet goed.\r\n\r\nDe glijpeiler staat op ")
                                                 + Maat::metKomma(Maat::honderdsten(p)) + QStringLiteral(" mm."),
                                             m_gevraagd, Maat::honderdsten(p), Leesfout::Wat::Instelling));
            }
        } else {
            m_goed = false;
        }
        tekenResultaatbalk();
        nieuweVraag();
        // In this mode the label shows the measurement to set.
        m_instrument->Label1->setText(Maat::metKomma(m_gevraagd));
        break;
    case Oefenen:
        break;
    }
    // The text is redrawn after judging, so a right answer's praise appears and the bar is
    // updated.
    renderTekstgebied();
}

void OefenenAflezen::zegFout(const QString& bericht)
{
    // The box stands over the text area, and the instrument above it still
    // shows the answer it talks about, the line in line with the ruler marked:
    // the pupil can check the advice against the reading before the next
    // question comes.
    m_instrument->markeerNoniusStreep(Maat::honderdsten(m_instrument->liniaalPositie()) % 100 / 5);
    m_p.dialoog().toon({bericht, {}, Icoon::Geen, Knoppen::OK, {}, {}, Boxplek});
    // The marking is removed once the box has been closed.
    m_instrument->wisMarkering();
}

void OefenenAflezen::nieuweVraag()
{
    // Questions come from the program's own random source.
    m_gevraagd = Oefenrekening::nieuweVraag(m_p.toeval());
}

void OefenenAflezen::tekenResultaatbalk()
{
    Pic_Result->wis();
    const Modus m = modus();
    if (m == Oefenen)
        return;
    const int n = m == Aflezen ? AantalAfgelezen : AantalIngesteld;
    const int f = m == Aflezen ? FoutAfgelezen : FoutIngesteld;
    // Before the first judged answer the bar stays empty.
    if (n == 0)
        return;
    const int breedte = Oefenrekening::balkBreedte(n, f);
    // The green part is the width Oefenrekening gives for n answers with f wrong, closed by a
    // black line at its end.
    Pic_Result->blok(0, 0, breedte, 255, Palet::kleur(2));
    Pic_Result->lijn(breedte, 0, breedte, 255, Qt::black);
}

void OefenenAflezen::resultaten()
{
    auto deel = [](const QString& naam, const QString& werkwoord, int n, int f) {
        QStringList r{naam, QStringLiteral("Totaal %1 %2, waarvan %3 goed.").arg(n).arg(werkwoord).arg(n - f)};
        // A grade appears only from the tenth answer on.
        r << (n < 10 ? QStringLiteral("Je krijgt pas een cijfer na tien oefeningen.")
                     : QStringLiteral("Cijfer: ") + Oefenrekening::scoreTekst(n, f));
        return r;
    };
    QStringList regels{QStringLiteral("Resultaten van het oefenen."), QString()};
    regels << deel(QStringLiteral("Aflezen."), QStringLiteral("afgelezen"), AantalAfgelezen, FoutAfgelezen) << QString()
           << deel(QStringLiteral("Instellen."), QStringLiteral("ingesteld"), AantalIngesteld, FoutIngesteld);
    m_p.dialoog().meld(regels.join(QStringLiteral("\r\n")), QStringLiteral("Oefenen"));
}

void OefenenAflezen::stoppen()
{
    // The best grade is kept against the grade in the file as it is now, so
    // that a better one stored meanwhile elsewhere is not lost.
    const auto bewaarBeste = [this](LeerlingRecord& r) {
        // The reading score goes to Les5Cijfer and the setting score to Les6Cijfer. Each is
        // written only after ten answers, and only when the stored grade is lower.
        if (AantalAfgelezen >= 10 && Oefenrekening::lagerDanScore(r.Les5Cijfer, AantalAfgelezen, FoutAfgelezen))
            r.Les5Cijfer = static_cast<qint16>(Oefenrekening::cijfer(AantalAfgelezen, FoutAfgelezen));
        if (AantalIngesteld >= 10 && Oefenrekening::lagerDanScore(r.Les6Cijfer, AantalIngesteld, FoutIngesteld))
            r.Les6Cijfer = static_cast<qint16>(Oefenrekening::cijfer(AantalIngesteld, FoutIngesteld));
    };
    // The file is touched only if one of the two counts has reached ten.
    if (AantalAfgelezen >= 10 || AantalIngesteld >= 10)
        Cijferopslag::bewaar(m_p, bewaarBeste);
    // Going back to the practice mode resets the options and button states for the next visit
    // before the screen hides.
    kiesModus(Oefenen);
    verberg();
    if (Scherm* menu = m_p.scherm(SchermRol::Lesmenu))
        menu->toon();
}

void OefenenAflezen::verschoven(int waarde)
{
    // Scroll events that arrive while the screen is busy are dropped. This includes events
    // delivered by laatGebeurtenissenLopen during the move below.
    if (m_p.SchermBezig)
        return;
    BezigWacht bezig(m_p.SchermBezig);
    switch (modus()) {
    case Aflezen:
        // In the reading mode the ruler stays put. The label shows the pupil's reading, and a
        // filled label is what lets volgendeMaat judge.
        m_instrument->Label1->setText(Maat::MaatTekst(Maat::honderdsten(waarde), QStringLiteral(" mm.")));
        break;
    case Oefenen:
        m_instrument->zetLiniaal(waarde);
        m_instrument->Label1->clear();
        m_p.klok().laatGebeurtenissenLopen();
        break;
    case Instellen:
        // Unlike the practice mode, the label here keeps the asked measurement while the ruler
        // moves.
        m_instrument->zetLiniaal(waarde);
        m_p.klok().laatGebeurtenissenLopen();
        break;
    }
}

void OefenenAflezen::deMaatIs()
{
    // The label shows the measurement at the ruler's current position, written with a decimal
    // comma.
    m_instrument->Label1->setText(Maat::metKomma(Maat::honderdsten(m_instrument->liniaalPositie())));
}
