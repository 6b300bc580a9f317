// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The workbook writer, libxlsxwriter, is loaded the first time a teacher
// writes a workbook, not when the program starts: a pupil's workstation
// never maps it, nor the zip and crypto libraries it brings along, and starts
// in less memory. Its declarations still come from its own header.
#include <QString>

#include <xlsxwriter.h>

struct Xlsxbibliotheek {
    decltype(&::format_set_align) format_set_align;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::format_set_bottom) format_set_bottom;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::format_set_text_wrap) format_set_text_wrap;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_close) workbook_close;
    decltype(&::workbook_new) workbook_new;
    decltype(&::worksheet_freeze_panes) worksheet_freeze_panes;
    decltype(&::worksheet_set_column) worksheet_set_column;
    decltype(&::worksheet_set_row) worksheet_set_row;
    decltype(&::worksheet_write_comment) worksheet_write_comment;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_write_string) worksheet_write_string;
    // The library, loaded once; nothing (with the reason in fout) when it
    // cannot be loaded.
    static const Xlsxbibliotheek* laad(QString* fout = nullptr);
};
