// SPDX-License-Identifier: EUPL-1.2
#include "Printer.h"

#include "Dialoog.h"
#include "Vervangbestand.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
// The resolution asked of the printer; the constructor reads back the one it got, and at 600 dpi
// one device pixel is 1440 / 600 = 2.4 drawing units.
constexpr int PrinterDpi = 600;
// The page of the test printer: A4 less a quarter inch each side.
constexpr double BeeldBreedteInch = 8.27 - 0.5;
// At 96 dpi the test page is qRound(7.77 * 96) = 746 by qRound(11.19 * 96) = 1074 pixels.
constexpr double BeeldHoogteInch = 11.69 - 0.5;
} // namespace

void Printer::zetPagina(double breedte, double hoogte)
{
    // Each axis gets its own scale, so a page of breedte units spans exactly the printable width:
    // 10000 units on 4000 pixels gives 2.5 units per pixel.
    const QSizeF p = apparaatPagina();
    zetOorsprong(0, 0);
    zetEenheden(breedte / p.width(), hoogte / p.height());
}

QtPrinter::QtPrinter(Dialoog& dialoog, QString pdfPad) : m_dialoog(dialoog), m_pdfPad(std::move(pdfPad))
{
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_naarPdf = QPrinterInfo::defaultPrinter().isNull();
    if (m_naarPdf) {
        // The PDF is made as a new file beside the old one and renamed over it
        // at the end: a link under the printout's name (anyone's, in a shared
        // folder) is replaced, never written through. Without a temporary
        // file (a read-only folder) there is nothing to write: the printout
        // then fails as a printer does.
        m_tijdelijk = Vervangbestand::maakTijdelijk(m_pdfPad);
        // Construction goes on: pdfMislukt only records the reason, and beginTekenen then returns
        // null for every drawing operation.
        if (m_tijdelijk.isEmpty())
            pdfMislukt();
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(m_tijdelijk);
    } else {
        m_printer->setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    }
    m_printer->setResolution(PrinterDpi);
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_printer->setDocName(QStringLiteral("Glijpeil"));
    // Read back rather than PrinterDpi, because the device may keep another resolution.
    zetEenheden(EenhedenPerInch / m_printer->resolution());
}

QtPrinter::~QtPrinter()
{
    if (m_schilder && m_schilder->isActive())
        afbreken();
    // Still set only when einde did not rename the PDF into place, so an abandoned printout leaves
    // no file.
    if (!m_tijdelijk.isEmpty())
        QFile::remove(m_tijdelijk);
}

double QtPrinter::apparaatDpi() const
{
    return m_printer->resolution();
}

double QtPrinter::paginaBreedte() const
{
    return apparaatPagina().width() * eenheden();
}

QSizeF QtPrinter::apparaatPagina() const
{
    // The page less the printer's margins, in pixels at the printer's own resolution.
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).size();
}

QPainter* QtPrinter::beginTekenen()
{
    if (m_naarPdf && m_tijdelijk.isEmpty())
        return nullptr;
    if (!m_schilder) {
        m_schilder = std::make_unique<QPainter>();
        // The failed painter is dropped, so the next call tries to begin again.
        if (!m_schilder->begin(m_printer.get())) {
            m_schilder.reset();
            return nullptr;
        }
    }
    return m_schilder->isActive() ? m_schilder.get() : nullptr;
}

bool QtPrinter::einde()
{
    // Once the page is sent, a repeated einde only retries the rename and does not end a second
    // page.
    if (!m_klaar) {
        // A page with nothing drawn on it is still begun, so that an empty page is sent.
        if (!m_schilder && !beginTekenen())
            return false;
        const bool gelukt = m_schilder->end();
        // Dropped even on failure: a retry then begins a new, empty painter.
        m_schilder.reset();
        if (!gelukt)
            return false;
        m_klaar = true;
    }
    if (m_naarPdf) {
        // A rename that fails is tried again when einde() is, the page kept.
        if (!Vervangbestand::zetOpZijnPlaats(m_tijdelijk, m_pdfPad).isEmpty()) {
            pdfMislukt();
            return false;
        }
        // Cleared so that the destructor does not delete the PDF that now has its name.
        m_tijdelijk.clear();
        m_dialoog.meld(QStringLiteral("Er is geen printer ge\u00efnstalleerd.\r\nDe afdruk staat in het bestand\r\n")
                       + QDir::toNativeSeparators(m_pdfPad));
    }
    return true;
}

void QtPrinter::pdfMislukt()
{
    // The folder decides the clause: missing or not writable, or otherwise a write error.
    const QFileInfo map(QFileInfo(m_pdfPad).absolutePath());
    m_bestandsfout = QStringLiteral("het bestand\r\n") + QDir::toNativeSeparators(m_pdfPad) + QStringLiteral("\r\nkon niet worden geschreven (")
                     + (!map.isDir() || !map.isWritable()
                            ? QStringLiteral("in de map %1 mag niet worden geschreven").arg(QDir::toNativeSeparators(map.absoluteFilePath()))
                            : QStringLiteral("een schrijffout; misschien is de schijf vol"))
                     + QStringLiteral(")");
}

void QtPrinter::afbreken()
{
    if (m_schilder && m_schilder->isActive()) {
        // The job is aborted before the painter ends, so ending it does not send the page.
        m_printer->abort();
        m_schilder->end();
    }
    m_schilder.reset();
}

BeeldPrinter::BeeldPrinter(double dpi, std::shared_ptr<Verslag> verslag) : m_dpi(dpi), m_verslag(std::move(verslag))
{
    // At 96 dpi one pixel is 1440 / 96 = 15 drawing units.
    zetEenheden(EenhedenPerInch / dpi);
}

BeeldPrinter::~BeeldPrinter() = default;

QSizeF BeeldPrinter::apparaatPagina() const
{
    return QSizeF(qRound(BeeldBreedteInch * m_dpi), qRound(BeeldHoogteInch * m_dpi));
}

QPainter* BeeldPrinter::beginTekenen()
{
    ++m_operaties;
    // Both beginTekenen and einde count, and the counter only grows, so the chosen operation fails
    // once; the default 0 never matches.
    if (m_operaties == m_faalBij)
        return nullptr;
    if (!m_schilder) {
        // A new white page only when no painter is open; later draws paint on the same image.
        m_pagina = QImage(apparaatPagina().toSize(), QImage::Format_RGB32);
        m_pagina.fill(Qt::white);
        m_schilder = std::make_unique<QPainter>(&m_pagina);
    }
    return m_schilder.get();
}

bool BeeldPrinter::einde()
{
    ++m_operaties;
    if (m_operaties == m_faalBij)
        return false;
    // This counts as an extra operation for faalBij: an einde without drawing uses two numbers.
    if (!m_schilder)
        beginTekenen();
    // Ending the painter first, so the image is complete before it is copied into the Verslag.
    m_schilder.reset();
    m_verslag->paginas.append(m_pagina);
    m_verslag->teksten.append(afdrukken());
    return true;
}

void BeeldPrinter::afbreken()
{
    // The page is not added to the Verslag, only marked as abandoned.
    m_schilder.reset();
    m_verslag->afgebroken = true;
}
