// SPDX-License-Identifier: EUPL-1.2
#include "Lettertypen.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>
#include <QtMath>

#include <fontconfig/fontconfig.h>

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
// The font is handed over as the resource's own bytes in the program, not as
// a file: read as a file, Qt would copy each font into memory twice (once to
// register it, once for the first text drawn in it), more than a megabyte at
// start for the two faces of the sign-in screen.
QString registreer(std::initializer_list<const char*> bestanden, const QString& anders)
{
    QString familie;
    for (const char* b : bestanden) {
        const int id = QFontDatabase::addApplicationFontFromData(QResource(QString::fromLatin1(b)).uncompressedData());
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
    static bool gedaan = false;
    if (gedaan || qEnvironmentVariableIsSet("FONTCONFIG_FILE"))
        return; // once; and a configuration the user chose stays theirs
    gedaan = true;
    // An empty configuration of the program's own, made in memory before Qt
    // starts fontconfig, which then keeps it: no font folders, no rules, and
    // no file read at all. Left to itself fontconfig reads the system's
    // configuration and then every template configuration it has (some sixty
    // files) at each start, and a configuration file of ours would be one
    // more file in the shared temporary folder.
    FcConfig* leeg = FcConfigCreate();
    if (!leeg)
        return;
    FcConfigSetCurrent(leeg); // takes its own reference
    FcConfigDestroy(leeg);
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
