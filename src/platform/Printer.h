// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The default printer: one page with its own coordinates (1/1440 inch, the
// layout centred by the caller with zetOorsprong, or a page of so many units
// across and down with zetPagina), fonts, text, lines and boxes, sent by
// einde(). Every operation can fail; mislukt() tells, so that the caller can
// offer to try again.
#include "Tekenaar.h"

#include <QImage>
#include <QSizeF>
#include <QString>

#include <memory>

class Dialoog;
class QPrinter;

class Printer : public Tekenaar {
public:
    static constexpr double EenhedenPerInch = 1440;

    // Width of the printable page in drawing units.
    virtual double paginaBreedte() const = 0;
    // Ends the document: the page goes to the printer. False when that failed.
    virtual bool einde() = 0;
    // Drops a document that was begun (an abandoned printout).
    virtual void afbreken() = 0;
    // Why the printout cannot be written where it goes when that is a file
    // (a PDF in a folder that refuses it), as a clause in Dutch: trying again
    // does not help there. Empty for a printer, and while all goes well.
    virtual QString bestandsfout() const { return {}; }

    // The printable area becomes a page of breedte units across and hoogte
    // units down, from its top-left corner.
    void zetPagina(double breedte, double hoogte);

protected:
    bool pixelLijnen() const override { return false; }
    // The printable area in device units.
    virtual QSizeF apparaatPagina() const = 0;
};

// The system's default printer; with no printer installed a PDF file in the
// program folder, and a box that tells the user where it is. The PDF is
// written to a new temporary file beside it and renamed into place when the
// page is done: a file of that name that is a link is replaced, never written
// through, and an abandoned printout leaves nothing behind.
class QtPrinter : public Printer {
public:
    QtPrinter(Dialoog& dialoog, QString pdfPad);
    ~QtPrinter() override;

    double paginaBreedte() const override;
    bool einde() override;
    void afbreken() override;
    QString bestandsfout() const override { return m_bestandsfout; }

protected:
    QPainter* beginTekenen() override;
    void eindTekenen(const QRect&) override {}
    double apparaatDpi() const override;
    QSizeF apparaatPagina() const override;

private:
    void pdfMislukt();

    Dialoog& m_dialoog;
    QString m_bestandsfout;
    QString m_pdfPad;
    QString m_tijdelijk; // the PDF being made, renamed to m_pdfPad at the end
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_schilder;
    bool m_naarPdf = false;
    bool m_klaar = false; // the page is finished
};

// A printer for tests: the page is an image at the given dpi (white, A4 less
// a quarter inch each side), and operation n can be made to fail once. What it
// printed stays in its Verslag, which may outlive it.
class BeeldPrinter : public Printer {
public:
    static constexpr double Paginabreedte = (8.27 - 0.5) * EenhedenPerInch;

    struct Verslag {
        QList<QImage> paginas; // the pages that einde() sent
        QList<QList<Afdruk>> teksten; // what was printed where on each of them
        bool afgebroken = false;
    };

    explicit BeeldPrinter(double dpi = 96, std::shared_ptr<Verslag> verslag = std::make_shared<Verslag>());
    ~BeeldPrinter() override;

    double paginaBreedte() const override { return Paginabreedte; }
    bool einde() override;
    void afbreken() override;

    // Operation n (counting from 1) fails, once.
    void faalBij(int operatie) { m_faalBij = operatie; }
    int operaties() const { return m_operaties; }
    const QList<QImage>& paginas() const { return m_verslag->paginas; }
    bool afgebroken() const { return m_verslag->afgebroken; }

protected:
    QPainter* beginTekenen() override;
    void eindTekenen(const QRect&) override {}
    double apparaatDpi() const override { return m_dpi; }
    QSizeF apparaatPagina() const override;

private:
    double m_dpi;
    QImage m_pagina;
    std::unique_ptr<QPainter> m_schilder;
    int m_faalBij = 0;
    int m_operaties = 0;
    std::shared_ptr<Verslag> m_verslag;
};
