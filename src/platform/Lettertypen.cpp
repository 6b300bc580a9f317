#include "Lettertypen.h"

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
} // namespace

void laad()
{
    static bool geladen = false;
    if (geladen)
        return;
    geladen = true;
    const QStringList bestanden = {
        QStringLiteral(":/fonts/LiberationSans-Regular.ttf"),
        QStringLiteral(":/fonts/LiberationSans-Bold.ttf"),
        QStringLiteral(":/fonts/ComicNeue-Regular.otf"),
        QStringLiteral(":/fonts/ComicNeue-Bold.otf"),
        QStringLiteral(":/fonts/ComicNeue-BoldItalic.otf"),
    };
    for (const QString& b : bestanden) {
        const int id = QFontDatabase::addApplicationFont(b);
        if (id < 0) {
            qWarning("font %s could not be loaded", qPrintable(b));
            continue;
        }
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            continue;
        if (b.contains(QLatin1String("Liberation")))
            g_sans = families.first();
        else
            g_comic = families.first();
    }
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
    return familie == Familie::Sans ? g_sans : g_comic;
}

} // namespace Lettertypen
