// SPDX-License-Identifier: EUPL-1.2
#pragma once
// What the file classes ask of the user. The records layer has no windows: the
// program hands these in, the tests hand in scripted answers.
#include <QString>

#include <functional>

struct Bestandsvragen {
    // The pupil file is in use (lock or open failed): true = try again.
    std::function<bool()> herhaalvraag;
    // A failure that trying again cannot mend (a write that failed halfway),
    // or something the user should know once (a read-only folder).
    std::function<void(const QString& melding)> foutmelding;
    // The pupil file cannot be used for another reason than another
    // workstation's work: a read-only folder or file, a full disk, a folder
    // where the file or its lock should be. omschrijving says what is wrong;
    // true = try again. Without it, the herhaalvraag is asked.
    std::function<bool(const QString& omschrijving)> probleemvraag;
    // Waits a moment while another workstation holds the pupil file: the
    // program keeps its window painted meanwhile (and takes no input).
    // Called with -1 when the wait is over. Without it, the wait sleeps.
    std::function<void(int ms)> wacht;
};
