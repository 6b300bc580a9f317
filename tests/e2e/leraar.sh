#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# A teacher's first session in a new program folder: the teacher module, a new
# class with three pupils, a rename, a deletion, the class overview printed
# (a PDF, with no printer installed), a reference value, a new password; then
# a pupil's practice grade is let go again.
source "$(dirname "$0")/lib.sh"
start_x 640 480
start_programma
klik 300 300                       # the opening picture
foto eerste_gebruik                # "Er zijn nog geen klassen."
klik 408 460                       # Leerling BEHEER: the teacher's password
typ wolkenlaan; toets Return
sleep 0.5
toets Escape Return                # a password of the teacher's own: "Later"
# No class yet: the module opens on the first class's name.
typ 4A; toets Return
for naam in Ada Bram Cor; do
  klik 248 169; typ "$naam"
  toets Return Return              # on to the tussenvoegsel, then the surname
  typ Zee
  klik 308 260                     # Toevoegen
done
foto nieuwe_klas
klik 308 284                       # Stoppen
[ "$(head -c 3 "$MAP/glijpeil.dat")" = "#4A" ] || { echo "FAIL: class not stored" >&2; exit 1; }

klik 408 460                       # Leerling BEHEER
klik 80 145                        # class 4A
klik 96 284                        # Volgende: Bram
klik 248 169; toets ctrl+a; typ Bas; toets Return
toets Return                       # "Naam wijzigen?" OK
klik 96 284                        # Volgende: Cor
klik 204 260                       # Wis !
toets Tab space                    # Ja
foto beheer
klik 308 284                       # Stoppen
leerlingen=$(inhoud "$MAP" 4A)
[ "$leerlingen" = "$(printf 'Ada Zee\nBas Zee')" ] || { echo "FAIL: rename or delete: class 4A holds $leerlingen" >&2; exit 1; }

klik 240 460                       # Resultaten per KLAS
klik 80 145
foto overzicht
klik 564 428                       # Afdrukken Printer
toets Return                       # where the PDF is
verwacht_bestand "Klasoverzicht - 4A.pdf"
klik 564 428                       # printed again: a file of its own
toets Return
verwacht_bestand "Klasoverzicht - 4A (2).pdf"
klik 564 460                       # S T O P P E N

klik 408 428                       # Referentie Maten
klik 210 200                       # measurement 3
typ "14,2"; toets Return
foto referenties
klik 564 460                       # written on leaving
toets Return                       # "Meetles 1: maat 1, maat 2, maat 4, ... zijn nog 0."
grep -q '[1-9]' "$MAP/METEN.DAT" || { echo "FAIL: reference not written" >&2; exit 1; }

klik 564 428                       # Wijzig Wachtwoord
typ nieuw; toets Return
[ "$(head -c 4 "$MAP/GLIJPEIL.INI")" = " 25 " ] || { echo "FAIL: password not written" >&2; exit 1; }
klik 564 460                       # back to the sign-in screen
foto aanmelden

# A practice grade of 8 for Ada, then the teacher lets it go again.
inhoud "$MAP" 4A Ada Zee cijfer5=8
herstart_programma
klik 300 300
klik 408 460; typ nieuw; toets Return
klik 240 460; klik 80 145
klik 316 46                        # Ada, column 5
foto overdoen
toets Tab space                    # "Mag Ada  Zee ... overdoen?" Ja
[ "$(inhoud "$MAP" 4A Ada Zee cijfer5)" = "0" ] || { echo "FAIL: grade not erased" >&2; exit 1; }
echo ok
