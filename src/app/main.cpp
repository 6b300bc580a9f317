// SPDX-License-Identifier: EUPL-1.2
#include "Opstart.h"

int main(int argc, char** argv)
{
    // Passes the command line on unchanged and returns startGlijpeil's result as the exit status
    // of the process.
    return startGlijpeil(argc, argv);
}
