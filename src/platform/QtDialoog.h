// SPDX-License-Identifier: EUPL-1.2
#pragma once
#include "Dialoog.h"

#include <functional>

class QWidget;

// Real boxes: QMessageBox and QInputDialog with Dutch button texts, over the
// window that ouder() gives at the moment of asking.
class QtDialoog : public Dialoog {
public:
    explicit QtDialoog(std::function<QWidget*()> ouder) : m_ouder(std::move(ouder)) {}
    void piep() override;

protected:
    Antwoord toonBox(const Melding& melding) override;
    std::optional<QString> toonInvoer(const QString& prompt, const QString& titel, const QString& standaard) override;

private:
    std::function<QWidget*()> m_ouder;
};
