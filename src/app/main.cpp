#include "Opstart.h"

int main(int argc, char** argv)
{
    return startGlijpeil(argc, argv);
}
