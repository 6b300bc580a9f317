#include "Lettertypen.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>
#include <QtMath>

namespace Lettertypen {

namespace {
QString g_sans = QStringLiteral("Liberation Sans");
QString g_comic = QStringLiteral("Comic Neue");

QFont bouw(const Stijl& s)
{
    QFont f(familienaam(s.familie));
    f.setBold(s.vet);
    f.setItalic(s.cursief);
    f.setUnderline(s.onderstreept);
    f.setKerning(false); // the classic toolkit did not kern; columns stay put
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Registers embedded font files; gives the family name of the first that loads.
QString registreer(std::initializer_list<const char*> bestanden, const QString& anders)
{
    QString familie;
    for (const char* b : bestanden) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(b));
        if (id < 0) {
            qWarning("font %s could not be loaded", b);
            continue;
        }
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (familie.isEmpty() && !families.isEmpty())
            familie = families.first();
    }
    return familie.isEmpty() ? anders : familie;
}

bool g_comicGeladen = false;

} // namespace

void voorbereiden()
{
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE"))
        return;
    static const QByteArray inhoud = "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const QString pad = QDir::tempPath() + QStringLiteral("/glijpeil-lettertypen.conf");
    QFile bestand(pad);
    if (!bestand.exists() && bestand.open(QIODevice::WriteOnly))
        bestand.write(inhoud);
    if (QFile::exists(pad))
        qputenv("FONTCONFIG_FILE", QFile::encodeName(pad));
}

void laad()
{
    static bool geladen = false;
    if (geladen)
        return;
    geladen = true;
    g_sans = registreer({":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}, g_sans);
}

int pixels(double punten)
{
    return qRound(punten * 96.0 / 72.0);
}

QFont scherm(const Stijl& stijl)
{
    QFont f = bouw(stijl);
    f.setPixelSize(qMax(1, pixels(stijl.punten)));
    return f;
}

QFont voorApparaat(const Stijl& stijl, double dpi)
{
    QFont f = bouw(stijl);
    f.setPixelSize(qMax(1, qRound(stijl.punten * dpi / 72.0)));
    return f;
}

QString familienaam(Familie familie)
{
    if (familie == Familie::Sans)
        return g_sans;
    // Only the lesson pages use the comic face: it is loaded when first asked
    // for, which keeps it out of the program's start.
    if (!g_comicGeladen) {
        g_comicGeladen = true;
        g_comic = registreer({":/fonts/ComicNeue-Regular.otf", ":/fonts/ComicNeue-Bold.otf", ":/fonts/ComicNeue-BoldItalic.otf"}, g_comic);
    }
    return g_comic;
}

} // namespace Lettertypen
