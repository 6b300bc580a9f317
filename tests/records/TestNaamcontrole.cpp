#include "records/Naamcontrole.h"

#include "support/TestHoofd.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Naamsoort)
Q_DECLARE_METATYPE(Naamfout)

// Which names the lists can show: what is refused at entry, and what is
// stored and shown as typed.
class TestNaamcontrole : public QObject {
    Q_OBJECT

private slots:
    void naamfout_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<Naamsoort>("soort");
        QTest::addColumn<Naamfout>("fout");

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
        rij("line separator", u"Jan\u2028Bos"_s, Naamsoort::Voornaam, Naamfout::Stuurteken);
        rij("pasted class name of 10", u"ABCDEFGHIJ"_s, Naamsoort::Klas, Naamfout::TeLang);
        // Stored and shown as typed.
        rij("first name", u"Jan"_s, Naamsoort::Voornaam, Naamfout::Geen);
        rij("a * in a surname", u"Bos*"_s, Naamsoort::Achternaam, Naamfout::Geen);
        rij("class name of 9", u"ABCDEFGHI"_s, Naamsoort::Klas, Naamfout::Geen);
        rij("empty tussenvoegsel", QString(), Naamsoort::Tussenvoegsel, Naamfout::Geen);
        rij("blanks around a name", u" Eva "_s, Naamsoort::Voornaam, Naamfout::Geen);
        rij("looks like markup", u"<s>Jan"_s, Naamsoort::Voornaam, Naamfout::Geen);
        rij("comment start", u"Jansen<!--"_s, Naamsoort::Achternaam, Naamfout::Geen);
        rij("accents", u"Zo\u00eb"_s, Naamsoort::Voornaam, Naamfout::Geen);
        rij("a # in a class name", u"#4A"_s, Naamsoort::Klas, Naamfout::Geen);
    }

    void naamfout()
    {
        QFETCH(QString, naam);
        QFETCH(Naamsoort, soort);
        QFETCH(Naamfout, fout);
        QCOMPARE(::naamfout(naam, soort), fout);
    }
};

GLIJPEIL_TEST_MAIN(TestNaamcontrole)
#include "TestNaamcontrole.moc"
