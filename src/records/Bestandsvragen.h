#pragma once
// What the file classes ask of the user. The records layer has no windows: the
// program hands these in, the tests hand in scripted answers.
#include <QString>

#include <functional>

struct Bestandsvragen {
    // The pupil file is in use (lock or open failed): true = try again.
    std::function<bool()> herhaalvraag;
    // A failure that trying again cannot mend (a write that failed halfway).
    std::function<void(const QString& melding)> foutmelding;
};
