// SPDX-License-Identifier: EUPL-1.2
// The pupil-record decoder takes any bytes (a record cut off by the end of
// the file, or a file full of rubbish) and the encoder writes back exactly the
// 212 bytes it was given, zeros for a missing tail: reading a record and
// writing it again must never change a byte that another field depends on.
#include "Steun.h"

#include "records/LeerlingRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    const QByteArrayView invoer(reinterpret_cast<const char*>(data), qsizetype(grootte));
    const LeerlingRecord r = decodeer(invoer);

    QByteArray verwacht = invoer.first(std::min<qsizetype>(invoer.size(), LeerlingRecord::Grootte)).toByteArray();
    verwacht.append(LeerlingRecord::Grootte - verwacht.size(), '\0');
    const QByteArray bytes = codeer(r);
    FUZZ_EIS(bytes == verwacht);
    FUZZ_EIS(decodeer(bytes) == r);
    return 0;
}
