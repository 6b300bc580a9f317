// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The exercises of the reading lesson, as the pages ask them. The lesson has
// three graded parts: ten whole millimetres to set, ten vernier lines to point
// at, and five measurements to set and five to read to 0,05 mm.
#include <array>

namespace Leesoefeningen {

// The first part (lesson 2), pages 12 to 21: whole millimetres to set.
constexpr int EersteHeleMm = 12;
constexpr std::array<int, 10> HeleMillimeters{43, 21, 66, 17, 52, 0, 142, 83, 100, 39};

// The second part (lesson 3), pages 24 to 33: the page slides the ruler to a
// position at which the vernier line with this value (the number printed at
// it, halves between) stands exactly over a ruler line.
struct Aanwijzing {
    int positie;
    double noniuswaarde;
};
constexpr int EersteAanwijzing = 24;
constexpr std::array<Aanwijzing, 10> Noniusstreepjes{{
    {-450, 5}, {-342, 1}, {-658, 9}, {-428, 4}, {-534, 7}, {-309, 4.5}, {-341, 0.5}, {-655, 7.5}, {-431, 5.5}, {-537, 8.5},
}};
// Page 34 asks for one line more, without grading it: 0,45 at 21,45 mm.
constexpr Aanwijzing Honderdsten{-309, 4.5};

// The third part (lesson 4), pages 40 to 44: measurements to set, in
// hundredths of a millimetre.
constexpr int EersteInstelling = 40;
constexpr std::array<int, 5> Instellingen{1420, 3975, 2205, 10290, 3335};
// The third part, pages 45 to 49: the ruler positions whose readings the pupil dials in.
constexpr int EersteAflezing = 45;
constexpr std::array<int, 5> Aflezingen{-305, -772, -1961, -54, -555};

// The exercise number of a page within its part (1 to 10).
constexpr int oefeningDeel1(int pagina) { return pagina - 11; }
constexpr int oefeningDeel2(int pagina) { return pagina - 23; }
constexpr int oefeningDeel3(int pagina) { return pagina - 39; }

} // namespace Leesoefeningen
