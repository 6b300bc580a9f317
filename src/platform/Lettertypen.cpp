#include "Lettertypen.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>
#include <QTemporaryFile>
#include <QtMath>

#include <memory>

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

// The font configuration made by voorbereiden(), until the fonts are loaded.
std::unique_ptr<QTemporaryFile> g_configuratie;

} // namespace

void voorbereiden()
{
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE"))
        return;
    static const QByteArray inhoud = "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    // A file of this process's own: made new under a name nobody can foresee,
    // readable by us alone. A configuration that anyone could have left in
    // the shared temporary folder would decide which fonts and files the
    // program reads. It goes again once the fonts are loaded (laad).
    auto nieuw = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/glijpeil-lettertypen-XXXXXX.conf"));
    if (!nieuw->open() || nieuw->write(inhoud) != inhoud.size() || !nieuw->flush())
        return; // then the system's own configuration serves
    qputenv("FONTCONFIG_FILE", QFile::encodeName(nieuw->fileName()));
    g_configuratie = std::move(nieuw);
}

void laad()
{
    static bool geladen = false;
    if (geladen)
        return;
    geladen = true;
    g_sans = registreer({":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}, g_sans);
    // Registering a font has read the font configuration: its file is no
    // longer needed, and a program that is killed leaves nothing behind.
    g_configuratie.reset();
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
