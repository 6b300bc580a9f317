// SPDX-License-Identifier: EUPL-1.2
#include "records/Naamcontrole.h"

#include "support/TestHoofd.h"

using namespace Qt::StringLiterals;

// QTest columns of a custom type need it registered as a metatype, so both enums used by the data
// table below are declared here.
Q_DECLARE_METATYPE(Naamsoort)
Q_DECLARE_METATYPE(Naamfout)

// Which names the lists can show: what is refused at entry, and what is
// stored and shown as typed.
class TestNaamcontrole : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the text, the kind of name it is typed into, and the error expected. The kind
    // matters: a * is refused in a first name but kept in a surname, and an empty tussenvoegsel
    // passes while an empty class name, first name or surname does not.
    void naamfout_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<Naamsoort>("soort");
        QTest::addColumn<Naamfout>("fout");

        // The row helper keeps the column order fixed: the text, then the kind, then the expected
        // error.
        const auto rij = [](const char* naam, const QString& tekst, Naamsoort soort, Naamfout fout) {
            QTest::newRow(naam) << tekst << soort << fout;
        };
        // Refused.
        rij("a * in a first name: a free slot", u"Jan*"_s, Naamsoort::Voornaam, Naamfout::Sterretje);
        rij("only a *", u"*"_s, Naamsoort::Voornaam, Naamfout::Sterretje);
        rij("empty class name", QString(), Naamsoort::Klas, Naamfout::Leeg);
        rij("class name of blanks", u"   "_s, Naamsoort::Klas, Naamfout::Leeg);
        rij("first name of blanks", u"  "_s, Naamsoort::Voornaam, Naamfout::Leeg);
        rij("surname of blanks", u" "_s, Naamsoort::Achternaam, Naamfout::Leeg);
        rij("surname empty", QString(), Naamsoort::Achternaam, Naamfout::Leeg);
        rij("pasted tab", u"Jan\tBos"_s, Naamsoort::Voornaam, Naamfout::Stuurteken);
        rij("pasted line feed", u"Bos\n"_s, Naamsoort::Achternaam, Naamfout::Stuurteken);
        rij("pasted carriage return in a class", u"4A\r"_s, Naamsoort::Klas, Naamfout::Stuurteken);
        rij("tab in a tussenvoegsel", u"van\tde"_s, Naamsoort::Tussenvoegsel, Naamfout::Stuurteken);
        // U+2028 is refused like the ASCII control characters, so a line break cannot get in
        // through a separator other than CR or LF.
        rij("line separator", u"Jan\u2028Bos"_s, Naamsoort::Voornaam, Naamfout::Stuurteken);
        // Nine letters is the longest class name accepted, as the Geen row for ABCDEFGHI shows
        // further down.
        rij("pasted class name of 10", u"ABCDEFGHIJ"_s, Naamsoort::Klas, Naamfout::TeLang);
        // Characters the file cannot hold: stored as "?", two such names would be one.
        rij("Cyrillic", u"\u0418\u0432\u0430\u043d"_s, Naamsoort::Voornaam, Naamfout::Onbewaarbaar);
        // Accented Latin letters such as ë, ç, Ø and Š pass (see below), but whole other scripts
        // and the single-character IJ are refused as Onbewaarbaar.
        rij("Arabic surname", u"\u0645\u062d\u0645\u062f"_s, Naamsoort::Achternaam, Naamfout::Onbewaarbaar);
        rij("the IJ ligature", u"\u0132sselmeer"_s, Naamsoort::Achternaam, Naamfout::Onbewaarbaar);
        rij("an emoji in a tussenvoegsel", u"van \U0001F600"_s, Naamsoort::Tussenvoegsel, Naamfout::Onbewaarbaar);
        rij("Greek in a class name", u"4\u03b1"_s, Naamsoort::Klas, Naamfout::Onbewaarbaar);
        // Stored and shown as typed.
        rij("first name", u"Jan"_s, Naamsoort::Voornaam, Naamfout::Geen);
        rij("a * in a surname", u"Bos*"_s, Naamsoort::Achternaam, Naamfout::Geen);
        rij("class name of 9", u"ABCDEFGHI"_s, Naamsoort::Klas, Naamfout::Geen);
        rij("empty tussenvoegsel", QString(), Naamsoort::Tussenvoegsel, Naamfout::Geen);
        // Blanks are only a fault when the name is nothing but blanks. Blanks around a name are
        // accepted and kept as typed.
        rij("blanks around a name", u" Eva "_s, Naamsoort::Voornaam, Naamfout::Geen);
        // Markup-like text such as "<s>" or "<!--" is not refused here.
        rij("looks like markup", u"<s>Jan"_s, Naamsoort::Voornaam, Naamfout::Geen);
        rij("comment start", u"Jansen<!--"_s, Naamsoort::Achternaam, Naamfout::Geen);
        rij("accents", u"Zo\u00eb"_s, Naamsoort::Voornaam, Naamfout::Geen);
        rij("more of the West", u"Fran\u00e7ois \u00d8ster \u0160imon"_s, Naamsoort::Voornaam, Naamfout::Geen);
        rij("IJ as two letters", u"IJsselmeer"_s, Naamsoort::Achternaam, Naamfout::Geen);
        rij("a question mark", u"Jan?"_s, Naamsoort::Voornaam, Naamfout::Geen);
        rij("a # in a class name", u"#4A"_s, Naamsoort::Klas, Naamfout::Geen);
    }

    void naamfout()
    {
        QFETCH(QString, naam);
        QFETCH(Naamsoort, soort);
        QFETCH(Naamfout, fout);
        // The slot is named naamfout too and would hide the free function, so the call needs the
        // global-scope qualifier.
        QCOMPARE(::naamfout(naam, soort), fout);
    }

    // The user hears which character it is, an emoji whole.
    void onbewaarbaarTeken_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("teken");
        // Only the first unstorable character is returned. The ë before it is storable and is
        // skipped.
        QTest::newRow("the first one") << u"Zo\u00eb \u0418\u0432"_s << u"\u0418"_s;
        // U+1F600 takes two UTF-16 units in a QString, and the expected result is both units, not
        // half a surrogate pair.
        QTest::newRow("an emoji") << u"Jan\U0001F600"_s << u"\U0001F600"_s;
        QTest::newRow("none") << u"Zo\u00eb"_s << QString();
    }

    void onbewaarbaarTeken()
    {
        QFETCH(QString, naam);
        QFETCH(QString, teken);
        QCOMPARE(::onbewaarbaarTeken(naam), teken);
        // Only the start of the message is checked, and only when there is a character to name.
        if (!teken.isEmpty())
            QVERIFY(onbewaarbaarMelding(naam).startsWith(u"Het teken "_s + teken + u" kan niet in een naam staan"_s));
    }
};

GLIJPEIL_TEST_MAIN(TestNaamcontrole)
#include "TestNaamcontrole.moc"
