// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The black background window that covers the whole display for the whole run.
// It holds the 640 x 480 stage, centred, on which the screens stand. It has no
// controls and draws nothing; it takes no input of its own (clicks on the black
// go nowhere), and it is never hidden.
#include <QWidget>

#include <functional>

class Podium;

class Achtergrond : public QWidget {
    Q_OBJECT
public:
    Achtergrond();
    Podium& podium() const { return *m_podium; }

    // The emulated 640 x 480 mode: full screen with the stage in the middle.
    void zetLageModus(bool aan);

    // A close request from the desktop (the window manager's close, Alt+F4)
    // never closes the window: only the stop button ends the program. The
    // request is handed here, to ask the stop question where that button is.
    std::function<void()> bijSluitverzoek;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Podium* m_podium;
};
