#include "Printer.h"

#include "Dialoog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

namespace {
constexpr int PrinterDpi = 600;
// The page of the test printer: A4 less a quarter inch each side.
constexpr double BeeldBreedteInch = 8.27 - 0.5;
constexpr double BeeldHoogteInch = 11.69 - 0.5;
} // namespace

void Printer::zetPagina(double breedte, double hoogte)
{
    const QSizeF p = apparaatPagina();
    zetOorsprong(0, 0);
    zetEenheden(breedte / p.width(), hoogte / p.height());
}

QtPrinter::QtPrinter(Dialoog& dialoog, QString pdfPad) : m_dialoog(dialoog), m_pdfPad(std::move(pdfPad))
{
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_naarPdf = QPrinterInfo::defaultPrinter().isNull();
    if (m_naarPdf) {
        // The page layout stays the printer's; the PDF writer takes it over.
        m_printer->setOutputFormat(QPrinter::PdfFormat);
    } else {
        m_printer->setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    }
    m_printer->setResolution(PrinterDpi);
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_printer->setDocName(QStringLiteral("Glijpeil"));
    zetEenheden(EenhedenPerInch / m_printer->resolution());
}

QtPrinter::~QtPrinter()
{
    if (m_schilder && m_schilder->isActive())
        afbreken();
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
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).size();
}

QPainter* QtPrinter::beginTekenen()
{
    if (!m_schilder) {
        QPaintDevice* apparaat = m_printer.get();
        if (m_naarPdf) {
            // A new file of our own (created exclusively, so never a link
            // someone left there), renamed into place when the page is done.
            m_pdfBestand = std::make_unique<QTemporaryFile>(m_pdfPad + QStringLiteral(".XXXXXX"));
            if (!m_pdfBestand->open()) {
                m_pdfBestand.reset();
                return nullptr;
            }
            m_pdf = std::make_unique<QPdfWriter>(m_pdfBestand.get());
            m_pdf->setPageLayout(m_printer->pageLayout());
            m_pdf->setResolution(m_printer->resolution());
            m_pdf->setTitle(m_printer->docName());
            m_pdf->setCreator(m_printer->docName());
            apparaat = m_pdf.get();
        }
        m_schilder = std::make_unique<QPainter>();
        if (!m_schilder->begin(apparaat)) {
            m_schilder.reset();
            m_pdf.reset();
            m_pdfBestand.reset();
            return nullptr;
        }
    }
    return m_schilder->isActive() ? m_schilder.get() : nullptr;
}

bool QtPrinter::einde()
{
    if (!m_schilder && !beginTekenen())
        return false;
    bool gelukt = m_schilder->end();
    m_schilder.reset();
    if (gelukt && m_naarPdf) {
        gelukt = zetPdfNeer();
        if (gelukt)
            m_dialoog.meld(QStringLiteral("Er is geen printer ge\u00efnstalleerd.\r\nDe afdruk staat in het bestand\r\n")
                           + QDir::toNativeSeparators(m_pdfPad));
    }
    return gelukt;
}

bool QtPrinter::zetPdfNeer()
{
    m_pdf.reset();
    if (!m_pdfBestand->flush())
        return false;
    // An older printout of the same name is replaced: removing a link removes
    // the link, not what it points to. The rename itself never overwrites.
    if (QFileInfo(m_pdfPad).isSymLink() || QFileInfo::exists(m_pdfPad))
        QFile::remove(m_pdfPad);
    if (!m_pdfBestand->rename(m_pdfPad))
        return false;
    m_pdfBestand->setAutoRemove(false);
    m_pdfBestand.reset();
    return true;
}

void QtPrinter::afbreken()
{
    if (m_schilder && m_schilder->isActive()) {
        if (!m_naarPdf)
            m_printer->abort();
        m_schilder->end();
    }
    m_schilder.reset();
    // The temporary file of an abandoned PDF goes with it.
    m_pdf.reset();
    m_pdfBestand.reset();
}

BeeldPrinter::BeeldPrinter(double dpi, std::shared_ptr<Verslag> verslag) : m_dpi(dpi), m_verslag(std::move(verslag))
{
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
    if (m_operaties == m_faalBij)
        return nullptr;
    if (!m_schilder) {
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
    if (!m_schilder)
        beginTekenen();
    m_schilder.reset();
    m_verslag->paginas.append(m_pagina);
    m_verslag->teksten.append(afdrukken());
    return true;
}

void BeeldPrinter::afbreken()
{
    m_schilder.reset();
    m_verslag->afgebroken = true;
}
