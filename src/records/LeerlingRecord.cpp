// SPDX-License-Identifier: EUPL-1.2
#include "LeerlingRecord.h"

#include <QtEndian>

#include <algorithm>
#include <utility>

namespace {

template <int N>
void schrijfTekst(QByteArray& uit, int offset, const VastVeld<N>& veld)
{
    // A field holds only characters that the file can hold, one byte each, so
    // this is exactly N bytes; the blank fill is a guard, not a rule.
    const QByteArray bytes = Windows1252::naar(veld.tekst());
    for (int i = 0; i < N; ++i)
        uit[offset + i] = i < bytes.size() ? bytes[i] : ' ';
}

void schrijfGetal(QByteArray& uit, int offset, qint16 waarde)
{
    // No bounds check: offset + 2 must lie inside uit. The highest write, 190 + 2 * 10, ends at
    // 212.
    qToLittleEndian<qint16>(waarde, uit.data() + offset);
}

void schrijfReeks(QByteArray& uit, int offset, const Meetwaarden& reeks)
{
    // Element i goes to offset + 2i, so eleven values fill 22 bytes. Example: 124 to 145, with the
    // next array at 146.
    for (int i = 0; i < int(reeks.size()); ++i)
        schrijfGetal(uit, offset + 2 * i, reeks[i]);
}

template <int N>
void leesTekst(const QByteArray& in, int offset, VastVeld<N>& veld)
{
    // The slice needs offset + N bytes; decodeer pads its buffer to 212 first, so it never runs
    // past the end.
    veld = Windows1252::van(QByteArrayView(in).sliced(offset, N));
}

qint16 leesGetal(const QByteArray& in, int offset)
{
    return qFromLittleEndian<qint16>(in.constData() + offset);
}

void leesReeks(const QByteArray& in, int offset, Meetwaarden& reeks)
{
    for (int i = 0; i < int(reeks.size()); ++i)
        reeks[i] = leesGetal(in, offset + 2 * i);
}

} // namespace

Meetwaarden& LeerlingRecord::meetles(int k)
{
    // The cast is valid because *this is non-const here, and it keeps the switch in one place.
    return const_cast<Meetwaarden&>(std::as_const(*this).meetles(k));
}

const Meetwaarden& LeerlingRecord::meetles(int k) const
{
    // Outside debug builds, a k out of range falls to the default case and returns lesson 1's
    // values.
    Q_ASSERT(k >= 1 && k <= 4);
    switch (k) {
    case 2:
        return Meetles2Waarden;
    case 3:
        return Meetles3Waarden;
    case 4:
        return Meetles4Waarden;
    default:
        return Meetles1Waarden;
    }
}

LeerlingRecord LeerlingRecord::leeg()
{
    LeerlingRecord r; // text fields start blank, numbers 0
    // Only the first name is set; the "*" in it is what isLeegSlot tests.
    r.Voornaam = QStringView(u"*");
    return r;
}

QByteArray codeer(const LeerlingRecord& r)
{
    // Each field begins where the previous one ends, from 0 to 212, so no byte of this buffer
    // stays unwritten.
    QByteArray uit(LeerlingRecord::Grootte, '\0');
    schrijfTekst(uit, 0, r.KlasNaam);
    schrijfTekst(uit, 10, r.Voornaam);
    schrijfTekst(uit, 25, r.Tussenvoegsel);
    schrijfTekst(uit, 35, r.Achternaam);
    schrijfTekst(uit, 50, r.Wachtwoord);
    schrijfTekst(uit, 60, r.Les1Resultaat);
    schrijfTekst(uit, 75, r.Les2Resultaat);
    schrijfTekst(uit, 90, r.Les3Resultaat);
    schrijfTekst(uit, 105, r.Les4Resultaat);
    schrijfGetal(uit, 120, r.Les5Cijfer);
    schrijfGetal(uit, 122, r.Les6Cijfer);
    schrijfReeks(uit, 124, r.Meetles1Waarden);
    schrijfReeks(uit, 146, r.Meetles2Waarden);
    schrijfReeks(uit, 168, r.Meetles3Waarden);
    schrijfReeks(uit, 190, r.Meetles4Waarden);
    return uit;
}

// Longer input is cut to its first 212 bytes. Example: 100 bytes get 112 zero bytes appended, and
// empty input gives an all-zero record.
LeerlingRecord decodeer(QByteArrayView bytes)
{
    // A record cut off by the end of the file reads as if zeros followed.
    QByteArray in = bytes.first(std::min<qsizetype>(bytes.size(), LeerlingRecord::Grootte)).toByteArray();
    in.append(LeerlingRecord::Grootte - in.size(), '\0');

    LeerlingRecord r;
    leesTekst(in, 0, r.KlasNaam);
    leesTekst(in, 10, r.Voornaam);
    leesTekst(in, 25, r.Tussenvoegsel);
    leesTekst(in, 35, r.Achternaam);
    leesTekst(in, 50, r.Wachtwoord);
    leesTekst(in, 60, r.Les1Resultaat);
    leesTekst(in, 75, r.Les2Resultaat);
    leesTekst(in, 90, r.Les3Resultaat);
    leesTekst(in, 105, r.Les4Resultaat);
    r.Les5Cijfer = leesGetal(in, 120);
    r.Les6Cijfer = leesGetal(in, 122);
    leesReeks(in, 124, r.Meetles1Waarden);
    leesReeks(in, 146, r.Meetles2Waarden);
    leesReeks(in, 168, r.Meetles3Waarden);
    leesReeks(in, 190, r.Meetles4Waarden);
    return r;
}
