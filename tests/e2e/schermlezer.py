#!/usr/bin/python3
# SPDX-License-Identifier: EUPL-1.2
# What a screen reader gets of the running program over the desktop's
# accessibility bus: every object that is shown, one a line, as
# "role|name|description|text|value" (the text of editable text only, the
# value of what has one).
import sys
import time

import pyatspi


def programma():
    # After a restart the ended program may still be listed for a moment:
    # the one started last, with windows, is the one.
    for _ in range(100):
        gevonden = None
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and "glijpeil" in (app.name or "").lower() and app.childCount > 0:
                    gevonden = app
            except Exception:
                pass
        if gevonden is not None:
            return gevonden
        time.sleep(0.2)
    sys.exit("FAIL: the program is not on the accessibility bus")


def regels(acc, uit, diepte=0):
    if acc is None or diepte > 30:
        return
    staat = acc.getState()
    if diepte > 0 and not staat.contains(pyatspi.STATE_SHOWING):
        return
    tekst = ""
    if staat.contains(pyatspi.STATE_EDITABLE):
        try:
            t = acc.queryText()
            tekst = t.getText(0, t.characterCount)
        except NotImplementedError:
            tekst = ""
    waarde = ""
    try:
        waarde = f"{acc.queryValue().currentValue:.2f}"
    except NotImplementedError:
        pass
    beschrijving = (acc.description or "").replace("\n", " / ")
    uit.append(f"{acc.getRoleName()}|{acc.name}|{beschrijving}|{tekst}|{waarde}")
    for kind in acc:
        regels(kind, uit, diepte + 1)


uit = []
regels(programma(), uit)
print("\n".join(uit))
