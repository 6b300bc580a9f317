// SPDX-License-Identifier: EUPL-1.2
#include "Xlsxbibliotheek.h"

#include <dlfcn.h>

namespace {

// The library's name with its ABI version: the one the program was built against.
constexpr const char* Bestandsnaam = "libxlsxwriter.so." LXW_SOVERSION;

// Resolves one symbol and casts it to the exact function-pointer type of the member it fills, so
// the call sites keep the types from xlsxwriter.h; when the symbol is missing, dlerror then
// describes that failure.
template <typename F>
bool zoek(void* bibliotheek, const char* naam, F& functie)
{
    functie = reinterpret_cast<F>(::dlsym(bibliotheek, naam));
    return functie != nullptr;
}

} // namespace

// The lambda runs only on the first call, and the function-local static makes that once-only even
// across threads. Later calls get the same pointer, or the same null, without trying dlopen again.
// The reason is kept in reden so every later caller can still read it.
const Xlsxbibliotheek* Xlsxbibliotheek::laad(QString* fout)
{
    static QString reden;
    static const Xlsxbibliotheek* geladen = []() -> const Xlsxbibliotheek* {
        static Xlsxbibliotheek b{};
        // RTLD_NOW resolves every symbol of the library and its dependencies here, so a broken
        // installation fails at this point rather than halfway through writing a workbook.
        // RTLD_LOCAL keeps its symbols out of the global namespace.
        void* h = ::dlopen(Bestandsnaam, RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            reden = QString::fromLocal8Bit(::dlerror());
            return nullptr;
        }
        // The && chain stops at the first symbol that is missing, so the dlerror read below still
        // describes that symbol.
        if (!(zoek(h, "format_set_align", b.format_set_align)
            && zoek(h, "format_set_bold", b.format_set_bold)
            && zoek(h, "format_set_bottom", b.format_set_bottom)
            && zoek(h, "format_set_num_format", b.format_set_num_format)
            && zoek(h, "format_set_text_wrap", b.format_set_text_wrap)
            && zoek(h, "workbook_add_format", b.workbook_add_format)
            && zoek(h, "workbook_add_worksheet", b.workbook_add_worksheet)
            && zoek(h, "workbook_close", b.workbook_close)
            && zoek(h, "workbook_new", b.workbook_new)
            && zoek(h, "worksheet_freeze_panes", b.worksheet_freeze_panes)
            && zoek(h, "worksheet_set_column", b.worksheet_set_column)
            && zoek(h, "worksheet_set_row", b.worksheet_set_row)
            && zoek(h, "worksheet_write_comment", b.worksheet_write_comment)
            && zoek(h, "worksheet_write_number", b.worksheet_write_number)
            && zoek(h, "worksheet_write_string", b.worksheet_write_string))) {
            reden = QString::fromLocal8Bit(::dlerror());
            return nullptr;
        }
        return &b;
    }();
    // fout is written only on failure; on success the caller's string is left as it was.
    if (!geladen && fout)
        *fout = reden;
    return geladen;
}
