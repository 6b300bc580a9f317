// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The display-mode services the program asks for: the display's resolution, a
// temporary full-screen mode change and the restart request.
#include <QSize>

#include <functional>

class Weergave {
public:
    enum class Resultaat { Gelukt, HerstartNodig, Mislukt };

    virtual ~Weergave() = default;
    // The resolution of the display, in its own pixels.
    virtual QSize resolutie() const = 0;
    // A temporary change to a mode of breedte x hoogte pixels.
    virtual Resultaat wissel(int breedte, int hoogte) = 0;
    virtual void herstartComputer() = 0;
};

// Today's displays are not switched to 640 x 480. The mode is emulated: the
// 640 x 480 stage is scaled to fill the display (Schaalfactor chose the factor
// before Qt started) over a black background. Switching to 640 x 480 starts
// that mode, switching back to the display's own size ends it; both always
// succeed, so a restart is never needed.
class VirtueleWeergave : public Weergave {
public:
    // modusAan(true) shows the stage full screen, modusAan(false) ends it.
    explicit VirtueleWeergave(std::function<void(bool)> modusAan) : m_modusAan(std::move(modusAan)) {}

    QSize resolutie() const override;
    Resultaat wissel(int breedte, int hoogte) override;
    void herstartComputer() override {}

    bool laagActief() const { return m_laag; }

private:
    std::function<void(bool)> m_modusAan;
    bool m_laag = false;
};
